// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML check: the check window, reading the page's structure and the four checks.

#include "shell/mainform.h"

#include "analysis/kontrol.h"
#include "analysis/kontrolform.h"
#include "codewriting/taginfo.h"
#include "shell/winform.h"

#include <QAction>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTreeView>

// Created on first use: the form gets taginf's tree model, taginf gets the form's tree view, and
// the form's buttons are wired. Later calls return the same form, so m_kontrolform is null only
// until the first call.
Tkontrolform *Tmainform::kontrolform()
{
    if (!m_kontrolform) {
        m_kontrolform = new Tkontrolform(this, taginf->TreeModel());
        taginf->SetTreeView(m_kontrolform->Tree);
        connect(taginf, &Tinfotag::OnProgress, m_kontrolform, &Tkontrolform::kontrolProgress);
        connect(m_kontrolform->infoKnap, &QAction::triggered, this,
                [this] { HelpInfo(QStringLiteral("Programmet.txt"), QStringLiteral("Kodekontrol")); });
        connect(m_kontrolform->readHtmlKnap, &QAction::triggered, this, &Tmainform::ReadHtmlStruktur);
        connect(m_kontrolform->readAttributterKnap, &QAction::triggered, this, &Tmainform::visAttributter);
        connect(m_kontrolform->msKnap, &QAction::triggered, this, &Tmainform::kontrolMSlutkoder);
        connect(m_kontrolform->fmSlutkoderKnap, &QAction::triggered, this, &Tmainform::kontrolFmSlutkoder);
        connect(m_kontrolform->ukendteKoderKnap, &QAction::triggered, this, &Tmainform::kontrolKoder);
        connect(m_kontrolform->ukendteAttributterKnap, &QAction::triggered, this, &Tmainform::kontrolAttributter);
        connect(m_kontrolform, &Tkontrolform::gaaTilTag, this, &Tmainform::KontrolGotoTag);
    }
    return m_kontrolform;
}

// Shows the window and brings it forward before the structure is read, so the read fills a visible
// window.
void Tmainform::AkontrolExecute()
{
    kontrolform()->show();
    kontrolform()->raise();
    ReadHtmlStruktur();
}

// The info text is cleared first. With no active document the method stops there. strukturNo
// records which document the tree describes; KontrolGotoTag and lukKontrol rely on it.
void Tmainform::ReadHtmlStruktur()
{
    kontrolform()->setInfo(QString());
    Twinform *w = aktivWin();
    if (!w)
        return;
    strukturNo = w->docNo;
    // Findings of an earlier check are removed before switching to Struktur mode and reading.
    fjernKontrolFund();
    taginf->SetKontrolMode(kontrol::Struktur);
    taginf->ReadStructure();
    // The root and its first level open, as after a read in any tree.
    kontrolform()->Tree->expandToDepth(0);
}

// With two or more documents, the one whose structure is shown is activated first. The search runs
// from the last window and stops at the first match.
void Tmainform::KontrolGotoTag()
{
    const QList<Twinform *> wins = dokumenter();
    if (wins.size() > 1) {
        for (qsizetype i = wins.size() - 1; i >= 0; --i) {
            if (wins[i]->docNo == strukturNo) {
                mdi->setActiveSubWindow(wins[i]);
                break;
            }
        }
    }
    // The editor gets the focus after GotoTag, and getKode then runs for the tag.
    taginf->GotoTag();
    if (taginf->Editor())
        taginf->Editor()->setFocus();
    getKode();
}

// Lists the attributes in Struktur mode. Earlier findings are removed and none are shown.
void Tmainform::visAttributter()
{
    taginf->SetKontrolMode(kontrol::Struktur);
    fjernKontrolFund();
    kontrolform()->setInfo(kontrol::statusTekst(kontrol::Struktur, taginf->VisAttributter()));
}

// Each of the four checks sets its mode, runs its check, turns the result into a status text with
// kontrol::statusTekst and shows the findings.
void Tmainform::kontrolMSlutkoder()
{
    taginf->SetKontrolMode(kontrol::ManglendeSlutkoder);
    kontrolform()->setInfo(kontrol::statusTekst(kontrol::ManglendeSlutkoder, taginf->EndtagsKontrol()));
    visKontrolFund();
}

void Tmainform::kontrolFmSlutkoder()
{
    taginf->SetKontrolMode(kontrol::ForMangeSlutkoder);
    kontrolform()->setInfo(kontrol::statusTekst(kontrol::ForMangeSlutkoder, taginf->ForMangeEndtag()));
    visKontrolFund();
}

void Tmainform::kontrolKoder()
{
    taginf->SetKontrolMode(kontrol::UkendteKoder);
    kontrolform()->setInfo(kontrol::statusTekst(kontrol::UkendteKoder, taginf->KodeKontrol()));
    visKontrolFund();
}

void Tmainform::kontrolAttributter()
{
    taginf->SetKontrolMode(kontrol::UkendteAttributter);
    // The attribute check is given attributedir.
    kontrolform()->setInfo(kontrol::statusTekst(kontrol::UkendteAttributter, taginf->AttributeKontrol(attributedir)));
    visKontrolFund();
}

// Only the document whose structure is shown clears the check. Its findings and the tree model are
// emptied, and the form is closed, not deleted. A strukturNo of -1 means no document.
void Tmainform::lukKontrol(int docNo)
{
    if (strukturNo != docNo)
        return;
    fjernKontrolFund();
    taginf->TreeModel()->clear();
    if (m_kontrolform)
        m_kontrolform->close();
    strukturNo = -1;
}
