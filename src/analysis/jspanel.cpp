// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/jspanel.h"

#include "platform/vaerktoejsknap.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace analysis {

// Built once on the first call as a function-local static and returned by reference, so every
// caller shares one list. The constructor indexes it for i below kKategorier, so it must hold at
// least four categories.
const QList<JsKategori> &jsKategorier()
{
    // Gives a button whose caption and loaded structure name are the same text. The pairs written
    // out below differ: "Events" loads "Events objekter" and "DOMTokenList" loads "classList".
    auto knap = [](const char *t) { return JsKnap{QString::fromLatin1(t), QString::fromLatin1(t)}; };
    static const QList<JsKategori> k{
        {QStringLiteral("Objekter"),
         {knap("String"), knap("Number"), knap("Math"), knap("Date"), knap("Array"), knap("Boolean"), knap("RegExp"),
          knap("Global")}},
        {QStringLiteral("Browser BOM"), {knap("Window"), knap("Navigator"), knap("Screen"), knap("History"), knap("Location")}},
        {QStringLiteral("HTML DOM"),
         {knap("Document"), knap("Element"), knap("Attr"), {QStringLiteral("Events"), QStringLiteral("Events objekter")}}},
        {QStringLiteral("Collections"),
         {{QStringLiteral("DOMTokenList"), QStringLiteral("classList")}, knap("HTMLCollection"), knap("NodeList"),
          knap("NamedNodeMap")}},
    };
    return k;
}

} // namespace analysis

TJsPanel::TJsPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("JsPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *knapper = new QHBoxLayout;
    knapper->setSpacing(0);
    JsUdfoldKnap = platform::vaerktoejsknap("JsUdfoldKnap", QStringLiteral("Udfold objektoversigten"), "expand-all");
    JsSammenfoldKnap = platform::vaerktoejsknap("JsSammenfoldKnap", QStringLiteral("Sammenfold objektoversigten"), "collapse-all");
    knapper->addWidget(JsUdfoldKnap);
    knapper->addWidget(JsSammenfoldKnap);
    knapper->addStretch(1);
    layout->addLayout(knapper);

    KnapBoks = new QWidget;
    KnapBoks->setObjectName(QStringLiteral("KnapBoks"));
    // Lets eventFilter see presses aimed at the box itself; a press that lands on a button goes to
    // that button instead.
    KnapBoks->installEventFilter(this);
    auto *boks = new QVBoxLayout(KnapBoks);
    boks->setContentsMargins(2, 2, 2, 2);
    boks->setSpacing(1);
    m_gruppe = new QButtonGroup(this);
    // All object buttons of all four categories join this one group, so checking one unchecks
    // whichever was checked before.
    m_gruppe->setExclusive(true);
    const QList<analysis::JsKategori> &kategorier = analysis::jsKategorier();
    for (int i = 0; i < kKategorier; ++i) {
        auto *overskrift = new QToolButton;
        overskrift->setObjectName(QStringLiteral("knapKategori%1").arg(i + 1));
        overskrift->setText(kategorier[i].tekst);
        overskrift->setCheckable(true);
        // Every category starts open; the down arrow matches the open state that setKategoriLukket
        // keeps.
        overskrift->setChecked(true);
        overskrift->setArrowType(Qt::DownArrow);
        overskrift->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        overskrift->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        overskrift->setFocusPolicy(Qt::NoFocus);
        QFont f = overskrift->font();
        f.setBold(true);
        overskrift->setFont(f);
        boks->addWidget(overskrift);
        // m_overskrift and m_indhold share the index i; setKategoriLukket and vaelgObjekt rely on
        // that pairing.
        m_overskrift[i] = overskrift;

        auto *indhold = new QWidget;
        auto *l = new QVBoxLayout(indhold);
        l->setContentsMargins(8, 0, 0, 2);
        l->setSpacing(1);
        for (const analysis::JsKnap &k : kategorier[i].knapper) {
            auto *b = new QToolButton;
            b->setObjectName(QStringLiteral("jsKnap") + k.tekst);
            b->setText(k.tekst);
            b->setCheckable(true);
            b->setAutoRaise(true);
            b->setFocusPolicy(Qt::NoFocus);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // vaelgObjekt searches by this property rather than by the caption, since the two can
            // differ.
            b->setProperty("objektNavn", k.navn);
            m_gruppe->addButton(b);
            l->addWidget(b);
            // navn is captured by value, so each button emits its own structure name.
            connect(b, &QToolButton::clicked, this, [this, navn = k.navn] { emit objektValgt(navn); });
        }
        boks->addWidget(indhold);
        m_indhold[i] = indhold;
        // toggled fires on the user's clicks and on aabnAlle's setChecked, so both are reported.
        // setKategoriLukket's own setChecked is blocked and does not come back here.
        connect(overskrift, &QToolButton::toggled, this, [this, i](bool aaben) {
            setKategoriLukket(i, !aaben);
            emit kategoriSkiftet(i, !aaben);
        });
    }
    boks->addStretch(1);

    auto *rul = new QScrollArea;
    rul->setWidget(KnapBoks);
    // The box follows the viewport's width, and with the horizontal bar off, the minimum width
    // below must cover the widest button.
    rul->setWidgetResizable(true);
    rul->setFrameShape(QFrame::NoFrame);
    rul->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As wide as the widest button, with room for the vertical scroll bar.
    rul->setMinimumWidth(KnapBoks->sizeHint().width() + rul->verticalScrollBar()->sizeHint().width());
    layout->addWidget(rul, 1);

    connect(JsUdfoldKnap, &QToolButton::clicked, this, [this] { aabnAlle(true); });
    connect(JsSammenfoldKnap, &QToolButton::clicked, this, [this] { aabnAlle(false); });
}

// False for any i out of range. isHidden reads the widget's own flag, so the answer holds even
// while the panel itself is not shown.
bool TJsPanel::kategoriLukket(int i) const
{
    return i >= 0 && i < kKategorier && m_indhold[i]->isHidden();
}

void TJsPanel::setKategoriLukket(int i, bool lukket)
{
    if (i < 0 || i >= kKategorier)
        return;
    m_indhold[i]->setVisible(!lukket);
    m_overskrift[i]->setArrowType(lukket ? Qt::RightArrow : Qt::DownArrow);
    // The heading is touched only when its check state disagrees. The blocker keeps toggled
    // silent, so a direct call emits no kategoriSkiftet. Example: closing category 2 while its
    // heading is checked gives isChecked() == lukket == true, so the heading is unchecked quietly.
    if (m_overskrift[i]->isChecked() == lukket) {
        const QSignalBlocker b(m_overskrift[i]);
        m_overskrift[i]->setChecked(!lukket);
    }
}

// A heading already in the wanted state emits no toggled, so only categories that actually change
// are reported.
void TJsPanel::aabnAlle(bool aaben)
{
    // Through the headings, so each change is reported as the user's own would be.
    for (QToolButton *o : m_overskrift)
        o->setChecked(aaben);
}

// Categories are searched in order and the first button whose objektNavn matches wins. setChecked
// emits no clicked, so objektValgt is not sent. The category is opened quietly.
bool TJsPanel::vaelgObjekt(const QString &navn)
{
    for (int i = 0; i < kKategorier; ++i)
        for (QAbstractButton *b : m_indhold[i]->findChildren<QAbstractButton *>())
            if (b->property("objektNavn").toString() == navn) {
                b->setChecked(true);
                setKategoriLukket(i, false);
                return true;
            }
    return false;
}

bool TJsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The press is only reported, not consumed, so the box still receives it.
    if (watched == KnapBoks && event->type() == QEvent::MouseButtonPress)
        emit boksKlikket();
    return QWidget::eventFilter(watched, event);
}
