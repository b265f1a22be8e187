// SPDX-License-Identifier: GPL-3.0-or-later
#include "stavning/ordliste.h"

#include <QFileInfo>

core::Result TOrdliste::laes()
{
    m_ord.clear();
    if (!QFileInfo::exists(m_sti))
        return {true, {}};
    QStringList linjer;
    const core::Result r = core::readLines(m_sti, linjer, &m_kodning);
    if (!r.ok)
        return r;
    for (const QString &l : linjer) {
        const QString ord = l.trimmed();
        if (!ord.isEmpty() && !m_ord.contains(ord))
            m_ord << ord;
    }
    return r;
}

core::Result TOrdliste::tilfoej(const QString &ord)
{
    if (m_ord.contains(ord))
        return {true, {}};
    QStringList ny = m_ord;
    ny << ord;
    // A word the file's encoding cannot hold moves the file to UTF-8.
    const core::Encoding kodning = core::canEncode(ord, m_kodning) ? m_kodning : core::Encoding::Utf8Bom;
    const core::Result r = core::writeLines(m_sti, ny, kodning);
    if (r.ok) {
        m_ord = ny;
        m_kodning = kodning;
    }
    return r;
}
