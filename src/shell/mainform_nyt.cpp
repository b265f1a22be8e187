// SPDX-License-Identifier: GPL-3.0-or-later
// New documents: skeletons, "Nyt dokument", templates, opening, and the file type list.

#include "shell/mainform.h"

#include "codewriting/taginfo.h"
#include "core/textfile.h"
#include "generators/designside.h"
#include "generators/layoutkode.h"
#include "platform/infobox.h"
#include "shell/dokumentnavne.h"
#include "shell/filvalg.h"
#include "filemanager/openfilform.h"
#include "shell/newform.h"
#include "shell/openform.h"
#include "shell/skeletter.h"
#include "shell/typeform.h"
#include "shell/winform.h"

#include <QDir>
#include <QFileInfo>
#include "editor/editor.h"

// Each line goes to InsertLine. The caret flag is true only at caretLine and the last flag only on
// the final line. For example, three lines with caretLine 1 give (false,false), (true,false),
// (false,true). A caretLine outside the list puts the caret flag on no line.
void Tmainform::skrivLinier(const QStringList &lines, int caretLine)
{
    for (int i = 0; i < lines.size(); ++i)
        taginf->InsertLine(lines[i], true, i == caretLine, i == lines.size() - 1);
}

namespace {
// Opens an unnamed window of the given type, then writes the skeleton lines with its caret line,
// then calls winInfo.
void skrivSkelet(Tmainform *m, const QString &ext, const shell::Skelet &s)
{
    m->openwin(QString(), ext);
    m->skrivLinier(s.lines, s.caretLine);
    m->winInfo();
}
}

// The four commands differ only in the extension and the skeleton they pass.
void Tmainform::nytHtml() { skrivSkelet(this, QStringLiteral(".html"), shell::htmlSkelet()); }
void Tmainform::nytAsp() { skrivSkelet(this, QStringLiteral(".asp"), shell::aspSkelet()); }
void Tmainform::nytWsf() { skrivSkelet(this, QStringLiteral(".wsf"), shell::wsfSkelet()); }
void Tmainform::nytAsa() { skrivSkelet(this, QStringLiteral(".asa"), shell::asaSkelet()); }

// Created on first use. Its information signal is forwarded to HelpInfo.
Tnewform *Tmainform::newform()
{
    if (!m_newform) {
        m_newform = new Tnewform(this);
        connect(m_newform, &Tnewform::information, this, &Tmainform::HelpInfo);
    }
    return m_newform;
}

// A cancelled dialog does nothing. The design CSS lambda runs only where needed: always for a
// stylesheet, and for HTML or ASP only when css() is 1. It passes the four layouts numbered 1 to
// 4.
void Tmainform::AnewDokumentExecute()
{
    Tnewform *f = newform();
    if (f->exec() != QDialog::Accepted)
        return;
    // The chosen layouts' CSS as their windows on the code book's design page hold it.
    auto designCss = [this, f] {
        return findChild<TDesignSide *>()->nyDesignCss(f->designCss(1), f->designCss(2), f->designCss(3), f->designCss(4));
    };
    switch (f->type()) {
    // A stylesheet window is opened in any case. Layout code is written only when the design CSS
    // is not empty; otherwise the window stays empty.
    case Tnewform::Stylesheet: {
        openwin(QString(), QStringLiteral(".css"));
        const QStringList css = designCss();
        if (!css.isEmpty()) {
            generators::Layoutkode kode;
            kode.linier = css;
            generators::skrivLayout(*taginf, kode);
            winInfo();
        }
        break;
    }
    case Tnewform::JavaScript:
        openwin(QString(), QStringLiteral(".js"));
        break;
    // Every other type becomes a skeleton: Asp gives ".asp" and anything else ".html". f->css() is
    // passed in every case, the CSS lines only when it is 1.
    default: {
        const bool asp = f->type() == Tnewform::Asp;
        const QStringList css = f->css() == 1 ? designCss() : QStringList();
        skrivSkelet(this, asp ? QStringLiteral(".asp") : QStringLiteral(".html"),
                    shell::nytDokumentSkelet(asp, f->script(), f->css(), css));
        break;
    }
    }
}

// The form is assigned before LoadFilliste runs, because LoadFilliste fills rows only when
// m_openform is set.
Topenform *Tmainform::openform()
{
    if (!m_openform) {
        m_openform = new Topenform(this);
        LoadFilliste();
    }
    return m_openform;
}

// The template path is klichedir + "kliche" + the chosen extension; ".html" gives klichedir +
// "kliche.html". Nothing happens when the dialog is cancelled or nothing is chosen.
void Tmainform::mKlicheDokumentClick()
{
    Topenform *f = openform();
    if (f->exec() != QDialog::Accepted)
        return;
    if (!f->harValg())
        return;
    const QString e = f->valgtType();
    const QString T = klichedir + QStringLiteral("kliche") + e;

    // The new window opens before the template is looked for, so the user gets a document of the
    // type whatever follows.
    Twinform *w = openwin(QString(), e);
    // An existing template fills the window only when its box is ticked. setModified(false) marks
    // the loaded text as unchanged. A read error shows a box and leaves the window empty.
    if (QFileInfo(T).isFile()) {
        if (f->valgtAfkrydset()) {
            QString text;
            const core::ReadResult r = core::readTextFile(T, text);
            if (!r.ok) {
                platform::errorBox(this, QStringLiteral("Klicheen %1 kan ikke læses.\r%2").arg(T, r.error));
                return;
            }
            w->Edit->setText(text);
            w->setModified(false);
            w->XYinfo();
        }
        return;
    }
    // No template for the type yet: make an empty one and open it for writing.
    QDir().mkpath(klichedir);
    const core::ReadResult r = core::writeFileAtomic(T, QByteArray());
    if (!r.ok) {
        platform::errorBox(this, QStringLiteral("Klicheen %1 kan ikke oprettes.\r%2").arg(T, r.error));
        return;
    }
    // The new template itself opens as a ".txt" document.
    openwin(T, QStringLiteral(".txt"));
    platform::infoBox(this, QStringLiteral("Der fandtes ikke nogen kliche til filtypen.\rDen er nu oprettet.\r"
                                           "Skriv klicheen og gem filen."));
}

// With an external file chooser, it starts in the current folder. An empty name means cancelled,
// and a chosen file opens with its own extension.
void Tmainform::FileOpenExecute()
{
    if (shell::harFilvalgHandler()) {
        const QString navn = shell::vaelgFil(this, shell::FilvalgMode::Aaben, QDir::currentPath());
        if (!navn.isEmpty())
            openwin(navn, shell::extensionOf(navn));
        return;
    }
    // The program's own browser, modeless beside the documents.
    Topenfilform *f = openfilform();
    f->makeDrevTekstMenu();
    f->aabenMode();
    f->show();
    f->raise();
    f->activateWindow();
}

// ---------------------------------------------------------------- file types

void Tmainform::byggFilter(bool medVaelger)
{
    if (filliste.isEmpty())
        return;
    const QList<shell::Filtype> typer = shell::filtyperFraListe(filliste);
    if (medVaelger && m_openform)
        m_openform->fyldRaekker(shell::vaelgerRaekker(typer));
    filterListe = shell::filterEntries(typer);
    emit filterAendret(filterListe);
}

// Fills the form's rows only when the form exists and the list is not empty.
void Tmainform::LoadFilliste()
{
    if (m_openform && !filliste.isEmpty())
        m_openform->fyldRaekker(shell::vaelgerRaekker(shell::filtyperFraListe(filliste)));
}

// Created on first use. The type list is loaded into it only then; later calls reuse the form with
// what it holds.
Ttypeform *Tmainform::typeform()
{
    if (!m_typeform) {
        m_typeform = new Ttypeform(this);
        m_typeform->LoadTypeliste(shell::filtyperFraListe(filliste));
        connect(m_typeform, &Ttypeform::gemTypeliste, this, &Tmainform::GemTypeliste);
        connect(m_typeform, &Ttypeform::information, this, &Tmainform::HelpInfo);
    }
    return m_typeform;
}

void Tmainform::visFiltyper()
{
    typeform()->show();
    typeform()->raise();
}

// filliste takes the new types even when writing the file fails. The error is shown and the rest
// still runs.
void Tmainform::GemTypeliste(const QList<shell::Filtype> &typer)
{
    filliste = shell::listeFraFiltyper(typer);
    const core::ReadResult r = core::writeLines(typelisteNavn, filliste);
    if (!r.ok)
        platform::errorBox(this, QStringLiteral("Filtyperne kunne ikke gemmes i %1.\r%2").arg(typelisteNavn, r.error));
    // This case is handled here because byggFilter returns early on an empty list and would keep
    // the old filter.
    if (filliste.isEmpty()) {
        // Every type deleted: the panel falls back to its filter for all files.
        filterListe.clear();
        emit filterAendret(filterListe);
        return;
    }
    byggFilter(true);
}
