// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TftpUpload: sends one local file at a time to an FTP, FTPS or SFTP server with libcurl, on
// a thread of its own, so the windows stay usable. Uploads asked for while one runs wait
// their turn. Each upload opens and closes its own connection.
//
// What the server gets is the file's bytes on disk, always in binary. They go to a hidden
// temporary name beside the target (".index.html.tavlevirke-1a2b3c4d.tmp"), the server's size
// of it is compared with the file's, and only then does it take the real name. So the file
// under the real name is always either the old one or the whole new one: a transfer that
// breaks off, or a size that does not match, leaves the old file as it was (the temporary
// file is deleted when the server still answers).
//
// A server whose identity is not trusted (an FTPS certificate no authority vouches for, an
// SFTP host key not in known_hosts) is never sent a password or a byte. The upload ends
// with a result that names the identity; on the window's thread TftpUpload then asks its
// stolPaa function, which asks the user and stores the trust, and queues the upload again
// when it says yes. An identity that changed since it was trusted is refused and never
// offered (serveridentitet.h).

#include "ftp/ftpindstillinger.h"
#include "ftp/serveridentitet.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>

class QThread;

namespace ftp {

struct Opgave {
    Forbindelse f;
    QString fil;           // the local file; stored under its own name in f.mappe
    QString caFil;         // a certificate file to trust besides the system's (FTPS)
    QString betroet;       // the server identity trusted since this upload was first tried
};

struct Resultat {
    bool ok = false;
    QString fejl;          // Danish, with the client's and the server's own words
    QString kvittering;    // on success: the Danish sentence saying what went where
    Tillid ukendt;         // the server identity the upload stopped at, if that was why
};

// Ends uploads from another thread. Once stopped, the upload under way gives up within about
// a second whatever it waits for (the server's reply, a full network buffer, a handshake):
// its connections are shut down under it. Later uploads end before they connect.
class Stopper {
public:
    void stop();
    bool stoppet() const { return m_stop.load(); }

    // The transfer's sockets, made and closed here so that stop() can reach them; aabn gives
    // -1 once stopped.
    int aabn(int domain, int type, int protocol);
    void luk(int fd);

private:
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::set<int> m_sokler;
};

// Runs one upload on the calling thread; status gets every status text of the client (the
// password never appears in one), fremdrift the bytes sent so far and the file's size (a few
// times a second at most).
Resultat upload(const Opgave &opgave, const std::function<void(const QString &)> &status,
                const std::function<void(qint64 sendt, qint64 ialt)> &fremdrift = {}, Stopper *stopper = nullptr);

// The status bar's line while a file goes: "Sender index.html: 1,20 MB af 4,00 MB (30 %)".
QString fremdriftTekst(const QString &navn, qint64 sendt, qint64 ialt);

} // namespace ftp

class TftpUpload : public QObject {
    Q_OBJECT
public:
    explicit TftpUpload(QObject *parent = nullptr);
    // Stops what is under way and waits for it at most about two seconds.
    ~TftpUpload() override;

    // Queues the upload; the signals below report on it.
    void upload(const ftp::Opgave &opgave);
    // Uploads waiting or running.
    int ventende() const { return m_ventende; }
    // Ends the upload under way and drops those waiting, for good: the program is closing.
    void stop();

    // Asked on the window's thread about a server identity an upload stopped at; true when
    // the user trusts it and the trust is stored, with opgave changed to carry it (the FTPS
    // pin). The upload then goes again. Without it such an upload simply fails.
    std::function<bool(const ftp::Tillid &, ftp::Opgave &opgave)> stolPaa;

    // What the worker thread shares with this object; it may outlive it when closing.
    struct Delt;

signals:
    void status(const QString &text);
    // Bytes of fil sent so far, of ialt.
    void fremdrift(const QString &fil, qint64 sendt, qint64 ialt);
    // besked is the Danish sentence for the user: why it failed, or that it went. It is
    // empty when the user chose not to trust the server: nothing more to say.
    void faerdig(const QString &fil, bool ok, const QString &besked);

private:
    void send(const ftp::Opgave &opgave);
    void udfald(const ftp::Opgave &opgave, const ftp::Resultat &r);

    std::shared_ptr<Delt> m_delt;
    QThread *m_traad = nullptr;
    QObject *m_arbejder = nullptr;
    int m_ventende = 0;
    // Results that came in while the user was being asked; they wait for the answer.
    bool m_spoerger = false;
    QList<std::pair<ftp::Opgave, ftp::Resultat>> m_udsat;
    QStringList m_betroet;   // identities trusted while this program runs
};
