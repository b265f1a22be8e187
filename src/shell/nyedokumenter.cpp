// SPDX-License-Identifier: GPL-3.0-or-later
// New documents: skeletons, "Nyt dokument", templates, opening, and the file type list.

#include "shell/nyedokumenter.h"

#include "codewriting/taginfo.h"
#include "core/sidekodning.h"
#include "core/textfile.h"
#include "editor/editor.h"
#include "filemanager/openfilform.h"
#include "generators/designside.h"
#include "generators/layoutkode.h"
#include "platform/infobox.h"
#include "shell/dokumentnavne.h"
#include "shell/filhaandtering.h"
#include "shell/filvalg.h"
#include "shell/mainform.h"
#include "shell/newform.h"
#include "shell/openform.h"
#include "shell/skeletter.h"
#include "shell/typeform.h"
#include "shell/winform.h"

#include <QDir>
#include <QFileInfo>

TNyeDokumenter::TNyeDokumenter(Tmainform *main)
    : QObject(main)
    , m_main(main)
{
}

void TNyeDokumenter::skrivLinier(const QStringList &lines, int caretLine)
{
    // Every line goes through InsertLine. The second flag is true only for caretLine and the third
    // only for the last line. For 3 lines with caretLine 1, that gives (false, false), (true,
    // false) and (false, true). An empty list writes nothing.
    for (int i = 0; i < lines.size(); ++i)
        m_main->taginf->InsertLine(lines[i], true, i == caretLine, i == lines.size() - 1);
}

void TNyeDokumenter::skrivSkelet(const QString &ext, const shell::Skelet &s)
{
    // The window has to be opened first, because skrivLinier writes into the active window;
    // winInfo runs only after all the lines are in.
    m_main->openwin(QString(), ext);
    skrivLinier(s.lines, s.caretLine);
    m_main->winInfo();
}

void TNyeDokumenter::nytHtml()
{
    skrivSkelet(QStringLiteral(".html"), shell::htmlSkelet());
}

void TNyeDokumenter::nytAsp()
{
    skrivSkelet(QStringLiteral(".asp"), shell::aspSkelet());
}

void TNyeDokumenter::nytWsf()
{
    skrivSkelet(QStringLiteral(".wsf"), shell::wsfSkelet());
}

void TNyeDokumenter::nytAsa()
{
    skrivSkelet(QStringLiteral(".asa"), shell::asaSkelet());
}

Tnewform *TNyeDokumenter::newform()
{
    // The dialog is made once and then kept, so the information signal is connected only once
    // however often "Nyt dokument" runs.
    if (!m_newform) {
        m_newform = new Tnewform(m_main);
        connect(m_newform, &Tnewform::information, m_main, &Tmainform::HelpInfo);
    }
    return m_newform;
}

void TNyeDokumenter::AnewDokumentExecute()
{
    Tnewform *f = newform();
    // Cancel or closing the dialog leaves without opening any window.
    if (f->exec() != QDialog::Accepted)
        return;
    // The chosen layouts' CSS as their windows on the code book's design page hold it.
    auto designCss = [this, f] {
        // The lambda runs only where CSS is needed, so the design page is asked only for a style
        // sheet or for an internal style element.
        return m_main->findChild<TDesignSide *>()->nyDesignCss(f->designCss(1), f->designCss(2), f->designCss(3), f->designCss(4));
    };
    switch (f->type()) {
    case Tnewform::Stylesheet: {
        // A style sheet gets an empty .css window. The chosen layouts are written, and winInfo
        // called, only when the design page returns lines.
        m_main->openwin(QString(), QStringLiteral(".css"));
        const QStringList css = designCss();
        if (!css.isEmpty()) {
            generators::Layoutkode kode;
            kode.linier = css;
            generators::skrivLayout(*m_main->taginf, kode);
            m_main->winInfo();
        }
        break;
    }
    case Tnewform::JavaScript:
        // JavaScript opens an empty .js window with no skeleton.
        m_main->openwin(QString(), QStringLiteral(".js"));
        break;
    default: {
        // Html, Asp and any other type value take the skeleton path. Only css() == 1 (internal
        // style element) fetches the design CSS; for 0 or 2 the skeleton gets an empty list.
        const bool asp = f->type() == Tnewform::Asp;
        const QStringList css = f->css() == 1 ? designCss() : QStringList();
        skrivSkelet(asp ? QStringLiteral(".asp") : QStringLiteral(".html"),
                    shell::nytDokumentSkelet(asp, f->script(), f->css(), css));
        break;
    }
    }
}

Topenform *TNyeDokumenter::openform()
{
    if (!m_openform) {
        m_openform = new Topenform(m_main);
        // This runs after m_openform is set, because LoadFilliste checks it. A non-empty type list
        // then replaces the built-in rows.
        LoadFilliste();
    }
    return m_openform;
}

void TNyeDokumenter::mKlicheDokumentClick()
{
    Topenform *f = openform();
    if (f->exec() != QDialog::Accepted)
        return;
    // OK pressed with no row selected also does nothing.
    if (!f->harValg())
        return;
    const QString e = f->valgtType();
    // The template path is klichedir + "kliche" + the type. For example, ".html" gives
    // kliche.html, and the "Andet" row with its empty type gives plain "kliche".
    const QString T = m_main->klichedir + QStringLiteral("kliche") + e;

    // The new window of type e is opened before the template is checked, so every branch after
    // this point leaves that window open.
    Twinform *w = m_main->openwin(QString(), e);
    if (QFileInfo(T).isFile()) {
        // The template text is loaded only when the chosen row is ticked. An unticked row leaves
        // the new window empty even if a template exists.
        if (f->valgtAfkrydset()) {
            QString text;
            const core::Result r = core::readTextFile(T, text);
            if (!r.ok) {
                platform::errorBox(m_main, QStringLiteral("Klicheen %1 kan ikke læses.\r%2").arg(T, r.error));
                return;
            }
            // The new document is UTF-8: a template's declaration says so too.
            w->Edit->setText(core::retErklaering(text, w->encoding));
            // This comes after setText, so a window that was only filled from a template does not
            // count as changed.
            w->setModified(false);
            w->XYinfo();
        }
        return;
    }
    // No template for the type yet: make an empty one and open it for writing.
    QDir().mkpath(m_main->klichedir);
    const core::Result r = core::writeFileAtomic(T, QByteArray());
    if (!r.ok) {
        platform::errorBox(m_main, QStringLiteral("Klicheen %1 kan ikke oprettes.\r%2").arg(T, r.error));
        return;
    }
    m_main->openwin(T, QStringLiteral(".txt"));
    platform::infoBox(m_main, QStringLiteral("Der fandtes ikke nogen kliche til filtypen.\rDen er nu oprettet.\r"
                                           "Skriv klicheen og gem filen."));
}

void TNyeDokumenter::FileOpenExecute()
{
    // With a file chooser handler, the choice is modal, and an empty name means the user
    // cancelled.
    if (shell::harFilvalgHandler()) {
        const QString navn = shell::vaelgFil(m_main, shell::FilvalgMode::Aaben, QDir::currentPath());
        if (!navn.isEmpty())
            m_main->openwin(navn, shell::extensionOf(navn));
        return;
    }
    // The program's own browser, modeless beside the documents.
    Topenfilform *f = m_main->filhaandtering()->openfilform();
    // The browser is put into open mode each time. raise and activateWindow bring it to the front
    // if it is already showing.
    f->makeDrevTekstMenu();
    f->aabenMode();
    f->show();
    f->raise();
    f->activateWindow();
}

// ---------------------------------------------------------------- file types

void TNyeDokumenter::byggFilter(bool medVaelger)
{
    // An empty list changes nothing and emits no signal, so m_filterListe keeps its old entries.
    // GemTypeliste clears the filter itself.
    if (m_filliste.isEmpty())
        return;
    const QList<shell::Filtype> typer = shell::filtyperFraListe(m_filliste);
    // The chooser rows are refreshed only when asked and only if the chooser exists. hentTypeliste
    // passes false at start-up.
    if (medVaelger && m_openform)
        m_openform->fyldRaekker(shell::vaelgerRaekker(typer));
    m_filterListe = shell::filterEntries(typer);
    emit filterAendret(m_filterListe);
}

void TNyeDokumenter::LoadFilliste()
{
    // An empty type list leaves the chooser's built-in rows in place.
    if (m_openform && !m_filliste.isEmpty())
        m_openform->fyldRaekker(shell::vaelgerRaekker(shell::filtyperFraListe(m_filliste)));
}

Ttypeform *TNyeDokumenter::typeform()
{
    if (!m_typeform) {
        m_typeform = new Ttypeform(m_main);
        // The type editor gets the list once, when it is made. After that, edits come back through
        // gemTypeliste into GemTypeliste.
        m_typeform->LoadTypeliste(shell::filtyperFraListe(m_filliste));
        connect(m_typeform, &Ttypeform::gemTypeliste, this, &TNyeDokumenter::GemTypeliste);
        connect(m_typeform, &Ttypeform::information, m_main, &Tmainform::HelpInfo);
    }
    return m_typeform;
}

void TNyeDokumenter::visFiltyper()
{
    // The editor is shown without blocking; raise brings it to the front if it is already open.
    typeform()->show();
    typeform()->raise();
}

void TNyeDokumenter::GemTypeliste(const QList<shell::Filtype> &typer)
{
    // The list in memory and the filter are updated even when writing fails; the failure is only
    // reported.
    m_filliste = shell::listeFraFiltyper(typer);
    const core::Result r = core::writeLines(m_typelisteNavn, m_filliste);
    if (!r.ok)
        platform::errorBox(m_main, QStringLiteral("Filtyperne kunne ikke gemmes i %1.\r%2").arg(m_typelisteNavn, r.error));
    if (m_filliste.isEmpty()) {
        // Every type deleted: the panel falls back to its filter for all files.
        m_filterListe.clear();
        emit filterAendret(m_filterListe);
        return;
    }
    // Passing true also refreshes the chooser's rows from the new list.
    byggFilter(true);
}

void TNyeDokumenter::hentTypeliste()
{
    // The file name is fixed here, so GemTypeliste writes back to the same file. A missing file
    // leaves the list empty, and byggFilter then does nothing.
    m_typelisteNavn = m_main->optdir + QStringLiteral("typeliste.txt");
    if (QFileInfo(m_typelisteNavn).isFile())
        core::readLines(m_typelisteNavn, m_filliste);
    byggFilter(false);
}
