// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML check: the check window, reading the page's structure and the four checks.

#include "shell/kodekontrol.h"

#include "analysis/kontrol.h"
#include "analysis/kontrolform.h"
#include "analysis/kontrolfund.h"
#include "codewriting/taginfo.h"
#include "editor/editor.h"
#include "shell/dokumentfaner.h"
#include "shell/kodepaneler.h"
#include "shell/mainform.h"
#include "shell/winform.h"

#include <QAction>

TKodekontrol::TKodekontrol(Tmainform *main)
    : QObject(main)
    , m_main(main)
{
}

// The window and its connections are made on the first call only, so each later call returns the
// same window. It shows taginf's tree model, so whatever taginf reads appears in it, and taginf is
// handed the window's tree view.
Tkontrolform *TKodekontrol::kontrolform()
{
    if (!m_kontrolform) {
        m_kontrolform = new Tkontrolform(m_main, m_main->taginf->TreeModel());
        m_main->taginf->SetTreeView(m_kontrolform->Tree);
        connect(m_main->taginf, &Tinfotag::OnProgress, m_kontrolform, &Tkontrolform::kontrolProgress);
        connect(m_kontrolform->infoKnap, &QAction::triggered, this,
                [this] { m_main->HelpInfo(QStringLiteral("Programmet.txt"), QStringLiteral("Kodekontrol")); });
        connect(m_kontrolform->readHtmlKnap, &QAction::triggered, this, &TKodekontrol::ReadHtmlStruktur);
        connect(m_kontrolform->readAttributterKnap, &QAction::triggered, this, &TKodekontrol::visAttributter);
        connect(m_kontrolform->msKnap, &QAction::triggered, this, &TKodekontrol::kontrolMSlutkoder);
        connect(m_kontrolform->fmSlutkoderKnap, &QAction::triggered, this, &TKodekontrol::kontrolFmSlutkoder);
        connect(m_kontrolform->ukendteKoderKnap, &QAction::triggered, this, &TKodekontrol::kontrolKoder);
        connect(m_kontrolform->ukendteAttributterKnap, &QAction::triggered, this, &TKodekontrol::kontrolAttributter);
        connect(m_kontrolform, &Tkontrolform::gaaTilTag, this, &TKodekontrol::KontrolGotoTag);
    }
    return m_kontrolform;
}

void TKodekontrol::AkontrolExecute()
{
    kontrolform()->show();
    kontrolform()->raise();
    // The structure is read again on every "Kontrol", so the window always starts on the document
    // that is active at that moment.
    ReadHtmlStruktur();
}

void TKodekontrol::ReadHtmlStruktur()
{
    // The status text is cleared before the check for an active document, so an old result does
    // not stay behind when there is nothing to read.
    kontrolform()->setInfo(QString());
    Twinform *w = m_main->aktivWin();
    if (!w)
        return;
    // The number ties later checks, underlining and KontrolGotoTag to this document, even after
    // another document comes forward.
    m_strukturNo = w->docNo;
    fjernKontrolFund();
    // Struktur mode must be set before ReadStructure, because the same tree model also holds the
    // results of the four checks.
    m_main->taginf->SetKontrolMode(kontrol::Struktur);
    m_main->taginf->ReadStructure();
    // The root and its first level open, as after a read in any tree.
    kontrolform()->Tree->expandToDepth(0);
}

void TKodekontrol::KontrolGotoTag()
{
    const QList<Twinform *> wins = m_main->dokumenter();
    // With one document there is nothing to switch to. With several, the checked document is
    // brought forward first, so the jump lands in the text the tree was read from. If it is no
    // longer open, GotoTag works on the current editor.
    if (wins.size() > 1) {
        for (qsizetype i = wins.size() - 1; i >= 0; --i) {
            if (wins[i]->docNo == m_strukturNo) {
                m_main->faner()->omraade()->setActiveSubWindow(wins[i]);
                break;
            }
        }
    }
    m_main->taginf->GotoTag();
    if (m_main->taginf->Editor())
        m_main->taginf->Editor()->setFocus();
    // The caret has moved, so the panels take up the tag it now stands in.
    m_main->kodepaneler()->getKode();
}

void TKodekontrol::visAttributter()
{
    m_main->taginf->SetKontrolMode(kontrol::Struktur);
    // Showing the attributes is a structure view, so old findings are removed and none are drawn.
    fjernKontrolFund();
    kontrolform()->setInfo(kontrol::statusTekst(kontrol::Struktur, m_main->taginf->VisAttributter()));
}

void TKodekontrol::kontrolMSlutkoder()
{
    // Each check follows the same order: set its mode, run it, show the status text built from
    // mode and count, then underline what the tree model now lists.
    m_main->taginf->SetKontrolMode(kontrol::ManglendeSlutkoder);
    kontrolform()->setInfo(kontrol::statusTekst(kontrol::ManglendeSlutkoder, m_main->taginf->EndtagsKontrol()));
    visKontrolFund();
}

void TKodekontrol::kontrolFmSlutkoder()
{
    m_main->taginf->SetKontrolMode(kontrol::ForMangeSlutkoder);
    kontrolform()->setInfo(kontrol::statusTekst(kontrol::ForMangeSlutkoder, m_main->taginf->ForMangeEndtag()));
    visKontrolFund();
}

void TKodekontrol::kontrolKoder()
{
    m_main->taginf->SetKontrolMode(kontrol::UkendteKoder);
    kontrolform()->setInfo(kontrol::statusTekst(kontrol::UkendteKoder, m_main->taginf->KodeKontrol()));
    visKontrolFund();
}

void TKodekontrol::kontrolAttributter()
{
    m_main->taginf->SetKontrolMode(kontrol::UkendteAttributter);
    kontrolform()->setInfo(kontrol::statusTekst(kontrol::UkendteAttributter, m_main->taginf->AttributeKontrol(m_main->attributedir)));
    visKontrolFund();
}

void TKodekontrol::lukKontrol(int docNo)
{
    // Closing any other document leaves the check as it is.
    if (m_strukturNo != docNo)
        return;
    fjernKontrolFund();
    m_main->taginf->TreeModel()->clear();
    // The window may never have been made.
    if (m_kontrolform)
        m_kontrolform->close();
    // With -1, strukturNo reports that no structure is read, and the findings are drawn in no
    // document.
    m_strukturNo = -1;
}

void TKodekontrol::visKontrolFund()
{
    // Findings are drawn only in the checked document; if it is not among the open ones, nothing
    // is underlined.
    for (Twinform *w : m_main->dokumenter()) {
        if (w->docNo == m_strukturNo) {
            kontrol::markerFund(w->Edit, kontrol::fund(*m_main->taginf->TreeModel()));
            return;
        }
    }
}

void TKodekontrol::fjernKontrolFund()
{
    // The marks go from every document, not only the checked one, because m_strukturNo may have
    // changed since they were drawn.
    for (Twinform *w : m_main->dokumenter())
        w->Edit->fjernMarkeringer(TEditor::Markering::Fund);
}

void TKodekontrol::gemPosition()
{
    if (m_kontrolform)
        m_kontrolform->gemPosition();
}
