// SPDX-License-Identifier: GPL-3.0-or-later
#include "gendan/gendanfil.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace gendan {

namespace {

// Every recovery file starts with exactly these bytes, newline included; laesGendanFil rejects
// anything else and looks for the JSON line's end only after them.
const QByteArray kMaerke = QByteArrayLiteral("Tavlevirke gendannelse 1\n");

// One table serves both directions: a name listed here is both written by lavGendanFil and the
// only kind laesGendanFil accepts.
struct Kodenavn {
    core::Encoding kodning;
    const char *navn;
};
constexpr Kodenavn kKodenavne[] = {
    {core::Encoding::Ansi, "windows-1252"}, {core::Encoding::Utf8, "utf-8"},
    {core::Encoding::Utf8Bom, "utf-8-bom"}, {core::Encoding::Utf16LE, "utf-16le"},
    {core::Encoding::Utf16BE, "utf-16be"},
};

constexpr std::pair<core::Linjeskift, const char *> kSkiftnavne[] = {
    {core::Linjeskift::CrLf, "crlf"}, {core::Linjeskift::Lf, "lf"}, {core::Linjeskift::Cr, "cr"}};

// Lowercase hex of the SHA-256 digest, compared byte for byte with the stored string.
QByteArray kontrolsum(const QByteArray &tekst)
{
    return QCryptographicHash::hash(tekst, QCryptographicHash::Sha256).toHex();
}

} // namespace

QByteArray lavGendanFil(const GendanPost &post)
{
    // Stays empty for an encoding not in the table; laesGendanFil then refuses the file as naming
    // an unknown encoding.
    QString kodning;
    for (const Kodenavn &k : kKodenavne)
        if (k.kodning == post.kodning)
            kodning = QLatin1String(k.navn);
    QJsonObject hoved{
        {QStringLiteral("filnavn"), post.filnavn},
        {QStringLiteral("ext"), post.ext},
        {QStringLiteral("kodning"), kodning},
        {QStringLiteral("tid"), post.tid.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("bytes"), double(post.tekst.size())},
        {QStringLiteral("sha256"), QString::fromLatin1(kontrolsum(post.tekst))},
    };
    // An empty optional matches no entry, so the key is left out, and reading the file back gives
    // an empty optional again.
    for (const auto &[skift, navn] : kSkiftnavne)
        if (post.linjeskift == skift)
            hoved.insert(QStringLiteral("linjeskift"), QLatin1String(navn));
    QByteArray ud = kMaerke;
    ud += QJsonDocument(hoved).toJson(QJsonDocument::Compact);   // one line: JSON escapes breaks
    ud += '\n';
    ud += post.tekst;
    return ud;
}

std::optional<GendanPost> laesGendanFil(const QByteArray &indhold, QString *fejl)
{
    auto beskadiget = [fejl](const QString &grund) {
        if (fejl)
            *fejl = grund;
        return std::nullopt;
    };
    if (!indhold.startsWith(kMaerke))
        return beskadiget(QStringLiteral("Filen er ikke en gendannelsesfil fra Tavlevirke."));
    const qsizetype slut = indhold.indexOf('\n', kMaerke.size());
    if (slut < 0)
        return beskadiget(QStringLiteral("Filen er afkortet."));
    QJsonParseError parseFejl;
    // Example: with the 25-byte marker and the first newline after it at offset 100, the JSON is
    // the 75 bytes from offset 25 and the text starts at offset 101.
    const QJsonDocument doc = QJsonDocument::fromJson(indhold.mid(kMaerke.size(), slut - kMaerke.size()), &parseFejl);
    if (parseFejl.error != QJsonParseError::NoError || !doc.isObject())
        return beskadiget(QStringLiteral("Filens beskrivelse af teksten kan ikke læses."));
    const QJsonObject hoved = doc.object();

    GendanPost post;
    post.filnavn = hoved.value(QStringLiteral("filnavn")).toString();
    post.ext = hoved.value(QStringLiteral("ext")).toString();
    const QString kodning = hoved.value(QStringLiteral("kodning")).toString();
    bool kendt = false;
    for (const Kodenavn &k : kKodenavne) {
        if (kodning == QLatin1String(k.navn)) {
            post.kodning = k.kodning;
            kendt = true;
        }
    }
    // A missing kodning reads as empty and matches no name, so it lands here too.
    if (!kendt)
        return beskadiget(QStringLiteral("Filen nævner en ukendt tegnkodning."));
    // Unlike the encoding, a missing or unknown line-break name is no error; the field stays
    // empty.
    const QString skift = hoved.value(QStringLiteral("linjeskift")).toString();
    for (const auto &[ls, navn] : kSkiftnavne)
        if (skift == QLatin1String(navn))
            post.linjeskift = ls;
    post.tid = QDateTime::fromString(hoved.value(QStringLiteral("tid")).toString(), Qt::ISODateWithMs);
    post.tekst = indhold.mid(slut + 1);
    // A missing or non-numeric length reads as -1, which no text size equals.
    const double laengde = hoved.value(QStringLiteral("bytes")).toDouble(-1);
    if (laengde != double(post.tekst.size()))
        return beskadiget(QStringLiteral("Filen er afkortet eller forlænget: teksten har ikke den gemte længde."));
    // The stored hex is compared as Latin-1 bytes, so it must be lowercase, as toHex produces.
    if (kontrolsum(post.tekst) != hoved.value(QStringLiteral("sha256")).toString().toLatin1())
        return beskadiget(QStringLiteral("Tekstens kontrolsum passer ikke: filen er beskadiget."));
    return post;
}

QString visningsnavn(const GendanPost &post)
{
    // Only the last path component: "/a/b/brev.txt" gives "brev.txt".
    if (!post.filnavn.isEmpty())
        return QFileInfo(post.filnavn).fileName();
    // Unnamed documents differ only by their type and their text; the first line that holds
    // something tells them apart.
    QString navn = QStringLiteral("Ikke navngivet");
    if (!post.ext.isEmpty())
        navn += QStringLiteral(" (") + post.ext + u')';
    constexpr qsizetype kLaengde = 40;
    // Only the first 64 KiB are searched. Example: ext ".html" and a first non-blank line "  Hej
    // verden " give "Ikke navngivet (.html): Hej verden".
    for (const QByteArray &linje : post.tekst.left(64 * 1024).split('\n')) {
        const QString l = QString::fromUtf8(linje).simplified();
        if (l.isEmpty())
            continue;
        // A 41-character line becomes its first 40 characters plus the character 0x2026; a line of
        // exactly 40 stays whole.
        navn += QStringLiteral(": ") + (l.size() > kLaengde ? l.left(kLaengde) + QChar(0x2026) : l);
        break;
    }
    return navn;
}

} // namespace gendan
