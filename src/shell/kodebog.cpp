// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/kodebog.h"

#include "codewriting/taginfo.h"
#include "codewriting/tagmenuer.h"
#include "editor/editor.h"
#include "generators/designside.h"
#include "generators/generatorvinduer.h"
#include "generators/kodebogsider.h"
#include "generators/musikside.h"
#include "generators/specialtegnside.h"
#include "shell/mainform.h"
#include "shell/winform.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <string_view>

namespace {
// Fixed heights of the tab widget: the small one for the first page and the large one for the
// others.
const int kBogLille = 64;
const int kBogStor = 136;
}

// The order of steps matters. lavForside runs inside the first addTab and creates m_tekstboksKnap
// and m_specialtegnKnap. They get their action and menu only further down, once TGeneratorVinduer
// and TSpecialtegnSide exist.
TKodebog::TKodebog(Tmainform *main)
    : QObject(main)
    , m_main(main)
{
    m_bog = new QTabWidget;
    m_bog->setObjectName(QStringLiteral("bog"));
    m_bog->setDocumentMode(true);
    m_bog->addTab(lavForside(), QStringLiteral("Koder"));
    // AfindCssExecute does not keep a pointer to this object. It finds it again with findChild on
    // the main window.
    auto *vinduer = new TGeneratorVinduer(m_main);
    // The tool tip and status tip are set to the same text.
    m_main->kommandoer().AcssBoks->setEnabled(true);
    m_main->kommandoer().AcssBoks->setToolTip(QStringLiteral("Vis CSS egenskaber og værdier"));
    m_main->kommandoer().AcssBoks->setStatusTip(m_main->kommandoer().AcssBoks->toolTip());
    connect(m_main->kommandoer().AcssBoks, &QAction::triggered, vinduer, &TGeneratorVinduer::visCssBoks);
    connect(m_main->kommandoer().Akodebog, &QAction::triggered, this, &TKodebog::AkodebogExecute);
    connect(m_main->kommandoer().AfindCss, &QAction::triggered, this, &TKodebog::AfindCssExecute);
    auto *sider = new TGeneratorSider(m_main);
    auto *specialtegn = new TSpecialtegnSide(m_main);
    // "Koder" stays at index 0. The height rule in currentChanged depends on that index.
    m_bog->addTab((new TMusikside(m_main))->side4, QStringLiteral("Musik og film"));
    m_bog->addTab(sider->side1, QStringLiteral("Skema"));
    m_bog->addTab(sider->side2, QStringLiteral("Lister"));
    m_bog->addTab(sider->side3, QStringLiteral("Links"));
    m_bog->addTab(specialtegn->side5, QStringLiteral("Specialtegn"));

    // The "Koder" page's buttons for the text box and the special characters.
    // A tool button drops the dots of its action's text unless the short text has them.
    vinduer->Atekstboks->setIconText(vinduer->Atekstboks->text());
    // The text box button takes the action made by TGeneratorVinduer, including its text and icon.
    m_tekstboksKnap->setDefaultAction(vinduer->Atekstboks);
    m_specialtegnKnap->setMenu(specialtegn->PUspecialtegn);
    // A click on the main part writes a non-breaking space entity. The arrow opens the special
    // characters menu made by the "Specialtegn" page.
    connect(m_specialtegnKnap, &QToolButton::clicked, specialtegn,
            [specialtegn] { specialtegn->skrivEntitet(QStringLiteral("&nbsp;")); });
    m_bog->addTab((new TDesignSide(m_main))->side6, QStringLiteral("Design"));
    // The bog starts at the small height because the first page is the one shown.
    m_bog->setFixedHeight(kBogLille);
    // The first page is a single row of buttons; the others need room for their fields.
    connect(m_bog, &QTabWidget::currentChanged, this, [this](int index) {
        m_bog->setFixedHeight(index == 0 ? kBogLille : kBogStor);
    });
}

// The height is set explicitly as well. setCurrentIndex(0) on a bog already at page 0 emits no
// currentChanged, so the height would otherwise stay as it was.
void TKodebog::lille()
{
    m_bog->setCurrentIndex(0);
    m_bog->setFixedHeight(kBogLille);
}

// tagmenu::startSlut turns the menu caption into start and end codes, which taginf writes into the
// document. winInfo then updates the window's information.
void TKodebog::skrivTagmenu(const QString &caption)
{
    const tagmenu::StartSlut s = tagmenu::startSlut(caption);
    m_main->taginf->UdskrivKode(s.start, s.slut);
    m_main->winInfo();
}

QWidget *TKodebog::lavForside()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("side0"));
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *bar = new QToolBar;
    bar->setObjectName(QStringLiteral("ForsideBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    layout->addStretch(1);

    // An empty caption in a menu list becomes a separator. Any other entry writes the code
    // belonging to its own caption.
    auto entry = [this](QMenu *menu, const QString &caption) {
        if (caption.isEmpty()) {
            menu->addSeparator();
            return;
        }
        QAction *a = menu->addAction(caption);
        connect(a, &QAction::triggered, this, [this, caption] { skrivTagmenu(caption); });
    };
    // One button per tag menu, in the order tagmenu::menuer() gives. Each menu gets its submenus
    // first, then its top-level entries.
    for (const tagmenu::Menu &m : tagmenu::menuer()) {
        if (m.knap == std::string_view("fFormknap")) {
            // The text box between "Tekst" and "Form"; its action comes with the text box.
            m_tekstboksKnap = new QToolButton;
            m_tekstboksKnap->setObjectName(QStringLiteral("ToolButton51"));
            bar->addWidget(m_tekstboksKnap);
        }
        auto *knap = new QToolButton;
        knap->setObjectName(QString::fromLatin1(m.knap));
        knap->setText(m.caption);
        knap->setToolTip(m.hint);
        knap->setStatusTip(m.hint);
        // With MenuButtonPopup, a click on the button writes the menu's klik caption, and the
        // arrow opens the menu.
        knap->setPopupMode(QToolButton::MenuButtonPopup);
        auto *menu = new QMenu(knap);
        menu->setObjectName(QString::fromLatin1(m.navn));
        for (const tagmenu::Undermenu &u : m.undermenuer) {
            QMenu *sub = menu->addMenu(u.titel);
            for (const QString &e : u.entries)
                entry(sub, e);
        }
        for (const QString &e : m.hovedniveau)
            entry(menu, e);
        knap->setMenu(menu);
        // klik is copied into a QString so the lambda holds its own value.
        const QString klik = m.klik;
        connect(knap, &QToolButton::clicked, this, [this, klik] { skrivTagmenu(klik); });
        bar->addWidget(knap);
    }
    // Special characters: the menu comes with the page "Specialtegn".
    m_specialtegnKnap = new QToolButton;
    m_specialtegnKnap->setObjectName(QStringLiteral("ToolButton52"));
    m_specialtegnKnap->setText(QStringLiteral("Specialtegn"));
    m_specialtegnKnap->setToolTip(QStringLiteral("Specialtegn: Mellemrum"));
    m_specialtegnKnap->setStatusTip(QStringLiteral("Specialtegn: Mellemrum"));
    m_specialtegnKnap->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addWidget(m_specialtegnKnap);
    bar->addSeparator();
    // This action opens the "Koder" entry of Programmet.txt through the main window's HelpInfo.
    QAction *inf = bar->addAction(QIcon::fromTheme(QStringLiteral("help-about")), QStringLiteral("Information"));
    inf->setObjectName(QStringLiteral("infKoder"));
    connect(inf, &QAction::triggered, this, [this] { m_main->HelpInfo(QStringLiteral("Programmet.txt"), QStringLiteral("Koder")); });
    return page;
}

// Toggles the bog's visibility. The action's check mark is then read back from the visibility that
// resulted.
void TKodebog::AkodebogExecute()
{
    m_bog->setVisible(m_bog->isHidden());
    m_main->kommandoer().Akodebog->setChecked(!m_bog->isHidden());
}

void TKodebog::AfindCssExecute()
{
    // The CSS box is shown even when no document or editor is active. The word lookup below only
    // runs when both are present.
    auto *vinduer = m_main->findChild<TGeneratorVinduer *>();
    vinduer->visCssBoks();
    Twinform *w = m_main->aktivWin();
    if (!w || !m_main->taginf->Editor())
        return;
    // With automatic code, the CSS code from the position data is used. If that is empty, the word
    // at the caret is used instead.
    QString word = m_main->taginf->autoKode() ? m_main->taginf->PosData().cssKode : QString();
    if (word.isEmpty())
        word = m_main->taginf->FindOrdCSS();
    // The result of findCss goes to the window, and focus returns to the editor.
    w->setTekst(vinduer->findCss(word));
    w->Edit->setFocus();
}
