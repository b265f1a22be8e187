// SPDX-License-Identifier: GPL-3.0-or-later
// FTP upload against a real server (pyftpdlib on 127.0.0.1, plain and with TLS), SFTP
// against a real OpenSSH server, and the settings and connection files. HOME is a temporary
// folder throughout, so the user's own ~/.ssh is never read or written.

#include "ftp/ftpform.h"
#include "ftp/ftpindstillinger.h"
#include "ftp/ftpupload.h"
#include "editor/editor.h"
#include "platform/infobox.h"
#include "filemanager/filpanel.h"
#include "shell/filhaandtering.h"
#include "shell/ftpstyring.h"
#include "shell/mainform.h"
#include "shell/winform.h"
#include "testsupport/testenv.h"
#include "testsupport/widgets.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTcpServer>
#include <QProcess>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tests uploading files over FTP, FTPS and SFTP against real servers started per test, plus the
// settings and connection files, the known_hosts handling and the FTP form. The helper types in
// the anonymous namespace start servers (a Python FTP script or sshd), make certificates and SSH
// keys, swap HOME for a temporary folder and read files back. Each TestFtp slot builds its own
// server and local files, drives either ftp::upload directly or the main window's actions, and
// checks both the result message and the bytes on disk. initTestCase must run first: it checks the
// tools, makes the shared certificate and sets a temporary HOME for the whole run.
const QString kBruger = QStringLiteral("tavle");
const QString kPassword = QStringLiteral("hemmelig-æø-42");

// A pyftpdlib server on a free port of 127.0.0.1 for one test.
class FtpServer {
public:
    // port: listen there (a server restarted), else on a free one; fejl: the faults the
    // server script offers ("TAVLEVIRKE_FTP_AFKORT=1000").
    explicit FtpServer(const QString &cert = {}, const QString &key = {}, int port = 0, const QStringList &fejl = {})
    {
        // The script gets the folder to serve, the user name and the password; the certificate
        // pair and a fixed port are appended only when given, so their order on the command line
        // matters.
        QStringList args = {QStringLiteral(TAVLEVIRKE_FIXTURES "/ftp/ftpserver.py"), m_root.path(), kBruger, kPassword};
        if (!cert.isEmpty())
            args << cert << key;
        if (port)
            args << QString::number(port);
        m_proc.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Each entry is split at its first "=": the name before it, everything after it as the
        // value, so "A=1=2" sets A to "1=2".
        for (const QString &f : fejl)
            env.insert(f.section(u'=', 0, 0), f.section(u'=', 1));
        m_proc.setProcessEnvironment(env);
        // The test's own working folder may be a program folder an earlier test removed.
        m_proc.setWorkingDirectory(m_root.path());
        m_proc.start(QStringLiteral("/usr/bin/python3"), args);
        // If python3 cannot start, m_port stays 0 and every test checks port() > 0 before going
        // on.
        if (!m_proc.waitForStarted(5000))
            return;
        QElapsedTimer t;
        t.start();
        // The script is expected to print "PORT <n>" as its first line once it listens; the loop
        // waits up to ten seconds for a full line, polling in 200 ms steps.
        while (t.elapsed() < 10000 && !m_proc.canReadLine())
            m_proc.waitForReadyRead(200);
        const QByteArray line = m_proc.readLine().trimmed();
        // Any other first line, or none, leaves m_port at 0.
        if (line.startsWith("PORT "))
            m_port = line.mid(5).toInt();
    }
    ~FtpServer() { stop(); }
    void stop()
    {
        // Calling stop() twice, or from the destructor after an explicit stop, does nothing the
        // second time.
        if (m_proc.state() != QProcess::NotRunning) {
            // QProcess::kill sends SIGKILL, which also ends a process that frys() stopped with
            // SIGSTOP.
            m_proc.kill();
            m_proc.waitForFinished(5000);
        }
    }
    // The server freezes: connections stay open and nothing more is read or answered.
    void frys() { ::kill(pid_t(m_proc.processId()), SIGSTOP); }
    int port() const { return m_port; }
    QString root() const { return m_root.path() + u'/'; }

private:
    QTemporaryDir m_root;
    QProcess m_proc;
    int m_port = 0;
};

struct Cert {
    QTemporaryDir dir;
    QString cert, key;
    bool ok = false;
    Cert()
    {
        cert = dir.path() + QStringLiteral("/cert.pem");
        key = dir.path() + QStringLiteral("/key.pem");
        // ok is false when openssl is missing or exits with anything but 0; initTestCase refuses
        // to go on in that case.
        ok = QProcess::execute(QStringLiteral("openssl"),
                               {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                                "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"})
             == 0;
    }
};

// Writes bytes to a file, replacing what was there; a file that cannot be opened fails the current
// test through QVERIFY, which returns only from this helper, so the caller keeps running.
void skriv(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A command's standard output, trimmed; empty when it failed.
QString koer(const QString &shell)
{
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), shell});
    // Callers cannot tell a failed command from one that printed nothing, so shell lines that must
    // prove success end in "echo ok".
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// HOME for one test: a fresh temporary folder, the old one back afterwards.
class Hjem {
public:
    // The old value is read before the new one is set, so the destructor can put it back; nested
    // Hjem objects restore in reverse order.
    Hjem() : m_old(qgetenv("HOME")) { qputenv("HOME", m_dir.path().toUtf8()); }
    ~Hjem() { qputenv("HOME", m_old); }
    QString path(const QString &rel = {}) const { return m_dir.path() + u'/' + rel; }
    // The user's own SSH key in ~/.ssh, with the connection's password as its passphrase;
    // the public key's path, empty when it could not be made.
    QString lavNoegle() const
    {
        // The key is made with kPassword as passphrase, so an SFTP upload that uses the
        // connection's password can unlock it; a wrong password then fails as "wrong passphrase"
        // in sftpFailuresSayWhy.
        if (!QDir().mkpath(path(QStringLiteral(".ssh")))
            || QProcess::execute(QStringLiteral("ssh-keygen"),
                                 {"-q", "-t", "ed25519", "-N", kPassword, "-f", path(QStringLiteral(".ssh/id_ed25519"))}) != 0)
            return {};
        return path(QStringLiteral(".ssh/id_ed25519.pub"));
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

// The effective user's login name, which the SSH server lets in; empty when the user database has
// no entry.
QString brugernavn()
{
    const passwd *pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// OpenSSH's sshd on 127.0.0.1 for one test, with its own host key, letting the running user
// in with the key in authorizedKey and nothing else.
class SshServer {
public:
    // Each construction makes a new host key, so a server rebuilt on the same port presents a
    // different key than before, which the changed-host tests rely on.
    SshServer(const QString &authorizedKey, int port = 0)
    {
        m_hostKey = m_dir.filePath(QStringLiteral("host_ed25519"));
        if (QProcess::execute(QStringLiteral("ssh-keygen"), {"-q", "-t", "ed25519", "-N", "", "-f", m_hostKey}) != 0)
            return;
        // Listening on port 0 lets the system pick a free port; the probe is closed when it leaves
        // this block, so sshd can bind that port right after.
        if (!port) {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            port = probe.serverPort();
        }
        // The privilege separation folder sshd wants; absent on a machine that never ran it.
        QDir().mkpath(QStringLiteral("/run/sshd"));
        const QString keys = m_dir.filePath(QStringLiteral("authorized_keys"));
        // Only the given public key goes into authorized_keys, and password and
        // keyboard-interactive logins are off, so the key is the one way in.
        QFile::copy(authorizedKey, keys);
        const QString cfg = m_dir.filePath(QStringLiteral("sshd_config"));
        skriv(cfg, QStringLiteral("ListenAddress 127.0.0.1\n"
                                  "PidFile none\nUsePAM no\nStrictModes no\nPermitRootLogin yes\n"
                                  "PubkeyAuthentication yes\nPasswordAuthentication no\n"
                                  "KbdInteractiveAuthentication no\nAuthorizedKeysFile %1\n"
                                  "Subsystem sftp internal-sftp\nLogLevel INFO\n")
                       .arg(keys).toUtf8());
        m_proc.setProcessChannelMode(QProcess::MergedChannels);
        // -D keeps sshd in the foreground as the QProcess child and -e sends its log to stderr,
        // which the merged channels make readable here.
        m_proc.start(QStringLiteral("/usr/sbin/sshd"),
                     {"-D", "-e", "-f", cfg, "-h", m_hostKey, "-p", QString::number(port)});
        m_proc.waitForStarted(5000);
        QElapsedTimer t;
        t.start();
        // Reads the log until sshd reports "Server listening", it exits, or ten seconds pass;
        // m_port is set only on that line, so a failed start leaves port() at 0 and log() shows
        // why.
        while (t.elapsed() < 10000 && m_proc.state() == QProcess::Running && !m_log.contains("Server listening"))
            if (m_proc.waitForReadyRead(200))
                m_log += m_proc.readAll();
        if (m_log.contains("Server listening"))
            m_port = port;
    }
    ~SshServer() { stop(); }
    // The server and its sessions end at once, connections and all.
    void stop()
    {
        // Sessions are found and killed before the parent, because once sshd is gone its children
        // would no longer be found as its descendants.
        for (const pid_t p : sessioner())
            ::kill(p, SIGKILL);
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    // The server and its sessions freeze: nothing more is read or answered.
    void frys()
    {
        ::kill(pid_t(m_proc.processId()), SIGSTOP);
        // The parent is stopped first so it starts no new session while its children are being
        // stopped.
        for (const pid_t p : sessioner())
            ::kill(p, SIGSTOP);
    }
    int port() const { return m_port; }
    // Appends whatever sshd wrote since the last read, without keeping it; a second call shows
    // only the newer output after the stored start-up log.
    QByteArray log() { return m_log + m_proc.readAll(); }
    // The host key as known_hosts holds it ("ssh-ed25519 AAAA…"), and as OpenSSH shows it.
    QString publicKey() const { return koer(QStringLiteral("cut -d' ' -f1,2 '%1.pub'").arg(m_hostKey)); }
    // The second field of ssh-keygen -l output is the fingerprint, such as "SHA256:…", which the
    // trust question and the refusal box are expected to contain.
    QString fingerprint() const { return koer(QStringLiteral("ssh-keygen -lf '%1.pub' | cut -d' ' -f2").arg(m_hostKey)); }

private:
    // The processes sshd started for its connections, and theirs.
    QList<pid_t> sessioner() const
    {
        // Walks the process tree breadth first from sshd: each found child is queued as a parent
        // in turn, so grandchildren are found too.
        QList<pid_t> ud;
        if (m_proc.processId() <= 0)
            return ud;
        QList<pid_t> foraeldre = {pid_t(m_proc.processId())};
        while (!foraeldre.isEmpty()) {
            const pid_t far = foraeldre.takeFirst();
            // Non-numeric entries in /proc, such as "self", fail the toInt check and are skipped.
            for (const QString &d : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                bool tal = false;
                const pid_t p = pid_t(d.toInt(&tal));
                if (!tal)
                    continue;
                // The parent is the fourth field, after the name in parentheses.
                const QByteArray stat = laesFil(QStringLiteral("/proc/%1/stat").arg(d));
                // The process name in stat may itself hold spaces or parentheses, so the split
                // starts two characters after the last ")", skipping it and the following space;
                // felter[0] is then the state and felter[1] the parent id.
                const QList<QByteArray> felter = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
                // The contains check keeps a process from being queued twice; an entry that
                // vanished reads as empty and yields too few fields.
                if (felter.size() > 1 && felter[1].toInt() == far && !ud.contains(p)) {
                    ud << p;
                    foraeldre << p;
                }
            }
        }
        return ud;
    }
    static QByteArray laesFil(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString m_hostKey;
    QProcess m_proc;
    QByteArray m_log;
    int m_port = 0;
};

// Reads a whole file; a missing or unreadable file gives an empty array, the same as an empty
// file.
QByteArray laes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns only the permission bits, so 0600 means read and write for the owner alone; -1 when the
// path does not exist.
int mode(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// A password store for the tests: remembers in memory.
struct Lager : ftp::PasswordLager {
    QHash<QString, QString> data;
    bool virker = true;
    bool gem(const QString &k, const QString &p) override
    {
        if (!virker) return false;
        data[k] = p;
        return true;
    }
    std::optional<QString> hent(const QString &k) override
    {
        // An unknown key gives nullopt, not an empty string, so an empty stored password stays
        // distinguishable from none.
        if (!data.contains(k)) return std::nullopt;
        return data[k];
    }
    void slet(const QString &k) override { data.remove(k); }
};

// A real server of either kind with a folder to upload into: pyftpdlib, or OpenSSH's sshd in
// a home of its own whose known_hosts already holds the server's key.
class Modtager {
public:
    // For FTP only the server is made; for SFTP a separate HOME, a user key, sshd trusting that
    // key and a known_hosts already holding the server's key, so no trust question comes up.
    explicit Modtager(bool sftp, const QStringList &fejl = {})
    {
        if (!sftp) {
            m_ftp = std::make_unique<FtpServer>(QString(), QString(), 0, fejl);
            return;
        }
        m_hjem = std::make_unique<Hjem>();
        const QString noegle = m_hjem->lavNoegle();
        // When any SFTP step fails, the later members stay unset and ok() reports false;
        // forbindelse, frys and stop then must not be called.
        if (noegle.isEmpty())
            return;
        m_ssh = std::make_unique<SshServer>(noegle);
        if (m_ssh->port() > 0)
            skriv(m_hjem->path(QStringLiteral(".ssh/known_hosts")),
                  QStringLiteral("[127.0.0.1]:%1 %2\n").arg(m_ssh->port()).arg(m_ssh->publicKey()).toUtf8());
    }
    // True for FTP when the script printed its port, for SFTP when sshd reported it listens.
    bool ok() const { return m_ftp ? m_ftp->port() > 0 : m_ssh && m_ssh->port() > 0; }
    QByteArray log() { return m_ssh ? m_ssh->log() : QByteArray(); }
    ftp::Forbindelse forbindelse() const
    {
        if (m_ftp)
            return {QStringLiteral("127.0.0.1"), QString::number(m_ftp->port()), kBruger, kPassword, QStringLiteral("/"), false,
                    ftp::Protokol::Ftp, {}};
        // SFTP uploads go into m_mappe, a local temporary folder that sshd serves as the real file
        // system of the running user.
        return {QStringLiteral("127.0.0.1"), QString::number(m_ssh->port()), brugernavn(), kPassword, m_mappe.path(), false,
                ftp::Protokol::Sftp, {}};
    }
    // The folder the uploads go to, as a local path with a trailing "/".
    QString mappe() const { return m_ftp ? m_ftp->root() : m_mappe.path() + u'/'; }
    // The files there, hidden ones too.
    QStringList filer() const { return QDir(mappe()).entryList(QDir::Files | QDir::Hidden); }
    // Precondition: ok() is true, since for SFTP this dereferences m_ssh.
    void frys() { m_ftp ? m_ftp->frys() : m_ssh->frys(); }
    void stop() { m_ftp ? m_ftp->stop() : m_ssh->stop(); }

private:
    std::unique_ptr<FtpServer> m_ftp;
    std::unique_ptr<Hjem> m_hjem;
    std::unique_ptr<SshServer> m_ssh;
    QTemporaryDir m_mappe;
};

// The same seed always gives the same bytes, so runs are repeatable; the buffer is filled four
// bytes at a time.
QByteArray tilfaeldige(qsizetype n, quint32 froe)
{
    QByteArray data(n, Qt::Uninitialized);
    QRandomGenerator(froe).fillRange(reinterpret_cast<quint32 *>(data.data()), n / 4);
    return data;
}

} // namespace

// Test slots, run by QTEST_MAIN in declaration order; the _data slots supply the rows for the slot
// of the same name.
class TestFtp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void uploads_data();
    void uploads();
    void serverDownThenUp();
    void largeFileOffTheWindowThread();
    void checks_data();
    void checks();
    void settingsFilesAreOwnerOnly();
    void secretStoreKeepsPasswordOutOfFiles();
    void olderSettingsFileIsPlainFtp();
    void formRefusesBadInput();
    void documentUploadLogsIntoItsWindow();
    void lineBreakInAFieldSendsNoCommand_data();
    void lineBreakInAFieldSendsNoCommand();
    void modifiedDocumentIsSavedBeforeItGoes_data();
    void modifiedDocumentIsSavedBeforeItGoes();
    void ftpsTrustsTheServersOwnCertificate();
    void sftpAsksAboutAnUnknownHostAndRefusesAChangedOne();
    void oneQuestionPerServer();
    void sftpFailuresSayWhy();
    void protocolAndTrustLines_data();
    void protocolAndTrustLines();
    void sshFilesInTheHome();
    void knownHostsLineIsNoPattern_data();
    void knownHostsLineIsNoPattern();
    void knownHostsLinesOfAHost_data();
    void knownHostsLinesOfAHost();
    void formPortFollowsProtocol();
    void bytesArriveAsOnDisk_data();
    void bytesArriveAsOnDisk();
    void serverGoneMidTransferLeavesTheOldFile_data();
    void serverGoneMidTransferLeavesTheOldFile();
    void stopEndsAStalledTransfer_data();
    void stopEndsAStalledTransfer();
    void closingDuringAStalledUploadEndsIt_data();
    void closingDuringAStalledUploadEndsIt();
    void refusedRenameNamesTheTemporaryFile();
    void shortFileOnTheServerKeepsTheOldOne();

private:
    // Local files to upload live here for the whole test case; several tests reuse the same file
    // names and overwrite them.
    QTemporaryDir m_lokal;
    std::unique_ptr<Cert> m_cert;
    std::unique_ptr<Hjem> m_hjem;
};

// Fails at once with the install hint when python3 or its pyftpdlib and OpenSSL modules are
// missing.
void TestFtp::initTestCase()
{
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")) || QProcess::execute(QStringLiteral("/usr/bin/python3"), {"-c", "import pyftpdlib, OpenSSL"}) != 0)
        QFAIL("python3-pyftpdlib and python3-openssl are needed (tools/install-deps.sh)");
    m_cert = std::make_unique<Cert>();
    QVERIFY2(m_cert->ok, "openssl could not make a certificate");
    // No password store during the tests, so passwords are kept in the files unless a test sets
    // its own Lager.
    ftp::setLager(nullptr);
    // Every test runs with HOME in a temporary folder, so nothing reads or writes the user's real
    // ~/.ssh.
    m_hjem = std::make_unique<Hjem>();
}

void TestFtp::uploads_data()
{
    QTest::addColumn<bool>("tls");
    QTest::newRow("ftp") << false;
    QTest::newRow("ftps") << true;
}

// Runs once over plain FTP and once over FTPS with the shared certificate; checks a good upload,
// its log, and that each kind of failure leaves the next upload working.
void TestFtp::uploads()
{
    QFETCH(bool, tls);
    FtpServer server(tls ? m_cert->cert : QString(), tls ? m_cert->key : QString());
    QVERIFY(server.port() > 0);
    // The target folder /www/sider must exist on the server before the good upload, which changes
    // into it.
    QDir(server.root()).mkpath(QStringLiteral("www/sider"));

    const QString side = m_lokal.path() + QStringLiteral("/forside.html");
    const QByteArray indhold = "<!DOCTYPE html>\r\n<p>Blåbær</p>\r\n";
    skriv(side, indhold);

    ftp::Opgave god;
    god.f = {QStringLiteral("127.0.0.1"), QString::number(server.port()), kBruger, kPassword,
             QStringLiteral("/www/sider"), false, tls ? ftp::Protokol::Ftps : ftp::Protokol::Ftp, {}};
    god.fil = side;
    // The certificate file doubles as the trusted authority, so the self-signed server passes
    // verification.
    god.caFil = m_cert->cert;
    QStringList status;
    auto log = [&](const QString &t) { status << t; };

    auto godtSendt = [&](const ftp::Resultat &res) {
        QVERIFY2(res.ok, qPrintable(res.fejl));
        // Byte for byte, under its own name and nothing else beside it.
        QCOMPARE(laes(server.root() + "www/sider/forside.html"), indhold);
        QCOMPARE(QDir(server.root() + "www/sider").entryList(QDir::Files | QDir::Hidden), QStringList{"forside.html"});
        // 226 is the FTP reply for a completed transfer, so some logged line must contain it.
        QVERIFY(!status.filter(QStringLiteral("226")).isEmpty());
    };

    // Good upload.
    ftp::Resultat r = ftp::upload(god, log);
    godtSendt(r);
    for (const QString &s : std::as_const(status))
        QVERIFY2(!s.contains(kPassword), qPrintable(s));
    // The log shows the PASS command with its argument masked, and no line may hold the real
    // password.
    QVERIFY(status.contains(QStringLiteral("PASS ****")));
    if (tls) {
        QVERIFY(status.contains(QStringLiteral("AUTH TLS")));
        QVERIFY(status.contains(QStringLiteral("SSL certificate verify ok.")));
        QVERIFY(status.contains(QStringLiteral("PROT P")));
        // The data went over a protected passive connection: the server refuses any other.
        QVERIFY(status.contains(QStringLiteral("EPSV")) || status.contains(QStringLiteral("PASV")));
    }

    // Every failure says why in one Danish sentence, with the server's own reply; the next
    // upload still works.
    struct Fejl {
        const char *navn;
        std::function<void(ftp::Opgave &)> aendr;
        const char *svar;
        const char *grund;
    };
    const Fejl fejl[] = {
        {"wrong password", [](ftp::Opgave &o) { o.f.password = QStringLiteral("forkert"); }, "530",
         "Brugernavnet eller passwordet blev afvist af serveren."},
        {"refused folder", [](ftp::Opgave &o) { o.f.mappe = QStringLiteral("/laast"); }, "550", "Serveren afviste overførslen."},
        {"missing folder", [](ftp::Opgave &o) { o.f.mappe = QStringLiteral("/findes/ikke"); }, "550",
         "Serveren afviste overførslen."},
    };
    for (const Fejl &f : fejl) {
        ftp::Opgave o = god;
        f.aendr(o);
        status.clear();
        r = ftp::upload(o, log);
        QVERIFY2(!r.ok, f.navn);
        QVERIFY2(r.fejl.startsWith(QStringLiteral("Filen forside.html blev ikke sendt til 127.0.0.1.")), qPrintable(r.fejl));
        QVERIFY2(r.fejl.contains(QStringLiteral("(Serveren svarede: ") + QString::fromLatin1(f.svar)), qPrintable(r.fejl));
        QVERIFY2(r.fejl.contains(QString::fromUtf8(f.grund)), qPrintable(r.fejl));
        // The message must not leak the name of the socket function inet_ntop.
        QVERIFY2(!r.fejl.contains(QStringLiteral("inet_ntop")), qPrintable(r.fejl));
        QVERIFY(!r.fejl.contains(kPassword));
        // The file from the previous good upload is removed so that the check after the next one
        // proves it was written again.
        QFile::remove(server.root() + "www/sider/forside.html");
        status.clear();
        r = ftp::upload(god, log);
        godtSendt(r);
    }
    // The refused folder never received the file.
    QVERIFY(!QFile::exists(server.root() + "laast/forside.html"));
}

// An upload to a port no server listens on any more fails with "Serveren svarer ikke."; a later
// upload to a live server still works.
void TestFtp::serverDownThenUp()
{
    int port = 0;
    {
        // The server is destroyed at the end of this block, so its port is known but nothing
        // answers there.
        FtpServer gone;
        port = gone.port();
        QVERIFY(port > 0);
    }
    const QString fil = m_lokal.path() + QStringLiteral("/a.txt");
    skriv(fil, "a\n");
    ftp::Opgave o;
    o.f = {QStringLiteral("127.0.0.1"), QString::number(port), kBruger, kPassword, QStringLiteral("/"), false, ftp::Protokol::Ftp, {}};
    o.fil = fil;
    const ftp::Resultat r = ftp::upload(o, {});
    QVERIFY(!r.ok);
    QVERIFY2(r.fejl.contains(QStringLiteral("blev ikke sendt")) && r.fejl.contains(QStringLiteral("Serveren svarer ikke.")),
             qPrintable(r.fejl));

    FtpServer server;
    o.f.port = QString::number(server.port());
    QVERIFY2(ftp::upload(o, {}).ok, "the next upload works");
    QCOMPARE(laes(server.root() + "a.txt"), QByteArray("a\n"));
}

// Two uploads through the TftpUpload queue: a 50 MiB binary file and a small text file, checking
// that the GUI thread keeps running, that the second waits for the first, and that the bytes
// arrive unchanged.
void TestFtp::largeFileOffTheWindowThread()
{
    FtpServer server;
    QVERIFY(server.port() > 0);
    const QString stor = m_lokal.path() + QStringLiteral("/stor.bin");
    QByteArray data(50 * 1024 * 1024, Qt::Uninitialized);
    auto *w = reinterpret_cast<quint32 *>(data.data());
    QRandomGenerator rng(15);
    rng.fillRange(w, data.size() / 4);
    // CR LF pairs that text mode would have changed.
    for (int i = 0; i < data.size() - 1; i += 4096) {
        data[i] = '\r';
        data[i + 1] = '\n';
    }
    skriv(stor, data);
    const QString lille = m_lokal.path() + QStringLiteral("/lille.txt");
    skriv(lille, "lille\n");

    TftpUpload upload;
    QSignalSpy faerdig(&upload, &TftpUpload::faerdig);
    ftp::Opgave o;
    o.f = {QStringLiteral("127.0.0.1"), QString::number(server.port()), kBruger, kPassword, QStringLiteral("/"), false, ftp::Protokol::Ftp, {}};
    o.fil = stor;
    upload.upload(o);
    o.fil = lille;
    upload.upload(o);
    // Both tasks are counted as waiting right after queuing, before the event loop has run.
    QCOMPARE(upload.ventende(), 2);

    // The window's thread keeps turning while the file goes.
    int ticks = 0;
    QTimer timer;
    // The timer fires only when the GUI thread's event loop turns, so more than three ticks during
    // the transfer shows the upload does not block it.
    connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
    timer.start(10);
    // Allows up to two minutes for both transfers to report.
    QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), 2, 120000);
    QVERIFY(ticks > 3);
    // The second waited for the first.
    QCOMPARE(faerdig[0][0].toString(), stor);
    QCOMPARE(faerdig[1][0].toString(), lille);
    QVERIFY2(faerdig[0][1].toBool(), qPrintable(faerdig[0][2].toString()));
    QVERIFY(faerdig[1][1].toBool());
    QCOMPARE(upload.ventende(), 0);
    QVERIFY(laes(server.root() + "stor.bin") == data);
    QFile::remove(stor);
}

// Rows for ftp::kontrolFejl: a host and a port, and the start of the message expected, or empty
// when the pair is accepted.
void TestFtp::checks_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("besked");   // start of the message, empty: accepted
    QTest::newRow("good") << "ftp.example.dk" << "21" << "";
    QTest::newRow("highest port") << "10.0.0.1" << "65535" << "";
    QTest::newRow("port 0") << "h" << "0" << "Porten skal være et tal fra 1 til 65535";
    QTest::newRow("port too high") << "h" << "65536" << "Porten skal være et tal fra 1 til 65535";
    // Far above the 32-bit range, so the check must not be fooled by an overflowing number.
    QTest::newRow("port huge") << "h" << "99999999999" << "Porten skal være et tal fra 1 til 65535";
    QTest::newRow("host with blank") << "ftp example.dk" << "21" << "Værtsnavnet må ikke indeholde mellemrum";
    QTest::newRow("host with tab") << "ftp\texample" << "21" << "Værtsnavnet må ikke indeholde mellemrum";
}

// Only host and port are set; the other fields stay at their defaults.
void TestFtp::checks()
{
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, besked);
    ftp::Forbindelse f;
    f.host = host;
    f.port = port;
    const QString k = ftp::kontrolFejl(f);
    if (besked.isEmpty())
        QVERIFY2(k.isEmpty(), qPrintable(k));
    else
        QVERIFY2(k.startsWith(besked), qPrintable(k));
}

// Saves and reloads the settings file and a connection file, checking both are mode 0600 and that
// turning off the remember-password option empties the password line.
void TestFtp::settingsFilesAreOwnerOnly()
{
    TestProgramFolder folder;
    const QString opt = folder.path("Egenskaber/ftpegenskaber.txt");
    ftp::Egenskaber e;
    e.top = 10;
    e.left = 20;
    e.f = {QStringLiteral("h"), QStringLiteral("2121"), QStringLiteral("u"), kPassword, QStringLiteral("/www"), true, ftp::Protokol::Ftps, {}};
    QVERIFY(ftp::gemEgenskaber(opt, e).ok);
    QCOMPARE(mode(opt), 0600);
    // Accepts the password in UTF-8 or with just its ASCII start, since the file's encoding of the
    // letters beyond ASCII is not fixed here.
    QVERIFY(laes(opt).contains(kPassword.toUtf8()) || laes(opt).contains("hemmelig"));
    const auto back = ftp::hentEgenskaber(opt);
    QVERIFY(back);
    QCOMPARE(back->f, e.f);
    QCOMPARE(back->top, 10);

    // Without "Gem også password" the line is empty and the password gone after a restart.
    e.f.gemPassword = false;
    QVERIFY(ftp::gemEgenskaber(opt, e).ok);
    QCOMPARE(mode(opt), 0600);
    const QList<QByteArray> lines = laes(opt).split('\n');
    // With CR LF line ends split at "\n", index 5 is the sixth line: after top, left, host, port
    // and user comes the password, left as a lone "\r" when empty.
    QCOMPARE(lines[5], QByteArray("\r"));
    QVERIFY(ftp::hentEgenskaber(opt)->f.password.isEmpty());

    const QString con = folder.path("Egenskaber/ftpmappe/web.txt");
    e.f.gemPassword = true;
    QVERIFY(ftp::gemForbindelse(con, e.f).ok);
    QCOMPARE(mode(con), 0600);
    QCOMPARE(*ftp::hentForbindelse(con), e.f);
    // forbindelser lists the saved connections by file name without ".txt".
    QCOMPARE(ftp::forbindelser(folder.path("Egenskaber/ftpmappe/")), QStringList({"web"}));
}

// With a working password store the password stays out of the file; when the store refuses, it
// goes into the file, which is still mode 0600.
void TestFtp::secretStoreKeepsPasswordOutOfFiles()
{
    TestProgramFolder folder;
    Lager lager;
    // setLager returns the store in force, here nullptr from initTestCase, which is put back at
    // the end.
    ftp::PasswordLager *old = ftp::setLager(&lager);
    const QString con = folder.path("Egenskaber/ftpmappe/web.txt");
    ftp::Forbindelse f{QStringLiteral("h"), QStringLiteral("21"), QStringLiteral("u"), kPassword, QStringLiteral("/"), true, ftp::Protokol::Ftp, {}};
    QVERIFY(ftp::gemForbindelse(con, f).ok);
    QVERIFY(!laes(con).contains("hemmelig"));
    QCOMPARE(ftp::hentForbindelse(con)->password, kPassword);
    // A store that refuses leaves the password in the owner-only file.
    lager.virker = false;
    lager.data.clear();
    QVERIFY(ftp::gemForbindelse(con, f).ok);
    QVERIFY(laes(con).contains("hemmelig"));
    QCOMPARE(mode(con), 0600);
    ftp::setLager(old);
}

// An eight-line file from before the protocol line existed reads as plain FTP; a file cut after
// three lines gives no settings.
void TestFtp::olderSettingsFileIsPlainFtp()
{
    TestProgramFolder folder;
    folder.writeFile("Egenskaber/ftpegenskaber.txt", "5\r\n6\r\nh\r\n21\r\nu\r\npw\r\n/\r\n1\r\n");
    const auto e = ftp::hentEgenskaber(folder.path("Egenskaber/ftpegenskaber.txt"));
    QVERIFY(e);
    QCOMPARE(e->f.protokol, ftp::Protokol::Ftp);
    QCOMPARE(e->f.password, QStringLiteral("pw"));
    folder.writeFile("Egenskaber/ftpegenskaber.txt", "5\r\n6\r\nh\r\n");
    QVERIFY(!ftp::hentEgenskaber(folder.path("Egenskaber/ftpegenskaber.txt")));
}

// Drives TftpForm through a bad port, connection names that would escape the folder, an empty
// name, a good save, a new connection and list clicks; each refusal shows one info box captured by
// the handler.
void TestFtp::formRefusesBadInput()
{
    TestProgramFolder folder;
    QStringList boxes;
    platform::setInfoBoxHandler([&](const QString &t) { boxes << t; });
    TftpForm form;
    form.hostEdit->setText(QStringLiteral("ftp.example.dk"));
    form.portEdit->setText(QStringLiteral("70000"));
    form.open();
    // With port 70000 the apply button shows the port message and leaves the form open.
    form.anvendKnap->click();
    QVERIFY(form.isVisible());
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].startsWith(QStringLiteral("Porten skal")));

    // A connection name that would leave the connections folder is refused.
    form.portEdit->setText(QStringLiteral("21"));
    // A parent reference, a sub-folder and a hidden name are each refused with the same message.
    for (const QString &navn : {QStringLiteral("../ud"), QStringLiteral("a/b"), QStringLiteral(".skjult")}) {
        form.filnavnEdit->setText(navn);
        form.gemKnap->click();
        QVERIFY(boxes.last().startsWith(QStringLiteral("Navnet kan ikke bruges som filnavn")));
    }
    // The "../ud" name, had it been used, would have landed beside the connections folder, in
    // Egenskaber.
    QVERIFY(!QFile::exists(folder.path("Egenskaber/ud.txt")));
    form.filnavnEdit->clear();
    form.gemKnap->click();
    QCOMPARE(boxes.last(), QStringLiteral("Der mangler et filnavn."));
    form.filnavnEdit->setText(QStringLiteral("web"));
    form.gemKnap->click();
    QCOMPARE(form.filListe->count(), 1);
    // A new connection resets the fields: port 21, folder "/" and an empty host.
    form.nyKnapClick();
    QCOMPARE(form.portEdit->text(), QStringLiteral("21"));
    QCOMPARE(form.changedirEdit->text(), QStringLiteral("/"));
    QVERIFY(form.hostEdit->text().isEmpty());
    form.listeKlik(QStringLiteral("web"));
    QCOMPARE(form.hostEdit->text(), QStringLiteral("ftp.example.dk"));
    form.listeKlik(QStringLiteral("findes-ikke"));
    QCOMPARE(boxes.last(), QStringLiteral("Filen blev ikke fundet."));
    // With a valid port restored the apply button closes the form.
    form.anvendKnap->click();
    QVERIFY(!form.isVisible());
    platform::setInfoBoxHandler({});
}

// Uploads the open document through the main window's upload action: the window's log is cleared
// first and gets the server's lines, and a failed upload shows a box with the reply code.
void TestFtp::documentUploadLogsIntoItsWindow()
{
    TestProgramFolder folder(true);
    QStringList boxes;
    platform::setInfoBoxHandler([&](const QString &t) { boxes << t; });
    FtpServer server;
    QVERIFY(server.port() > 0);
    folder.writeFile("Dokumenter/side.html", "<p>hej</p>\r\n");
    Tmainform m;
    m.show();
    // The empty second argument is passed to openwin as given; the test only needs the window it
    // returns.
    Twinform *w = m.openwin(folder.path("Dokumenter/side.html"), {});
    QVERIFY(w);
    // With every field of the connection filled in, the upload action starts at once without
    // showing the settings form.
    m.ftp()->ftpForm()->setForbindelse({QStringLiteral("127.0.0.1"), QString::number(server.port()), kBruger, kPassword,
                                 QStringLiteral("/"), false, ftp::Protokol::Ftp, {}});
    // With every setting filled the upload starts at once, without the settings window.
    w->uploadInfo->show();
    w->uploadInfo->setPlainText(QStringLiteral("gammel linje"));
    QSignalSpy faerdig(m.ftp()->ftpUpload(), &TftpUpload::faerdig);
    QVERIFY(navngivet<QAction>(&m, "Aupload")->isEnabled());
    // Only the action is triggered; the upload runs on its queue and reports through the faerdig
    // signal.
    navngivet<QAction>(&m, "Aupload")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), 1, 30000);
    QVERIFY2(faerdig[0][1].toBool(), qPrintable(faerdig[0][2].toString()));
    QCOMPARE(laes(server.root() + "side.html"), QByteArray("<p>hej</p>\r\n"));
    const QString log = w->uploadInfo->toPlainText();
    QVERIFY(!log.contains(QStringLiteral("gammel linje")));
    QVERIFY(log.contains(QStringLiteral("226")));
    QVERIFY(!log.contains(kPassword));

    // A failed upload says why in a box, and the next one goes through.
    m.ftp()->ftpForm()->passwordEdit->setText(QStringLiteral("forkert"));
    navngivet<QAction>(&m, "Aupload")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), 2, 30000);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].contains(QStringLiteral("530")));
    m.ftp()->ftpForm()->passwordEdit->setText(kPassword);
    navngivet<QAction>(&m, "Aupload")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), 3, 30000);
    QVERIFY(faerdig[2][1].toBool());
    platform::setInfoBoxHandler({});
}


// Rows naming the field that gets a CR LF and a DELE command appended, and the start of the
// refusal expected.
void TestFtp::lineBreakInAFieldSendsNoCommand_data()
{
    QTest::addColumn<QString>("felt");
    QTest::addColumn<QString>("besked");
    QTest::newRow("password") << "password" << "Passwordet må ikke indeholde styretegn";
    QTest::newRow("user") << "bruger" << "Brugernavnet må ikke indeholde styretegn";
    QTest::newRow("folder") << "mappe" << "Mappen må ikke indeholde styretegn";
    QTest::newRow("host") << "host" << "Værtsnavnet må ikke indeholde";
}

// The refusal must come before any connection is made, and the same connection must be refused by
// both file writers, leaving no file.
void TestFtp::lineBreakInAFieldSendsNoCommand()
{
    // A pasted "…\r\nDELE offer.txt" in any field must never reach the server as a command
    // of its own, nor add lines to a settings file.
    QFETCH(QString, felt);
    QFETCH(QString, besked);
    FtpServer server;
    QVERIFY(server.port() > 0);
    skriv(server.root() + "offer.txt", "bliv her");
    const QString side = m_lokal.path() + QStringLiteral("/side.html");
    skriv(side, "<p>x</p>");

    ftp::Opgave o;
    // The remember-password flag is true here so that gemForbindelse and gemEgenskaber would write
    // the password too.
    o.f = {QStringLiteral("127.0.0.1"), QString::number(server.port()), kBruger, kPassword, QStringLiteral("/"), true, ftp::Protokol::Ftp, {}};
    const QString angreb = QStringLiteral("\r\nDELE offer.txt\r\n");
    if (felt == QLatin1String("password"))
        o.f.password += angreb;
    else if (felt == QLatin1String("bruger"))
        o.f.bruger += angreb;
    else if (felt == QLatin1String("mappe"))
        o.f.mappe += angreb;
    else
        o.f.host += angreb;
    o.fil = side;
    QStringList status;
    const ftp::Resultat r = ftp::upload(o, [&](const QString &t) { status << t; });
    QVERIFY(!r.ok);
    QVERIFY2(r.fejl.contains(besked), qPrintable(r.fejl));
    QVERIFY(!r.fejl.contains(kPassword));
    // An empty status list means nothing was logged, so not even the connection was opened.
    QVERIFY2(status.isEmpty(), qPrintable(status.join(u'|')));   // not even connected
    // offer.txt still holding its text shows no DELE reached the server.
    QCOMPARE(laes(server.root() + "offer.txt"), QByteArray("bliv her"));

    QTemporaryDir d;
    const QString fil = d.filePath(QStringLiteral("forbindelse.txt"));
    // No store, so a password with control characters would have had to go into the file.
    ftp::setLager(nullptr);
    const core::Result gemt = ftp::gemForbindelse(fil, o.f);
    QVERIFY(!gemt.ok);
    QVERIFY2(gemt.error.contains(QStringLiteral("styretegn")), qPrintable(gemt.error));
    QVERIFY(!QFile::exists(fil));
    ftp::Egenskaber e;
    e.f = o.f;
    QVERIFY(!ftp::gemEgenskaber(fil, e).ok);
    QVERIFY(!QFile::exists(fil));
}

// Rows for the question about an unsaved document: the answer given, the bytes expected on the
// server (empty: nothing sent) and on disk afterwards.
void TestFtp::modifiedDocumentIsSavedBeforeItGoes_data()
{
    QTest::addColumn<int>("svar");
    QTest::addColumn<QByteArray>("sendt");   // on the server afterwards, empty: nothing sent
    QTest::addColumn<QByteArray>("disk");
    // The editor holds LF text, yet saving writes CR LF, so the saved and sent bytes end in
    // "\r\n".
    QTest::newRow("Ja: saved, then sent") << int(Tspmform::Ja) << QByteArray("<p>ny</p>\r\n") << QByteArray("<p>ny</p>\r\n");
    QTest::newRow("Nej: the file on disk") << int(Tspmform::Nej) << QByteArray("<p>gammel</p>\r\n")
                                           << QByteArray("<p>gammel</p>\r\n");
    QTest::newRow("Annuller: nothing") << int(Tspmform::Annuller) << QByteArray() << QByteArray("<p>gammel</p>\r\n");
}

// Edits an open document without saving and triggers the upload; the single question's answer
// decides whether it is saved first, sent as on disk, or not sent at all.
void TestFtp::modifiedDocumentIsSavedBeforeItGoes()
{
    QFETCH(int, svar);
    QFETCH(QByteArray, sendt);
    QFETCH(QByteArray, disk);
    TestProgramFolder folder(true);
    FtpServer server;
    QVERIFY(server.port() > 0);
    folder.writeFile("Dokumenter/side.html", "<p>gammel</p>\r\n");
    QStringList spoergsmaal;
    // The handler records each question and answers with the row's Svar value.
    Tspmform::setTestHandler([&](const QString &q) { spoergsmaal << q; return Tspmform::Svar(svar); });
    QStringList bokse;
    platform::setInfoBoxHandler([&](const QString &t) { bokse << t; });
    Tmainform m;
    Twinform *w = m.openwin(folder.path("Dokumenter/side.html"), {});
    QVERIFY(w);
    m.ftp()->ftpForm()->setForbindelse({QStringLiteral("127.0.0.1"), QString::number(server.port()), kBruger, kPassword,
                                 QStringLiteral("/"), false, ftp::Protokol::Ftp, {}});
    // Replaces the whole editor text, which leaves the document marked as changed.
    w->Edit->replaceRange(0, w->Edit->length(), QStringLiteral("<p>ny</p>\n"));
    QSignalSpy faerdig(m.ftp()->ftpUpload(), &TftpUpload::faerdig);
    navngivet<QAction>(&m, "Aupload")->trigger();
    QCOMPARE(spoergsmaal.size(), 1);
    QVERIFY(spoergsmaal.first().contains(QStringLiteral("er ændret og ikke gemt")));
    if (sendt.isEmpty()) {
        // For "Annuller" nothing should start, so the test waits briefly and checks no finished
        // signal came.
        QTest::qWait(300);
        QCOMPARE(faerdig.size(), 0);
        QVERIFY(!QFile::exists(server.root() + "side.html"));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), 1, 30000);
        QVERIFY2(faerdig[0][1].toBool(), qPrintable(faerdig[0][2].toString()));
        QCOMPARE(laes(server.root() + "side.html"), sendt);
    }
    QCOMPARE(folder.readFile("Dokumenter/side.html"), disk);
    Tspmform::setTestHandler({});
    platform::setInfoBoxHandler({});
    // Clears the changed flag after the question handler is gone, so tearing the window down does
    // not meet an unsaved document.
    w->setModified(false);
}

// Checks trust on first use for an FTPS server's certificate: one question showing its SHA-256
// fingerprint, the key pin kept in the settings and the saved connection, no question next time,
// and a refusal once the server comes back with another certificate.
void TestFtp::ftpsTrustsTheServersOwnCertificate()
{
    // The server's own certificate: refused until the user trusts it after seeing its
    // fingerprint; then that key and no other, across restarts of the program and the server.
    TestProgramFolder folder(true);
    auto server = std::make_unique<FtpServer>(m_cert->cert, m_cert->key);
    const int port = server->port();
    QVERIFY(port > 0);
    auto fingeraftryk = [](const QString &cert) {
        // openssl prints "SHA256 Fingerprint=…"; cut keeps what follows the "=".
        return koer(QStringLiteral("openssl x509 -noout -fingerprint -sha256 -in '%1' | cut -d= -f2").arg(cert));
    };
    // The pin is "sha256//" and the base64 SHA-256 of the certificate's public key in DER form.
    const QString pin = QStringLiteral("sha256//")
                      + koer(QStringLiteral("openssl x509 -noout -pubkey -in '%1' | openssl pkey -pubin -outform der"
                                            " | openssl dgst -sha256 -binary | base64").arg(m_cert->cert));
    // 32 bytes as colon-separated hex pairs make 64 + 31 = 95 characters; 32 bytes in base64 make
    // 44, plus 8 for "sha256//" gives 52.
    QVERIFY(fingeraftryk(m_cert->cert).size() == 95 && pin.size() == 52);

    folder.writeFile("Dokumenter/side.html", "<p>hej</p>\r\n");
    QStringList spoergsmaal;
    Tspmform::setTestHandler([&](const QString &q) { spoergsmaal << q; return Tspmform::Ja; });
    QStringList bokse;
    platform::setInfoBoxHandler([&](const QString &t) { bokse << t; });
    Tmainform m;
    m.show();
    Twinform *w = m.openwin(folder.path("Dokumenter/side.html"), {});
    QVERIFY(w);
    w->uploadInfo->show();
    TftpForm *form = m.ftp()->ftpForm();
    // No pin yet and no caFil, so the server's certificate is unknown and must trigger the
    // question.
    form->setForbindelse({QStringLiteral("127.0.0.1"), QString::number(port), kBruger, kPassword, QStringLiteral("/"),
                          true, ftp::Protokol::Ftps, {}});
    form->filnavnEdit->setText(QStringLiteral("web"));
    // Saves the connection as "web" so the pin can be checked in that file later.
    form->gemKnapClick();
    QSignalSpy faerdig(m.ftp()->ftpUpload(), &TftpUpload::faerdig);

    navngivet<QAction>(&m, "Aupload")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), 1, 30000);
    QVERIFY2(faerdig[0][1].toBool(), qPrintable(faerdig[0][2].toString()));
    QVERIFY2(bokse.isEmpty(), qPrintable(bokse.join(u'|')));
    QCOMPARE(spoergsmaal.size(), 1);
    QVERIFY2(spoergsmaal[0].contains(fingeraftryk(m_cert->cert)), qPrintable(spoergsmaal[0]));
    QCOMPARE(laes(server->root() + "side.html"), QByteArray("<p>hej</p>\r\n"));
    // The password went only after the answer, to the trusted server.
    const QString log = w->uploadInfo->toPlainText();
    // The position of "PASS ****" after the first mention of the certificate shows the password
    // went only after trust was settled; the next line makes sure that mention exists at all.
    QVERIFY2(log.indexOf(QStringLiteral("PASS ****")) > log.indexOf(QStringLiteral("certificate")), qPrintable(log));
    QVERIFY(log.indexOf(QStringLiteral("certificate")) >= 0);
    // Kept with the settings in force and with the saved connection, and read back.
    QCOMPARE(ftp::hentEgenskaber(form->optfil)->f.certPin, pin);
    QCOMPARE(ftp::hentForbindelse(form->ftpDir + QStringLiteral("web.txt"))->certPin, pin);
    // A fresh form reads the settings file, so this checks the pin survives a program restart.
    QCOMPARE(TftpForm().forbindelse().certPin, pin);

    QFile::remove(server->root() + "side.html");
    navngivet<QAction>(&m, "Aupload")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), 2, 30000);
    QVERIFY2(faerdig[1][1].toBool(), qPrintable(faerdig[1][2].toString()));
    // Still one question: the kept pin matches, so the second upload is not asked about.
    QCOMPARE(spoergsmaal.size(), 1);

    // The server comes back on its port with another certificate of its own.
    server.reset();
    Cert andet;
    QVERIFY(andet.ok);
    server = std::make_unique<FtpServer>(andet.cert, andet.key, port);
    QCOMPARE(server->port(), port);
    navngivet<QAction>(&m, "Aupload")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), 3, 30000);
    // The changed certificate fails the upload without a new question and without any PASS line in
    // the log.
    QVERIFY(!faerdig[2][1].toBool());
    QCOMPARE(spoergsmaal.size(), 1);
    QCOMPARE(bokse.size(), 1);
    // The box uses "\r" between the sentences, and must name the new certificate's fingerprint.
    QVERIFY2(bokse[0].startsWith(QStringLiteral("Filen side.html blev ikke sendt til 127.0.0.1.\r"
                                                 "Serverens certifikat er skiftet ud")),
             qPrintable(bokse[0]));
    QVERIFY2(bokse[0].contains(fingeraftryk(andet.cert)), qPrintable(bokse[0]));
    QVERIFY(!w->uploadInfo->toPlainText().contains(QStringLiteral("PASS")));
    QVERIFY(!QFile::exists(server->root() + "side.html"));
    // The refusal leaves the trusted pin as it was.
    QCOMPARE(ftp::hentEgenskaber(form->optfil)->f.certPin, pin);
    Tspmform::setTestHandler({});
    platform::setInfoBoxHandler({});
}

// For SFTP: an unknown host key gives one question with its fingerprint, "Nej" sends and keeps
// nothing, "Ja" appends the key to known_hosts and sends, hashed names still match, and a new host
// key on the same port is refused without a question.
void TestFtp::sftpAsksAboutAnUnknownHostAndRefusesAChangedOne()
{
    if (!QFile::exists(QStringLiteral("/usr/sbin/sshd")))
        QFAIL("openssh-server is needed (tools/install-deps.sh)");
    Hjem hjem;
    const QString noegle = hjem.lavNoegle();
    QVERIFY(!noegle.isEmpty());
    auto server = std::make_unique<SshServer>(noegle);
    const int port = server->port();
    QVERIFY2(port > 0, server->log().constData());

    TestProgramFolder folder(true);
    folder.writeFile("Dokumenter/side.html", "<p>hej</p>\r\n");
    // Answers in order: "Nej" to the first question, "Ja" to the second, then "Nej" for any
    // further one.
    QList<Tspmform::Svar> svar = {Tspmform::Nej, Tspmform::Ja};
    QStringList spoergsmaal;
    Tspmform::setTestHandler([&](const QString &q) {
        spoergsmaal << q;
        return svar.isEmpty() ? Tspmform::Nej : svar.takeFirst();
    });
    QStringList bokse;
    platform::setInfoBoxHandler([&](const QString &t) { bokse << t; });
    QTemporaryDir maal;
    const QString sendt = maal.filePath(QStringLiteral("side.html"));
    const QString knownHosts = hjem.path(QStringLiteral(".ssh/known_hosts"));
    // Another host's key of a type this server lacks, hashed as Debian's OpenSSH writes it.
    QVERIFY(QProcess::execute(QStringLiteral("ssh-keygen"), {"-q", "-t", "ecdsa", "-N", "", "-f", maal.filePath("anden")}) == 0);
    skriv(knownHosts, "andenvaert.example.dk " + laes(maal.filePath("anden.pub")));
    QFile::remove(maal.filePath("anden"));
    QFile::remove(maal.filePath("anden.pub"));
    // ssh-keygen -H hashes the names in place and leaves a .old copy, removed here; the "|1|"
    // start confirms the hashed form.
    QVERIFY(!koer(QStringLiteral("ssh-keygen -H -f '%1' && rm '%1.old' && echo ok").arg(knownHosts)).isEmpty());
    const QByteArray andenVaert = laes(knownHosts);
    QVERIFY(andenVaert.startsWith("|1|"));
    Tmainform m;
    m.show();
    Twinform *w = m.openwin(folder.path("Dokumenter/side.html"), {});
    QVERIFY(w);
    w->uploadInfo->show();
    m.ftp()->ftpForm()->setForbindelse({QStringLiteral("127.0.0.1"), QString::number(port), brugernavn(), kPassword, maal.path(),
                                 false, ftp::Protokol::Sftp, {}});
    QSignalSpy faerdig(m.ftp()->ftpUpload(), &TftpUpload::faerdig);

    // An unknown host, "Nej": nothing sent, nothing kept, nothing more said.
    navngivet<QAction>(&m, "Aupload")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), 1, 30000);
    QVERIFY(!faerdig[0][1].toBool());
    // Declining the question fails the upload with an empty message, so no box is shown.
    QCOMPARE(faerdig[0][2].toString(), QString());
    QCOMPARE(spoergsmaal.size(), 1);
    QVERIFY2(spoergsmaal[0].contains(server->fingerprint()) && server->fingerprint().startsWith(QStringLiteral("SHA256:")),
             qPrintable(spoergsmaal[0] + u'|' + server->fingerprint()));
    QVERIFY(bokse.isEmpty());
    QVERIFY(!QFile::exists(sendt));
    QCOMPARE(laes(knownHosts), andenVaert);

    // "Ja": the key is kept where OpenSSH finds it, and the file goes.
    navngivet<QAction>(&m, "Aupload")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), 2, 30000);
    QVERIFY2(faerdig[1][1].toBool(), qPrintable(faerdig[1][2].toString() + u'\n' + w->uploadInfo->toPlainText()));
    QCOMPARE(spoergsmaal.size(), 2);
    QCOMPARE(laes(sendt), QByteArray("<p>hej</p>\r\n"));
    // The new line is appended after the hashed one, in the "[host]:port key" form used for a port
    // other than 22.
    QCOMPARE(QString::fromUtf8(laes(knownHosts)),
             QString::fromUtf8(andenVaert) + QStringLiteral("[127.0.0.1]:%1 %2\n").arg(port).arg(server->publicKey()));
    // ssh-keygen -F finding the entry shows OpenSSH itself reads the appended line.
    QVERIFY(!koer(QStringLiteral("ssh-keygen -F '[127.0.0.1]:%1' -f '%2'").arg(port).arg(knownHosts)).isEmpty());
    QVERIFY(!w->uploadInfo->toPlainText().contains(kPassword));

    // Known from now on, also once OpenSSH has hashed the names.
    QVERIFY(!koer(QStringLiteral("ssh-keygen -H -f '%1' && rm '%1.old' && echo ok").arg(knownHosts)).isEmpty());
    QFile::remove(sendt);
    navngivet<QAction>(&m, "Aupload")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), 3, 30000);
    QVERIFY2(faerdig[2][1].toBool(), qPrintable(faerdig[2][2].toString()));
    QCOMPARE(spoergsmaal.size(), 2);
    QVERIFY(QFile::exists(sendt));

    // The server comes back on its port with another host key: refused, never asked about.
    QFile::remove(sendt);
    const QByteArray kendt = laes(knownHosts);
    server.reset();
    // A new SshServer makes a fresh host key, so the same address now presents a different key.
    server = std::make_unique<SshServer>(noegle, port);
    QVERIFY2(server->port() == port, server->log().constData());
    navngivet<QAction>(&m, "Aupload")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), 4, 30000);
    QVERIFY(!faerdig[3][1].toBool());
    QCOMPARE(spoergsmaal.size(), 2);
    QCOMPARE(bokse.size(), 1);
    QVERIFY2(bokse[0].contains(QStringLiteral("Serverens værtsnøgle er en anden end den, der er godkendt for 127.0.0.1:%1")
                                   .arg(port))
                 && bokse[0].contains(server->fingerprint()),
             qPrintable(bokse[0]));
    // The refused key is not written, so known_hosts is unchanged.
    QCOMPARE(laes(knownHosts), kendt);
    QVERIFY(!QFile::exists(sendt));
    Tspmform::setTestHandler({});
    platform::setInfoBoxHandler({});
}

// Uses TftpUpload's stolPaa callback in place of the question: two queued uploads to one unknown
// FTPS server ask once, and a yes that keeps no pin ends the upload after one more try.
void TestFtp::oneQuestionPerServer()
{
    FtpServer server(m_cert->cert, m_cert->key);
    QVERIFY(server.port() > 0);
    const QString a = m_lokal.filePath(QStringLiteral("a.html")), b = m_lokal.filePath(QStringLiteral("b.html"));
    skriv(a, "a");
    skriv(b, "b");
    ftp::Opgave o;
    o.f = {QStringLiteral("127.0.0.1"), QString::number(server.port()), kBruger, kPassword, QStringLiteral("/"), false,
           ftp::Protokol::Ftps, {}};
    TftpUpload upload;
    QSignalSpy faerdig(&upload, &TftpUpload::faerdig);
    int spurgt = 0;
    bool gem = true;
    // Answers yes each time; with gem set, it stores the offered key as the pin in the task
    // itself, which later tasks to the same server pick up.
    upload.stolPaa = [&](const ftp::Tillid &t, ftp::Opgave &opgave) {
        ++spurgt;
        if (gem)
            opgave.f.certPin = t.noegle;
        return true;
    };

    // Two uploads waiting for the same server: one question, and both go.
    o.fil = a;
    upload.upload(o);
    o.fil = b;
    upload.upload(o);
    QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), 2, 30000);
    // The second queued upload went without asking, so the pin from the first answer reached it.
    QCOMPARE(spurgt, 1);
    for (const auto &f : faerdig)
        QVERIFY2(f[1].toBool(), qPrintable(f[2].toString()));
    QCOMPARE(laes(server.root() + "b.html"), QByteArray("b"));

    // A yes that keeps nothing ends the upload after one more try, never round and round.
    FtpServer ny(m_cert->cert, m_cert->key);
    TftpUpload upload2;
    QSignalSpy faerdig2(&upload2, &TftpUpload::faerdig);
    // Copies the callback, which still captures spurgt and gem by reference.
    upload2.stolPaa = upload.stolPaa;
    gem = false;
    spurgt = 0;
    o.f.port = QString::number(ny.port());
    upload2.upload(o);
    QTRY_COMPARE_WITH_TIMEOUT(faerdig2.size(), 1, 30000);
    // Waits a little to make sure no further attempt and no second finished signal follow.
    QTest::qWait(300);
    QCOMPARE(faerdig2.size(), 1);
    QCOMPARE(spurgt, 1);
    QVERIFY(!faerdig2[0][1].toBool());
    QVERIFY2(faerdig2[0][2].toString().contains(QStringLiteral("certifikat")), qPrintable(faerdig2[0][2].toString()));
    QCOMPARE(upload2.ventende(), 0);
    QVERIFY(!QFile::exists(ny.root() + "b.html"));
}

// Runs ftp::upload against sshd with three broken setups: an empty known_hosts, a wrong key
// passphrase and a missing folder, each with its own reason sentence; then a good upload.
void TestFtp::sftpFailuresSayWhy()
{
    if (!QFile::exists(QStringLiteral("/usr/sbin/sshd")))
        QFAIL("openssh-server is needed (tools/install-deps.sh)");
    Hjem hjem;
    const QString noegle = hjem.lavNoegle();
    QVERIFY(!noegle.isEmpty());
    SshServer server(noegle);
    QVERIFY2(server.port() > 0, server.log().constData());
    const QString knownHosts = hjem.path(QStringLiteral(".ssh/known_hosts"));
    // The known_hosts line for this server, written before the cases that must get past the host
    // check.
    const QByteArray kendt = QStringLiteral("[127.0.0.1]:%1 %2\n").arg(server.port()).arg(server.publicKey()).toUtf8();
    QTemporaryDir maal;
    const QString side = m_lokal.filePath(QStringLiteral("side.html"));
    skriv(side, "<p>x</p>");

    ftp::Opgave god;
    god.f = {QStringLiteral("127.0.0.1"), QString::number(server.port()), brugernavn(), kPassword, maal.path(), false,
             ftp::Protokol::Sftp, {}};
    god.fil = side;
    struct Fejl {
        const char *navn;
        std::function<void(ftp::Opgave &)> aendr;
        QByteArray knownHosts;
        const char *grund;
    };
    const Fejl fejl[] = {
        {"host not known", [](ftp::Opgave &) {}, QByteArray(), "Serverens værtsnøgle kunne ikke godkendes"},
        {"wrong passphrase", [](ftp::Opgave &o) { o.f.password = QStringLiteral("forkert"); }, kendt,
         "Serveren godtog hverken SSH-nøglen eller passwordet for brugeren."},
        {"missing folder", [](ftp::Opgave &o) { o.f.mappe += QStringLiteral("/findes/ikke"); }, kendt,
         "Mappen findes ikke på serveren."},
    };
    for (const Fejl &f : fejl) {
        ftp::Opgave o = god;
        f.aendr(o);
        // Rewrites known_hosts for each case; an empty array leaves the host unknown.
        skriv(knownHosts, f.knownHosts);
        QStringList status;
        const ftp::Resultat r = ftp::upload(o, [&](const QString &t) { status << t; });
        QVERIFY2(!r.ok, f.navn);
        QVERIFY2(r.fejl.startsWith(QStringLiteral("Filen side.html blev ikke sendt til 127.0.0.1.\r") + QString::fromUtf8(f.grund)),
                 qPrintable(QString::fromLatin1(f.navn) + QStringLiteral(": ") + r.fejl + u'\n' + status.join(u'\n')));
        QVERIFY(!r.fejl.contains(kPassword));
        QVERIFY(!status.join(u'\n').contains(kPassword));
        // Only the unknown host may be offered for trust.
        QCOMPARE(r.ukendt.kanStoles(), f.knownHosts.isEmpty());
    }
    // No case left any file in the target folder.
    QVERIFY(QDir(maal.path()).entryList(QDir::Files).isEmpty());
    skriv(knownHosts, kendt);
    const ftp::Resultat r = ftp::upload(god, {});
    QVERIFY2(r.ok, qPrintable(r.fejl));
    QCOMPARE(laes(maal.filePath(QStringLiteral("side.html"))), QByteArray("<p>x</p>"));
}

// Rows of lines appended to the older eight-line format: none, a protocol number, and a protocol
// with a pin that is valid, a file path, or too short.
void TestFtp::protocolAndTrustLines_data()
{
    QTest::addColumn<QByteArray>("ekstra");   // the lines after the older format's
    QTest::addColumn<int>("protokol");
    QTest::addColumn<QString>("pin");
    // 32 bytes in base64 are 44 characters, the same size as a real SHA-256 pin, so it passes as a
    // well-formed key.
    const QString pin = QStringLiteral("sha256//") + QString::fromLatin1(QByteArray(32, 'x').toBase64());
    QTest::newRow("older file: plain FTP") << QByteArray() << int(ftp::Protokol::Ftp) << QString();
    QTest::newRow("FTPS") << QByteArray("1\r\n") << int(ftp::Protokol::Ftps) << QString();
    QTest::newRow("SFTP") << QByteArray("2\r\n") << int(ftp::Protokol::Sftp) << QString();
    QTest::newRow("FTPS with its key") << QByteArray("1\r\n") + pin.toLatin1() + "\r\n" << int(ftp::Protokol::Ftps) << pin;
    QTest::newRow("a file name is no key") << QByteArray("1\r\n/etc/passwd\r\n") << int(ftp::Protokol::Ftps) << QString();
    QTest::newRow("a damaged key is none") << QByteArray("1\r\nsha256//kort=\r\n") << int(ftp::Protokol::Ftps) << QString();
}

// Reads the same extra lines from a settings file and a connection file, checks protocol and pin,
// then writes both back and checks the present format's line counts.
void TestFtp::protocolAndTrustLines()
{
    QFETCH(QByteArray, ekstra);
    QFETCH(int, protokol);
    QFETCH(QString, pin);
    TestProgramFolder folder;
    // Older settings format: top, left, host, port, user, an empty password, folder and the
    // remember-password flag 0.
    folder.writeFile("Egenskaber/ftpegenskaber.txt", "5\r\n6\r\nh\r\n21\r\nu\r\n\r\n/\r\n0\r\n" + ekstra);
    folder.writeFile("Egenskaber/ftpmappe/web.txt", "h\r\n21\r\nu\r\n\r\n/\r\n0\r\n" + ekstra);
    const QString opt = folder.path("Egenskaber/ftpegenskaber.txt");
    const QString con = folder.path("Egenskaber/ftpmappe/web.txt");
    const auto e = ftp::hentEgenskaber(opt);
    const auto f = ftp::hentForbindelse(con);
    QVERIFY(e && f);
    for (const ftp::Forbindelse &l : {e->f, *f}) {
        QCOMPARE(int(l.protokol), protokol);
        QCOMPARE(l.certPin, pin);
    }
    // Written back in the present format and read back the same.
    QVERIFY(ftp::gemEgenskaber(opt, *e).ok);
    QVERIFY(ftp::gemForbindelse(con, *f).ok);
    // The settings file has the eight older lines plus protocol and pin, ten in all; the
    // connection file lacks top and left, so six plus two makes eight.
    QCOMPARE(laes(opt).count('\n'), 10);
    QCOMPARE(laes(con).count('\n'), 8);
    QCOMPARE(ftp::hentEgenskaber(opt)->f, e->f);
    QCOMPARE(*ftp::hentForbindelse(con), *f);
}

// Checks the known_hosts path under HOME, when SFTP counts as missing a password, the known_hosts
// line format, and how a new line is added to a missing or existing file.
void TestFtp::sshFilesInTheHome()
{
    Hjem hjem;
    const QString known = hjem.path(QStringLiteral(".ssh/known_hosts"));
    QCOMPARE(ftp::knownHostsSti(), known);

    // SFTP needs no password when the user has a key of their own.
    ftp::Forbindelse f{QStringLiteral("h"), QStringLiteral("22"), QStringLiteral("u"), {}, QStringLiteral("/"), false,
                       ftp::Protokol::Sftp, {}};
    // An SFTP connection with no password lacks something while the user has no key file.
    QVERIFY(ftp::mangler(f));
    QVERIFY(QDir().mkpath(hjem.path(QStringLiteral(".ssh"))));
    // The content does not matter here; only the presence of a key file under ~/.ssh is checked.
    skriv(hjem.path(QStringLiteral(".ssh/id_rsa")), "nøgle");
    QVERIFY(!ftp::mangler(f));
    f.protokol = ftp::Protokol::Ftp;
    // FTP still needs the password even when an SSH key exists.
    QVERIFY(ftp::mangler(f));
    QVERIFY(QDir(hjem.path(QStringLiteral(".ssh"))).removeRecursively());

    // 19 bytes: a four-byte length 11, the 11-letter type name, then a four-byte length 32 for the
    // 32 bytes appended next.
    QByteArray blob("\0\0\0\x0bssh-ed25519\0\0\0\x20", 19);
    blob += QByteArray(32, '\x07');
    const QString linje = ftp::knownHostsLinje(QStringLiteral("server.example.dk"), 22, blob);
    // On port 22 the line starts with the bare host name, followed by the type and the base64 of
    // the whole blob.
    QCOMPARE(linje, QStringLiteral("server.example.dk ssh-ed25519 ") + QString::fromLatin1(blob.toBase64()));
    // Any other port puts the host in brackets with the port, "[::1]:2222".
    QCOMPARE(ftp::knownHostsLinje(QStringLiteral("::1"), 2222, blob).section(u' ', 0, 0), QStringLiteral("[::1]:2222"));

    // No ~/.ssh yet: made for its owner alone.
    QVERIFY(!QFileInfo::exists(hjem.path(QStringLiteral(".ssh"))));
    QVERIFY(ftp::gemKendtVaert(linje).ok);
    QCOMPARE(mode(hjem.path(QStringLiteral(".ssh"))), 0700);
    QCOMPARE(laes(known), linje.toUtf8() + '\n');
    // The lines there stay, the last one gets its line break, the file keeps its mode.
    skriv(known, "gammel.example.dk ssh-rsa AAAA");
    QVERIFY(QFile::setPermissions(known, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(ftp::gemKendtVaert(linje).ok);
    QCOMPARE(laes(known), "gammel.example.dk ssh-rsa AAAA\n" + linje.toUtf8() + '\n');
    QCOMPARE(mode(known), 0600);
}

// Host values that known_hosts would read as patterns, lists, negations or hashes, or an empty
// name.
void TestFtp::knownHostsLineIsNoPattern_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("every host") << "*";
    QTest::newRow("a whole domain") << "*.example.dk";
    QTest::newRow("two hosts") << "a.example.dk,b.example.dk";
    QTest::newRow("a negation") << "!a.example.dk";
    QTest::newRow("a hashed name") << "|1|abc=|def=";
    QTest::newRow("empty") << "";
}

// knownHostsLinje is expected to return an empty string for each such host rather than a line.
void TestFtp::knownHostsLineIsNoPattern()
{
    // Accepting one server's key must never vouch for another.
    QFETCH(QString, host);
    QByteArray blob("\0\0\0\x0bssh-ed25519\0\0\0\x20", 19);
    blob += QByteArray(32, '\x07');
    QCOMPARE(ftp::knownHostsLinje(host, 22, blob), QString());
}

// Rows of one known_hosts line, the port asked for, whether OpenSSH hashes the file first, and the
// line vaertensLinjer is expected to hand on for server.example.dk.
void TestFtp::knownHostsLinesOfAHost_data()
{
    QTest::addColumn<QByteArray>("linje");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("hashet");   // hashed by OpenSSH's own ssh-keygen -H first
    QTest::addColumn<QByteArray>("ud");  // the line handed on, empty: none
    const QByteArray k = " ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIAaw8CUUcVPJWacuM7MzqfF9fa355/7/FjH6tb4qDEY+";
    const QByteArray plain = "server.example.dk" + k + "\n";
    QTest::newRow("its name") << "server.example.dk" + k << 22 << false << plain;
    QTest::newRow("another name") << "andet.example.dk" + k << 22 << false << QByteArray();
    // A hashed line that matches comes back with the plain host name, the same as the unhashed
    // one.
    QTest::newRow("its name, hashed") << "server.example.dk" + k << 22 << true << plain;
    QTest::newRow("another name, hashed") << "andet.example.dk" + k << 22 << true << QByteArray();
    QTest::newRow("its port") << "[server.example.dk]:2222" + k << 2222 << false << "[server.example.dk]:2222" + k + "\n";
    QTest::newRow("its port, hashed") << "[server.example.dk]:2222" + k << 2222 << true
                                      << "[server.example.dk]:2222" + k + "\n";
    // A line for port 22 does not match a request for port 2222.
    QTest::newRow("another port") << "server.example.dk" + k << 2222 << false << QByteArray();
    // Lists and wildcards match, and in both cases the line handed on carries just the plain name,
    // not the pattern.
    QTest::newRow("in a list") << "a.example.dk,server.example.dk" + k << 22 << false << plain;
    QTest::newRow("a wildcard") << "*.example.dk" + k << 22 << false << plain;
    // A negation in the list rules the host out even though the wildcard after it would match.
    QTest::newRow("ruled out") << "!server.example.dk,*.example.dk" + k << 22 << false << QByteArray();
    QTest::newRow("upper case") << "SERVER.Example.dk" + k << 22 << false << plain;
    // A line with an @ marker is never handed on.
    QTest::newRow("with a marker") << "@revoked server.example.dk" + k << 22 << false << QByteArray();
}

// The comment line written first must be skipped and not handed on.
void TestFtp::knownHostsLinesOfAHost()
{
    QFETCH(QByteArray, linje);
    QFETCH(int, port);
    QFETCH(bool, hashet);
    QFETCH(QByteArray, ud);
    Hjem hjem;
    QVERIFY(QDir().mkpath(hjem.path(QStringLiteral(".ssh"))));
    const QString known = hjem.path(QStringLiteral(".ssh/known_hosts"));
    skriv(known, "# kommentar\n" + linje + "\n");
    if (hashet) {
        QVERIFY(!koer(QStringLiteral("ssh-keygen -H -f '%1' && echo ok").arg(known)).isEmpty());
        QVERIFY(laes(known).contains("|1|"));
    }
    QCOMPARE(ftp::vaertensLinjer(QStringLiteral("server.example.dk"), port), ud);
}

// The port field follows the protocol buttons only while it holds a default port, and a trusted
// certificate pin shows with its connection and is dropped by the forget button or by typing in
// the host field.
void TestFtp::formPortFollowsProtocol()
{
    TestProgramFolder folder;
    TftpForm form;
    auto klik = [&](const char *navn) {
        auto *b = form.findChild<QRadioButton *>(QString::fromLatin1(navn));
        QVERIFY(b);
        b->click();
    };
    // A new form starts on port 21; SFTP switches it to 22 and FTPS back to 21.
    QCOMPARE(form.portEdit->text(), QStringLiteral("21"));
    klik("protokolSftp");
    QCOMPARE(form.portEdit->text(), QStringLiteral("22"));
    QCOMPARE(form.forbindelse().protokol, ftp::Protokol::Sftp);
    klik("protokolFtps");
    QCOMPARE(form.portEdit->text(), QStringLiteral("21"));
    QCOMPARE(form.forbindelse().protokol, ftp::Protokol::Ftps);
    // A port of the user's own choosing stays.
    form.portEdit->setText(QStringLiteral("2222"));
    klik("protokolSftp");
    QCOMPARE(form.portEdit->text(), QStringLiteral("2222"));
    klik("protokolFtp");
    QCOMPARE(form.portEdit->text(), QStringLiteral("2222"));

    // A trusted certificate key shows with its connection, and goes with "Glem" or a new host.
    const QString pin = QStringLiteral("sha256//") + QString::fromLatin1(QByteArray(32, 'x').toBase64());
    ftp::Forbindelse f;
    f.host = QStringLiteral("ftp.example.dk");
    f.protokol = ftp::Protokol::Ftps;
    f.certPin = pin;
    // setForbindelse shows the forget button and puts the pin in the label's tool tip.
    form.setForbindelse(f);
    auto *glem = form.findChild<QPushButton *>(QStringLiteral("glemCertKnap"));
    auto *label = form.findChild<QLabel *>(QStringLiteral("certLabel"));
    QVERIFY(glem && label);
    QVERIFY(glem->isVisibleTo(&form));
    QCOMPARE(label->toolTip(), pin);
    QCOMPARE(form.forbindelse().certPin, pin);
    glem->click();
    QCOMPARE(form.forbindelse().certPin, QString());
    QVERIFY(!glem->isVisibleTo(&form));
    form.setForbindelse(f);
    // Any change to the host field drops the pin, since it was trusted for the old host.
    QTest::keyClick(form.hostEdit, Qt::Key_X);
    QCOMPARE(form.forbindelse().certPin, QString());
}

// Rows over the two protocols and the two ways of sending: the open document's action, or the file
// panel's action on a file that is not open.
void TestFtp::bytesArriveAsOnDisk_data()
{
    QTest::addColumn<bool>("sftp");
    QTest::addColumn<bool>("panel");   // sent from the file panel, not open; else as the open document
    QTest::newRow("FTP, open document") << false << false;
    QTest::newRow("FTP, file panel") << false << true;
    QTest::newRow("SFTP, open document") << true << false;
    QTest::newRow("SFTP, file panel") << true << true;
}

// Sends an LF file without a final line break and a CR LF file over an older copy, checking the
// bytes arrive as on disk, the status bar text, and that no other file remains on the server.
void TestFtp::bytesArriveAsOnDisk()
{
    // Line ends, letters beyond ASCII and a missing last line break arrive as they are on
    // disk, whether the page is open or not; an older copy on the server is replaced whole.
    QFETCH(bool, sftp);
    QFETCH(bool, panel);
    Modtager server(sftp);
    QVERIFY2(server.ok(), server.log().constData());
    TestProgramFolder folder(true);
    const QByteArray lf = "<!DOCTYPE html>\n<p>Blåbærgrød – ✓ 😀</p>\n<p>slut</p>";
    const QByteArray crlf = "<!DOCTYPE html>\r\n<p>Æbleskiver € ☃</p>\r\n\r\n<p>slut</p>\r\n";
    folder.writeFile("Dokumenter/lf.html", lf);
    folder.writeFile("Dokumenter/crlf.html", crlf);
    // An older, shorter copy of crlf.html on the server, which must be replaced whole.
    skriv(server.mappe() + "crlf.html", "gammel\n");
    QStringList bokse;
    platform::setInfoBoxHandler([&](const QString &t) { bokse << t; });
    Tmainform m;
    m.show();
    m.ftp()->ftpForm()->setForbindelse(server.forbindelse());
    QSignalSpy faerdig(m.ftp()->ftpUpload(), &TftpUpload::faerdig);
    auto *infobar = navngivet<QLabel>(&m, "infobar");
    int n = 0;
    // The pairs are copied into an initializer list, so both files are sent in order on the same
    // main window.
    for (const auto &[navn, indhold] : {std::pair{QStringLiteral("lf.html"), lf}, std::pair{QStringLiteral("crlf.html"), crlf}}) {
        if (panel) {
            TFilPanel *p = m.filhaandtering()->filpanel();
            p->setMappe(folder.path("Dokumenter"));
            // The panel must list the file exactly once so the right one becomes current.
            const QList<QListWidgetItem *> fundet = p->filBoks->findItems(navn, Qt::MatchExactly);
            QCOMPARE(fundet.size(), 1);
            p->filBoks->setCurrentItem(fundet[0]);
            QCOMPARE(m.filPanelFil(), folder.path("Dokumenter/") + navn);
            navngivet<QAction>(&m, "AuploadFile")->trigger();
        } else {
            QVERIFY(m.openwin(folder.path("Dokumenter/") + navn, {}));
            navngivet<QAction>(&m, "Aupload")->trigger();
        }
        ++n;
        // n counts the uploads so far, so each pass waits for its own finished signal.
        QTRY_COMPARE_WITH_TIMEOUT(faerdig.size(), n, 60000);
        QVERIFY2(faerdig.last()[1].toBool(), qPrintable(faerdig.last()[2].toString()));
        QCOMPARE(laes(server.mappe() + navn), indhold);
        // The status bar says it went, and how much.
        QCOMPARE(infobar->text(), QStringLiteral("Filen %1 er sendt til 127.0.0.1 (%2 bytes).").arg(navn).arg(indhold.size()));
    }
    QVERIFY2(bokse.isEmpty(), qPrintable(bokse.join(u'|')));
    // Nothing else is left beside them.
    QCOMPARE(server.filer(), QStringList({"crlf.html", "lf.html"}));
    platform::setInfoBoxHandler({});
}

void TestFtp::serverGoneMidTransferLeavesTheOldFile_data()
{
    QTest::addColumn<bool>("sftp");
    QTest::newRow("FTP") << false;
    QTest::newRow("SFTP") << true;
}

// Stops the server from the progress callback after the first bytes of a 16 MiB file, and checks
// the error names the broken connection, the old file is untouched and any leftover is the named
// hidden temporary copy.
void TestFtp::serverGoneMidTransferLeavesTheOldFile()
{
    // The server goes away with part of the file received: the old file keeps its name, and
    // the message says so.
    QFETCH(bool, sftp);
    Modtager server(sftp);
    QVERIFY2(server.ok(), server.log().constData());
    const QString fil = m_lokal.filePath(QStringLiteral("side.bin"));
    const QByteArray data = tilfaeldige(16 * 1024 * 1024, 8);
    skriv(fil, data);
    skriv(server.mappe() + "side.bin", "gammel\n");
    ftp::Opgave o;
    o.f = server.forbindelse();
    o.fil = fil;
    qint64 vedStop = -1;
    QStringList status;
    // The progress callback gets the bytes sent so far and a second count that is ignored here.
    const ftp::Resultat r = ftp::upload(o, [&](const QString &t) { status << t; }, [&](qint64 sendt, qint64) {
        // Called on this thread while the transfer waits for it: the server is gone before
        // another byte goes.
        if (sendt > 0 && vedStop < 0) {
            vedStop = sendt;
            server.stop();
        }
    });
    // The stop came after some bytes and before all of them, so the failure really was
    // mid-transfer.
    QVERIFY2(vedStop > 0 && vedStop < data.size(), qPrintable(QString::number(vedStop)));
    QVERIFY(!r.ok);
    QVERIFY2(r.fejl.startsWith(QStringLiteral("Filen side.bin blev ikke sendt til 127.0.0.1.\r"
                                              "Forbindelsen blev afbrudt under overførslen.")),
             qPrintable(r.fejl + u'\n' + status.join(u'\n')));
    QVERIFY2(r.fejl.contains(QStringLiteral("side.bin på serveren er ikke ændret")), qPrintable(r.fejl));
    QCOMPARE(laes(server.mappe() + "side.bin"), QByteArray("gammel\n"));
    // Whatever else is left is the hidden temporary copy, and the message names it.
    for (const QString &navn : server.filer()) {
        if (navn == QLatin1String("side.bin"))
            continue;
        // A leftover must look like ".side.bin.tavlevirke-….tmp", and its name must appear in the
        // message so the user can find it.
        QVERIFY2(navn.startsWith(QStringLiteral(".side.bin.tavlevirke-")) && navn.endsWith(QStringLiteral(".tmp")), qPrintable(navn));
        QVERIFY2(r.fejl.contains(navn), qPrintable(r.fejl));
    }
}

void TestFtp::stopEndsAStalledTransfer_data()
{
    QTest::addColumn<bool>("sftp");
    QTest::newRow("FTP") << false;
    QTest::newRow("SFTP") << true;
}

// Freezes the server after the first bytes of a 32 MiB file, calls Stopper::stop from another
// thread a second later, and expects ftp::upload to return within ten seconds of that.
void TestFtp::stopEndsAStalledTransfer()
{
    // The server freezes in the middle of the file; told to stop, the upload ends at once
    // instead of waiting out the server's minute.
    QFETCH(bool, sftp);
    Modtager server(sftp);
    QVERIFY2(server.ok(), server.log().constData());
    const QString fil = m_lokal.filePath(QStringLiteral("side.bin"));
    skriv(fil, tilfaeldige(32 * 1024 * 1024, 9));
    skriv(server.mappe() + "side.bin", "gammel\n");
    ftp::Opgave o;
    o.f = server.forbindelse();
    o.fil = fil;
    ftp::Stopper stopper;
    // Written by the helper thread and read after the join, hence atomic.
    std::atomic<qint64> stoppet{0};
    std::thread stop;
    QElapsedTimer ur;
    ur.start();
    const ftp::Resultat r = ftp::upload(o, {}, [&](qint64 sendt, qint64) {
        // joinable() is false until the helper thread exists, so the freeze and the thread start
        // only once.
        if (sendt > 0 && !stop.joinable()) {
            server.frys();
            // Captures by reference; safe only because stop.join() below runs before these locals
            // end.
            stop = std::thread([&] {
                QThread::msleep(1000);
                stoppet = ur.elapsed();
                stopper.stop();
            });
        }
    }, &stopper);
    // The time upload returned; slut - stoppet is how long it took after the stop was asked for.
    const qint64 slut = ur.elapsed();
    QVERIFY(stop.joinable());
    stop.join();
    QVERIFY(!r.ok);
    QVERIFY2(slut - stoppet < 10000, qPrintable(QString::number(slut - stoppet)));
    // Kills the frozen server so its folder can be read and removed.
    server.stop();
    QCOMPARE(laes(server.mappe() + "side.bin"), QByteArray("gammel\n"));
}

// Rows freezing the server either before the upload starts, before its greeting, or once progress
// shows bytes sent.
void TestFtp::closingDuringAStalledUploadEndsIt_data()
{
    QTest::addColumn<bool>("underVejs");   // frozen mid-file; else before it says hello
    QTest::newRow("server frozen before its greeting") << false;
    QTest::newRow("server frozen mid-file") << true;
}

// Closes and deletes the main window while its upload hangs on a frozen server, expecting it to
// finish within ten seconds, no thread named "ftp" to remain, and the server's old file to be
// untouched.
void TestFtp::closingDuringAStalledUploadEndsIt()
{
    // The program closes while the server has stopped answering: it is gone within seconds
    // (the server's own time-out is a minute), and the server keeps the old file.
    QFETCH(bool, underVejs);
    // A slow server, so that the file is still on its way when it freezes.
    FtpServer server({}, {}, 0, {QStringLiteral("TAVLEVIRKE_FTP_LAESEGRAENSE=262144")});
    QVERIFY(server.port() > 0);
    TestProgramFolder folder(true);
    folder.writeFile("Dokumenter/stor.bin", tilfaeldige(8 * 1024 * 1024, 10));
    skriv(server.root() + "stor.bin", "gammel\n");
    // Made on the heap so the test can delete it and time how long that takes.
    auto *m = new Tmainform;
    m->show();
    m->ftp()->ftpForm()->setForbindelse({QStringLiteral("127.0.0.1"), QString::number(server.port()), kBruger, kPassword,
                                         QStringLiteral("/"), false, ftp::Protokol::Ftp, {}});
    QSignalSpy fremdrift(m->ftp()->ftpUpload(), &TftpUpload::fremdrift);
    QSignalSpy faerdig(m->ftp()->ftpUpload(), &TftpUpload::faerdig);
    if (!underVejs)
        server.frys();
    m->ftp()->uploadFile(folder.path("Dokumenter/stor.bin"));
    if (underVejs) {
        // The second argument of fremdrift is the bytes sent; waits until it is above 0 before
        // freezing.
        QTRY_VERIFY_WITH_TIMEOUT(!fremdrift.isEmpty() && fremdrift.last()[1].toLongLong() > 0, 30000);
        server.frys();
        // The status bar shows how far it has come.
        const QString tekst = navngivet<QLabel>(m, "infobar")->text();
        // Expects a text such as "Sender stor.bin: … af … (12 %)", with the sizes in any form and
        // a whole percent.
        QVERIFY2(QRegularExpression(QStringLiteral("^Sender stor\\.bin: .+ af .+ \\(\\d+ %\\)$")).match(tekst).hasMatch(),
                 qPrintable(tekst));
    }
    QTest::qWait(1000);
    // One second later nothing has finished, so the upload really is hanging.
    QCOMPARE(faerdig.size(), 0);
    QElapsedTimer ur;
    ur.start();
    // close() must return true; the window may not refuse to close while the upload hangs.
    QVERIFY(m->close());
    delete m;
    QVERIFY2(ur.elapsed() < 10000, qPrintable(QString::number(ur.elapsed())));
    // The upload's thread has ended too, rather than being left waiting for the server.
    auto ftpTraade = [] {
        int n = 0;
        for (const QString &t : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            n += laes(QStringLiteral("/proc/self/task/%1/comm").arg(t)).trimmed() == "ftp";
        return n;
    };
    QTRY_COMPARE_WITH_TIMEOUT(ftpTraade(), 0, 5000);
    server.stop();
    QCOMPARE(laes(server.root() + "stor.bin"), QByteArray("gammel\n"));
}

// Logs in as the user "udenomdoeb", which the test expects to be refused the rename with a 550
// reply, and checks the new bytes lie under the temporary name the message gives, beside the
// untouched old file.
void TestFtp::refusedRenameNamesTheTemporaryFile()
{
    // A user who may store but not rename: the file is on the server, under the temporary
    // name the message gives, and the old file is untouched.
    FtpServer server;
    QVERIFY(server.port() > 0);
    const QString fil = m_lokal.filePath(QStringLiteral("side.html"));
    skriv(fil, "<p>ny</p>\n");
    skriv(server.root() + "side.html", "gammel\n");
    ftp::Opgave o;
    o.f = {QStringLiteral("127.0.0.1"), QString::number(server.port()), QStringLiteral("udenomdoeb"), kPassword,
           QStringLiteral("/"), false, ftp::Protokol::Ftp, {}};
    o.fil = fil;
    const ftp::Resultat r = ftp::upload(o, {});
    QVERIFY(!r.ok);
    QCOMPARE(laes(server.root() + "side.html"), QByteArray("gammel\n"));
    const QStringList filer = QDir(server.root()).entryList(QDir::Files | QDir::Hidden);
    // Exactly the old file and one temporary copy are on the server.
    QCOMPARE(filer.size(), 2);
    // The temporary copy is found by its ".tavlevirke-" part; value(0) gives an empty name if none
    // matched, which the byte check then fails.
    const QString midlertidig = filer.filter(QStringLiteral(".tavlevirke-")).value(0);
    QCOMPARE(laes(server.root() + midlertidig), QByteArray("<p>ny</p>\n"));
    QVERIFY2(r.fejl.startsWith(QStringLiteral("Filen side.html er sendt til 127.0.0.1, men serveren ville ikke give den "
                                              "navnet side.html.\rDen ligger på serveren under det midlertidige navn %1.\r"
                                              "(Serveren svarede: 550")
                                   .arg(midlertidig)),
             qPrintable(r.fejl));
}

// The server script, told to cut what it stores, keeps 1000 of 4000 bytes and reports no error;
// the size check must catch it, leave the old file and remove the short copy.
void TestFtp::shortFileOnTheServerKeepsTheOldOne()
{
    // A server that keeps only part of what it got and says nothing of it: the sizes differ,
    // the old file keeps its name, and the short copy is gone.
    FtpServer server({}, {}, 0, {QStringLiteral("TAVLEVIRKE_FTP_AFKORT=1000")});
    QVERIFY(server.port() > 0);
    const QString fil = m_lokal.filePath(QStringLiteral("side.html"));
    skriv(fil, QByteArray(4000, 'x'));
    skriv(server.root() + "side.html", "gammel\n");
    ftp::Opgave o;
    o.f = {QStringLiteral("127.0.0.1"), QString::number(server.port()), kBruger, kPassword, QStringLiteral("/"), false,
           ftp::Protokol::Ftp, {}};
    o.fil = fil;
    const ftp::Resultat r = ftp::upload(o, {});
    QVERIFY(!r.ok);
    // The default locale formats the sizes, matching however the message groups digits, such as
    // "4,000" or "4.000".
    const QLocale l;
    QCOMPARE(r.fejl, QStringLiteral("Filen side.html blev ikke sendt til 127.0.0.1.\r"
                                    "Serveren har %1 bytes af filen, men den fylder %2 bytes.\r"
                                    "side.html på serveren er ikke ændret.")
                         .arg(l.toString(1000), l.toString(4000)));
    QCOMPARE(laes(server.root() + "side.html"), QByteArray("gammel\n"));
    // Only the old file remains, so the short temporary copy was removed.
    QCOMPARE(QDir(server.root()).entryList(QDir::Files | QDir::Hidden), QStringList{"side.html"});
}

QTEST_MAIN(TestFtp)
#include "tst_ftp.moc"
