// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sidekodning.h"

#include <algorithm>

namespace core {

namespace {

// Compares ord case-insensitively at position i, so "<META" matches "<meta"; the length test comes
// first so sliced never reaches past the end.
bool starterMed(QStringView text, qsizetype i, QLatin1StringView ord)
{
    return text.size() - i >= ord.size() && text.sliced(i, ord.size()).compare(ord, Qt::CaseInsensitive) == 0;
}

// The characters an encoding name may hold; the name ends at the first other one, such as a
// closing quote, ";" or ">".
bool erNavnetegn(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.' || c == u':';
}

// Skips HTML blanks from i but never past slut, so the result is at most slut.
qsizetype springBlanke(QStringView text, qsizetype i, qsizetype slut)
{
    while (i < slut && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r' || text[i] == u'\f'))
        ++i;
    return i;
}

// The value after `noegle` "=" within [fra, slut), quoted or not; nullopt when there is none.
std::optional<Erklaering> vaerdiEfter(QStringView text, qsizetype fra, qsizetype slut, QLatin1StringView noegle)
{
    // Every position is tried, and a hit not followed by "=" is passed over. In
    // content="text/html; charset=ISO-8859-1", the name starts at "I" and runs for 10 characters
    // until the closing quote stops it.
    for (qsizetype i = fra; i + noegle.size() <= slut; ++i) {
        if (!starterMed(text, i, noegle))
            continue;
        qsizetype j = springBlanke(text, i + noegle.size(), slut);
        if (j >= slut || text[j] != u'=')
            continue;
        j = springBlanke(text, j + 1, slut);
        // Only an opening quote is skipped; the closing one needs no check, since erNavnetegn
        // stops the name there.
        if (j < slut && (text[j] == u'"' || text[j] == u'\''))
            ++j;
        qsizetype k = j;
        while (k < slut && erNavnetegn(text[k]))
            ++k;
        // An empty value such as charset="" gives no result here, and the search goes on from the
        // next position. The codepage flag is always false here, and the caller sets it.
        if (k > j)
            return Erklaering{j, k - j, text.sliced(j, k - j).toString(), false};
    }
    return std::nullopt;
}

// Every declaration in the first graense characters, in the order they stand.
QList<Erklaering> alleErklaeringer(QStringView text, qsizetype graense)
{
    QList<Erklaering> fundne;
    // n caps the scan at graense, or at the text's length when it is shorter.
    const qsizetype n = std::min(text.size(), graense);
    // A style sheet's @charset and an XML declaration count only at the very start.
    if (starterMed(text, 0, QLatin1StringView("@charset \""))) {
        // 10 is the length of `@charset "`. slut > 10 rejects an empty name. A style sheet returns
        // at once, with or without a name, so nothing later in it counts.
        const qsizetype slut = text.indexOf(u'"', 10);
        if (slut > 10 && slut < n)
            fundne.append({10, slut - 10, text.sliced(10, slut - 10).toString(), false});
        return fundne;
    }
    qsizetype i = 0;
    // The encoding is looked for only between "<?xml" and "?>", within n. Scanning then goes on
    // after it, so a later meta is listed too. Without "?>", i stays 0.
    if (starterMed(text, 0, QLatin1StringView("<?xml"))) {
        const qsizetype slut = text.indexOf(QLatin1StringView("?>"));
        if (slut > 0) {
            if (auto e = vaerdiEfter(text, 5, std::min(slut, n), QLatin1StringView("encoding")))
                fundne.append(*e);
            i = slut + 2;
        }
    }
    while (i < n) {
        if (text[i] != u'<') {
            ++i;
            continue;
        }
        // A whole comment is skipped, so a commented-out meta declares nothing; a comment with no
        // end stops the search.
        if (starterMed(text, i, QLatin1StringView("<!--"))) {
            const qsizetype slut = text.indexOf(QLatin1StringView("-->"), i + 4);
            if (slut < 0)
                break;
            i = slut + 3;
        } else if (starterMed(text, i, QLatin1StringView("<%"))) {
            // An ASP directive: <%@ LANGUAGE="VBSCRIPT" CODEPAGE="65001" %>
            qsizetype slut = text.indexOf(QLatin1StringView("%>"), i + 2);
            // An ASP block with no "%>" runs to n, and i = slut + 2 then ends the loop.
            if (slut < 0)
                slut = n;
            const qsizetype j = springBlanke(text, i + 2, slut);
            // Only a directive ("<%@") is searched for CODEPAGE; it is flagged so that its number
            // is read as a code page and not as a name.
            if (j < slut && text[j] == u'@') {
                if (auto e = vaerdiEfter(text, j + 1, std::min(slut, n), QLatin1StringView("codepage"))) {
                    e->codepage = true;
                    fundne.append(*e);
                }
            }
            i = slut + 2;
        } else if (starterMed(text, i, QLatin1StringView("<meta")) && i + 5 < text.size()
                   && (text[i + 5].isSpace() || text[i + 5] == u'/')) {
            // The space or "/" test before this keeps "<metadata" from counting. The value is
            // searched up to ">", or to the end of the text, but never past n.
            qsizetype slut = text.indexOf(u'>', i + 5);
            if (slut < 0)
                slut = text.size();
            if (auto e = vaerdiEfter(text, i + 5, std::min(slut, n), QLatin1StringView("charset")))
                fundne.append(*e);
            i = slut + 1;
        } else {
            ++i;
        }
    }
    return fundne;
}

// Utf8Bom counts as Utf8, so a page with a mark that declares "utf-8" agrees with how it is
// written.
bool ens(Encoding a, Encoding b)
{
    auto grund = [](Encoding e) { return e == Encoding::Utf8Bom ? Encoding::Utf8 : e; };
    return grund(a) == grund(b);
}

// The lists are lower case; kodningAfNavn lowers the declared name before comparing.
const char *const kUtf8Navne[] = {"utf-8", "utf8", "unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8",
                                  "x-unicode20utf8",
                                  // A page declaring UTF-16 without a mark is read as UTF-8.
                                  "utf-16", "utf-16le", "utf-16be", "unicodefeff", "unicodefffe", "ucs-2",
                                  "iso-10646-ucs-2", "csunicode", "unicode"};
const char *const kAnsiNavne[] = {"windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1", "iso88591",
                                  "iso_8859-1", "iso_8859-1:1987", "iso-ir-100", "l1", "latin1", "csisolatin1",
                                  "ibm819", "cp819", "us-ascii", "ascii", "ansi_x3.4-1968"};

} // namespace

std::optional<Erklaering> findErklaering(QStringView text, qsizetype graense)
{
    const QList<Erklaering> alle = alleErklaeringer(text, graense);
    if (alle.isEmpty())
        return std::nullopt;
    return alle.first();
}

std::optional<Encoding> kodningAfNavn(const Erklaering &e)
{
    // Code page numbers are compared as exact digit strings; any other number gives nullopt.
    if (e.codepage) {
        if (e.navn == u"65001")
            return Encoding::Utf8;
        if (e.navn == u"1252" || e.navn == u"28591" || e.navn == u"20127")
            return Encoding::Ansi;
        return std::nullopt;
    }
    const QString navn = e.navn.toLower();
    for (const char *n : kUtf8Navne)
        if (navn == QLatin1StringView(n))
            return Encoding::Utf8;
    for (const char *n : kAnsiNavne)
        if (navn == QLatin1StringView(n))
            return Encoding::Ansi;
    return std::nullopt;
}

bool erklaeringPasser(const Erklaering &e, Encoding enc)
{
    if (enc == Encoding::Utf16LE || enc == Encoding::Utf16BE)
        return true;
    const std::optional<Encoding> erklaeret = kodningAfNavn(e);
    // An unknown name gives nullopt and so never suits; retErklaering then rewrites it, e.g. a
    // "shift_jis" page written as Utf8 gets "utf-8".
    return erklaeret && ens(*erklaeret, enc);
}

QString erklaeringsnavn(Encoding enc, bool codepage)
{
    switch (enc) {
    case Encoding::Ansi: return codepage ? QStringLiteral("1252") : QStringLiteral("windows-1252");
    case Encoding::Utf8:
    case Encoding::Utf8Bom: return codepage ? QStringLiteral("65001") : QStringLiteral("utf-8");
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: return codepage ? QStringLiteral("1200") : QStringLiteral("utf-16");
    }
    return {};
}

QString retErklaering(const QString &text, Encoding enc)
{
    QString ud = text;
    // Every declaration in the first 1024 characters is corrected, not only the first.
    const QList<Erklaering> alle = alleErklaeringer(text, kErklaeringsGraense);
    // From the last, so the earlier positions still hold.
    for (auto it = alle.crbegin(); it != alle.crend(); ++it) {
        if (erklaeringPasser(*it, enc))
            continue;
        // The name is upper-cased only when the old one was all capitals and held a letter:
        // "ISO-8859-1" becomes "UTF-8". A code page such as "1252" has no letters and stays as
        // digits.
        QString navn = erklaeringsnavn(enc, it->codepage);
        // The author's way of writing it: "UTF-8" where "ISO-8859-1" stood.
        if (it->navn == it->navn.toUpper() && it->navn != it->navn.toLower())
            navn = navn.toUpper();
        ud.replace(it->start, it->laengde, navn);
    }
    return ud;
}

Encoding sideKodning(const QByteArray &bytes)
{
    // A mark decides before any declaration, so a marked file is never read by what it declares.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Encoding::Utf8Bom;
    if (bytes.startsWith("\xFF\xFE"))
        return Encoding::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return Encoding::Utf16BE;
    const bool utf8 = erGyldigUtf8(bytes);
    // A declaration is ASCII: the first bytes read as Latin-1 show it in any such encoding.
    const QString top = QString::fromLatin1(bytes.left(kErklaeringsGraense));
    // The first declaration naming a known encoding wins; one naming an unknown encoding is
    // skipped and the next one is tried.
    for (const Erklaering &e : alleErklaeringer(top, kErklaeringsGraense)) {
        const std::optional<Encoding> enc = kodningAfNavn(e);
        if (!enc)
            continue;
        // A page that says UTF-8 but is not is read byte for byte, so nothing is lost.
        if (*enc == Encoding::Utf8 && !utf8)
            return Encoding::Ansi;
        // A declared Windows-1252 is followed even when the bytes are also valid UTF-8.
        return *enc;
    }
    // With no usable declaration, the UTF-8 check alone decides.
    return utf8 ? Encoding::Utf8 : Encoding::Ansi;
}

QString decodeSide(const QByteArray &bytes, Encoding *found)
{
    const Encoding enc = sideKodning(bytes);
    if (found)
        *found = enc;
    return decodeAs(bytes, enc);
}

Result readSide(const QString &path, QString &text, Encoding *found, FilStempel *stempel)
{
    QByteArray bytes;
    // A read error is returned as it is, and text is left untouched.
    if (const Result r = readBytes(path, bytes); !r.ok)
        return r;
    text = decodeSide(bytes, found);
    // The stamp is made from the same bytes that were decoded, so it matches the text handed back.
    if (stempel)
        *stempel = FilStempel::af(path, bytes);
    return {true, {}};
}

} // namespace core
