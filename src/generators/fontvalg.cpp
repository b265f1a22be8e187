// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/fontvalg.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSet>

namespace generators {

QStringList fontFamilier()
{
    // Strips a trailing bracketed foundry tag together with the spaces before it, so "C059 [urw]"
    // becomes "C059". The pattern is static, so it is compiled once for all calls.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList result;
    QSet<QString> seen;
    for (QString family : QFontDatabase::families()) {
        family.remove(foundry);
        // Duplicates are found by case-folded name, so the spelling met first is the one kept. A
        // name that was nothing but a foundry tag is empty after the strip and is dropped.
        if (!family.isEmpty() && !seen.contains(family.toCaseFolded())) {
            seen.insert(family.toCaseFolded());
            result << family;
        }
    }
    result.sort(Qt::CaseInsensitive);
    return result;
}

QString fontEllerStandard(const QString &wanted, const QStringList &families)
{
    auto find = [&families](const QString &name) -> QString {
        for (const QString &f : families)
            if (f.compare(name, Qt::CaseInsensitive) == 0)
                return f;
        return {};
    };
    if (QString f = find(wanted); !f.isEmpty())
        return f;
    QFont sans(QStringLiteral("Sans Serif"));
    sans.setStyleHint(QFont::SansSerif);
    for (const QString &candidate : {QFontInfo(sans).family(),
                                     QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()})
        if (QString f = find(candidate); !f.isEmpty())
            return f;
    // value(0) gives an empty string when the list is empty, which is the only way the result can
    // be empty.
    return families.value(0);
}

}
