// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/inputfilters.h"

#include <limits>

namespace core {

// The digits are put after a leading "0", so a text without digits becomes "0" and toInt never
// gets an empty string; when the value fits, QString::number drops that zero and any typed ones,
// e.g. "a0x12" gives "0012" and then "12".
QString GetPosTal(const QString &text, bool *ok)
{
    QString digits = QStringLiteral("0");
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    bool fits = false;
    const int value = digits.toInt(&fits);
    if (ok)
        *ok = fits;
    if (fits)
        return QString::number(value);
    // A value too large for int: leading zeros are stripped by hand, keeping at least one digit,
    // e.g. "0099999999999" becomes "00099999999999" and then "99999999999".
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    return digits;
}

QString Get16Tal(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("#");
    QString result;
    // A first character below '#' is dropped by the loop below and replaced by this '#', e.g. "
    // ff" gives "#ff"; a text such as "ff" gets no '#'.
    if (text.front().unicode() < u'#')
        result += u'#';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'#' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f'))
            result += c;
    }
    return result;
}

std::optional<int> laesAntal(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Checking every character first rejects a sign that toInt would accept ("+5", "-1"), so toInt
    // can then fail only on overflow, e.g. "2147483648".
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString ugyldigtAntalTekst(const QString &text)
{
    return QStringLiteral("\"%1\" er ikke et gyldigt antal.\rSkriv et helt tal fra 0 til %2.")
        .arg(text)
        .arg(std::numeric_limits<int>::max());
}

} // namespace core
