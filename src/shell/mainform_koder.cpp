// SPDX-License-Identifier: GPL-3.0-or-later
// The first page of the code book, "Koder": drop-down buttons that write HTML elements; and
// the snippets of the document tool bars.

#include "shell/mainform.h"

#include "codewriting/snippets.h"
#include "codewriting/taginfo.h"
#include "codewriting/tagmenuer.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <string_view>

// Writes the start and end text that tagmenu::startSlut finds for the caption through
// taginf->UdskrivKode, then calls winInfo, as the other writers in these files do after changing
// the text. Menu entries and button clicks both arrive here with a caption as the only key.
void Tmainform::skrivTagmenu(const QString &caption)
{
    const tagmenu::StartSlut s = tagmenu::startSlut(caption);
    taginf->UdskrivKode(s.start, s.slut);
    winInfo();
}

// Builds the "side0" page: a text-only tool bar with one drop-down button per tagmenu menu, the
// ToolButton51 and ToolButton52 placeholders, a separator and an information action.
QWidget *Tmainform::lavForside()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("side0"));
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    ForsideBar = new QToolBar;
    ForsideBar->setObjectName(QStringLiteral("ForsideBar"));
    ForsideBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(ForsideBar);
    // The stretch takes the rest of the row, so the tool bar stays at its natural width on the
    // left.
    layout->addStretch(1);

    // An empty caption becomes a separator. Any other caption becomes an action that writes that
    // caption's tags. The caption is captured by value, so each action keeps its own.
    auto entry = [this](QMenu *menu, const QString &caption) {
        if (caption.isEmpty()) {
            menu->addSeparator();
            return;
        }
        QAction *a = menu->addAction(caption);
        connect(a, &QAction::triggered, this, [this, caption] { skrivTagmenu(caption); });
    };
    for (const tagmenu::Menu &m : tagmenu::menuer()) {
        // m.knap is compared by its text through std::string_view. ToolButton51 is therefore
        // placed on the bar just before the "fFormknap" button.
        if (m.knap == std::string_view("fFormknap")) {
            // The text box between "Tekst" and "Form"; its action comes with the text box.
            ToolButton51 = new QToolButton;
            ToolButton51->setObjectName(QStringLiteral("ToolButton51"));
            ForsideBar->addWidget(ToolButton51);
        }
        auto *knap = new QToolButton;
        knap->setObjectName(QString::fromLatin1(m.knap));
        knap->setText(m.caption);
        knap->setToolTip(m.hint);
        knap->setStatusTip(m.hint);
        // In MenuButtonPopup mode the button face emits clicked, which writes m.klik, and only the
        // arrow opens the menu.
        knap->setPopupMode(QToolButton::MenuButtonPopup);
        // The menu is a child of its button, so it is deleted with the button.
        auto *menu = new QMenu(knap);
        menu->setObjectName(QString::fromLatin1(m.navn));
        // Submenus are added before the top-level entries, so they appear first in each drop-down.
        for (const tagmenu::Undermenu &u : m.undermenuer) {
            QMenu *sub = menu->addMenu(u.titel);
            for (const QString &e : u.entries)
                entry(sub, e);
        }
        for (const QString &e : m.hovedniveau)
            entry(menu, e);
        knap->setMenu(menu);
        // m.klik is copied into a local so the lambda holds its own value after the loop moves on.
        const QString klik = m.klik;
        connect(knap, &QToolButton::clicked, this, [this, klik] { skrivTagmenu(klik); });
        ForsideBar->addWidget(knap);
    }
    // Special characters: the menu comes with the page "Specialtegn".
    ToolButton52 = new QToolButton;
    ToolButton52->setObjectName(QStringLiteral("ToolButton52"));
    ToolButton52->setText(QStringLiteral("Specialtegn"));
    ToolButton52->setToolTip(QStringLiteral("Specialtegn: Mellemrum"));
    ToolButton52->setStatusTip(QStringLiteral("Specialtegn: Mellemrum"));
    // The popup mode is set now, with no menu yet, so the button already behaves as a menu button
    // when its menu is attached.
    ToolButton52->setPopupMode(QToolButton::MenuButtonPopup);
    ForsideBar->addWidget(ToolButton52);
    ForsideBar->addSeparator();
    QAction *inf = ForsideBar->addAction(QIcon::fromTheme(QStringLiteral("help-about")), QStringLiteral("Information"));
    inf->setObjectName(QStringLiteral("infKoder"));
    connect(inf, &QAction::triggered, this, [this] { HelpInfo(QStringLiteral("Programmet.txt"), QStringLiteral("Koder")); });
    return page;
}

// Nothing happens for an unknown snippet name or when taginf has no editor. Only a found snippet
// is written and followed by winInfo.
void Tmainform::skrivSnippet(const QString &navn)
{
    if (const codewriting::Snippet *s = codewriting::findSnippet(navn); s && taginf->Editor()) {
        codewriting::skrivSnippet(*taginf, *s);
        winInfo();
    }
}
