// SPDX-License-Identifier: GPL-3.0-or-later
#include "validering/vnu.h"

#include "core/programfolder.h"
#include "core/textfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

#include <sys/prctl.h>

namespace validering {

namespace {

// The checker quotes names and values in its messages between these two marks; noegle cuts
// messages at them.
constexpr QChar kStart = QChar(0x201C);   // “
constexpr QChar kSlut = QChar(0x201D);    // ”
// A translation key ending in this marker is a prefix; the rest of the English message is put in
// its place in the Danish text.
const QLatin1String kResten("{*}");

// text with {1}, {2} … replaced by dele.
QString udfyld(QString text, const QStringList &dele)
{
    // Placeholders are replaced from the highest index down. With twelve parts, replacing {1}
    // first would turn "{12}" into the first part followed by "2".
    for (qsizetype i = dele.size(); i >= 1; --i)   // {12} before {1}
        text.replace(u'{' + QString::number(i) + u'}', dele[i - 1]);
    return text;
}

// How long the checker may take to start: its first start on a busy machine reads its
// schemas for several seconds.
constexpr int kStartTidMs = 90000;
// How long one page may take.
constexpr int kSvarTidMs = 180000;

} // namespace

// ---------------------------------------------------------------- Danish messages

QString Oversaetter::noegle(const QString &message, QStringList *dele)
{
    QStringList egne;
    // Callers that pass no list still get the parts counted, because they go into a local list.
    QStringList &d = dele ? *dele : egne;
    QString key;
    key.reserve(message.size());
    qsizetype i = 0;
    while (i < message.size()) {
        // Each “…” span, quote marks included, becomes {n} in order of appearance. An opening mark
        // with no closing mark leaves the rest of the message unchanged. For example, "Element
        // “div” not allowed in “span”" gives the key "Element {1} not allowed in {2}" and the
        // parts “div” and “span”.
        const qsizetype a = message.indexOf(kStart, i);
        const qsizetype b = a < 0 ? -1 : message.indexOf(kSlut, a + 1);
        if (b < 0) {
            key += QStringView(message).mid(i);
            break;
        }
        key += QStringView(message).mid(i, a - i);
        d.append(message.mid(a, b - a + 1));
        key += u'{' + QString::number(d.size()) + u'}';
        i = b + 1;
    }
    return key;
}

void Oversaetter::tilfoej(const QString &noegle, const QString &dansk)
{
    // A key ending in {*} is kept as a prefix (marker removed) in m_resten; every other key is an
    // exact match in m_tekster.
    if (noegle.endsWith(kResten))
        m_resten.append({noegle.chopped(kResten.size()), dansk});
    else
        m_tekster.insert(noegle, dansk);
}

bool Oversaetter::laes(const QString &fil)
{
    QStringList linjer;
    if (!core::readLines(fil, linjer).ok)
        return false;
    for (const QString &linje : std::as_const(linjer)) {
        // Lines are "key<TAB>Danish". Lines starting with '#' are skipped, and so are lines with
        // no tab, a tab first, or nothing after the tab.
        if (linje.startsWith(u'#'))
            continue;
        const qsizetype tab = linje.indexOf(u'\t');
        if (tab <= 0 || tab == linje.size() - 1)
            continue;
        tilfoej(linje.left(tab), linje.mid(tab + 1));
    }
    // The longest key that fits wins.
    std::sort(m_resten.begin(), m_resten.end(), [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    return true;
}

QString Oversaetter::oversaet(const QString &message) const
{
    QStringList dele;
    const QString key = noegle(message, &dele);
    // An exact key match wins. Its placeholders are filled with the quoted parts in their original
    // order.
    if (const auto it = m_tekster.constFind(key); it != m_tekster.cend())
        return udfyld(*it, dele);
    // Otherwise the first prefix that fits is used; because laes sorted m_resten longest first,
    // that is the longest prefix. The rest of the key, with its parts filled in and trimmed, takes
    // the place of {*}, and then the Danish text's own {n} are filled.
    for (const auto &[start, dansk] : m_resten) {
        if (!key.startsWith(start))
            continue;
        const QString resten = udfyld(key.mid(start.size()), dele).trimmed();
        QString ud = dansk;
        ud.replace(kResten, resten);
        return udfyld(ud, dele);
    }
    // An unknown message is returned unchanged, in English.
    return message;
}

core::Result laesVnuSvar(const QByteArray &json, const Oversaetter &oversaetter, QList<Fund> *fund)
{
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    // The answer must be a JSON object with a "messages" array; anything else is a read failure.
    if (pe.error != QJsonParseError::NoError || !doc.isObject() || !doc.object().value(u"messages").isArray())
        return {false, QStringLiteral("Validatorens svar kunne ikke læses.")};
    const QJsonArray messages = doc.object().value(u"messages").toArray();
    fund->reserve(fund->size() + messages.size());
    for (const QJsonValue &v : messages) {
        const QJsonObject m = v.toObject();
        Fund f;
        const QString type = m.value(u"type").toString();
        const QString sub = m.value(u"subType").toString();
        // Only type "info" with subType "warning" becomes a warning, and any other info becomes
        // Info. Every other type counts as an error.
        if (type == u"info")
            f.alvor = sub == u"warning" ? Alvor::Advarsel : Alvor::Info;
        else
            f.alvor = Alvor::Fejl;   // error, its fatal kind, and a document the checker could not read
        f.meddelelse = oversaetter.oversaet(m.value(u"message").toString());
        f.slutLinje = m.value(u"lastLine").toInt();
        f.slutKolonne = m.value(u"lastColumn").toInt();
        // A missing first line or column falls back to the last one, so a message giving only
        // lastLine 7 and lastColumn 12 places the finding at 7:12 through 7:12.
        f.linje = m.value(u"firstLine").toInt(f.slutLinje);
        f.kolonne = m.value(u"firstColumn").toInt(f.slutKolonne);
        fund->append(f);
    }
    return {true, {}};
}

// ---------------------------------------------------------------- where things are

QString javaProgram()
{
    const QString env = qEnvironmentVariable("TAVLEVIRKE_JAVA");
    // A set but unusable override gives an empty result; it does not fall back to the java found
    // on PATH.
    if (!env.isEmpty())
        return QFileInfo(env).isExecutable() ? env : QString();
    return QStandardPaths::findExecutable(QStringLiteral("java"));
}

QString vnuJar()
{
    const QString env = qEnvironmentVariable("TAVLEVIRKE_VNU");
    if (!env.isEmpty())
        return QFileInfo::exists(env) ? env : QString();
    // An installed program has its own copy when the package ships one; a build uses the one
    // the build fetched.
    const QString jar = core::ProgramFolder::isInstalled()
        ? QCoreApplication::applicationDirPath() + QStringLiteral("/" TAVLEVIRKE_INSTALLERET_VALIDATOR)
        : QStringLiteral(TAVLEVIRKE_VNU_JAR);
    // The canonical path is returned, or empty when the file is missing, which startChecker
    // reports as a missing validator.
    return QFileInfo::exists(jar) ? QFileInfo(jar).canonicalFilePath() : QString();
}

QString vnuStarter()
{
    const QString fil = core::ProgramFolder::isInstalled()
        ? QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/" TAVLEVIRKE_INSTALLERET_VALIDATOR)).path()
              + QStringLiteral("/vnustarter.java")
        : QStringLiteral(TAVLEVIRKE_VNU_STARTER);
    return QFileInfo::exists(fil) ? QFileInfo(fil).canonicalFilePath() : QString();
}

// ---------------------------------------------------------------- the warm checker

TValidator::TValidator(QObject *parent) : QObject(parent)
{
    // A single-shot start deadline. If the checker has not announced its port by then, the process
    // is ended and the run fails.
    m_startTid.setSingleShot(true);
    connect(&m_startTid, &QTimer::timeout, this, [this] {
        if (m_klar)
            return;
        afslut();
        slut(QStringLiteral("Validatoren startede ikke i tide. Prøv igen."));
    });
}

TValidator::~TValidator()
{
    afslut();
}

bool TValidator::checkerKoerer() const
{
    return m_proces && m_proces->state() != QProcess::NotRunning;
}

void TValidator::afslut()
{
    // The process pointer is cleared and its signals to this object are cut before terminating it,
    // so its finished handler cannot report a failure for this deliberate shutdown.
    m_klar = false;
    if (m_svar)
        m_svar->abort();
    if (!m_proces)
        return;
    QProcess *p = m_proces;
    m_proces = nullptr;
    p->disconnect(this);
    if (p->state() != QProcess::NotRunning) {
        // A polite SIGTERM gets two seconds; then the process is killed and given two more
        // seconds.
        p->terminate();
        if (!p->waitForFinished(2000)) {
            p->kill();
            p->waitForFinished(2000);
        }
    }
    delete p;
}

core::Result TValidator::startChecker()
{
    const QString java = javaProgram();
    if (java.isEmpty())
        return {false, QStringLiteral("Java mangler. W3C-validatoren kører på Java; installer en Java-runtime, "
                                      "for eksempel med: sudo apt install default-jre-headless")};
    const QString jar = vnuJar();
    if (jar.isEmpty())
        return {false, QStringLiteral("W3C-validatoren (vnu.jar) blev ikke fundet. Kør ./run.sh, som henter den, "
                                      "eller installer programmet igen.")};
    const QString starter = vnuStarter();
    if (starter.isEmpty())
        return {false, QStringLiteral("W3C-validatorens starter (vnustarter.java) blev ikke fundet. Installer programmet igen.")};
    // A key no page can guess, new for each checker.
    QByteArray tilfaeldig(32, Qt::Uninitialized);
    // 32 random bytes are filled as eight quint32 values; in hex this gives a 64-character key. It
    // reaches the checker through its environment and comes back in each request's header.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(tilfaeldig.data()), tilfaeldig.size() / 4);
    m_noegle = tilfaeldig.toHex();
    m_port = 0;
    m_proces = new QProcess(this);
    // Merged channels let error output and the "vnu-port N" line arrive in the same stream; it is
    // kept so a failed start can show its last lines.
    m_proces->setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
    miljoe.insert(QStringLiteral("TAVLEVIRKE_VNU_NOEGLE"), QString::fromLatin1(m_noegle));
    m_proces->setProcessEnvironment(miljoe);
    // Should the program end without stopping it (a crash, a kill), the checker ends too.
    m_proces->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_udskrift.clear();
    connect(m_proces, &QProcess::readyRead, this, [this] {
        // Output is always drained, but once the checker is ready it is no longer kept.
        const QByteArray nyt = m_proces->readAll();
        if (m_klar)
            return;
        m_udskrift += nyt;
        // The whole output so far is searched, because the announcement line can arrive split
        // across several reads.
        static const QRegularExpression klar(QStringLiteral("^vnu-port (\\d+)$"), QRegularExpression::MultilineOption);
        if (const QRegularExpressionMatch m = klar.match(QString::fromLatin1(m_udskrift)); m.hasMatch()) {
            m_port = quint16(m.captured(1).toUInt());
            m_klar = true;
            m_startTid.stop();
            m_udskrift.clear();
            send();
        } else if (m_udskrift.size() > 1 << 20) {
            m_udskrift = m_udskrift.right(64 * 1024);
        }
    });
    connect(m_proces, &QProcess::finished, this, [this] {
        const QByteArray sidst = m_udskrift.right(400);
        const bool varKlar = m_klar;
        m_klar = false;
        m_proces->deleteLater();
        m_proces = nullptr;
        // A checker ending between runs is silent. checkerKoerer is then false, so the next
        // valider starts a new one.
        if (m_koerer)
            slut(varKlar ? QStringLiteral("Validatoren stoppede under valideringen. Prøv igen.")
                         : QStringLiteral("Validatoren kunne ikke starte: %1").arg(QString::fromLocal8Bit(sidst).trimmed()));
    });
    connect(m_proces, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        // A process that fails to start emits errorOccurred but not finished, so the run is ended
        // here.
        if (e == QProcess::FailedToStart && m_koerer) {
            m_proces->deleteLater();
            m_proces = nullptr;
            slut(QStringLiteral("Java kunne ikke startes. Installer en Java-runtime, for eksempel med: "
                                "sudo apt install default-jre-headless"));
        }
    });
    // Reading no address it is given, with room for the checker's deep schemas on its
    // threads' stacks; Java compiles the starter from its source as it starts.
    const QStringList args{
        QStringLiteral("-Xss8m"),
        QStringLiteral("-Xmx512m"),
        QStringLiteral("-XX:+UseSerialGC"),
        QStringLiteral("-Djava.awt.headless=true"),
        QStringLiteral("-Dnu.validator.servlet.allowed-address-type=none"),
        QStringLiteral("-Dnu.validator.servlet.max-file-size=%1").arg(kMaksStoerrelse + 1024 * 1024),
        QStringLiteral("-cp"),
        jar,
        starter,
    };
    // The start is not awaited; readiness comes from the announcement line in readyRead, which
    // then sends the waiting page.
    m_proces->start(java, args);
    m_startTid.start(kStartTidMs);
    emit status(QStringLiteral("Starter W3C-validatoren – første gang tager det nogle sekunder …"));
    return {true, {}};
}

void TValidator::valider(const QByteArray &html, const QString &tegnsaet)
{
    stop();
    // The new run number makes parse threads from earlier runs drop their results in svarKom's
    // callback.
    ++m_koersel;
    m_koerer = true;
    if (html.size() > kMaksStoerrelse) {
        // The size is shown in MB with one decimal; for example, 3,670,016 bytes shows as 3.5 MB.
        slut(QStringLiteral("Siden er for stor til validering (%1 MB; grænsen er %2 MB).")
                 .arg(QString::number(double(html.size()) / (1024 * 1024), 'f', 1))
                 .arg(kMaksStoerrelse / (1024 * 1024)));
        return;
    }
    // The translations are read once, on the first validation. If the file cannot be read,
    // messages stay in English.
    if (!m_oversaetterLaest) {
        m_oversaetterLaest = true;
        m_oversaetter.laes(core::ProgramFolder::installedDataDir() + QStringLiteral("Kontrol/vnu-meddelelser.txt"));
    }
    // The page waits here until the checker is ready; send posts it and clears it.
    m_side = html;
    m_tegnsaet = tegnsaet;
    if (!checkerKoerer()) {
        if (const core::Result r = startChecker(); !r.ok) {
            slut(r.error);
            return;
        }
        // After a successful start, send is called from the readyRead handler once the port is
        // announced.
        return;   // sent when the checker is ready
    }
    // If the process runs but has not announced its port yet, the page simply waits for that.
    if (m_klar)
        send();
}

void TValidator::send()
{
    // A null m_side means the page was already posted or dropped, so a second call sends nothing.
    if (!m_koerer || !m_klar || m_side.isNull())
        return;
    if (!m_net)
        m_net = new QNetworkAccessManager(this);
    QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1/?out=json").arg(m_port)));
    // The character set travels in the Content-Type header, so the checker reads the bytes as the
    // saved file declares them.
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/html; charset=") + m_tegnsaet);
    req.setRawHeader("X-Tavlevirke-Noegle", m_noegle);
    // The transfer timeout aborts a request that sends or receives no data for kSvarTidMs, which
    // then fails as an answer error.
    req.setTransferTimeout(kSvarTidMs);
    emit status(QStringLiteral("Validerer …"));
    m_svar = m_net->post(req, m_side);
    m_side = QByteArray();
    connect(m_svar, &QNetworkReply::finished, this, &TValidator::svarKom);
}

void TValidator::svarKom()
{
    QNetworkReply *svar = qobject_cast<QNetworkReply *>(sender());
    if (!svar)
        return;
    svar->deleteLater();
    // Replies aborted by stop still emit finished. Because m_svar was cleared first, they are
    // deleted here and otherwise ignored.
    if (svar != m_svar)
        return;
    m_svar = nullptr;
    if (svar->error() != QNetworkReply::NoError) {
        slut(QStringLiteral("Validatoren svarede ikke: %1").arg(svar->errorString()));
        return;
    }
    // A large answer is read off the window's thread.
    const QByteArray json = svar->readAll();
    // The thread gets copies of the answer, the run number and the translator, and a guarded
    // pointer, so it touches no member of this object.
    const int koersel = m_koersel;
    QPointer<TValidator> self = this;
    const Oversaetter oversaetter = m_oversaetter;
    QThread *t = QThread::create([self, json, oversaetter, koersel] {
        QList<Fund> fund;
        const core::Result r = laesVnuSvar(json, oversaetter, &fund);
        // The result is queued to the application object's thread. It is dropped if the validator
        // is gone, a newer run has begun, or the run was stopped.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, r, fund, koersel] {
            if (!self || koersel != self->m_koersel || !self->m_koerer)
                return;
            self->slut(r.ok ? QString() : r.error, fund);
        }, Qt::QueuedConnection);
    });
    // The thread deletes itself when its work is done.
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start();
}

void TValidator::stop()
{
    if (!m_koerer)
        return;
    // Only the run is dropped; the checker process stays up for the next page.
    m_koerer = false;
    m_side = QByteArray();
    if (m_svar) {
        // m_svar is cleared before abort, whose finished signal then reaches svarKom as a stale
        // reply.
        QNetworkReply *s = m_svar;
        m_svar = nullptr;
        s->abort();
    }
}

void TValidator::slut(const QString &fejl, const QList<Fund> &fund)
{
    // Each run reports once: the first slut clears m_koerer, and later calls do nothing. An empty
    // fejl means success.
    if (!m_koerer)
        return;
    m_koerer = false;
    m_side = QByteArray();
    if (fejl.isEmpty())
        emit faerdig(fund);
    else
        emit fejlet(fejl);
}

} // namespace validering
