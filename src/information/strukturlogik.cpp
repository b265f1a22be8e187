// SPDX-License-Identifier: GPL-3.0-or-later
#include "information/strukturlogik.h"

#include "core/textfile.h"

#include <QFileInfo>

namespace information {

// Builds the title one code point at a time, joining a surrogate pair into one value first. A
// character that core::canEncode refuses for Ansi becomes a lowercase hex character reference, for
// example U+1F600 becomes "&#x1f600;".
QStringList sideskabelon(const QString &T)
{
    QString t;
    for (qsizetype i = 0; i < T.size(); ++i) {
        // A high surrogate at the very end of T has no partner, so it is taken alone as its own
        // unit.
        const char32_t c = T[i].isHighSurrogate() && i + 1 < T.size() ? QChar::surrogateToUcs4(T[i], T[i + 1]) : T[i].unicode();
        const QString ch = QString::fromUcs4(&c, 1);
        if (core::canEncode(ch, core::Encoding::Ansi))
            t += ch;
        else
            t += QStringLiteral("&#x%1;").arg(uint(c), 0, 16);
        // Skips the low surrogate only when a pair was joined; a lone surrogate gives c at most
        // 0xFFFF, so nothing is skipped.
        if (c > 0xFFFF)
            ++i;
    }
    // The same escaped title goes into both the title element and the heading div, and an empty
    // line sits between the heading and the closing div.
    return {QStringLiteral("<!DOCTYPE html>"),
            QStringLiteral("<html>"),
            QStringLiteral("<head>"),
            QStringLiteral("<title>") + t + QStringLiteral("</title>"),
            QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1252\">"),
            QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=11\">"),
            QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"Design og funktioner/design.css\">"),
            QStringLiteral("<script type=\"text/javascript\" src=\"Design og funktioner/funktioner.js\"></script>"),
            QStringLiteral("</head>"),
            QStringLiteral("<body>"),
            QStringLiteral("<div class=\"spalteUb1\" style=\"width: 500px;\">"),
            QStringLiteral("<div class=\"overskrift\">") + t + QStringLiteral("</div>"),
            QString(),
            QStringLiteral("</div>"),
            QStringLiteral("</body>"),
            QStringLiteral("</html>")};
}

core::Result skrivSide(const QString &fil, const QString &T)
{
    // Written as Ansi so the bytes match the windows-1252 charset that the page's meta line
    // declares.
    return core::writeLines(fil, sideskabelon(T), core::Encoding::Ansi);
}

// infomappe is joined without a separator, so it must end with one. For example, with antalNoder 3
// where dokument3.html and dokument4.html exist, the result is "dokument5", returned without
// ".html".
QString fnForslag(const QString &infomappe, int antalNoder)
{
    int n = antalNoder;
    while (QFileInfo::exists(infomappe + QStringLiteral("dokument%1.html").arg(n)))
        ++n;
    return QStringLiteral("dokument%1").arg(n);
}

QString indbyggetAfvisning(const QString &navn)
{
    static const std::pair<const char *, const char *> regler[] = {
        {"CSS", "Den anvendes til CSS information."},
        {"Eksempler", "Den anvendes til komponenteksempler."},
        {"Information", "Den anvendes til HTML information."},
        {"JavaScript", "Den anvendes til JavaScript information."},
        {"Programmet", "Den anvendes til program information."}};
    // Names match without regard to case, so "css" is refused like "CSS"; the reason follows a
    // "\r" line break.
    for (const auto &[n, grund] : regler)
        if (navn.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Denne fil må ikke slettes!\r") + QString::fromUtf8(grund);
    return {};
}

// d1 is always kept, even when empty, while an empty d2 to d4 is skipped, so ("A", "", "B", "")
// gives "A|B" and never "A||B".
QString objektData(const QString &d1, const QString &d2, const QString &d3, const QString &d4)
{
    QString d = d1;
    for (const QString &s : {d2, d3, d4})
        if (!s.isEmpty())
            d += u'|' + s;
    return d;
}

QStringList laesNavneliste(const QString &fil)
{
    QStringList linjer;
    if (QFileInfo(fil).isFile())
        core::readLines(fil, linjer);
    // Every empty line is dropped, including blank lines in the middle of the file, and the result
    // of readLines is not checked.
    linjer.removeAll(QString());
    return linjer;
}

} // namespace information
