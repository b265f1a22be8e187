// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: actions, menus and the main tool bar.

#include "shell/mainform.h"

#include "core/licens.h"
#include "editor/editor.h"
#include "platform/infobox.h"
#include "platform/shellopen.h"
#include "shell/dokumentfaner.h"
#include "shell/filhaandtering.h"
#include "shell/informationstyring.h"
#include "shell/kodekontrol.h"
#include "shell/kodepaneler.h"
#include "shell/nyedokumenter.h"
#include "shell/seneste.h"
#include "shell/skrivehjaelp.h"
#include "shell/winform.h"
#include "stavning/stavekontrol.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

QAction *Tmainform::lavAction(const char *name, const QString &caption, const QString &hint,
                              const QKeySequence &shortcut, const char *icon)
{
    auto *a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    // A hint is "short|long": the short part is the tool tip, the long one the status text.
    const qsizetype bar = hint.indexOf(u'|');
    a->setToolTip(bar < 0 ? hint : hint.left(bar));
    a->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    if (icon)
        a->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    return a;
}

bool Tmainform::erProgramGenvej(const QKeyEvent *event) const
{
    if (event->modifiers() == Qt::NoModifier && event->key() < Qt::Key_Escape)
        return false;   // plain typing
    const QKeySequence key(event->keyCombination());
    // Every command of the program's own, but the edit commands the control carries out itself.
    const QList<QAction *> actions = findChildren<QAction *>();
    return std::any_of(actions.begin(), actions.end(), [&key](const QAction *a) {
        return a->isEnabled() && a->shortcutContext() != Qt::WidgetShortcut && a->shortcuts().contains(key);
    });
}

void Tmainform::visEditMenu(const QPoint &globalPos)
{
    QMenu menu(this);
    // Above the usual entries: the suggestions for an underlined word under the mouse.
    if (TEditor *edit = aktivEditor(); edit && m_skrivehjaelp)
        menu.addActions(m_skrivehjaelp->stavekontrol()->menupunkter(edit, edit->posVedPunkt(globalPos), &menu));
    menu.addActions({m_k.EditUndo, m_k.EditRedo, m_k.EditCut, m_k.EditCopy, m_k.EditPaste, m_k.EditSelectAll, m_k.EditDelete});
    menu.addSeparator();
    menu.addAction(m_k.pasteFromInfo);
    menu.addSeparator();
    menu.addActions({m_k.FileClose, m_k.ALukAlleDoc});
    menu.exec(globalPos);
}

