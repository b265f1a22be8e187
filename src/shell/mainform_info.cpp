// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part of the reference library: the information commands and menus, and
// what the library asks of the host (opening and closing files, the visual style).

#include "shell/mainform.h"

#include "editor/editor.h"
#include "information/findinfoform.h"
#include "information/informationform.h"
#include "information/strukturform.h"
#include "shell/dokumentnavne.h"
#include "shell/informationstyring.h"
#include "shell/visualstyles.h"
#include "shell/winform.h"


TEditor *Tmainform::aabnFil(const QString &path, const QString &ext)
{
    Twinform *w = openwin(path, ext.isEmpty() ? shell::extensionOf(path) : ext);
    return w ? w->Edit : nullptr;
}

void Tmainform::lukFil(const QString &path)
{
    if (Twinform *w = vinduePaaFil(path))
        lukDokument(w);
}

int Tmainform::visuelStil() const
{
    return qMax(0, int(shell::visualStyleNames().indexOf(m_opt.designName)));
}

void Tmainform::HelpInfo(const QString &structure, const QString &title)
{
    m_info->HelpInfo(structure, title);
}
