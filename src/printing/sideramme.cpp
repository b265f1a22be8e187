// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/sideramme.h"

#include <cmath>

namespace printing {

namespace {
// Keeps the digits, and commas when komma is set, and drops everything else in its original order.
QString kunTegn(const QString &text, bool komma)
{
    QString r;
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || (komma && c == u','))
            r += c;
    return r;
}

// Rounds half to even, as the margins are specified.
int rund(double x)
{
    // nearbyint follows the current rounding mode, which by default rounds half to even: 2.5 gives
    // 2 and 3.5 gives 4.
    return int(std::nearbyint(x));
}
} // namespace

QString margenFilter(const QString &text) { return kunTegn(text, true); }
QString kopiFilter(const QString &text) { return kunTegn(text, false); }

std::optional<double> laesMargen(const QString &text)
{
    const QString t = margenFilter(text);
    // t != text rejects any text holding other characters, so "2.5" fails here rather than being
    // read as 25.
    if (t.isEmpty() || t != text || t.count(u',') > 1 || t == QStringLiteral(","))
        return std::nullopt;
    QString punktum = t;
    punktum.replace(u',', u'.');
    // ",5" becomes ".5" and then "0.5".
    if (punktum.startsWith(u'.'))
        punktum.prepend(u'0');
    bool ok = false;
    const double v = punktum.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

QRect sideramme(double venstre, double hoejre, double top, double bund, const Printerdata &p)
{
    // A margin is converted from centimetres to pixels and then moved from the paper's corner to
    // the printable area's corner. For example, 2,5 cm at 600 dpi is 590.55, which rounds to 591,
    // and with an offsetX of 100 the left edge is 491.
    const int left = rund(venstre / 2.54 * p.dpiX) - p.offsetX;
    const int topPx = rund(top / 2.54 * p.dpiY) - p.offsetY;
    // The right and bottom edges count back from the printable area's size. For example, with
    // bredde 4800, a 1 cm margin (236 pixels) and offsetX 100, right is 4464.
    const int right = p.bredde - rund(hoejre / 2.54 * p.dpiX) - p.offsetX;
    const int bottom = p.hoejde - rund(bund / 2.54 * p.dpiY) - p.offsetY;
    // A QRect built from two points includes both corners, so the bottom-right point is one pixel
    // in from right and bottom.
    return QRect(QPoint(left, topPx), QPoint(right - 1, bottom - 1));
}

} // namespace printing
