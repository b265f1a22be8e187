// SPDX-License-Identifier: GPL-3.0-or-later
// What the host tells the subsystems about files: the file panel's folder, filter and chosen
// file, showing a folder, saving the active document under a name, and what counts as text.

#include "shell/mainform.h"

#include "shell/filhaandtering.h"
#include "shell/nyedokumenter.h"

void Tmainform::visFilMappe(const QString &folder)
{
    m_filer->visFilMappe(folder);
}

QString Tmainform::filPanelMappe() const
{
    return m_filer->filPanelMappe();
}

QString Tmainform::filPanelFil() const
{
    return m_filer->filPanelFil();
}

TDokumentVaert::Filter Tmainform::filPanelFilter() const
{
    return m_filer->filPanelFilter();
}

bool Tmainform::gemAktivSom(const QString &path)
{
    return GemSom(aktivWin(), path);
}

bool Tmainform::erTekstType(const QString &ext) const
{
    return shell::erTekstfil(shell::filtyperFraListe(m_nye->filliste()), ext);
}
