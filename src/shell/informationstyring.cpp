// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/informationstyring.h"

#include "analysis/vbabc.h"
#include "codewriting/taginfo.h"
#include "editor/editor.h"
#include "information/findinfoform.h"
#include "information/informationform.h"
#include "information/navigation.h"
#include "information/struktur.h"
#include "information/strukturform.h"
#include "information/strukturlogik.h"
#include "shell/mainform.h"
#include "shell/winform.h"


// The structure folder is formed by plain concatenation, so it relies on programdir ending with a
// separator.
TInformationStyring::TInformationStyring(Tmainform *main)
    : QObject(main)
    , m_main(main)
    , m_strukturdir(main->programdir + QStringLiteral("Struktur/"))
{
}

// The browser is made lazily with the main window as parent. harInfoform() reports whether this
// has happened yet.
Tinfoform *TInformationStyring::infoform()
{
    if (!m_infoform)
        m_infoform = new Tinfoform(m_main, m_strukturdir, m_main->optdir, m_main);
    return m_infoform;
}

// The two connections are made once, when the constructor window is created. After an object list
// change, every open document gets the freshly read, sorted name list.
Tstrukturform *TInformationStyring::strukturform()
{
    if (!m_strukturform) {
        m_strukturform = new Tstrukturform(m_main, m_main->programdir, m_main->optdir, m_main);
        connect(m_strukturform, &Tstrukturform::strukturlisteAendret, this, &TInformationStyring::createStrukturPU);
        connect(m_strukturform, &Tstrukturform::objektlisteAendret, this, [this] {
            const QStringList navne = konstrueredeObjektStrukturer();
            for (Twinform *w : m_main->dokumenter())
                w->saetKonstruerede(navne);
        });
    }
    return m_strukturform;
}

// Both pending words are cleared after each lookup, so the next key press reads the caret again
// instead of reusing an old word.
void TInformationStyring::HelpInfo(const QString &structure, const QString &title)
{
    if (m_helpInfoHandler)
        m_helpInfoHandler(structure, title);
    else
        infoform()->HelpInfo(structure, title);
    infoS.clear();
    infoCSS.clear();
}

// Does nothing while the browser has not been made.
void TInformationStyring::createStrukturPU()
{
    if (m_infoform)
        m_infoform->createStrukturPU(information::strukturNavne(m_strukturdir));
}

// The file names are compared without regard to case.
void TInformationStyring::infoSideGemt(const Twinform *w)
{
    if (m_infoform && m_infoform->redigerStrukturDokument
        && w->Filnavn.compare(m_infoform->filnavn, Qt::CaseInsensitive) == 0)
        m_infoform->visSidenIgen();
}

void TInformationStyring::lukInfoVinduer()
{
    if (m_infoform && m_infoform->isVisible())
        m_infoform->close();
    if (m_strukturform && m_strukturform->isVisible())
        m_strukturform->close();
    if (auto *f = findChild<Tfindinfoform *>(); f && f->isVisible())
        f->close();
}

// The document's extension decides first: .css and .js documents go straight to their own lookups.
// Otherwise the word comes from taginf.
void TInformationStyring::AinformationExecute()
{
    Twinform *w = m_main->aktivWin();
    if (w && w->docExt.compare(QLatin1String(".css"), Qt::CaseInsensitive) == 0) {
        AcssInformationExecute();
        return;
    }
    if (w && w->docExt.compare(QLatin1String(".js"), Qt::CaseInsensitive) == 0) {
        AjsInformationExecute();
        return;
    }
    QString Attributten;
    // With automatic code and an editor, only the attribute at the caret is read. infoS keeps
    // whatever a caller stored in it.
    if (m_main->taginf->autoKode() && m_main->taginf->Editor()) {
        Attributten = m_main->taginf->PosData().Attribut;
    } else {
        // A word stored in infoS beforehand wins. Only an empty infoS is filled with the tag at
        // the caret.
        if (infoS.isEmpty()) {
            infoS = m_main->taginf->GetTag();
            const TPosData &p = m_main->taginf->PosData();
            // When the caret position is cpBetween and the tag is script or style, the lookup is
            // handed to the JavaScript or CSS handler. infoS is cleared first so it does not leak
            // into the next command.
            if (w && p.CurPos == cpBetween) {
                if (infoS.compare(QLatin1String("script"), Qt::CaseInsensitive) == 0) {
                    w->setTekst(infoS);
                    infoS.clear();
                    AjsInformationExecute();
                    return;
                }
                if (infoS.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0) {
                    w->setTekst(infoS);
                    infoS.clear();
                    AcssInformationExecute();
                    return;
                }
            }
        }
        Attributten = m_main->taginf->Editor() ? m_main->taginf->PosData().Attribut : QString();
    }
    // Only a "style" attribute has its own entry to try. Any other attribute is dropped, so the
    // tag itself is looked up.
    if (Attributten != QLatin1String("style"))
        Attributten.clear();
    Tinfoform *info = infoform();
    if (info->strukturnavn.compare(QLatin1String("Information"), Qt::CaseInsensitive) != 0)
        info->LoadStruktur(QStringLiteral("Information"));
    // The attribute entry is tried first. If it is empty or goToInfo fails, the tag in infoS is
    // looked up instead.
    if (Attributten.isEmpty() || !info->goToInfo(Attributten, false))
        info->goToInfo(infoS, true);
    if (info->isHidden())
        info->show();
    info->raise();
    // The word is handed to the window before infoS is cleared below.
    if (w)
        w->setTekst(infoS);
    infoS.clear();
    infoCSS.clear();
}

void TInformationStyring::AcssInformationExecute()
{
    Twinform *w = m_main->aktivWin();
    // A word already stored in infoCSS is used as it stands. Only an empty one is read from the
    // caret.
    if (infoCSS.isEmpty() && m_main->taginf->Editor())
        infoCSS = m_main->taginf->FindOrdCSS();
    if (w)
        w->setTekst(infoCSS);
    HelpInfo(QStringLiteral("CSS"), infoCSS);
}

void TInformationStyring::AjsInformationExecute()
{
    Twinform *w = m_main->aktivWin();
    // Without a window or editor the word is empty, but the browser still opens at the JavaScript
    // structure.
    const QString ord = w && m_main->taginf->Editor() ? m_main->taginf->FindOrdJs() : QString();
    if (w)
        w->setTekst(ord);
    HelpInfo(QStringLiteral("JavaScript"), ord);
}

void TInformationStyring::AvbsInformationExecute()
{
    Twinform *w = m_main->aktivWin();
    const QString ord = w && m_main->taginf->Editor() ? m_main->taginf->FindOrdJs() : QString();
    if (w)
        w->setTekst(ord);
    HelpInfo(QStringLiteral("VBS"), ord);
}

// Duplicates are removed exactly as spelled, then the names are sorted without regard to case. For
// example, "b", "A", "b" becomes "A", "b".
QStringList TInformationStyring::konstrueredeObjektStrukturer() const
{
    QStringList navne = information::laesNavneliste(m_main->programdir + QStringLiteral("Script/_newStrukturliste.txt"));
    navne.removeDuplicates();
    std::sort(navne.begin(), navne.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return navne;
}

void TInformationStyring::soegIInformation(const QString &tekst)
{
    // The search window comes from the browser, so the browser is made first if needed.
    Tfindinfoform *f = infoform()->findinfoform();
    f->setSoegetekst(tekst);
    f->show();
    f->raise();
    f->activateWindow();
}

void TInformationStyring::retVbOrd(Twinform *win)
{
    if (!win)
        return;
    // The words are compared with the VBScript reference as the information browser shows it.
    Tinfoform *info = infoform();
    // The second check stops when loading did not make VBS the current structure. This keeps words
    // from being corrected against another reference.
    if (info->strukturnavn.compare(QLatin1String("VBS"), Qt::CaseInsensitive) != 0)
        info->LoadStruktur(QStringLiteral("VBS"));
    if (info->strukturnavn.compare(QLatin1String("VBS"), Qt::CaseInsensitive) != 0)
        return;
    // The word list is built from the titles of every node of the loaded structure. XYinfo then
    // refreshes the window after the edit.
    analysis::retVbOrd(*win->Edit, analysis::VbOrdbog(TStruktur::titler(info->Struktur->alleNoder())));
    win->XYinfo();
}
