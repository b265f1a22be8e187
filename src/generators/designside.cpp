// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/designside.h"

#include "vaert/dokumentvaert.h"
#include "generators/boksfelter.h"
#include "generators/flexcssform.h"
#include "generators/gemhentform.h"
#include "generators/kolonnecssform.h"
#include "generators/kontainercssform.h"
#include "generators/sidehjaelp.h"
#include "generators/udskrivcssform.h"
#include "generators/udskrivkolonneform.h"
#include "generators/udskrivspalteform.h"
#include "platform/infobox.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

using namespace generators;

namespace {
// A text-only tool button whose click the page connects to showing a window.
QToolButton *visKnap(const char *name, const QString &caption, const QString &hint)
{
    auto *b = navngiv(new QToolButton, name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// A panel of the page: its buttons above each other, information buttons beside them.
QGroupBox *panel(const QString &title, std::initializer_list<QToolButton *> knapper,
                 std::initializer_list<QToolButton *> info)
{
    // A two-column grid: the panel's buttons go down column 0 and the information buttons down
    // column 1, both from row 0, so the first information button sits beside the first button.
    auto *g = new QGroupBox(title);
    auto *l = new QGridLayout(g);
    l->setContentsMargins(4, 2, 4, 2);
    l->setVerticalSpacing(1);
    int r = 0;
    for (QToolButton *k : knapper) {
        // Expanding width gives every button in a panel the same width.
        k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        l->addWidget(k, r++, 0);
    }
    r = 0;
    for (QToolButton *i : info)
        l->addWidget(i, r++, 1);
    return g;
}
}

// The page's parent is the host window. Every action exists before any window; each window is
// first created when its action, button or accessor is used.
TDesignSide::TDesignSide(TDokumentVaert *mainform) : QObject(mainform->vaertsvindue()), m(mainform)
{
    AudskrivDesignCss = dokumentAction(m, "AudskrivDesignCss", QStringLiteral("Udskriv CSS"), QString());
    AudskrivDesignSpalte = dokumentAction(m, "AudskrivDesignSpalte", QStringLiteral("Udskriv spalter"), QString());
    AudskrivKolonneCSS = dokumentAction(m, "AudskrivKolonneCSS", QStringLiteral("Udskriv CSS"), QStringLiteral("Udskriv kolonne CSS"));
    AudskrivKolonner = dokumentAction(m, "AudskrivKolonner", QStringLiteral("Udskriv kontainer"),
                                      QStringLiteral("Udskriv kolonne-kontainere med valgte CSS-egenskaber"));
    AudskrivKontainer = dokumentAction(m, "AudskrivKontainer", QStringLiteral("Udskriv kontainer"), QString());
    AudskrivKontainerCSS = dokumentAction(m, "AudskrivKontainerCSS", QStringLiteral("Udskriv kontainer CSS"), QString());
    AudskrivFlex = dokumentAction(m, "AudskrivFlex", QStringLiteral("Udskriv flex boks"), QStringLiteral("Udskriv fleksibel boks"));
    AudskrivFlexCSS = dokumentAction(m, "AudskrivFlexCSS", QStringLiteral("Udskriv flex CSS"),
                                     QStringLiteral("Udskriv css til fleksibel boks layout"));
    // Each trigger goes through an accessor, so the window is created on first use.
    connect(AudskrivDesignCss, &QAction::triggered, this, [this] { udskrivCSSform()->AudskrivDesignCssExecute(); });
    connect(AudskrivDesignSpalte, &QAction::triggered, this, [this] { udskrivSpalteForm()->AudskrivDesignSpalteExecute(); });
    connect(AudskrivKolonneCSS, &QAction::triggered, this, [this] { kollonneCSSform()->AudskrivKolonneCSSExecute(); });
    connect(AudskrivKolonner, &QAction::triggered, this, [this] { udskrivKolonneForm()->AudskrivKolonnerExecute(); });
    connect(AudskrivKontainer, &QAction::triggered, this, [this] { kontainerCSSform()->AudskrivKontainerExecute(); });
    connect(AudskrivKontainerCSS, &QAction::triggered, this, [this] { kontainerCSSform()->AudskrivKontainerCSSExecute(); });
    connect(AudskrivFlex, &QAction::triggered, this, [this] { flexCSSform()->AudskrivFlexExecute(); });
    connect(AudskrivFlexCSS, &QAction::triggered, this, [this] { flexCSSform()->AudskrivFlexCSSExecute(); });
    // Must come after the actions, since Button6 and Button8 are built from AudskrivKontainer and
    // AudskrivFlex.
    lavSide();
}

void TDesignSide::lavSide()
{
    // The page holds one information button and four panels side by side, with a stretch after
    // them.
    side6 = navngiv(new QWidget, "side6");
    auto *page = new QHBoxLayout(side6);
    page->setContentsMargins(2, 0, 2, 0);
    page->setSpacing(4);

    infDesign = infoKnap(m, "infDesign", QStringLiteral("Information: Design"), QStringLiteral("Programmet.txt"),
                         QStringLiteral("Design"));
    page->addWidget(infDesign, 0, Qt::AlignTop);

    spalteCssKnap = visKnap("spalteCssKnap", QStringLiteral("CSS egenskaber"), QStringLiteral("Udskriv css-egenskaber til spalter"));
    spalteUdskrivKnap = visKnap("spalteUdskrivKnap", QStringLiteral("Udskriv spalter"), QStringLiteral("Vælg egenskaber og udskriv"));
    infSpaltedesign = infoKnap(m, "infSpaltedesign", QStringLiteral("Information: Spaltedesign"),
                               QStringLiteral("Programmet.txt"), QStringLiteral("Spaltedesign"));
    connect(spalteCssKnap, &QToolButton::clicked, this, [this] { vis(udskrivCSSform()); });
    connect(spalteUdskrivKnap, &QToolButton::clicked, this, [this] { vis(udskrivSpalteForm()); });
    page->addWidget(panel(QStringLiteral("Spalte design"), {spalteCssKnap, spalteUdskrivKnap}, {infSpaltedesign}));

    columnCssKnap = visKnap("columnCssKnap", QStringLiteral("CSS egenskaber"), QStringLiteral("Udskriv css-egenskaber til spalter"));
    udskrivKontainerKnap = visKnap("udskrivKontainerKnap", QStringLiteral("Udskriv html-koder"),
                                   QStringLiteral("Vælg egenskaber og udskriv kolonneboks"));
    infKolonne = infoKnap(m, "infKolonne", QStringLiteral("Information: Kolonne layout"), QStringLiteral("Programmet.txt"),
                          QStringLiteral("Kolonne layout"));
    infColumn = infoKnap(m, "infColumn", QStringLiteral("Information: Column egenskaber"), QStringLiteral("CSS.txt"),
                         QStringLiteral("Column egenskaber"));
    connect(columnCssKnap, &QToolButton::clicked, this, [this] { vis(kollonneCSSform()); });
    connect(udskrivKontainerKnap, &QToolButton::clicked, this, [this] { vis(udskrivKolonneForm()); });
    page->addWidget(panel(QStringLiteral("Kolonne layout"), {columnCssKnap, udskrivKontainerKnap}, {infKolonne, infColumn}));

    kontainerCSSknap = visKnap("kontainerCSSknap", QStringLiteral("CSS egenskaber"),
                               QStringLiteral("Udskriv css-egenskaber til kontainere"));
    // A button built from the AudskrivKontainer action.
    Button6 = actionKnap("Button6", AudskrivKontainer);
    infKontainer = infoKnap(m, "infKontainer", QStringLiteral("Information: Kontainer"), QStringLiteral("Programmet.txt"),
                            QStringLiteral("Kontainer"));
    connect(kontainerCSSknap, &QToolButton::clicked, this, [this] { vis(kontainerCSSform()); });
    page->addWidget(panel(QStringLiteral("Kontainer"), {kontainerCSSknap, Button6}, {infKontainer}));

    flexCSSknap = visKnap("flexCSSknap", QStringLiteral("CSS egenskaber"),
                          QStringLiteral("Udskriv css-egenskaber til fleksibel boks layout"));
    // A button built from the AudskrivFlex action.
    Button8 = actionKnap("Button8", AudskrivFlex);
    infFlex = infoKnap(m, "infFlex", QStringLiteral("Information: Fleks layout"), QStringLiteral("Programmet.txt"),
                       QStringLiteral("Flex layout"));
    infFlexLayout = infoKnap(m, "infFlexLayout", QStringLiteral("Information: flex egenskaber"), QStringLiteral("CSS.txt"),
                             QStringLiteral("Flex egenskaber"));
    connect(flexCSSknap, &QToolButton::clicked, this, [this] { vis(flexCSSform()); });
    page->addWidget(panel(QStringLiteral("Flex layout"), {flexCSSknap, Button8}, {infFlex, infFlexLayout}));
    page->addStretch(1);
}

void TDesignSide::vis(QWidget *vindue)
{
    // Showing, raising and activating brings an already open window to the front as well as
    // opening a new one.
    vindue->show();
    vindue->raise();
    vindue->activateWindow();
}

void TDesignSide::lavSpalter()
{
    // Both column windows are made together and only once; m_udskrivCSS is the guard for both. The
    // HTML window is made first so it exists to receive the name.
    if (m_udskrivCSS)
        return;
    m_udskrivSpalte = new TudskrivSpalteForm(m, AudskrivDesignSpalte);
    m_udskrivCSS = new TudskrivCSSform(m, AudskrivDesignCss);
    // The class name goes one way, from the CSS to the HTML window, from now on; the CSS
    // window's option file was read before and its name goes over once.
    QLineEdit *navn = m_udskrivCSS->felter->designNavnEdit;
    connect(navn, &QLineEdit::textChanged, m_udskrivSpalte->designNavnHtmlEdit, &QLineEdit::setText);
    // The name loaded from an existing option file is copied once, since it was set before the
    // connection existed. Without that file the HTML window keeps its own name.
    if (QFileInfo::exists(m_udskrivCSS->optFilnavn))
        m_udskrivSpalte->designNavnHtmlEdit->setText(navn->text());
    // Hands the CSS window's margin field to the HTML window.
    m_udskrivSpalte->setMarginFelt(m_udskrivCSS->felter->marginEdit);
    // A save or load request is forwarded together with the window that asked.
    connect(m_udskrivCSS, &TudskrivCSSform::gemHent, this,
            [this](int art, bool gem, const QString &n) { gemHent(art, gem, n, m_udskrivCSS); });
}

void TDesignSide::lavKolonner()
{
    // Same pattern as lavSpalter, with two pairs of name fields, each copied from the CSS window
    // to the HTML window.
    if (m_kolonneCSS)
        return;
    m_udskrivKolonne = new TudskrivKolonneForm(m, AudskrivKolonner);
    m_kolonneCSS = new TkollonneCSSform(m, AudskrivKolonneCSS);
    const std::pair<QLineEdit *, QLineEdit *> navne[] = {{m_kolonneCSS->kolonneNavnEdit, m_udskrivKolonne->kolonneNavnEdit},
                                                         {m_kolonneCSS->overskriftNavnEdit, m_udskrivKolonne->overskriftNavnEdit}};
    for (const auto &[fra, til] : navne) {
        connect(fra, &QLineEdit::textChanged, til, &QLineEdit::setText);
        if (QFileInfo::exists(m_kolonneCSS->optFilnavn))
            til->setText(fra->text());
    }
    connect(m_kolonneCSS, &TkollonneCSSform::gemHent, this,
            [this](int art, bool gem, const QString &n) { gemHent(art, gem, n, m_kolonneCSS); });
}

TudskrivCSSform *TDesignSide::udskrivCSSform()
{
    // Each accessor creates its windows if needed, so the returned pointer is never null.
    lavSpalter();
    return m_udskrivCSS;
}

TudskrivSpalteForm *TDesignSide::udskrivSpalteForm()
{
    lavSpalter();
    return m_udskrivSpalte;
}

TkollonneCSSform *TDesignSide::kollonneCSSform()
{
    lavKolonner();
    return m_kolonneCSS;
}

TudskrivKolonneForm *TDesignSide::udskrivKolonneForm()
{
    lavKolonner();
    return m_udskrivKolonne;
}

TudskrivKontainerCSSform *TDesignSide::kontainerCSSform()
{
    // The container and flex windows have no partner window and are created alone.
    if (!m_kontainer) {
        m_kontainer = new TudskrivKontainerCSSform(m, AudskrivKontainerCSS);
        connect(m_kontainer, &TudskrivKontainerCSSform::gemHent, this,
                [this](int art, bool gem, const QString &n) { gemHent(art, gem, n, m_kontainer); });
    }
    return m_kontainer;
}

TflexCSSform *TDesignSide::flexCSSform()
{
    if (!m_flex) {
        m_flex = new TflexCSSform(m, AudskrivFlexCSS);
        connect(m_flex, &TflexCSSform::gemHent, this,
                [this](int art, bool gem, const QString &n) { gemHent(art, gem, n, m_flex); });
    }
    return m_flex;
}

TgemHentForm *TDesignSide::gemHentForm()
{
    // One save and load dialog serves all four kinds.
    if (!m_gemHent)
        m_gemHent = new TgemHentForm(m);
    return m_gemHent;
}

void TDesignSide::gemHent(int art, bool gem, const QString &navn, TLayoutVindue *vindue)
{
    TgemHentForm *form = gemHentForm();
    // The dialog is placed above the window that asked, then told the kind, direction, name and
    // target window.
    platform::showAboveOpener(form, vindue);
    form->gemHent(art, gem, navn, vindue);
}

QStringList TDesignSide::nyDesignCss(bool spalte, bool kolonne, bool flex, bool kontainer)
{
    QStringList lines;
    // A kind whose code reports an error adds no lines and shows the message; the other kinds are
    // still added.
    auto tilfoej = [&](const Layoutkode &kode) {
        if (kode.fejl.isEmpty())
            lines << kode.linier;
        else
            platform::infoBox(m->vaertsvindue(), kode.fejl);
    };
    // Kinds are taken in the fixed order column, column layout, flex, container, creating any
    // window not yet open. Each window's style check is cleared before its options are read.
    if (spalte) {
        udskrivCSSform()->felter->desigStyleCheck->setChecked(false);
        tilfoej(spalteCss(udskrivCSSform()->valg()));
    }
    if (kolonne) {
        kollonneCSSform()->kolonneStyleCheck->setChecked(false);
        tilfoej(kolonneCss(kollonneCSSform()->valg()));
    }
    if (flex) {
        TflexCSSform *f = flexCSSform();
        f->desigStyleCheck->setChecked(false);
        // An empty count is set to "0" in the window itself before reading, and the field keeps
        // that value afterwards.
        if (f->antalEdit->text().isEmpty())
            f->antalEdit->setText(QStringLiteral("0"));
        tilfoej(flexCss(f->valg()));
    }
    if (kontainer) {
        kontainerCSSform()->felter->desigStyleCheck->setChecked(false);
        tilfoej(kontainerCss(kontainerCSSform()->valg()));
    }
    return lines;
}
