// SPDX-License-Identifier: GPL-3.0-or-later
#include "gendan/gendanvagt.h"

#include "editor/editor.h"
#include "gendan/gendanlager.h"

namespace gendan {

// Both timers are single-shot and lead to skrivNu, and so does the document leaving the modified
// state.
TGendanVagt::TGendanVagt(TGendanLager *lager, int id, TEditor *edit, std::function<GendanPost()> beskriv,
                         QObject *parent)
    : QObject(parent), m_lager(lager), m_id(id), m_edit(edit), m_beskriv(std::move(beskriv))
{
    m_ro.setSingleShot(true);
    m_ro.setInterval(kRoMs);
    m_maks.setSingleShot(true);
    m_maks.setInterval(kMaksMs);
    connect(&m_ro, &QTimer::timeout, this, &TGendanVagt::skrivNu);
    connect(&m_maks, &QTimer::timeout, this, &TGendanVagt::skrivNu);
    connect(edit, &TEditor::tekstAendret, this, &TGendanVagt::aendret);
    connect(edit, &TEditor::modificationChanged, this, [this](bool modificeret) {
        if (!modificeret)
            skrivNu();   // saved: the recovery file goes at once
    });
}

void TGendanVagt::aendret()
{
    if (m_lukket)
        return;
    // The quiet timer restarts on every change, while the longest-wait timer starts only at the
    // beginning of a spell. Example: with a change every second, a write comes about every 20 s,
    // and one more comes 3 s after the last change.
    m_ro.start();
    if (!m_maks.isActive())
        m_maks.start();
}

void TGendanVagt::skrivNu()
{
    // Stopping both timers means the next change begins a new spell.
    m_ro.stop();
    m_maks.stop();
    if (m_lukket)
        return;
    if (m_edit->isModified()) {
        GendanPost post = m_beskriv();
        post.tid = QDateTime::currentDateTimeUtc();
        m_edit->utf8Kopi(m_kopi);   // the last copy's memory, once the worker has let go of it
        post.tekst = m_kopi;
        m_lager->skriv(m_id, std::move(post));
        m_skrevet = true;
    } else if (m_skrevet) {
        m_lager->fjern(m_id);
        m_skrevet = false;
        m_kopi = QByteArray();
    }
}

void TGendanVagt::dokumentLukket()
{
    m_ro.stop();
    m_maks.stop();
    // From here on, aendret and skrivNu do nothing.
    m_lukket = true;
    if (m_skrevet)
        m_lager->fjern(m_id);
    m_skrevet = false;
    m_kopi = QByteArray();
}

} // namespace gendan
