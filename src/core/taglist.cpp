// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/taglist.h"

#include <QCollator>

#include <algorithm>
#include <iterator>

core::Result TagList::load(const QString &fileName)
{
    QStringList lines;
    // The file goes through readLines, so a byte-order mark or valid non-ASCII UTF-8 decides the
    // encoding before the text is split into lines.
    core::Result r = core::readLines(fileName, lines);
    if (r.ok)
        setLines(lines);
    return r;
}

void TagList::setLines(const QStringList &lines)
{
    m_items.clear();
    m_keys.clear();
    for (const QString &line : lines) {
        // The case-folded key decides duplicates: when "BR" follows "br", the insert reports no
        // new key and "BR" is skipped, so m_items keeps the first spelling.
        if (!m_keys.insert(std::u16string(toView(line.toCaseFolded()))).second)
            continue;
        m_items.append(line);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort keeps names that the collator ranks equal in file order.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}

bool TagList::contains(QStringView name) const
{
    // The structure reader asks millions of times: fold short ASCII names on the stack.
    char16_t folded[64];
    if (name.size() <= qsizetype(std::size(folded))) {
        qsizetype i = 0;
        for (; i < name.size(); ++i) {
            const char16_t c = name[i].unicode();
            if (c >= 0x80)
                break;
            // Only ASCII reaches this point, where case folding is just A–Z to a–z, so the stack
            // key matches a key that setLines stored.
            folded[i] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        }
        if (i == name.size())
            return m_keys.contains(std::u16string_view(folded, size_t(i)));
    }
    // Longer or non-ASCII names take the full fold on a heap copy.
    return m_keys.contains(toView(name.toString().toCaseFolded()));
}
