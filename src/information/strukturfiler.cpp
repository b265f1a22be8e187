// SPDX-License-Identifier: GPL-3.0-or-later
#include "information/strukturfiler.h"

namespace information {

// Converts between structure-file lines and (level, title) pairs, and checks the data texts used
// as page names. Reading counts each leading tab or space as a level and skips blank lines;
// writing uses tabs only, so spaces that were read come back as tabs.
core::Result laesStrukturLinjer(const QStringList &linjer, QList<StrukturLinje> &ud)
{
    ud.clear();
    ud.reserve(linjer.size());
    int forrige = -1;
    for (qsizetype i = 0; i < linjer.size(); ++i) {
        const QString &l = linjer[i];
        qsizetype n = 0;
        while (n < l.size() && (l[n] == u'\t' || l[n] == u' '))
            ++n;
        if (n == l.size())
            continue;   // blank
        // forrige starts at -1, so the first line must be at level 0; "\t\tX" after a level-0 line
        // fails, and the error gives its 1-based line number with blank lines counted.
        if (n > forrige + 1) {
            ud.clear();
            return {false, QStringLiteral("Strukturfilen er beskadiget:\rLinje %1 ligger mere end ét niveau "
                                          "dybere end linjen før.").arg(i + 1)};
        }
        ud.append({int(n), l.mid(n)});
        forrige = int(n);
    }
    return {true, {}};
}

QStringList strukturLinjer(const QList<StrukturLinje> &noder)
{
    QStringList ud;
    ud.reserve(noder.size());
    for (const StrukturLinje &n : noder)
        ud << QString(n.niveau, u'\t') + n.tekst;
    return ud;
}

bool sikkerDatatekst(const QString &tekst)
{
    // ".." is refused anywhere in the text, so "a..b" is refused too.
    return !tekst.contains(u'/') && !tekst.contains(u'\\') && !tekst.contains(QStringLiteral(".."))
        && !tekst.contains(QChar(u'\0'));
}

QString usikkerDatatekstBesked(const QString &tekst)
{
    return QStringLiteral("Filnavnet \"%1\" er ikke tilladt.\rEt filnavn må ikke indeholde / eller \\ "
                          "eller .. og skal ligge i strukturens mappe.").arg(tekst);
}

} // namespace information
