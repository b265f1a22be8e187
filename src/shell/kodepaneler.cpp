// SPDX-License-Identifier: GPL-3.0-or-later
// The code panel and the attribute panel: HTML vocabulary from the data files, written
// into the document on a double click or Enter, following the caret in automatic mode.

#include "shell/kodepaneler.h"

#include "codewriting/kodeliste.h"
#include "codewriting/kodepanelfiler.h"
#include "codewriting/taginfo.h"
#include "platform/infobox.h"
#include "shell/informationstyring.h"
#include "shell/knapbar.h"
#include "shell/kodebog.h"
#include "shell/mainform.h"
#include "shell/winform.h"

#include <QAction>
#include <QCheckBox>
#include <QSplitter>
#include <QVBoxLayout>

using kodepanel::Soegning;

namespace {
// The panels are narrow: their buttons wrap into rows instead of hiding behind an overflow.
TKnapBar *panelBar(const char *name)
{
    // Both panel bars use 16×16 icons.
    auto *bar = new TKnapBar(QString::fromLatin1(name));
    bar->setIconSize(QSize(16, 16));
    return bar;
}
}

TKodepaneler::TKodepaneler(Tmainform *main)
    : QObject(main)
    , m_main(main)
{
    // The panels are built here but stay empty; the main window calls start() once the tag lists
    // are loaded.
    lavKodePanel();
    lavAttributPanel();
    const TKommandoer &k = main->kommandoer();
    connect(k.Akodepanel, &QAction::triggered, this, &TKodepaneler::AkodepanelExecute);
    connect(k.Aattributpanel, &QAction::triggered, this, &TKodepaneler::AattributpanelExecute);
    connect(k.Aslutkode, &QAction::triggered, this, &TKodepaneler::AslutkodeExecute);
    connect(k.AfindHtml, &QAction::triggered, this, &TKodepaneler::AfindHtmlExecute);
}

void TKodepaneler::lavKodePanel()
{
    // Code panel: the category bar, the code list and under it the between list.
    m_kodePanel = new QWidget;
    m_kodePanel->setObjectName(QStringLiteral("KodePanel"));
    m_kodePanel->setMinimumWidth(150);
    m_kodeBar = panelBar("KodeBar");
    // Each category gets one button named "kodeknap_" plus its number. The number is copied into
    // the lambda, so each button fills the code list with its own category.
    for (const kodepanel::Kategori &k : kodepanel::kodekategorier()) {
        QAction *a = m_kodeBar->addAction(QIcon::fromTheme(QString::fromLatin1(k.ikon)), QString::fromUtf8(k.hint));
        a->setObjectName(QStringLiteral("kodeknap_%1").arg(k.nummer));
        a->setToolTip(QString::fromUtf8(k.hint));
        const int nummer = k.nummer;
        connect(a, &QAction::triggered, this, [this, nummer] { fyldKodeliste(nummer); });
    }
    m_kodeliste = new TKodeListe(QStringLiteral("kodeliste"), Soegning::StarterMed, QStringLiteral("<"));
    m_betweenliste = new TKodeListe(QStringLiteral("betweenliste"), Soegning::FraAndetTegn);
    m_kodeliste->setOverskrift(QStringLiteral("Alle koder"));
    m_betweenliste->setOverskrift(QStringLiteral("Mellemkoder"));
    m_kodeSplitter = new QSplitter(Qt::Vertical);
    m_kodeSplitter->setObjectName(QStringLiteral("kodeSplitter"));
    m_kodeSplitter->addWidget(m_kodeliste);
    m_kodeSplitter->addWidget(m_betweenliste);
    auto *kodeLayout = new QVBoxLayout(m_kodePanel);
    kodeLayout->setContentsMargins(2, 2, 2, 2);
    kodeLayout->setSpacing(2);
    kodeLayout->addWidget(m_kodeBar);
    // Stretch 1 gives the splitter all the height the bar does not need.
    kodeLayout->addWidget(m_kodeSplitter, 1);

    // A single click makes the clicked item's tag name the current tag and refills the attribute
    // and between lists for it; infoS follows.
    connect(m_kodeliste, &TKodeListe::klik, this, [this](const QString &item) {
        m_koden = kodepanel::tagnavn(item);
        fyldAttributliste(m_koden);
        fyldBetweenliste(m_koden);
        m_main->information()->infoS = m_koden;
    });
    // A click in the between list refills only the attribute list. The between list itself stays
    // as it is, so the user keeps the list they are choosing from.
    connect(m_betweenliste, &TKodeListe::klik, this, [this](const QString &item) {
        m_koden = kodepanel::tagnavn(item);
        fyldAttributliste(m_koden);
        m_main->information()->infoS = m_koden;
    });
    for (TKodeListe *liste : {m_kodeliste, m_betweenliste}) {
        // Double click or Enter in either list writes the item through UdskrivKoder. winInfo then
        // updates the caret position and, in automatic mode, the panels through getKode.
        connect(liste, &TKodeListe::skriv, this, [this](const QString &item) {
            m_main->taginf->UdskrivKoder(item, u'>', 1);
            m_main->winInfo();
        });
    }
}

void TKodepaneler::lavAttributPanel()
{
    // Attribute panel: the category bar with the automatic mode, the attribute list and
    // under it the value list.
    m_attributPanel = new QWidget;
    m_attributPanel->setObjectName(QStringLiteral("AttributPanel"));
    m_attributPanel->setMinimumWidth(150);
    m_attributBar = panelBar("ToolBar1");
    // The icon is chosen by the category's position in the loop, not by a field of the category.
    const char *const ikoner[] = {"format-list-unordered", "media-playlist-shuffle", "document-edit", "media-playback-start"};
    int i = 0;
    for (const kodepanel::AttributKategori &k : kodepanel::attributkategorier()) {
        QAction *a = m_attributBar->addAction(QIcon::fromTheme(QString::fromLatin1(ikoner[i])), QString::fromUtf8(k.hint));
        a->setObjectName(QString::fromLatin1(k.navn));
        // The category number passed on is that same position.
        const int nummer = i++;
        connect(a, &QAction::triggered, this, [this, nummer] { fyldAttributKategori(nummer); });
    }
    QAction *inf = m_attributBar->addAction(QIcon::fromTheme(QStringLiteral("help-about")), QStringLiteral("Information om kodepanelerne"));
    inf->setObjectName(QStringLiteral("infKodepanelerne"));
    connect(inf, &QAction::triggered, this, [this] { m_main->HelpInfo(QStringLiteral("Programmet.txt"), QStringLiteral("Kodepanelerne")); });
    m_autokode = new QCheckBox(QStringLiteral("Autokode"));
    m_autokode->setObjectName(QStringLiteral("autokodeCheck"));
    m_autokode->setToolTip(QStringLiteral("Autokode: Kan anvendes til små html dokumenter"));
    // clicked is emitted only for the user's clicks; setAutokode's setChecked does not emit it, so
    // setting the box from code does not run autokodeCheckClick.
    connect(m_autokode, &QCheckBox::clicked, this, &TKodepaneler::autokodeCheckClick);
    m_attributBar->addWidget(m_autokode);

    m_attributliste = new TKodeListe(QStringLiteral("attributliste"), Soegning::StarterMed);
    m_valueliste = new TKodeListe(QStringLiteral("valueliste"), Soegning::StarterMed);
    m_attributliste->setOverskrift(QStringLiteral("Attributter"));
    m_valueliste->setOverskrift(QStringLiteral("Attribut værdier"));
    m_attributSplitter = new QSplitter(Qt::Vertical);
    m_attributSplitter->setObjectName(QStringLiteral("attributSplitter"));
    m_attributSplitter->addWidget(m_attributliste);
    m_attributSplitter->addWidget(m_valueliste);
    auto *attrLayout = new QVBoxLayout(m_attributPanel);
    attrLayout->setContentsMargins(2, 2, 2, 2);
    attrLayout->setSpacing(2);
    attrLayout->addWidget(m_attributBar);
    attrLayout->addWidget(m_attributSplitter, 1);

    connect(m_attributliste, &TKodeListe::klik, this, [this](const QString &item) {
        // The value list empties on every click. It is refilled only when both a tag and an
        // attribute are known; otherwise the attribute is forgotten and the heading goes back to
        // its default.
        m_valueliste->toem();
        if (!m_koden.isEmpty() && !item.isEmpty()) {
            m_attributten = item;
            fyldValueliste(m_koden, m_attributten);
        } else {
            m_attributten.clear();
            m_valueliste->setOverskrift(QStringLiteral("Attribut værdier"));
        }
        m_main->information()->infoS = m_koden;
    });
    connect(m_attributliste, &TKodeListe::skriv, this, [this](const QString &item) {
        m_main->taginf->udskrivAttribut(item);
        m_main->winInfo();
    });
    connect(m_valueliste, &TKodeListe::skriv, this, [this](const QString &item) {
        // Heading entries are never written. The "CSS" heading opens the CSS box when that command
        // is enabled, and any other heading just returns the keyboard to the editor.
        if (kodepanel::erOverskrift(item)) {
            if (item == u"CSS" && m_main->kommandoer().AcssBoks->isEnabled())
                m_main->kommandoer().AcssBoks->trigger();
            else if (m_main->taginf->Editor())
                m_main->taginf->Editor()->setFocus();
            return;
        }
        // The value belongs to the attribute last clicked in the attribute list; m_attributten is
        // empty when none is chosen.
        m_main->taginf->udskrivAttValue(m_attributten, item);
        m_main->winInfo();
    });
    
}

void TKodepaneler::start()
{
    // The start state is the tag "a" with the values of its "download" attribute, and the first
    // code category.
    m_koden = QStringLiteral("a");
    m_main->information()->infoS = m_koden;
    fyldKodeliste(0);
    fyldBetweenliste(m_koden);
    fyldAttributliste(m_koden);
    fyldValueliste(m_koden, QStringLiteral("download"));
}

void TKodepaneler::fyldKodeliste(int k)
{
    m_kodeliste->fyld(kodepanel::kodeliste(m_main->htmllistedir, k));
}

void TKodepaneler::fyldAttributKategori(int k)
{
    m_attributliste->fyld(kodepanel::attributKategori(m_main->attributedir, k));
}

void TKodepaneler::fyldAttributliste(const QString &t)
{
    m_attributliste->fyld(kodepanel::attributliste(m_main->attributedir, t));
}

void TKodepaneler::fyldBetweenliste(const QString &t)
{
    m_betweenliste->fyld(kodepanel::betweenliste(m_main->betweendir, t));
}

void TKodepaneler::fyldValueliste(const QString &t, const QString &a)
{
    // The exception list that taginf loaded from "_undtagelser.txt" goes along with the folder,
    // tag and attribute.
    m_valueliste->fyld(kodepanel::valueliste(m_main->valuedir, t, a, m_main->taginf->UAttributliste()));
}

void TKodepaneler::kodelisteSel(const QString &aKode)
{
    // The headings are reset on every call; only a change of tag below puts the tag's name back on
    // the code list.
    const TPosData &P = m_main->taginf->PosData();
    m_betweenliste->setOverskrift(QStringLiteral("Mellemkoder"));
    m_attributliste->setOverskrift(QStringLiteral("Attributter"));
    m_valueliste->setOverskrift(QStringLiteral("Attribut værdier"));

    // The code list's selection moves only when the tag changed. The item is built as the list
    // shows it: for example "br" in the no-end-tag list gives "<br>", and "a" gives "<a></a>".
    const bool skiftet = aKode != m_koden;
    if (skiftet) {
        m_koden = aKode;
        m_kodeliste->setOverskrift(aKode);
        const QString item = m_main->taginf->Nosluttagliste().contains(aKode)
                                 ? QStringLiteral("<") + aKode + QStringLiteral(">")
                                 : QStringLiteral("<") + aKode + QStringLiteral("></") + aKode + QStringLiteral(">");
        m_kodeliste->vaelg(item);
    }

    switch (P.CurPos) {
    // The caret is inside a start tag. The attribute list is refilled only when the tag changed or
    // the list is empty, so a choice in it survives caret moves within the same tag. The value
    // list uses the attribute at the caret, else the one FindOrdAttribut finds.
    case cpInside: {
        m_betweenliste->toem();
        if (skiftet || m_attributliste->topLevelItemCount() == 0)
            fyldAttributliste(m_koden);
        const QString attribut = P.Attribut.isEmpty() ? m_main->taginf->FindOrdAttribut() : P.Attribut;
        if (!attribut.isEmpty())
            fyldValueliste(m_koden, attribut);
        else
            m_valueliste->toem();
        break;
    }
    // The caret is between tags: only the between list is filled.
    case cpBetween:
        m_attributliste->toem();
        m_valueliste->toem();
        m_betweenliste->toem();
        fyldBetweenliste(m_koden);
        break;
    // The caret is at no tag, or inside an end tag: the three lower lists empty, and the code list
    // keeps its selection.
    case cpNone:
    case cpInsideEnd:
        m_attributliste->toem();
        m_valueliste->toem();
        m_betweenliste->toem();
        break;
    }
    m_main->information()->infoS = m_koden;
}

void TKodepaneler::hurtigAttribut(const QString &attribut)
{
    // In automatic mode m_koden already follows the caret; otherwise GetTag reads the tag at the
    // caret now. The attribute is written only when the caret is inside a start tag; anywhere else
    // nothing happens and no message is shown.
    const QString current = m_main->taginf->autoKode() ? m_koden : m_main->taginf->GetTag();
    if (current.isEmpty()) {
        m_main->visInfo(TekstIngenAktuelKode);
        return;
    }
    const TPosData &P = m_main->taginf->PosData();
    if (!P.Tag.isEmpty() && P.CurPos == cpInside) {
        m_main->taginf->udskrivAttribut(attribut);
        m_main->winInfo();
    }
}

bool TKodepaneler::autokode() const
{
    return m_autokode->isChecked();
}

void TKodepaneler::setAutokode(bool on)
{
    m_autokode->setChecked(on);
}

void TKodepaneler::setListehoejder(int between, int value)
{
    // 300 only sets the upper list's share; the splitter scales both sizes to the height it has.
    m_kodeSplitter->setSizes({300, between});
    m_attributSplitter->setSizes({300, value});
}

int TKodepaneler::betweenHoejde() const
{
    // A hidden panel reports 0, and gemMainOpt keeps the stored height for 0, so hiding a panel
    // does not lose its list height.
    return m_kodePanel->isHidden() ? 0 : m_betweenliste->height();
}

int TKodepaneler::valueHoejde() const
{
    return m_attributPanel->isHidden() ? 0 : m_valueliste->height();
}

void TKodepaneler::anvendPlacering()
{
    // 0 none, 1 the code panel, 2 the attribute panel, 3 and 4 both.
    m_kodePanel->setVisible(m_main->mainOpt().PanelPlacering == 1 || m_main->mainOpt().PanelPlacering >= 3);
    m_attributPanel->setVisible(m_main->mainOpt().PanelPlacering == 2 || m_main->mainOpt().PanelPlacering >= 3);
    // The Vis menu's check marks are taken from what is really visible, not from the number.
    m_main->kommandoer().Akodepanel->setChecked(!m_kodePanel->isHidden());
    m_main->kommandoer().Aattributpanel->setChecked(!m_attributPanel->isHidden());
}

void TKodepaneler::AkodepanelExecute()
{
    const bool vis = m_kodePanel->isHidden();
    m_kodePanel->setVisible(vis);
    const bool attr = !m_attributPanel->isHidden();
    // Switching the code panel on beside a visible attribute panel records 3; switching the
    // attribute panel on beside the code panel records 4. Both values show both panels.
    m_main->mainOpt().PanelPlacering = vis ? (attr ? 3 : 1) : (attr ? 2 : 0);
    m_main->kommandoer().Akodepanel->setChecked(vis);
}

void TKodepaneler::AattributpanelExecute()
{
    const bool vis = m_attributPanel->isHidden();
    m_attributPanel->setVisible(vis);
    const bool kode = !m_kodePanel->isHidden();
    m_main->mainOpt().PanelPlacering = vis ? (kode ? 4 : 2) : (kode ? 1 : 0);
    m_main->kommandoer().Aattributpanel->setChecked(vis);
}

void TKodepaneler::AslutkodeExecute()
{
    // Slutkode works from the panels' current tag. Only a written end tag updates the caret
    // information; Nothing stays silent.
    switch (m_main->taginf->Slutkode(m_koden)) {
    case Tinfotag::SlutkodeResult::NoCurrentTag:
        m_main->visInfo(TekstIngenAktuelKode);
        break;
    case Tinfotag::SlutkodeResult::NotFound:
        platform::infoBox(m_main, TekstKodenIkkeFundet);
        break;
    case Tinfotag::SlutkodeResult::Written:
        m_main->winInfo();
        break;
    case Tinfotag::SlutkodeResult::Nothing:
        break;
    }
}

void TKodepaneler::AfindHtmlExecute()
{
    Twinform *w = m_main->aktivWin();
    if (!w)
        return;
    // In a style sheet "Find HTML kode" is handed to the code book's Find CSS.
    if (w->docExt == QLatin1String(".css")) {
        m_main->kodebog()->AfindCssExecute();
        return;
    }
    const QString tag = m_main->taginf->GetTag();
    if (tag.isEmpty())
        platform::infoBox(m_main, TekstIngenAktuelHtmlKode);
    else
        kodelisteSel(tag);
    // setTekst gets the tag even when it is empty, that is, when no tag was found.
    w->setTekst(tag);
}

void TKodepaneler::getKode()
{
    // Outside automatic mode, or with no editor attached, the panels do not follow the caret.
    if (!m_main->taginf->autoKode() || !m_main->taginf->Editor())
        return;
    kodelisteSel(m_main->taginf->GetTag());
    opdaterActions();
}

void TKodepaneler::autokodeCheckClick()
{
    // Switching off needs no check: taginf leaves automatic mode and the main window's commands
    // are updated.
    if (!autokode()) {
        m_main->taginf->SetautoKode(false);
        m_main->opdaterActions();
        return;
    }
    // An empty refusal text means the document allows automatic mode; the panels then follow the
    // caret at once.
    const QString refusal = m_main->taginf->AutoKodeRefusal();
    if (refusal.isEmpty()) {
        m_main->taginf->SetautoKode(true);
        getKode();
        return;
    }
    // On refusal the box is unchecked again before the message. Because setChecked does not emit
    // clicked, this does not run this function a second time.
    setAutokode(false);
    m_main->taginf->SetautoKode(false);
    platform::infoBox(m_main, refusal);
}

void TKodepaneler::opdaterActions()
{
    const bool open = !m_main->dokumenter().isEmpty();
    m_main->kommandoer().Aslutkode->setEnabled(m_main->taginf->SlutkodeEnabled(open));
    const TPosData &P = m_main->taginf->PosData();
    // In automatic mode the quick attribute commands are enabled only inside a start tag. Without
    // it they are enabled whenever a document is open, and hurtigAttribut checks the caret's place
    // itself.
    const bool inde = m_main->taginf->autoKode() ? (!P.Tag.isEmpty() && P.CurPos == cpInside) : open;
    for (QAction *a : {m_main->kommandoer().AclassAttribut, m_main->kommandoer().AidAttribut, m_main->kommandoer().AstyleAttribut, m_main->kommandoer().AonclickEvent})
        a->setEnabled(inde);
}

void TKodepaneler::slaaAutokodeFra()
{
    // Unchecking first makes autokodeCheckClick take its switch-off branch.
    setAutokode(false);
    autokodeCheckClick();
}
