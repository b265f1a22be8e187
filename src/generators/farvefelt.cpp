// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/farvefelt.h"

#include "codewriting/taginfo.h"
#include "core/inputfilters.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

namespace {
QIcon farveIkon(const QColor &c)
{
    QPixmap p(14, 14);
    p.fill(c);
    return QIcon(p);
}
}

// The "Valgt farve" entry re-applies whatever m_valgt holds when it is triggered, so it follows
// every later setValgt call rather than the colour at construction time.
TFarvefelt::TFarvefelt(const char *editName, const char *knapName, const QString &text, QWidget *parent)
    : QWidget(parent)
{
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(editName));
    edit->setFixedWidth(70);
    knap = new QToolButton;
    knap->setObjectName(QString::fromLatin1(knapName));
    knap->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(knap);
    m_valgtAction = menu->addAction(QStringLiteral("Valgt farve"));
    m_valgtAction->setToolTip(QStringLiteral("Sidst valgte farve"));
    connect(m_valgtAction, &QAction::triggered, this, [this] { vaelg(m_valgt); });
    menu->addSeparator();
    const std::pair<const char *, const char *> farver[] = {
        {"Sort", "#000000"}, {"Grå", "#808080"}, {"Kastanje", "#800000"}, {"Oliven", "#808000"},
        {"Grøn", "#008000"}, {"Turkis", "#008080"}, {"Mørk blå", "#000080"}, {"Mørk lilla", "#800080"},
        {"Hvid", "#FFFFFF"}, {"Sølv grå", "#C0C0C0"}, {"Rød", "#FF0000"}, {"Gul", "#FFFF00"},
        {"Lime", "#00FF00"}, {"Cyan", "#00FFFF"}, {"Blå", "#0000FF"}, {"Magenta", "#FF00FF"}};
    for (const auto &[navn, kode] : farver) {
        const QColor c(QString::fromLatin1(kode));
        QAction *a = menu->addAction(farveIkon(c), QString::fromUtf8(navn));
        a->setToolTip(QString::fromUtf8(navn));
        connect(a, &QAction::triggered, this, [this, c] { vaelg(c); });
    }
    knap->setMenu(menu);
    l->addWidget(edit);
    l->addWidget(knap);

    // When core::Get16Tal alters the text, setText re-enters this handler with the filtered text;
    // the outer call then skips the colour step because filtered differs from t, so the colour is
    // read and farveAendret emitted only once, from the inner call. The cursor is put at the end
    // in both calls.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &t) {
        const QString filtered = core::Get16Tal(t);
        if (filtered != t)
            edit->setText(filtered);   // comes back here with the clean text
        edit->setCursorPosition(int(edit->text().size()));
        QColor c;
        if (filtered == t && laesFarve(t, c)) {
            setValgt(c);
            emit farveAendret(c);
        }
    });
    // The start text passes through the handler above, so a readable start colour such as
    // "#000000" already sets m_valgt and the swatch icons; farveAendret is emitted before any
    // outside connection can exist.
    edit->setText(text);
}

bool TFarvefelt::laesFarve(const QString &text, QColor &farve)
{
    // The first character is not checked, only the length and the three hex pairs; "#FF8000" gives
    // red 255, green 128, blue 0.
    if (text.size() != 7)
        return false;
    bool ok[3];
    const int r = text.mid(1, 2).toInt(&ok[0], 16), g = text.mid(3, 2).toInt(&ok[1], 16),
              b = text.mid(5, 2).toInt(&ok[2], 16);
    if (!ok[0] || !ok[1] || !ok[2])
        return false;
    farve = QColor(r, g, b);
    return true;
}

void TFarvefelt::setValgt(const QColor &farve)
{
    m_valgt = farve;
    m_valgtAction->setIcon(farveIkon(farve));
    knap->setIcon(farveIkon(farve));
}

// The swatch is set first, then the text; that text change runs the edit handler, which sets it
// again and emits farveAendret if the written text reads back as a colour.
void TFarvefelt::vaelg(const QColor &farve)
{
    setValgt(farve);
    edit->setText(Tinfotag::GetColor(farve));
    edit->setFocus();
}
