// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FilStempel: what a document window knows of its file as it last read or wrote it, so a
// change made by another program is noticed before it is overwritten.
//
// The system's record (size, times of change, inode) says quickly that nothing happened; when
// it differs, the contents decide (a file only touched, or written back as it was, is not
// changed). The record holds the status change time besides the contents' time: a program
// can put the contents' time back after writing, but every write moves the status change
// time on. The system keeps these times to its clock's tick, so a write in the same tick
// as the stamp would leave the record as it was: such a stamp is "usikker", and the
// contents decide at the next check.

#include <QByteArray>
#include <QString>

namespace core {

struct FilStempel {
    bool findes = false;
    qint64 stoerrelse = -1;
    qint64 tidNs = 0;          // last change of the contents, in nanoseconds
    qint64 statusTidNs = 0;    // last change of the contents or the record, in nanoseconds
    quint64 inode = 0, enhed = 0;
    size_t indhold = 0;        // hash of the contents
    bool usikker = false;      // taken in the tick of the file's last change

    // The stamp of bytes just read from or written to path.
    static FilStempel af(const QString &path, const QByteArray &bytes);
    // The stamp of the file as it is now (read whole); not found when it cannot be read.
    static FilStempel afFil(const QString &path);
    // The same file in the same state; when the stamp was taken does not matter.
    bool operator==(const FilStempel &o) const
    {
        return findes == o.findes && stoerrelse == o.stoerrelse && tidNs == o.tidNs && statusTidNs == o.statusTidNs
            && inode == o.inode && enhed == o.enhed && indhold == o.indhold;
    }
};

enum class FilTilstand {
    Uaendret,
    Aendret,     // other contents than the stamp's
    Slettet,     // the stamp's file is gone
};

// How the file at path stands against the stamp. When only the system's record differs and
// the contents are the same, the stamp is brought up to date. nu, when given, gets the stamp
// of the changed file as it is now (left as it was when the file could not be read).
FilTilstand filTilstand(const QString &path, FilStempel &stempel, FilStempel *nu = nullptr);

} // namespace core
