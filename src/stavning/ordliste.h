// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The personal word list: the words "Tilføj til ordbog" accepts, one a line in a file of the
// program folder, read when spelling is first used.
//
// The file is UTF-8 without a mark (a mark found is skipped). Lines may end in CR LF, LF or
// CR. A line that is not valid UTF-8 is read as Windows-1252, as lists were once written;
// either way the file's bytes are the user's: adding a word writes the file as it is on
// disk at that moment with one line added after its last, in UTF-8 and with the line break
// the file already uses (CR LF in a new file), atomically. Reading and adding take time in
// proportion to the file's size.

#include "core/result.h"

#include <QSet>
#include <QString>
#include <QStringList>

class TOrdliste {
public:
    explicit TOrdliste(QString sti) : m_sti(std::move(sti)) {}

    // Reads the file; a missing file is an empty list.
    core::Result laes();
    // The words, each once, in the order of the file.
    const QStringList &ord() const { return m_ord; }
    // Adds a word and writes the list; when the file cannot be read or written the list
    // stays as it was and the reason is returned.
    core::Result tilfoej(const QString &ord);

private:
    // Reads the file's bytes into m_bytes and the words into m_ord.
    core::Result hent();
    void fortolk();

    QString m_sti;
    QByteArray m_bytes;   // the file without its mark
    QStringList m_ord;
    QSet<QString> m_kendte;
};
