// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/enkeltinstans.h"

#include "core/fejltekst.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The message: "TAVLEVIRKE 1", the sender's working folder, then one name per field, each
// field ended by a NUL; an empty field ends the message. Names cannot hold a NUL, and never
// a line break is lost. The answer is "ok\n".
constexpr char kHoved[] = "TAVLEVIRKE 1";
constexpr int kVentMs = 10000;

// Whether the process at the other end of the socket runs as this user. The kernel gives the
// effective user, which owns what a process makes, so that is what is compared throughout.
bool sammeBruger(qintptr fd)
{
    ucred c{};
    socklen_t n = sizeof c;
    return fd >= 0 && ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &c, &n) == 0 && n == sizeof c
           && c.uid == ::geteuid();
}

QByteArray besked(const QStringList &files)
{
    QByteArray b(kHoved, sizeof kHoved);   // with its NUL
    b += QFile::encodeName(QDir::currentPath());
    b += '\0';
    for (const QString &f : files) {
        if (f.isEmpty())
            continue;
        b += QFile::encodeName(f);
        b += '\0';
    }
    b += '\0';
    return b;
}

// The files of a complete message (up to and with its closing empty field), absolute; false
// when it is not one of ours.
bool fortolk(const QByteArray &b, QStringList *files)
{
    qsizetype i = 0;
    auto felt = [&](QByteArray *ud) {
        const qsizetype slut = b.indexOf('\0', i);
        if (slut < 0)
            return false;
        *ud = b.mid(i, slut - i);
        i = slut + 1;
        return true;
    };
    QByteArray hoved, mappe, navn;
    if (!felt(&hoved) || hoved != kHoved || !felt(&mappe) || !mappe.startsWith('/'))
        return false;
    const QDir arbejde(QFile::decodeName(mappe));
    while (felt(&navn) && !navn.isEmpty())
        files->append(QDir::cleanPath(arbejde.absoluteFilePath(QFile::decodeName(navn))));
    return true;
}

} // namespace

QString egenPrivatMappe(const QString &folder)
{
    const QByteArray sti = QFile::encodeName(folder);
    if (::mkdir(sti.constData(), 0700) == 0) {
        // A umask may have taken more than we asked for.
        ::chmod(sti.constData(), 0700);
    } else if (errno != EEXIST) {
        const int e = errno;
        return QStringLiteral("Mappen %1 kunne ikke oprettes: %2").arg(folder, core::fejlGrund(e, QString::fromLocal8Bit(std::strerror(e))));
    }
    struct stat st {};
    if (::lstat(sti.constData(), &st) != 0) {
        const int e = errno;
        return QStringLiteral("Mappen %1 kunne ikke læses: %2").arg(folder, core::fejlGrund(e, QString::fromLocal8Bit(std::strerror(e))));
    }
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("%1 er en symbolsk henvisning, ikke en mappe.").arg(folder);
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("%1 er ikke en mappe.").arg(folder);
    if (st.st_uid != ::geteuid())
        return QStringLiteral("Mappen %1 tilhører en anden bruger.").arg(folder);
    if ((st.st_mode & 07777) != 0700)
        return QStringLiteral("Mappen %1 kan bruges af andre brugere (rettighederne er %2, ikke 700).")
            .arg(folder, QString::number(st.st_mode & 07777, 8));
    return {};
}

TEnkeltInstans::TEnkeltInstans(const QString &programdir, QObject *parent)
    : QObject(parent)
{
    const QByteArray noegle = QDir::cleanPath(QDir(programdir).absolutePath()).toUtf8();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(noegle, QCryptographicHash::Sha1).toHex().left(16));
    // The temporary folder is shared by every user of the machine: the folder's name there
    // is known to all, so it is checked before every use (start).
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    m_mappe = QDir::isAbsolutePath(runtime) ? QDir(runtime).filePath(QStringLiteral("tavlevirke"))
                                            : QDir(QDir::tempPath()).filePath(QStringLiteral("tavlevirke-%1").arg(::geteuid()));
    m_sti = QDir(m_mappe).filePath(QStringLiteral("tavlevirke-") + hash);
}

TEnkeltInstans::~TEnkeltInstans() = default;

TEnkeltInstans::Udfald TEnkeltInstans::start(const QStringList &files, QString *fejl)
{
    if (const QString grund = egenPrivatMappe(m_mappe); !grund.isEmpty()) {
        if (fejl)
            *fejl = grund;
        return Udfald::Fejl;
    }
    QLocalSocket klient;
    klient.connectToServer(m_sti);
    if (klient.waitForConnected(kVentMs)) {
        if (!sammeBruger(klient.socketDescriptor())) {
            if (fejl)
                *fejl = QStringLiteral("Programmet, der lytter på %1, kører som en anden bruger.").arg(m_sti);
            return Udfald::Fejl;
        }
        const QByteArray b = besked(files);
        if (b.size() > kMaksBesked) {
            if (fejl)
                *fejl = QStringLiteral("Der er for mange filnavne til at give dem videre til det kørende program.");
            return Udfald::SvarerIkke;
        }
        klient.write(b);
        klient.flush();
        while (klient.bytesAvailable() < 3 && klient.state() == QLocalSocket::ConnectedState)
            if (!klient.waitForReadyRead(kVentMs))
                break;
        if (klient.read(3) == "ok\n")
            return Udfald::Afleveret;
        if (fejl)
            *fejl = QStringLiteral("Tavlevirke kører allerede på programmappen, men svarer ikke.");
        return Udfald::SvarerIkke;
    }
    // Nobody listens: a socket file left by a program that did not end normally goes. The
    // folder is ours alone, so nothing else can lie there.
    QLocalServer::removeServer(m_sti);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_sti)) {
        if (fejl)
            *fejl = QStringLiteral("Der kan ikke lyttes på %1 (%2).").arg(m_sti, m_server->errorString());
        delete m_server;
        m_server = nullptr;
        return Udfald::Fejl;
    }
    connect(m_server, &QLocalServer::newConnection, this, &TEnkeltInstans::nyForbindelse);
    return Udfald::Lytter;
}

void TEnkeltInstans::nyForbindelse()
{
    while (QLocalSocket *s = m_server->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        if (!sammeBruger(s->socketDescriptor())) {
            s->abort();
            s->deleteLater();
            continue;
        }
        // A start that never finishes its message is not waited for.
        QTimer::singleShot(kVentMs, s, &QLocalSocket::abort);
        struct Modtagelse {
            QByteArray data;
            bool besvaret = false;
        };
        auto m = std::make_shared<Modtagelse>();
        connect(s, &QLocalSocket::readyRead, this, [this, s, m] {
            if (m->besvaret) {
                s->readAll();
                return;
            }
            // Only what is new is searched for the end, so a message costs its length once.
            const qsizetype fra = std::max<qsizetype>(0, m->data.size() - 1);
            m->data.append(s->read(kMaksBesked + 1 - m->data.size()));
            if (m->data.size() > kMaksBesked) {
                s->abort();
                return;
            }
            const qsizetype slut = m->data.indexOf(QByteArrayView("\0\0", 2), fra);
            if (slut < 0)
                return;
            QStringList files;
            if (!fortolk(m->data.left(slut + 2), &files)) {
                s->abort();
                return;
            }
            m->besvaret = true;
            m->data = QByteArray();
            // The sender ends the connection once it has the answer.
            s->write("ok\n");
            s->flush();
            QMetaObject::invokeMethod(this, [this, files] { emit filerModtaget(files); }, Qt::QueuedConnection);
        });
    }
}

} // namespace platform
