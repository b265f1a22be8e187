// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TEnkeltInstans: one running program per user and program folder.
//
// Two programs on the same settings would each write them at exit, the last one winning. So
// the first program listens on a local socket named after the program folder; a second start
// on that folder hands its files to the first (which opens them and comes forward) and ends.
// A start on another program folder gets a socket of its own and runs.
//
// The socket lies in a folder of this user alone: $XDG_RUNTIME_DIR/tavlevirke, else
// <temp>/tavlevirke-<uid>, made with mode 0700 and used only while it is a real folder of this
// user with that mode. Both ends ask the kernel who the other is (SO_PEERCRED) and deal with
// this user only, so no one else can take the files a start hands over, nor hand any over.
//
// A hand-over is read piece by piece up to a size limit; a malformed or oversized one is
// dropped. Its files are announced after the answer, from the event loop, never from inside
// the socket's own handlers: opening them may show a message with an event loop of its own.

#include <QObject>
#include <QStringList>

class QLocalServer;

namespace platform {

class TEnkeltInstans : public QObject {
    Q_OBJECT
public:
    // The socket for programdir.
    explicit TEnkeltInstans(const QString &programdir, QObject *parent = nullptr);
    ~TEnkeltInstans() override;

    enum class Udfald {
        Afleveret,   // a running program took the files: this one ends
        Lytter,      // none runs: this one listens and goes on
        SvarerIkke,  // one runs but did not take the files
        Fejl,        // no socket can be used safely: this one goes on alone and hands nothing over
    };
    // Makes the socket's folder when it is missing and checks it, then hands files (as named
    // on the command line; relative names are taken from this process's working folder) to a
    // running program, or starts listening. fejl gets the reason on SvarerIkke and Fejl.
    Udfald start(const QStringList &files, QString *fejl = nullptr);

    QString socketSti() const { return m_sti; }
    QString socketMappe() const { return m_mappe; }

    // The largest hand-over, in bytes: far above any command line the system allows.
    static constexpr qsizetype kMaksBesked = 4 * 1024 * 1024;

signals:
    // Files handed over by a second start, as absolute paths (possibly none: it only wants
    // the window forward).
    void filerModtaget(const QStringList &files);

private:
    void nyForbindelse();

    QString m_mappe;
    QString m_sti;
    QLocalServer *m_server = nullptr;
};

// Makes folder (mode 0700) when it is missing; empty when it is this user's own: a real
// folder, not a link, owned by this user and with mode 0700. Otherwise the Danish reason.
QString egenPrivatMappe(const QString &folder);

} // namespace platform
