// SPDX-License-Identifier: GPL-3.0-or-later
#include "stavning/ordliste.h"

#include "core/filskriver.h"
#include "core/textfile.h"

#include <QFileInfo>

namespace {

constexpr QByteArrayView kMaerke("\xEF\xBB\xBF");

// The break after the file's last line; CR LF, the program's own, when it has none.
QByteArray linjeskiftI(const QByteArray &b)
{
    const qsizetype lf = b.lastIndexOf('\n'), cr = b.lastIndexOf('\r');
    if (lf < 0 && cr < 0)
        return QByteArrayLiteral("\r\n");
    if (cr > lf)
        return QByteArrayLiteral("\r");
    return cr == lf - 1 ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

} // namespace

core::Result TOrdliste::hent()
{
    QByteArray bytes;
    if (QFileInfo::exists(m_sti)) {
        if (core::Result r = core::readBytes(m_sti, bytes); !r.ok)
            return r;
    }
    if (bytes.startsWith(kMaerke))
        bytes.remove(0, kMaerke.size());
    m_bytes = std::move(bytes);
    fortolk();
    return {true, {}};
}

void TOrdliste::fortolk()
{
    m_ord.clear();
    m_kendte.clear();
    const char *p = m_bytes.constData();
    const qsizetype n = m_bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && p[i] != '\r' && p[i] != '\n')
            continue;
        // Each line on its own: a list once written in Windows-1252 and added to in UTF-8
        // reads right line by line, where it would not as a whole.
        const QString ord = core::decodeUnmarked(QByteArrayView(p + start, i - start)).trimmed();
        if (!ord.isEmpty() && !m_kendte.contains(ord)) {
            m_kendte.insert(ord);
            m_ord << ord;
        }
        if (i + 1 < n && p[i] == '\r' && p[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
}

core::Result TOrdliste::laes()
{
    const core::Result r = hent();
    if (!r.ok) {
        m_bytes.clear();
        m_ord.clear();
        m_kendte.clear();
    }
    return r;
}

core::Result TOrdliste::tilfoej(const QString &ord)
{
    const QString nyt = ord.trimmed();
    if (nyt.isEmpty() || nyt.contains(u'\r') || nyt.contains(u'\n'))
        return {true, {}};
    // The file as it is now: what another program wrote there since it was read stays.
    if (core::Result r = hent(); !r.ok)
        return r;
    if (m_kendte.contains(nyt))
        return {true, {}};
    const QByteArray skift = linjeskiftI(m_bytes);
    QByteArray bytes = m_bytes;
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
        bytes += skift;
    bytes += nyt.toUtf8() + skift;
    const core::Result r = core::writeFileAtomic(m_sti, bytes);
    if (r.ok) {
        m_bytes = std::move(bytes);
        m_kendte.insert(nyt);
        m_ord << nyt;
    }
    return r;
}
