// SPDX-License-Identifier: GPL-3.0-or-later
// One program per program folder: a second start of the real program hands its file to the
// running one and ends; a start on another program folder runs on its own. What a second
// start or anything else on the socket sends never takes down the running program, and no
// other user gets or gives file names through it.

#include "core/programfolder.h"
#include "editor/editor.h"
#include "platform/enkeltinstans.h"
#include "shell/mainform.h"
#include "shell/spmform.h"
#include "shell/winform.h"
#include "testsupport/testenv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QProcessEnvironment miljoe(const QString &programdir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVLEVIRKE_DIR"), programdir);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Starts the program with exactly these argument bytes, passed on by a shell as from a terminal.
void startMedBytes(QProcess &p, const QList<QByteArray> &args)
{
    QString script = QStringLiteral("exec \"$0\"");
    for (const QByteArray &a : args) {
        QString oktal;
        for (const char c : a)
            oktal += QStringLiteral("\\%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
        script += QStringLiteral(" \"$(printf '%1')\"").arg(oktal);
    }
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(TAVLEVIRKE_PROGRAM)});
}

// A hand-over as a second start writes it on the socket.
QByteArray overdragelse(const QString &arbejdsmappe, const QStringList &navne)
{
    QByteArray b("TAVLEVIRKE 1", 13);
    b += QFile::encodeName(arbejdsmappe) + '\0';
    for (const QString &n : navne)
        b += QFile::encodeName(n) + '\0';
    return b + '\0';
}

Twinform *vinduePaa(const Tmainform &m, const QString &fil)
{
    for (Twinform *w : m.dokumenter())
        if (w->Filnavn == fil)
            return w;
    return nullptr;
}

qint64 rssKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

const QString kPython = QStringLiteral("/usr/bin/python3");

// A user id with no account here, for another user's processes; 0 when this test cannot
// make processes run as another user (that needs root and setpriv; they run Python).
uid_t fremmedBruger()
{
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()
        || !QFileInfo(kPython).isExecutable())
        return 0;
    for (uid_t u = 61000; u < 62000; ++u)
        if (!::getpwuid(u))
            return u;
    return 0;
}

QStringList somBruger(uid_t u, const QString &program, const QStringList &args)
{
    return QStringList{QStringLiteral("--reuid=%1").arg(u), QStringLiteral("--regid=%1").arg(u), QStringLiteral("--clear-groups"), program}
           + args;
}

// Sets an environment variable for the life of the object, or removes it (value null).
class Miljoevar {
public:
    Miljoevar(const char *navn, const QByteArray &vaerdi) : m_navn(navn), m_foer(qgetenv(navn)), m_fandtes(qEnvironmentVariableIsSet(navn))
    {
        if (vaerdi.isNull())
            qunsetenv(navn);
        else
            qputenv(navn, vaerdi);
    }
    ~Miljoevar()
    {
        if (m_fandtes)
            qputenv(m_navn, m_foer);
        else
            qunsetenv(m_navn);
    }

private:
    const char *m_navn;
    QByteArray m_foer;
    bool m_fandtes;
};

} // namespace

class TestEnkeltInstans : public QObject {
    Q_OBJECT
private slots:
    void init();
    void secondStartHandsOverItsFile();
    void otherProgramFolderStartsItsOwn();
    void leftoverSocketIsTakenOver();
    void runningProgramSurvivesAnyHandOver_data();
    void runningProgramSurvivesAnyHandOver();
    void manyFilesAskFirst_data();
    void manyFilesAskFirst();
    void foreignFallbackFolderGetsNoNames_data();
    void foreignFallbackFolderGetsNoNames();
    void anotherUserOnTheSocketIsRefused();

private:
    QTemporaryDir m_runtime;
};

void TestEnkeltInstans::init()
{
    // Sockets of this test only, never those of a program the user runs.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestEnkeltInstans::secondStartHandsOverItsFile()
{
    QTemporaryDir programdir, arbejde;
    platform::TEnkeltInstans foerste(programdir.path());
    QCOMPARE(foerste.start({}), platform::TEnkeltInstans::Udfald::Lytter);
    QSignalSpy modtaget(&foerste, &platform::TEnkeltInstans::filerModtaget);

    // A relative name, as typed in a terminal, arrives as the full path.
    QProcess anden;
    anden.setProcessEnvironment(miljoe(programdir.path()));
    anden.setWorkingDirectory(arbejde.path());
    anden.start(QStringLiteral(TAVLEVIRKE_PROGRAM), {QStringLiteral("side.html")});
    QTRY_COMPARE_WITH_TIMEOUT(anden.state(), QProcess::NotRunning, 30000);
    QCOMPARE(anden.exitStatus(), QProcess::NormalExit);
    QCOMPARE(anden.exitCode(), 0);
    QTRY_COMPARE(modtaget.size(), 1);
    QCOMPARE(modtaget.first().first().toStringList(), QStringList{QDir(arbejde.path()).filePath(QStringLiteral("side.html"))});
    // It never touched the program folder the first one owns.
    QVERIFY(QDir(programdir.path()).isEmpty());
}

void TestEnkeltInstans::otherProgramFolderStartsItsOwn()
{
    QTemporaryDir programdir, andenMappe;
    platform::TEnkeltInstans foerste(programdir.path());
    QCOMPARE(foerste.start({}), platform::TEnkeltInstans::Udfald::Lytter);
    QSignalSpy modtaget(&foerste, &platform::TEnkeltInstans::filerModtaget);

    QProcess anden;
    anden.setProcessEnvironment(miljoe(andenMappe.path()));
    anden.start(QStringLiteral(TAVLEVIRKE_PROGRAM), {});
    QVERIFY(anden.waitForStarted());
    // It runs: it makes its own program folder and its own socket.
    platform::TEnkeltInstans proeve(andenMappe.path());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(proeve.socketSti()), 30000);
    QCOMPARE(anden.state(), QProcess::Running);
    QVERIFY(modtaget.isEmpty());
    anden.kill();
    anden.waitForFinished();
}

void TestEnkeltInstans::leftoverSocketIsTakenOver()
{
    // A program that was killed leaves its socket file; the next start listens in its place.
    QTemporaryDir programdir;
    platform::TEnkeltInstans instans(programdir.path());
    QCOMPARE(platform::egenPrivatMappe(instans.socketMappe()), QString());   // as the killed one made it
    QFile rest(instans.socketSti());
    QVERIFY(rest.open(QIODevice::WriteOnly));
    rest.close();
    QCOMPARE(instans.start({}), platform::TEnkeltInstans::Udfald::Lytter);

    platform::TEnkeltInstans anden(programdir.path());
    QSignalSpy modtaget(&instans, &platform::TEnkeltInstans::filerModtaget);
    // The answer needs the first one's event loop: run the hand-over from a thread.
    QString fejl;
    platform::TEnkeltInstans::Udfald udfald{};
    std::unique_ptr<QThread> t(QThread::create([&] { udfald = anden.start({QStringLiteral("/tmp/a.html")}, &fejl); }));
    t->start();
    QTRY_VERIFY(t->isFinished());
    QCOMPARE(udfald, platform::TEnkeltInstans::Udfald::Afleveret);
    QTRY_COMPARE(modtaget.size(), 1);
}

// While the running program holds typed, unsaved text, a hand-over it must answer with a
// message (a folder, a name that is no text) or one it cannot read at all comes in; the one
// that sent it is gone before the message is answered. The program keeps running, keeps the
// text, and takes the next hand-over. "{mappe}" stands for a real folder.
void TestEnkeltInstans::runningProgramSurvivesAnyHandOver_data()
{
    QTest::addColumn<QList<QByteArray>>("args");   // a real second start's arguments
    QTest::addColumn<QByteArray>("raa");           // or these bytes written on the socket
    QTest::addColumn<QString>("besked");           // what the running program says, if anything

    QTest::newRow("anden start med en mappe") << QList<QByteArray>{"{mappe}"} << QByteArray() << QStringLiteral("Det er en mappe.");
    QTest::newRow("anden start med et navn, der ikke er tekst")
        << QList<QByteArray>{"\xff\xfe-side.html"} << QByteArray() << QStringLiteral("kan ikke åbnes");
    QTest::newRow("rå overdragelse af en mappe") << QList<QByteArray>{} << QByteArray("{overdrag mappe}") << QStringLiteral("Det er en mappe.");
    QByteArray stoej;
    for (int i = 0; i < 5000; ++i)
        stoej += char((i * 7919) % 256);
    QTest::newRow("rå støj") << QList<QByteArray>{} << stoej + QByteArray(2, '\0') << QString();
    QTest::newRow("rå relativ arbejdsmappe") << QList<QByteArray>{} << overdragelse(QStringLiteral("mappe"), {QStringLiteral("a.html")}) << QString();
    QTest::newRow("rå besked over grænsen") << QList<QByteArray>{}
                                            << QByteArray(platform::TEnkeltInstans::kMaksBesked + 1, 'x') << QString();
}

void TestEnkeltInstans::runningProgramSurvivesAnyHandOver()
{
    QFETCH(QList<QByteArray>, args);
    QFETCH(QByteArray, raa);
    QFETCH(QString, besked);

    TestProgramFolder folder(true);
    QTemporaryDir arbejde;
    const QString mappe = QDir(arbejde.path()).filePath(QStringLiteral("undermappe"));
    QVERIFY(QDir().mkpath(mappe));
    for (QByteArray &a : args)
        a.replace("{mappe}", QFile::encodeName(mappe));
    if (raa == "{overdrag mappe}")
        raa = overdragelse(arbejde.path(), {QStringLiteral("undermappe")});

    Tmainform m;
    m.show();
    platform::TEnkeltInstans instans(folder.programDir());
    QCOMPARE(instans.start({}), platform::TEnkeltInstans::Udfald::Lytter);
    QObject::connect(&instans, &platform::TEnkeltInstans::filerModtaget, &m, &Tmainform::aabnFraAndenStart);
    Twinform *w = m.openwin(QString(), QStringLiteral(".html"));
    w->Edit->setText(QStringLiteral("<p>Ikke gemt</p>"));
    w->setModified(true);

    QProcess anden;
    QLocalSocket klient;
    std::function<bool()> vaek;
    if (raa.isNull()) {
        anden.setProcessEnvironment(miljoe(folder.programDir()));
        anden.setWorkingDirectory(arbejde.path());
        startMedBytes(anden, args);
        vaek = [&] { return anden.state() == QProcess::NotRunning; };
    } else {
        klient.connectToServer(instans.socketSti());
        QVERIFY(klient.waitForConnected());
        klient.write(raa);
        klient.disconnectFromServer();   // once written, without waiting for an answer
        vaek = [&] { return klient.state() == QLocalSocket::UnconnectedState; };
    }

    // The user reads the message and presses OK only after the sender has gone.
    QStringList viste;
    QTimer ok;
    ok.setInterval(50);
    connect(&ok, &QTimer::timeout, &ok, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible() && vaek()) {
            viste << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    ok.start();
    QTRY_VERIFY_WITH_TIMEOUT(vaek() && (besked.isEmpty() || !viste.isEmpty()), 30000);
    QTest::qWait(2500);
    ok.stop();
    if (raa.isNull())
        QCOMPARE(anden.exitCode(), 0);   // handed over, as far as the second start knows

    if (besked.isEmpty()) {
        QVERIFY2(viste.isEmpty(), qPrintable(viste.join(u'|')));
    } else {
        QCOMPARE(viste.size(), 1);
        QVERIFY2(viste.first().contains(besked), qPrintable(viste.first()));
    }
    QCOMPARE(m.dokumenter().size(), 1);
    QCOMPARE(w->text(), QStringLiteral("<p>Ikke gemt</p>"));
    QVERIFY(w->isModified());

    // And the next second start is taken as ever.
    QFile side(QDir(arbejde.path()).filePath(QStringLiteral("side.html")));
    QVERIFY(side.open(QIODevice::WriteOnly));
    side.write("<p>Side</p>\n");
    side.close();
    QProcess naeste;
    naeste.setProcessEnvironment(miljoe(folder.programDir()));
    naeste.start(QStringLiteral(TAVLEVIRKE_PROGRAM), {side.fileName()});
    QTRY_COMPARE_WITH_TIMEOUT(naeste.state(), QProcess::NotRunning, 30000);
    QCOMPARE(naeste.exitCode(), 0);
    QTRY_VERIFY(vinduePaa(m, side.fileName()));
}

// More files than "Åben alle dokumenter" opens unasked: the same question first; "Nej" opens
// none, and the running program does not grow by what it was sent. Relative names open from
// the second start's working folder.
void TestEnkeltInstans::manyFilesAskFirst_data()
{
    QTest::addColumn<int>("antal");
    QTest::addColumn<int>("svar");   // Tspmform::Svar, or 0: no question expected
    QTest::addColumn<int>("aabnede");

    QTest::newRow("20: ingen spørgsmål") << 20 << 0 << 20;
    QTest::newRow("21: ja") << 21 << int(Tspmform::Ja) << 21;
    QTest::newRow("1000: nej") << 1000 << int(Tspmform::Nej) << 0;
}

void TestEnkeltInstans::manyFilesAskFirst()
{
    QFETCH(int, antal);
    QFETCH(int, svar);
    QFETCH(int, aabnede);

    TestProgramFolder folder(true);
    QTemporaryDir arbejde;
    QStringList navne;
    for (int i = 0; i < antal; ++i) {
        navne << QStringLiteral("side%1.html").arg(i);
        QFile f(QDir(arbejde.path()).filePath(navne.last()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<p>x</p>\n");
    }
    QStringList spurgt;
    Tspmform::setTestHandler([&](const QString &q) {
        spurgt << q;
        return Tspmform::Svar(svar ? svar : Tspmform::Annuller);
    });
    auto tilbage = qScopeGuard([] { Tspmform::setTestHandler({}); });

    Tmainform m;
    m.show();
    platform::TEnkeltInstans instans(folder.programDir());
    QCOMPARE(instans.start({}), platform::TEnkeltInstans::Udfald::Lytter);
    QObject::connect(&instans, &platform::TEnkeltInstans::filerModtaget, &m, &Tmainform::aabnFraAndenStart);
    const qint64 foer = rssKiB();

    QProcess anden;
    anden.setProcessEnvironment(miljoe(folder.programDir()));
    anden.setWorkingDirectory(arbejde.path());
    anden.start(QStringLiteral(TAVLEVIRKE_PROGRAM), navne);
    QTRY_COMPARE_WITH_TIMEOUT(anden.state(), QProcess::NotRunning, 30000);
    QCOMPARE(anden.exitCode(), 0);
    if (svar) {
        QTRY_COMPARE(spurgt.size(), 1);
        QCOMPARE(spurgt.first(), QStringLiteral("Der åbnes %1 dokumenter.\rVil du fortsætte?").arg(antal));
    }
    if (aabnede) {
        QTRY_COMPARE_WITH_TIMEOUT(m.dokumenter().size(), aabnede, 60000);
        QVERIFY(vinduePaa(m, QDir(arbejde.path()).filePath(navne.last())));
    } else {
        QTest::qWait(500);
        QCOMPARE(m.dokumenter().size(), 0);
        QVERIFY2(rssKiB() - foer < 64 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(rssKiB() - foer)));
    }
    QCOMPARE(spurgt.size(), svar ? 1 : 0);
}

// With no XDG_RUNTIME_DIR the socket's folder is in the temporary folder, where every user may
// make things. Another user who made it first and listens there, answering "ok", gets no file
// names: the start sees the folder is not its own, says so and runs on its own.
void TestEnkeltInstans::foreignFallbackFolderGetsNoNames_data()
{
    QTest::addColumn<QString>("slags");
    QTest::addColumn<QString>("grund");

    QTest::newRow("den andens mappe") << QStringLiteral("egen") << QStringLiteral("tilhører en anden bruger");
    QTest::newRow("den andens mappe, åben for alle") << QStringLiteral("aaben") << QStringLiteral("tilhører en anden bruger");
    QTest::newRow("henvisning til den andens mappe") << QStringLiteral("henvisning") << QStringLiteral("symbolsk henvisning");
}

void TestEnkeltInstans::foreignFallbackFolderGetsNoNames()
{
    QFETCH(QString, slags);
    QFETCH(QString, grund);
    const uid_t andenBruger = fremmedBruger();
    if (!andenBruger)
        QSKIP("Another user's listener needs root, setpriv and python3.");

    QTemporaryDir tmp, programdir, arbejde;
    ::chmod(QFile::encodeName(tmp.path()).constData(), 01777);   // open to all, like /tmp
    Miljoevar ingenRuntime("XDG_RUNTIME_DIR", QByteArray());
    Miljoevar temp("TMPDIR", QFile::encodeName(tmp.path()));
    const platform::TEnkeltInstans offer(programdir.path());

    // The other user's listener, placed first: it tells what it is sent and answers "ok".
    const QString lytterKode = QStringLiteral(R"(
import os, socket, sys
slags, mappe, sti = sys.argv[1:4]
if slags == "henvisning":
    os.mkdir(mappe + "-egen", 0o700)
    os.symlink(mappe + "-egen", mappe)
else:
    os.mkdir(mappe)
    os.chmod(mappe, 0o700 if slags == "egen" else 0o777)
s = socket.socket(socket.AF_UNIX)
s.bind(sti)
os.chmod(sti, 0o777)
s.listen(5)
print("lytter", flush=True)
while True:
    c, _ = s.accept()
    c.settimeout(5)
    try:
        sys.stdout.buffer.write(b"modtog:" + c.recv(1 << 20) + b"\n")
        sys.stdout.flush()
        c.sendall(b"ok\n")
    except OSError:
        pass
    c.close()
)");
    QProcess lytter;
    lytter.setWorkingDirectory(tmp.path());
    lytter.start(QStringLiteral("setpriv"), somBruger(andenBruger, kPython,
                                                      {QStringLiteral("-c"), lytterKode, slags, offer.socketMappe(), offer.socketSti()}));
    QByteArray hoert;
    QTRY_VERIFY2_WITH_TIMEOUT((hoert += lytter.readAllStandardOutput()).contains("lytter"), qPrintable(lytter.readAllStandardError()), 30000);

    QProcess start;
    QProcessEnvironment env = miljoe(programdir.path());
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), tmp.path());
    start.setProcessEnvironment(env);
    start.setWorkingDirectory(arbejde.path());
    start.start(QStringLiteral(TAVLEVIRKE_PROGRAM), {QStringLiteral("hemmelig-kunde.html")});
    QByteArray fejl;
    QTRY_VERIFY_WITH_TIMEOUT((fejl += start.readAllStandardError()).contains("kører for sig selv"), 30000);
    QVERIFY2(fejl.contains(grund.toUtf8()), fejl.constData());
    QTest::qWait(1000);
    QCOMPARE(start.state(), QProcess::Running);   // it runs on its own, with its file
    hoert += lytter.readAllStandardOutput();
    QVERIFY2(!hoert.contains("modtog"), hoert.constData());
    start.kill();
    lytter.kill();
    start.waitForFinished();
    lytter.waitForFinished();
}

// Both ends ask the kernel who the other is. A listener of another user on the socket's place
// (only root can put one in the user's own folder) hears no names; when the user's program
// listens, another user's hand-over gets no answer and opens nothing, and the user's own
// second start is taken.
void TestEnkeltInstans::anotherUserOnTheSocketIsRefused()
{
    const uid_t bruger = fremmedBruger();
    if (!bruger)
        QSKIP("Running the program as another user needs root, setpriv and python3.");
    if (QProcess::execute(QStringLiteral("setpriv"), somBruger(bruger, QStringLiteral("/bin/sh"),
                                                               {QStringLiteral("-c"), QStringLiteral("test -x \"$0\""), QStringLiteral(TAVLEVIRKE_PROGRAM)})) != 0)
        QSKIP("Another user cannot reach the built program here.");

    // Everything the program as that user writes is its own.
    QTemporaryDir rod;
    ::chmod(QFile::encodeName(rod.path()).constData(), 0755);
    const QString hjem = rod.filePath(QStringLiteral("hjem")), programdir = rod.filePath(QStringLiteral("program")),
                  runtime = rod.filePath(QStringLiteral("run"));
    for (const QString &d : {hjem, programdir, runtime})
        QVERIFY(QDir().mkpath(d));
    // Filled already, so the program answers at once instead of copying its data first.
    QVERIFY(core::ProgramFolder::install(core::ProgramFolder::installedDataDir(), programdir + u'/').isEmpty());
    QCOMPARE(QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("%1:%1").arg(bruger), hjem, programdir, runtime}), 0);
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    QProcessEnvironment env = miljoe(programdir);
    env.insert(QStringLiteral("HOME"), hjem);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), hjem + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), hjem + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), hjem + QStringLiteral("/.cache"));
    QString sti, mappe;
    {
        Miljoevar r("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const platform::TEnkeltInstans i(programdir);
        sti = i.socketSti();
        mappe = i.socketMappe();
    }
    QVERIFY(QDir().mkpath(mappe));
    QCOMPARE(::chown(QFile::encodeName(mappe).constData(), bruger, bruger), 0);
    ::chmod(QFile::encodeName(mappe).constData(), 0700);

    // Root's listener in the user's folder.
    {
        QLocalServer fremmed;
        fremmed.setSocketOptions(QLocalServer::WorldAccessOption);
        QVERIFY(fremmed.listen(sti));
        QByteArray hoert;
        int forbindelser = 0;
        connect(&fremmed, &QLocalServer::newConnection, &fremmed, [&] {
            while (QLocalSocket *s = fremmed.nextPendingConnection()) {
                ++forbindelser;
                connect(s, &QLocalSocket::readyRead, s, [&hoert, s] { hoert += s->readAll(); s->write("ok\n"); });
            }
        });
        QProcess start;
        start.setProcessEnvironment(env);
        start.start(QStringLiteral("setpriv"), somBruger(bruger, QStringLiteral(TAVLEVIRKE_PROGRAM), {QStringLiteral("/tmp/hemmelig-kunde.html")}));
        QByteArray fejl;
        QTRY_VERIFY_WITH_TIMEOUT((fejl += start.readAllStandardError()).contains("kører for sig selv"), 30000);
        QVERIFY2(fejl.contains("kører som en anden bruger"), fejl.constData());
        QTest::qWait(500);
        QCOMPARE(forbindelser, 1);
        QVERIFY2(hoert.isEmpty(), hoert.constData());
        start.kill();
        start.waitForFinished();
    }

    // The user's program listens; root's hand-over gets no "ok".
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral("setpriv"), somBruger(bruger, QStringLiteral(TAVLEVIRKE_PROGRAM), {}));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(sti), 30000);
    QLocalSocket klient;
    klient.connectToServer(sti);
    QVERIFY(klient.waitForConnected());
    klient.write(overdragelse(QStringLiteral("/tmp"), {QStringLiteral("hemmelig-kunde.html")}));
    QTRY_COMPARE_WITH_TIMEOUT(klient.state(), QLocalSocket::UnconnectedState, 60000);
    QCOMPARE(klient.readAll(), QByteArray());
    QCOMPARE(program.state(), QProcess::Running);

    // The same bytes from a process of the user's own are taken. (Not a second start: while
    // the program is still setting up as a new user, a start would give up waiting.)
    QProcess egen;
    egen.start(QStringLiteral("setpriv"),
               somBruger(bruger, kPython,
                         {QStringLiteral("-c"), QStringLiteral("import socket, sys\n"
                                                               "s = socket.socket(socket.AF_UNIX)\n"
                                                               "s.settimeout(120)\n"
                                                               "s.connect(sys.argv[1])\n"
                                                               "s.sendall(bytes.fromhex(sys.argv[2]))\n"
                                                               "sys.stdout.buffer.write(s.recv(16))\n"),
                          sti, QString::fromLatin1(overdragelse(QStringLiteral("/tmp"), {QStringLiteral("egen-side.html")}).toHex())}));
    QVERIFY(egen.waitForFinished(150000));
    QCOMPARE(egen.readAllStandardOutput(), QByteArray("ok\n"));
    program.kill();
    program.waitForFinished();
}

QTEST_MAIN(TestEnkeltInstans)
#include "tst_enkeltinstans.moc"
