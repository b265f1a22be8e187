// SPDX-License-Identifier: GPL-3.0-or-later
// Saving documents: under their name, under a new name, and closing other windows on a file.

#include "core/sidekodning.h"
#include "core/textfile.h"
#include "editor/editor.h"
#include "filemanager/openfilform.h"
#include "platform/infobox.h"
#include "platform/saerfil.h"
#include "shell/dokumentnavne.h"
#include "shell/filhaandtering.h"
#include "shell/filvagt.h"
#include "shell/filvalg.h"
#include "shell/mainform.h"
#include "shell/winform.h"

#include <QDir>
#include <QFileInfo>

namespace {
// A device, FIFO or kernel file is never written as a document: writing could block for good
// or replace it with a plain file.
bool saerfilAfvist(QWidget *parent, const QString &path)
{
    const QString grund = platform::saerfilGrund(path);
    if (grund.isEmpty())
        return false;
    platform::errorBox(parent, QStringLiteral("Filen %1 kunne ikke gemmes.\r%2").arg(path, grund));
    return true;
}
}

bool Tmainform::skrivDokument(Twinform *win, const QString &path)
{
    if (saerfilAfvist(this, path))
        return false;
    // Another program's version of the file is never overwritten unasked.
    if (path == win->Filnavn && !m_filVagt->maaOverskrive(win))
        return false;
    core::Encoding enc = win->encoding;
    if (!kodningAfklaret(win, enc))
        return false;
    core::FilStempel stempel;
    const core::Result r = core::writeDocument(path, win->text(), enc, win->linjeskift, &stempel);
    if (!r.ok) {
        platform::errorBox(this, QStringLiteral("Filen %1 kunne ikke gemmes.\r%2").arg(path, r.error));
        return false;
    }
    win->stempel = stempel;
    win->fremmedStempel = {};
    win->encoding = enc;
    win->visKodning();
    win->setModified(false);
    return true;
}

bool Tmainform::kodningAfklaret(Twinform *win, core::Encoding &enc)
{
    const QString text = win->text();
    if (!core::canEncode(text, enc)) {
        // Never write "?" for a character the file's encoding cannot hold.
        Tspmform::Knapper knapper;
        knapper.ja = QStringLiteral("Gem som UTF-8");
        knapper.nej.clear();
        const auto svar = spoerg(QStringLiteral("Dokumentet indeholder tegn, som ikke kan gemmes som %1.\r"
                                                "Skal det gemmes som UTF-8? Sidens angivelse af tegnsættet "
                                                "rettes i så fald til UTF-8.")
                                     .arg(core::encodingName(enc)),
                                 knapper);
        if (svar != Tspmform::Ja)
            return false;
        enc = core::Encoding::Utf8;
        retErklaering(win, enc);
        return true;
    }
    // The page's own declaration, as typed, must name what the bytes will be.
    const std::optional<core::Erklaering> e = core::findErklaering(text);
    if (!e || core::erklaeringPasser(*e, enc))
        return true;
    const std::optional<core::Encoding> erklaeret = core::kodningAfNavn(*e);
    const bool kanFoelge = erklaeret && core::canEncode(text, *erklaeret);
    Tspmform::Knapper knapper;
    knapper.ja = QStringLiteral("Ret angivelsen");
    knapper.nej = kanFoelge ? QStringLiteral("Gem som %1").arg(core::encodingName(*erklaeret))
                            : QStringLiteral("Gem uændret");
    const auto svar = spoerg(QStringLiteral("Siden angiver tegnsættet \"%1\", men filen gemmes som %2.\r"
                                            "Skal angivelsen rettes til \"%3\"%4?")
                                 .arg(e->navn, core::encodingName(enc), core::erklaeringsnavn(enc, e->codepage),
                                      kanFoelge ? QStringLiteral(", eller skal filen gemmes som %1")
                                                      .arg(core::encodingName(*erklaeret))
                                                : QString()),
                             knapper);
    if (svar == Tspmform::Ja)
        retErklaering(win, enc);
    else if (svar == Tspmform::Nej && kanFoelge)
        enc = *erklaeret;
    return svar != Tspmform::Annuller;
}

void Tmainform::retErklaering(Twinform *win, core::Encoding enc)
{
    const QString text = win->text();
    const QString rettet = core::retErklaering(text, enc);
    if (rettet == text)
        return;
    // Only the changed stretch is replaced: one undo step, the caret and the view stay.
    qsizetype foran = 0;
    while (foran < text.size() && foran < rettet.size() && text[foran] == rettet[foran])
        ++foran;
    qsizetype bag = 0;
    while (bag < text.size() - foran && bag < rettet.size() - foran
           && text[text.size() - 1 - bag] == rettet[rettet.size() - 1 - bag])
        ++bag;
    win->Edit->replaceRange(foran, text.size() - bag, rettet.mid(foran, rettet.size() - foran - bag));
}

std::optional<TDokumentVaert::GemteBytes> Tmainform::gemteBytes(const TEditor *edit) const
{
    for (const Twinform *w : dokumenter())
        if (w->Edit == edit)
            return GemteBytes{w->gemteBytes(), core::erklaeringsnavn(w->encoding, false)};
    return std::nullopt;
}

bool Tmainform::Gem(Twinform *win)
{
    if (!win)
        return false;
    if (win->Filnavn.isEmpty())
        return GemSomDokument(win);
    return skrivDokument(win, win->Filnavn);
}

bool Tmainform::GemSomDokument(Twinform *win)
{
    if (!win)
        return false;
    const QString Filnavnet = win->Filnavn.isEmpty() ? QStringLiteral("IkkeNavngivet")
                                                     : QFileInfo(win->Filnavn).fileName();
    if (shell::harFilvalgHandler()) {
        const QString folder = win->Filnavn.isEmpty() ? QDir::currentPath() : QFileInfo(win->Filnavn).absolutePath();
        const QString valgt = shell::vaelgFil(this, shell::FilvalgMode::Gem, QDir(folder).filePath(Filnavnet));
        if (valgt.isEmpty())
            return false;
        return GemSom(win, valgt);
    }
    // The browser shows in save mode beside the documents; its "Gem" calls GemSom. Nothing
    // is written yet.
    Topenfilform *f = m_filer->openfilform();
    f->makeDrevTekstMenu();
    f->gemMode(Filnavnet);
    f->show();
    f->raise();
    f->activateWindow();
    f->fokusPaaFilnavn();
    return false;
}

bool Tmainform::GemSom(Twinform *win, const QString &Filnavnet)
{
    if (!win || Filnavnet.isEmpty())
        return false;
    QString N = Filnavnet;
    if (shell::extensionOf(N).isEmpty())
        N += win->docExt;

    if (saerfilAfvist(this, N))
        return false;
    if (QFileInfo::exists(N)) {
        Tspmform::Knapper knapper;
        knapper.standard = Tspmform::Nej;
        const auto svar = spoerg(QStringLiteral("Filen ") + QFileInfo(N).fileName()
                                 + QStringLiteral(" eksisterer allerede!\rSkal den overskrives?"), knapper);
        if (svar != Tspmform::Ja)
            return false;
        // Other windows on that file close first (each asks about its own changes); one that
        // the user keeps open stops the saving, so two windows never hold diverging copies.
        while (Twinform *other = vinduePaaFil(N, win)) {
            if (!lukDokument(other))
                return false;
        }
    }

    if (!skrivDokument(win, N))
        return false;   // the window keeps its old name, caption, tab and modified text
    win->Filnavn = N;
    win->skiftNavn();
    emit m_haendelser.dokumentGemt(win->Edit, N);
    return true;
}

Twinform *Tmainform::vinduePaaFil(const QString &filnavn, const Twinform *undtagen) const
{
    for (Twinform *w : dokumenter())
        if (w != undtagen && w->Filnavn.compare(filnavn, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

bool Tmainform::lukDokument(Twinform *win)
{
    LukProgram = true;
    win->close();
    return LukProgram;
}
