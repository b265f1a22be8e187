// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The personal word list: the words "Tilføj til ordbog" accepts, one a line in a file of the
// program folder, read when spelling is first used and written whole (atomically) at each
// word added.

#include "core/textfile.h"

#include <QString>
#include <QStringList>

class TOrdliste {
public:
    explicit TOrdliste(QString sti) : m_sti(std::move(sti)) {}

    // Reads the file; a missing file is an empty list.
    core::Result laes();
    const QStringList &ord() const { return m_ord; }
    // Adds a word and writes the list; when the file cannot be written the list stays as it
    // was and the reason is returned.
    core::Result tilfoej(const QString &ord);

private:
    QString m_sti;
    QStringList m_ord;
    core::Encoding m_kodning = core::Encoding::Ansi;
};
