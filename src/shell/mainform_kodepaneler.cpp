// SPDX-License-Identifier: GPL-3.0-or-later
// The code panel and the attribute panel: HTML vocabulary from the data files, written
// into the document on a double click or Enter, following the caret in automatic mode.

#include "shell/mainform.h"

#include "codewriting/kodeliste.h"
#include "codewriting/kodepanelfiler.h"
#include "codewriting/taginfo.h"
#include "shell/knapbar.h"
#include "shell/winform.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using kodepanel::Soegning;

namespace {
// The panels are narrow: their buttons wrap into rows instead of hiding behind an overflow.
TKnapBar *panelBar(const char *name)
{
    // The bar takes the given name as its object name, and 16 by 16 icons keep each row of buttons
    // low enough for a narrow panel.
    auto *bar = new TKnapBar(QString::fromLatin1(name));
    bar->setIconSize(QSize(16, 16));
    return bar;
}
}

// Only widgets and connections are made here; the lists stay empty until startKodepaneler or a
// click fills them.
void Tmainform::lavKodepaneler()
{
    lavKodePanel();
    lavAttributPanel();
}

void Tmainform::lavKodePanel()
{
    // Code panel: the category bar, the code list and under it the between list.
    KodePanel = new QWidget;
    KodePanel->setObjectName(QStringLiteral("KodePanel"));
    KodePanel->setMinimumWidth(150);
    KodeBar = panelBar("KodeBar");
    for (const kodepanel::Kategori &k : kodepanel::kodekategorier()) {
        QAction *a = KodeBar->addAction(QIcon::fromTheme(QString::fromLatin1(k.ikon)), QString::fromUtf8(k.hint));
        a->setObjectName(QStringLiteral("kodeknap_%1").arg(k.nummer));
        a->setToolTip(QString::fromUtf8(k.hint));
        // The number is copied out of the loop variable so that each lambda keeps its own category
        // and does not refer to k after the loop ends.
        const int nummer = k.nummer;
        connect(a, &QAction::triggered, this, [this, nummer] { fyldKodeliste(nummer); });
    }
    kodeliste = new TKodeListe(QStringLiteral("kodeliste"), Soegning::StarterMed, QStringLiteral("<"));
    betweenliste = new TKodeListe(QStringLiteral("betweenliste"), Soegning::FraAndetTegn);
    kodeliste->setOverskrift(QStringLiteral("Alle koder"));
    betweenliste->setOverskrift(QStringLiteral("Mellemkoder"));
    kodeSplitter = new QSplitter(Qt::Vertical);
    kodeSplitter->setObjectName(QStringLiteral("kodeSplitter"));
    kodeSplitter->addWidget(kodeliste);
    kodeSplitter->addWidget(betweenliste);
    auto *kodeLayout = new QVBoxLayout(KodePanel);
    kodeLayout->setContentsMargins(2, 2, 2, 2);
    kodeLayout->setSpacing(2);
    kodeLayout->addWidget(KodeBar);
    // Stretch 1 gives the splitter all spare height, so the category bar keeps its own height.
    kodeLayout->addWidget(kodeSplitter, 1);

    // A click on the code list makes its tag the current code, and the attribute and between lists
    // are refilled for that tag.
    connect(kodeliste, &TKodeListe::klik, this, [this](const QString &item) {
        Koden = kodepanel::tagnavn(item);
        fyldAttributliste(Koden);
        fyldBetweenliste(Koden);
        infoS = Koden;
    });
    // A click on the between list changes the current code but leaves the between list alone, so
    // the choices from the parent code stay visible.
    connect(betweenliste, &TKodeListe::klik, this, [this](const QString &item) {
        Koden = kodepanel::tagnavn(item);
        fyldAttributliste(Koden);
        infoS = Koden;
    });
    // Writing from either list goes the same way; winInfo follows each write.
    for (TKodeListe *liste : {kodeliste, betweenliste}) {
        connect(liste, &TKodeListe::skriv, this, [this](const QString &item) {
            taginf->UdskrivKoder(item, u'>', 1);
            winInfo();
        });
    }
}

void Tmainform::lavAttributPanel()
{
    // Attribute panel: the category bar with the automatic mode, the attribute list and
    // under it the value list.
    AttributPanel = new QWidget;
    AttributPanel->setObjectName(QStringLiteral("AttributPanel"));
    AttributPanel->setMinimumWidth(150);
    ToolBar1 = panelBar("ToolBar1");
    const char *const ikoner[] = {"format-list-unordered", "media-playlist-shuffle", "document-edit", "media-playback-start"};
    int i = 0;
    for (const kodepanel::AttributKategori &k : kodepanel::attributkategorier()) {
        QAction *a = ToolBar1->addAction(QIcon::fromTheme(QString::fromLatin1(ikoner[i])), QString::fromUtf8(k.hint));
        a->setObjectName(QString::fromLatin1(k.navn));
        // The category's position in the list picks both its icon from ikoner and the list that
        // fyldAttributKategori loads.
        const int nummer = i++;
        connect(a, &QAction::triggered, this, [this, nummer] { fyldAttributKategori(nummer); });
    }
    QAction *inf = ToolBar1->addAction(QIcon::fromTheme(QStringLiteral("help-about")), QStringLiteral("Information om kodepanelerne"));
    inf->setObjectName(QStringLiteral("infKodepanelerne"));
    connect(inf, &QAction::triggered, this, [this] { HelpInfo(QStringLiteral("Programmet.txt"), QStringLiteral("Kodepanelerne")); });
    autokodeCheck = new QCheckBox(QStringLiteral("Autokode"));
    autokodeCheck->setObjectName(QStringLiteral("autokodeCheck"));
    autokodeCheck->setToolTip(QStringLiteral("Autokode: Kan anvendes til små html dokumenter"));
    // clicked only fires when the user toggles the box, not when code calls setChecked.
    connect(autokodeCheck, &QCheckBox::clicked, this, &Tmainform::autokodeCheckClick);
    ToolBar1->addWidget(autokodeCheck);

    attributliste = new TKodeListe(QStringLiteral("attributliste"), Soegning::StarterMed);
    valueliste = new TKodeListe(QStringLiteral("valueliste"), Soegning::StarterMed);
    attributliste->setOverskrift(QStringLiteral("Attributter"));
    valueliste->setOverskrift(QStringLiteral("Attribut værdier"));
    attributSplitter = new QSplitter(Qt::Vertical);
    attributSplitter->setObjectName(QStringLiteral("attributSplitter"));
    attributSplitter->addWidget(attributliste);
    attributSplitter->addWidget(valueliste);
    auto *attrLayout = new QVBoxLayout(AttributPanel);
    attrLayout->setContentsMargins(2, 2, 2, 2);
    attrLayout->setSpacing(2);
    attrLayout->addWidget(ToolBar1);
    attrLayout->addWidget(attributSplitter, 1);

    // The value list is cleared first. It is filled only when both a current code and an attribute
    // are known; otherwise the remembered attribute is cleared, so a later value is never written
    // for a stale attribute.
    connect(attributliste, &TKodeListe::klik, this, [this](const QString &item) {
        valueliste->toem();
        if (!Koden.isEmpty() && !item.isEmpty()) {
            Attributten = item;
            fyldValueliste(Koden, Attributten);
        } else {
            Attributten.clear();
            valueliste->setOverskrift(QStringLiteral("Attribut værdier"));
        }
        infoS = Koden;
    });
    connect(attributliste, &TKodeListe::skriv, this, [this](const QString &item) {
        taginf->udskrivAttribut(item);
        winInfo();
    });
    // Heading items are never written. The "CSS" heading opens the CSS box when that action is
    // enabled; any other heading just returns focus to the editor.
    connect(valueliste, &TKodeListe::skriv, this, [this](const QString &item) {
        if (kodepanel::erOverskrift(item)) {
            if (item == u"CSS" && AcssBoks->isEnabled())
                AcssBoks->trigger();
            else if (taginf->Editor())
                taginf->Editor()->setFocus();
            return;
        }
        // The value is written for the attribute remembered from the last click on the attribute
        // list.
        taginf->udskrivAttValue(Attributten, item);
        winInfo();
    });
    
}

// The panels start on the tag "a", code category 0 and the values of its "download" attribute.
// Koden is set before the fills, because they read it.
void Tmainform::startKodepaneler()
{
    Koden = QStringLiteral("a");
    infoS = Koden;
    fyldKodeliste(0);
    fyldBetweenliste(Koden);
    fyldAttributliste(Koden);
    fyldValueliste(Koden, QStringLiteral("download"));
}

void Tmainform::fyldKodeliste(int k)
{
    kodeliste->fyld(kodepanel::kodeliste(htmllistedir, k));
}

void Tmainform::fyldAttributKategori(int k)
{
    attributliste->fyld(kodepanel::attributKategori(attributedir, k));
}

void Tmainform::fyldAttributliste(const QString &t)
{
    attributliste->fyld(kodepanel::attributliste(attributedir, t));
}

void Tmainform::fyldBetweenliste(const QString &t)
{
    betweenliste->fyld(kodepanel::betweenliste(betweendir, t));
}

void Tmainform::fyldValueliste(const QString &t, const QString &a)
{
    // Besides the tag and attribute, the value list also receives taginf's UAttributliste.
    valueliste->fyld(kodepanel::valueliste(valuedir, t, a, taginf->UAttributliste()));
}

void Tmainform::kodelisteSel(const QString &aKode)
{
    const TPosData &P = taginf->PosData();
    betweenliste->setOverskrift(QStringLiteral("Mellemkoder"));
    attributliste->setOverskrift(QStringLiteral("Attributter"));
    valueliste->setOverskrift(QStringLiteral("Attribut værdier"));

    // The code list's heading and selection move only when the tag at the caret differs from the
    // current code. For example, "p", which is not in the no-end-tag list, selects the item
    // "<p></p>", while a tag in that list selects "<tag>" alone.
    const bool skiftet = aKode != Koden;
    if (skiftet) {
        Koden = aKode;
        kodeliste->setOverskrift(aKode);
        const QString item = taginf->Nosluttagliste().contains(aKode)
                                 ? QStringLiteral("<") + aKode + QStringLiteral(">")
                                 : QStringLiteral("<") + aKode + QStringLiteral("></") + aKode + QStringLiteral(">");
        kodeliste->vaelg(item);
    }

    switch (P.CurPos) {
    case cpInside: {
        betweenliste->toem();
        // The attribute list is reloaded only on a new tag or when it is empty, so staying inside
        // the same tag keeps the list as the user left it.
        if (skiftet || attributliste->topLevelItemCount() == 0)
            fyldAttributliste(Koden);
        // The attribute at the caret wins; when there is none, FindOrdAttribut's answer is used,
        // and when that is also empty the value list is cleared.
        const QString attribut = P.Attribut.isEmpty() ? taginf->FindOrdAttribut() : P.Attribut;
        if (!attribut.isEmpty())
            fyldValueliste(Koden, attribut);
        else
            valueliste->toem();
        break;
    }
    // Between a start and an end tag, only the between list is shown, refilled for the current
    // code.
    case cpBetween:
        attributliste->toem();
        valueliste->toem();
        betweenliste->toem();
        fyldBetweenliste(Koden);
        break;
    case cpNone:
    case cpInsideEnd:
        attributliste->toem();
        valueliste->toem();
        betweenliste->toem();
        break;
    }
    infoS = Koden;
}

void Tmainform::hurtigAttribut(const QString &attribut)
{
    // In automatic mode the current code comes from the panels, otherwise from the tag that taginf
    // finds at the caret.
    const QString current = taginf->autoKode() ? Koden : taginf->GetTag();
    if (current.isEmpty()) {
        visInfo(TekstIngenAktuelKode);
        return;
    }
    const TPosData &P = taginf->PosData();
    // The attribute is written only when the caret is inside a start tag that has a name; in any
    // other place nothing happens and no message is shown.
    if (!P.Tag.isEmpty() && P.CurPos == cpInside) {
        taginf->udskrivAttribut(attribut);
        winInfo();
    }
}

void Tmainform::opdaterKodeActions()
{
    const bool open = !dokumenter().isEmpty();
    Aslutkode->setEnabled(taginf->SlutkodeEnabled(open));
    const TPosData &P = taginf->PosData();
    // In automatic mode this uses the same test as hurtigAttribut. Otherwise the four quick
    // attribute actions are enabled whenever any document is open.
    const bool inde = taginf->autoKode() ? (!P.Tag.isEmpty() && P.CurPos == cpInside) : open;
    for (QAction *a : {AclassAttribut, AidAttribut, AstyleAttribut, AonclickEvent})
        a->setEnabled(inde);
}
