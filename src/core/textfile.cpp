// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/textfile.h"

#include "core/fejltekst.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>

namespace core {

namespace {

// The UTF-8 byte-order mark, tested for at the start by decodeText and decodeAs and written first
// by encodeText.
const char kUtf8Bom[] = "\xEF\xBB\xBF";

// Each multi-byte sequence is checked by its lead byte and its continuation bytes, and its code
// point is rebuilt so that out-of-range values can be rejected. hasNonAscii is set as soon as any
// byte of 0x80 or above is met, even when the bytes later prove invalid.
bool isValidUtf8(QByteArrayView bytes, bool *hasNonAscii)
{
    *hasNonAscii = false;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        unsigned char c = p[i];
        if (c < 0x80) { ++i; continue; }
        *hasNonAscii = true;
        int extra;
        unsigned int cp;
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
        else return false;
        // The sequence's last byte lies at i + extra, so a sequence cut off by the end of the data
        // fails.
        if (i + extra >= n) return false;
        for (int k = 1; k <= extra; ++k) {
            unsigned char d = p[i + k];
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static const unsigned int minimum[] = {0, 0x80, 0x800, 0x10000};
        // For example, C3 A9 gives cp = (0x03 << 6) | 0x29 = 0xE9, which is at least 0x80 and
        // passes. C0 80 gives cp 0, below the minimum for one extra byte, and fails as overlong.
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

QString decodeWith(QStringConverter::Encoding enc, QByteArrayView bytes)
{
    // Stateless means each call decodes its bytes alone, with nothing carried over between calls.
    QStringDecoder dec(enc, QStringConverter::Flag::Stateless);
    return dec.decode(bytes);
}

// Windows-1252 by hand: the table is small and the conversion must be exact. The five
// unassigned bytes map to the C1 controls, so every byte survives a round trip.
const char16_t kAnsiHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeAnsi(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *o = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Only bytes 0x80–0x9F go through the table; every other byte equals its Latin-1 code
        // point. The output always has exactly one character per byte.
        o[i] = (b >= 0x80 && b < 0xA0) ? QChar(kAnsiHigh[b - 0x80]) : QChar(b);
    }
    return out;
}

// The byte for a character, or -1 when Windows-1252 has none.
int ansiByte(char16_t u)
{
    // Characters below 0x80, and those from 0xA0 to 0xFF, are their own byte. Anything else is
    // searched for in the table, and a hit at index k gives byte 0x80 + k.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int k = 0; k < 32; ++k)
        if (kAnsiHigh[k] == u) return 0x80 + k;
    return -1;
}

QByteArray encodeAnsi(const QString &text, bool *lossless)
{
    // One byte per UTF-16 unit, so a surrogate pair becomes two '?' bytes.
    QByteArray out(text.size(), Qt::Uninitialized);
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        int b = ansiByte(text[i].unicode());
        if (b < 0) { b = '?'; all = false; }
        out[i] = static_cast<char>(b);
    }
    if (lossless) *lossless = all;
    return out;
}

} // namespace

QString encodingName(Encoding enc)
{
    switch (enc) {
    case Encoding::Ansi: return QStringLiteral("Windows-1252");
    case Encoding::Utf8: return QStringLiteral("UTF-8");
    case Encoding::Utf8Bom: return QStringLiteral("UTF-8 med BOM");
    case Encoding::Utf16LE: return QStringLiteral("UTF-16 LE");
    case Encoding::Utf16BE: return QStringLiteral("UTF-16 BE");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

bool erGyldigUtf8(QByteArrayView bytes)
{
    bool nonAscii = false;
    // isValidUtf8 needs somewhere to write hasNonAscii; the answer is not used here.
    return isValidUtf8(bytes, &nonAscii);
}

QString decodeAs(const QByteArray &bytes, Encoding enc)
{
    const QByteArrayView v(bytes);
    switch (enc) {
    case Encoding::Ansi: return decodeAnsi(v);
    case Encoding::Utf8: return decodeWith(QStringConverter::Utf8, v);
    // The mark is dropped only when it is present. The UTF-16 cases below do the same, so the
    // result is the same with or without a mark.
    case Encoding::Utf8Bom: return decodeWith(QStringConverter::Utf8, v.startsWith(kUtf8Bom) ? v.sliced(3) : v);
    case Encoding::Utf16LE:
        return decodeWith(QStringConverter::Utf16LE, v.startsWith("\xFF\xFE") ? v.sliced(2) : v);
    case Encoding::Utf16BE:
        return decodeWith(QStringConverter::Utf16BE, v.startsWith("\xFE\xFF") ? v.sliced(2) : v);
    }
    return {};
}

QString decodeText(const QByteArray &bytes, Encoding *found)
{
    Encoding enc = Encoding::Ansi;
    QString text;
    // The marks are checked first. Without a mark, pure ASCII also falls to Windows-1252, which
    // decodes it identically; found then reports Ansi, and such a file is written back without a
    // mark.
    if (bytes.startsWith(kUtf8Bom)) {
        enc = Encoding::Utf8Bom;
        text = decodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        enc = Encoding::Utf16LE;
        text = decodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        enc = Encoding::Utf16BE;
        text = decodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    } else {
        bool nonAscii = false;
        if (isValidUtf8(bytes, &nonAscii) && nonAscii) {
            enc = Encoding::Utf8;
            text = decodeWith(QStringConverter::Utf8, bytes);
        } else {
            text = decodeAnsi(bytes);
        }
    }
    if (found) *found = enc;
    return text;
}

QString decodeUnmarked(QByteArrayView bytes, bool *utf8)
{
    bool nonAscii = false;
    const bool valid = isValidUtf8(bytes, &nonAscii);
    if (utf8) *utf8 = valid;
    // Pure ASCII reads the same in either candidate encoding, so Latin-1 decoding is used; utf8
    // still reports true for it.
    if (!nonAscii)
        return QString::fromLatin1(bytes);
    return valid ? decodeWith(QStringConverter::Utf8, bytes) : decodeAnsi(bytes);
}

bool canEncode(const QString &text, Encoding enc)
{
    // Ansi is checked character by character without building any bytes. The other encodings are
    // encoded once, and the encoder's error state is read.
    if (enc == Encoding::Ansi) {
        for (const QChar c : text)
            if (ansiByte(c.unicode()) < 0) return false;
        return true;
    }
    bool lossless = true;
    encodeText(text, enc, &lossless);
    return lossless;
}

QByteArray encodeText(const QString &text, Encoding enc, bool *lossless)
{
    if (enc == Encoding::Ansi)
        return encodeAnsi(text, lossless);

    // Utf8 keeps these defaults: UTF-8 and no mark. Ansi never reaches this point because of the
    // early return.
    QStringConverter::Encoding qenc = QStringConverter::Utf8;
    QByteArray mark;
    switch (enc) {
    case Encoding::Utf8: break;
    case Encoding::Utf8Bom: mark = kUtf8Bom; break;
    case Encoding::Utf16LE: qenc = QStringConverter::Utf16LE; mark = "\xFF\xFE"; break;
    case Encoding::Utf16BE: qenc = QStringConverter::Utf16BE; mark = "\xFE\xFF"; break;
    case Encoding::Ansi: break;
    }
    QStringEncoder encoder(qenc, QStringConverter::Flag::Stateless);
    // The mark comes before the encoded text, so empty text gives the mark alone for the marked
    // encodings.
    QByteArray out = mark + QByteArray(encoder.encode(text));
    // Unicode encodings hold every character; a lone surrogate is the only loss.
    if (lossless) *lossless = !encoder.hasError();
    return out;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    // Tracing "a\r\nb\rc\n": the loop appends "a", then "b", then "c". The CR LF pair counts as
    // one break because i steps past the LF, and at the end start equals n, so nothing more is
    // added.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    // Text after the last break becomes the final line. Empty text gives an empty list, and "\n"
    // gives one empty line.
    if (start < n) lines.append(text.mid(start));
    return lines;
}

QString linjeskiftNavn(QStringView text)
{
    bool crlf = false, lf = false, cr = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            // A CR followed by LF counts only as CR LF. i skips the LF so that it is not also
            // counted as a lone LF.
            if (i + 1 < n && text[i + 1] == u'\n') {
                crlf = true;
                ++i;
            } else {
                cr = true;
            }
        } else if (c == u'\n') {
            lf = true;
        }
    }
    // Each kind counts once however often it occurs: "a\r\nb\n" holds two kinds, so it reads
    // "Blandede".
    if (int(crlf) + int(lf) + int(cr) > 1)
        return QStringLiteral("Blandede");
    return crlf ? QStringLiteral("CR LF") : lf ? QStringLiteral("LF") : cr ? QStringLiteral("CR") : QString();
}

QString medLfLinieskift(QString text)
{
    // Text without any CR is returned as passed, and its data is never written.
    const qsizetype first = text.indexOf(u'\r');
    if (first < 0)
        return text;
    // In place, from the first CR on; QString::replace would move the tail once per break.
    QChar *d = text.data();
    const qsizetype n = text.size();
    // w is the write index and never passes r. Each step writes one character, and a CR LF pair
    // reads two. Tracing "a\r\nb": it becomes "a\nb", and w ends at 3.
    qsizetype w = first;
    for (qsizetype r = first; r < n; ++r) {
        if (d[r] == u'\r') {
            d[w++] = u'\n';
            if (r + 1 < n && d[r + 1] == u'\n')
                ++r;
        } else {
            d[w++] = d[r];
        }
    }
    // Drops what lies past the compacted text.
    text.truncate(w);
    return text;
}

QString linjeskiftNavn(Linjeskift ls)
{
    switch (ls) {
    case Linjeskift::CrLf: return QStringLiteral("CR LF");
    case Linjeskift::Lf: return QStringLiteral("LF");
    case Linjeskift::Cr: return QStringLiteral("CR");
    }
    return {};
}

std::optional<Linjeskift> hyppigsteLinjeskift(QStringView text, bool *blandede)
{
    // The indices follow the enumerators' order, so the chosen index is cast straight to
    // Linjeskift at the end.
    qsizetype antal[3] = {0, 0, 0};   // CR LF, LF, CR
    int foerste = -1;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        int k = -1;
        if (c == u'\r') {
            k = (i + 1 < n && text[i + 1] == u'\n') ? 0 : 2;
            if (k == 0)
                ++i;
        } else if (c == u'\n') {
            k = 1;
        }
        if (k < 0)
            continue;
        ++antal[k];
        if (foerste < 0)
            foerste = k;
    }
    if (blandede)
        *blandede = int(antal[0] > 0) + int(antal[1] > 0) + int(antal[2] > 0) > 1;
    if (foerste < 0)
        return std::nullopt;
    // Only a strictly larger count replaces the choice. With two CR LF, two LF and an LF first,
    // valgt stays 1, which is LF.
    int valgt = foerste;   // a tie goes to the kind the text starts with
    for (int k = 0; k < 3; ++k)
        if (antal[k] > antal[valgt])
            valgt = k;
    return static_cast<Linjeskift>(valgt);
}

QString medLinjeskift(const QString &text, Linjeskift ls)
{
    if (ls == Linjeskift::Lf)
        return text;
    if (ls == Linjeskift::Cr) {
        QString ud = text;
        ud.replace(u'\n', u'\r');
        return ud;
    }
    // For CR LF the result is sized exactly, one extra unit per LF, and a CR is written before
    // each LF: "a\nb" gives the four units "a\r\nb".
    const qsizetype brud = text.count(u'\n');
    if (brud == 0)
        return text;
    QString ud(text.size() + brud, Qt::Uninitialized);
    QChar *o = ud.data();
    for (const QChar c : text) {
        if (c == u'\n')
            *o++ = u'\r';
        *o++ = c;
    }
    return ud;
}

QString joinLines(const QStringList &lines)
{
    qsizetype total = 0;
    // Two extra units per line for CR LF, so the string is allocated only once.
    for (const QString &l : lines) total += l.size() + 2;
    QString out;
    out.reserve(total);
    for (const QString &l : lines) {
        out += l;
        out += QLatin1String("\r\n");
    }
    return out;
}

namespace {

// A failed operation's result, its reason told from errno as the call left it. Qt
// refuses a folder itself, before the system is asked.
Result failure(const QFileDevice &f, const QString &path, int err)
{
    // A zero errno together with a folder at the path is reported as EISDIR; otherwise the errno
    // passed in is used.
    if (err == 0 && QFileInfo(path).isDir())
        err = EISDIR;
    return {false, fejlGrund(err, f.errorString())};
}

} // namespace

Result readBytes(const QString &path, QByteArray &bytes)
{
    QFile f(path);
    // errno is cleared first, so that a refusal Qt makes without calling the system leaves 0 for
    // failure() to examine.
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        return failure(f, path, errno);
    bytes = f.readAll();
    // A read error after a successful open is reported the same way; bytes already holds whatever
    // readAll returned.
    if (f.error() != QFileDevice::NoError)
        return failure(f, path, errno);
    return {true, {}};
}

Result readTextFile(const QString &path, QString &text, Encoding *found, FilStempel *stempel)
{
    QByteArray bytes;
    if (const Result r = readBytes(path, bytes); !r.ok)
        return r;
    // The stamp is made from the raw bytes as read, not from the decoded text.
    text = decodeText(bytes, found);
    if (stempel)
        *stempel = FilStempel::af(path, bytes);
    return {true, {}};
}

Result readLines(const QString &path, QStringList &lines, Encoding *found)
{
    QString text;
    Result r = readTextFile(path, text, found);
    // lines is left as it was when reading fails.
    if (r.ok) lines = splitLines(text);
    return r;
}

Result writeLines(const QString &path, const QStringList &lines, Encoding enc, bool ownerOnly)
{
    // The lines are joined with CR LF, the last line included, and encoded before the atomic
    // write.
    return writeFileAtomic(path, encodeText(joinLines(lines), enc), ownerOnly);
}

QByteArray dokumentBytes(const QString &text, Encoding enc, Linjeskift ls, bool *lossless)
{
    // Line breaks are converted before encoding, so they are encoded at the width of the chosen
    // encoding, for example two bytes each in UTF-16.
    return encodeText(medLinjeskift(text, ls), enc, lossless);
}

Result writeDocument(const QString &path, const QString &text, Encoding enc, Linjeskift ls, FilStempel *stempel)
{
    const QByteArray bytes = dokumentBytes(text, enc, ls);
    const Result r = writeFileAtomic(path, bytes);
    // The stamp is taken only after a successful write, and from exactly the bytes written.
    if (r.ok && stempel)
        *stempel = FilStempel::af(path, bytes);
    return r;
}

} // namespace core
