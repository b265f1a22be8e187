// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/fontsizebox.h"

#include <QFontDatabase>
#include <QSignalBlocker>
#include <algorithm>

TFontSizeComboBox::TFontSizeComboBox(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("FontSize"));
}

// A smoothly scalable font gets the fixed list of 16 common sizes; any other font gets its own
// point sizes sorted and without duplicates, e.g. {12, 8, 12, 10} gives "8", "10", "12".
QStringList TFontSizeComboBox::storrelser(bool skalerbar, const QList<int> &punkter)
{
    if (skalerbar)
        return {QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
                QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
                QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
                QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")};
    QList<int> sorted = punkter;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QStringList result;
    for (int p : sorted)
        result << QString::number(p);
    return result;
}

void TFontSizeComboBox::setFontName(const QString &name)
{
    m_fontName = name;
    // The previous size is kept so it stays selected when the new font also offers it; otherwise
    // findText gives -1 and nothing is selected.
    const QString previous = currentText();
    {
        // Signals are blocked while the box is cleared and refilled, so no index change is
        // emitted; klik is then emitted once, after the blocker is released.
        const QSignalBlocker block(this);
        clear();
        addItems(storrelser(QFontDatabase::isSmoothlyScalable(name), QFontDatabase::pointSizes(name)));
        setCurrentIndex(findText(previous));
    }
    emit klik();
}
