// SPDX-License-Identifier: GPL-3.0-or-later
#include "ftp/ftpupload.h"

#include "core/stoerrelse.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <optional>

namespace ftp {

namespace {

struct Kontekst {
    const std::function<void(const QString &)> *status = nullptr;
    const std::function<void(qint64, qint64)> *fremdrift = nullptr;
    Stopper *stopper = nullptr;
    QString sidsteSvar;   // the server's last reply line
    // The file being sent: read up to its size as it was when the upload began, no further.
    FILE *in = nullptr;
    qint64 ialt = 0, laest = 0;
    bool begyndt = false;      // the server has made the file and asked for its bytes
    bool laeseFejl = false;
    // Progress reports while the bytes go (not during the steps after), a few a second.
    bool maaler = false;
    QElapsedTimer sidstMeldt;
    qint64 meldtSendt = -1;
    // FTPS: the server's certificate and its public key (DER), as the handshake saw them.
    QByteArray certDer, spkiDer;
    // SFTP: the host key the server showed, and what known_hosts said of it.
    QByteArray vaertsnoegle;
    int noegleMatch = -1;   // curl_khmatch, -1 before the check
};

// The index of our context among an OpenSSL context's extra data.
int sslIndeks()
{
    static const int i = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return i;
}

// Sees the server's certificate during the handshake, whatever the verdict on it, and
// leaves the verdict as it is.
int verifyCallback(int ok, X509_STORE_CTX *store)
{
    auto *ssl = static_cast<SSL *>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto *k = ssl ? static_cast<Kontekst *>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), sslIndeks())) : nullptr;
    X509 *cert = X509_STORE_CTX_get0_cert(store);
    if (k && cert) {
        unsigned char *buf = nullptr;
        int n = i2d_X509(cert, &buf);
        if (n > 0)
            k->certDer = QByteArray(reinterpret_cast<const char *>(buf), n);
        OPENSSL_free(buf);
        buf = nullptr;
        n = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(cert), &buf);
        if (n > 0)
            k->spkiDer = QByteArray(reinterpret_cast<const char *>(buf), n);
        OPENSSL_free(buf);
    }
    return ok;
}

CURLcode sslCtxCallback(CURL *, void *sslctx, void *userp)
{
    auto *ctx = static_cast<SSL_CTX *>(sslctx);
    SSL_CTX_set_ex_data(ctx, sslIndeks(), userp);
    SSL_CTX_set_verify(ctx, SSL_CTX_get_verify_mode(ctx), verifyCallback);
    return CURLE_OK;
}

// The known_hosts verdict on the server's host key: a match goes on; anything else stops
// here, before a password is sent, and is answered on the window's thread.
int sshKeyCallback(CURL *, const curl_khkey *, const curl_khkey *found, curl_khmatch match, void *userp)
{
    auto *k = static_cast<Kontekst *>(userp);
    k->noegleMatch = int(match);
    if (found) {
        k->vaertsnoegle = found->len ? QByteArray(found->key, qsizetype(found->len))
                                     : QByteArray::fromBase64(QByteArray(found->key));
    }
    return match == CURLKHMATCH_OK ? CURLKHSTAT_FINE : CURLKHSTAT_REJECT;
}

// The file's bytes as they are on disk, up to the size it had when the upload began: a file
// that shrinks meanwhile ends short (and the transfer fails), one that grows is cut there.
size_t laesCallback(char *buf, size_t size, size_t n, void *userp)
{
    auto *k = static_cast<Kontekst *>(userp);
    k->begyndt = true;
    const size_t mest = size_t(qMin<qint64>(qint64(size * n), k->ialt - k->laest));
    if (mest == 0)
        return 0;
    const size_t laest = fread(buf, 1, mest, k->in);
    if (laest == 0 && ferror(k->in)) {
        k->laeseFejl = true;
        return CURL_READFUNC_ABORT;
    }
    k->laest += qint64(laest);
    return laest;
}

// What a request without a body still hands over (the size as a header line) is not wanted
// anywhere; the size is asked for on its own.
size_t kasserCallback(char *, size_t size, size_t n, void *)
{
    return size * n;
}

// Called often while the client works, and about once a second while it waits: the place to
// give up when told to stop, and to report progress.
int xferinfoCallback(void *userp, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulnow)
{
    auto *k = static_cast<Kontekst *>(userp);
    if (k->stopper && k->stopper->stoppet())
        return 1;
    // The start, the first bytes and the end are reported at once, the rest a few times a second.
    if (k->maaler && k->fremdrift && *k->fremdrift && qint64(ulnow) != k->meldtSendt
        && (k->meldtSendt <= 0 || qint64(ulnow) >= k->ialt || k->sidstMeldt.hasExpired(200))) {
        k->meldtSendt = qint64(ulnow);
        k->sidstMeldt.start();
        (*k->fremdrift)(qint64(ulnow), k->ialt);
    }
    return 0;
}

// Sockets go through the stopper, which can shut them down from another thread.
curl_socket_t aabnSokkel(void *userp, curlsocktype, curl_sockaddr *a)
{
    auto *stopper = static_cast<Stopper *>(userp);
    const int fd = stopper->aabn(a->family, a->socktype, a->protocol);
    return fd < 0 ? CURL_SOCKET_BAD : fd;
}

int lukSokkel(void *userp, curl_socket_t fd)
{
    static_cast<Stopper *>(userp)->luk(fd);
    return 0;
}

int debugCallback(CURL *, curl_infotype type, char *data, size_t size, void *userp)
{
    auto *k = static_cast<Kontekst *>(userp);
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    const QStringList lines = QString::fromUtf8(data, qsizetype(size)).split(u'\n', Qt::SkipEmptyParts);
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // The password goes to the server and nowhere else.
        if (type == CURLINFO_HEADER_OUT && line.startsWith(QStringLiteral("PASS"), Qt::CaseInsensitive))
            line = QStringLiteral("PASS ****");
        if (type == CURLINFO_HEADER_IN)
            k->sidsteSvar = line;
        if (k->status && *k->status)
            (*k->status)(line);
    }
    return 0;
}

// One Danish sentence for the real cause of a failed transfer, with the server's own reply
// in parentheses when it gave one. The transfer library's own texts (English, and often its
// first harmless note rather than the cause) stay in the log.
QString danskGrund(CURLcode code, const QString &sidsteSvar, const QString &vaert, bool ssh, bool begyndt = false)
{
    const QChar first = sidsteSvar.isEmpty() ? QChar() : sidsteSvar.front();
    const bool afvist = first == u'4' || first == u'5';
    QString why;
    switch (code) {
    case CURLE_LOGIN_DENIED:
        why = ssh ? QStringLiteral("Serveren godtog hverken SSH-nøglen eller passwordet for brugeren.")
                  : QStringLiteral("Brugernavnet eller passwordet blev afvist af serveren.");
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
        why = QStringLiteral("Værten %1 blev ikke fundet.").arg(vaert);
        break;
    case CURLE_COULDNT_CONNECT:
        why = QStringLiteral("Serveren svarer ikke.");
        break;
    case CURLE_OPERATION_TIMEDOUT:
        why = QStringLiteral("Serveren holdt op med at svare.");
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        why = QStringLiteral("Overførslen blev afbrudt.");
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
        if (ssh) {
            why = QStringLiteral("Serverens værtsnøgle kunne ikke godkendes, så der er ikke oprettet en sikker forbindelse.");
            break;
        }
        [[fallthrough]];
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
        why = QStringLiteral("Serverens certifikat kan ikke godkendes, så der er ikke oprettet en sikker forbindelse.");
        break;
    case CURLE_USE_SSL_FAILED:
        why = QStringLiteral("Serveren tilbyder ikke sikker forbindelse (FTPS).");
        break;
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        why = QStringLiteral("Serverens certifikat er skiftet ud, siden forbindelsen fik lov at stole på det.");
        break;
    case CURLE_REMOTE_FILE_NOT_FOUND:
        why = QStringLiteral("Mappen findes ikke på serveren.");
        break;
    case CURLE_REMOTE_DISK_FULL:
        why = QStringLiteral("Der er ikke plads til filen på serveren.");
        break;
    case CURLE_FAILED_INIT:
    case CURLE_SSH:
        // Once the bytes flow, an SSH failure is a connection that broke off.
        why = afvist    ? QStringLiteral("Serveren afviste overførslen.")
            : begyndt   ? QStringLiteral("Forbindelsen blev afbrudt under overførslen.")
                        : QStringLiteral("Forbindelsen til serveren mislykkedes; se forløbet i upload-informationerne.");
        break;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_UPLOAD_FAILED:
        why = QStringLiteral("Serveren afviste overførslen.");
        break;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
        why = afvist ? QStringLiteral("Serveren afviste overførslen.")
                     : QStringLiteral("Forbindelsen blev afbrudt under overførslen.");
        break;
    default:
        why = afvist ? QStringLiteral("Serveren afviste overførslen.")
                     : QStringLiteral("Overførslen mislykkedes; se forløbet i upload-informationerne.");
        break;
    }
    if (afvist)
        why += QStringLiteral("\r(Serveren svarede: ") + sidsteSvar + u')';
    return why;
}

// An in-memory file holding bytes, to hand the transfer library as a file name: what it
// needs to read, without a copy on the disk. Closed with the object.
class MinneFil {
public:
    explicit MinneFil(const QByteArray &bytes)
    {
        m_fd = memfd_create("known_hosts", MFD_CLOEXEC);
        for (qsizetype sendt = 0; m_fd >= 0 && sendt < bytes.size();) {
            const ssize_t n = ::write(m_fd, bytes.constData() + sendt, size_t(bytes.size() - sendt));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ::close(m_fd);
                m_fd = -1;
            } else {
                sendt += n;
            }
        }
    }
    MinneFil(const MinneFil &) = delete;
    MinneFil &operator=(const MinneFil &) = delete;
    ~MinneFil()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Empty when the file could not be made.
    QByteArray sti() const { return m_fd >= 0 ? "/proc/self/fd/" + QByteArray::number(m_fd) : QByteArray(); }

private:
    int m_fd = -1;
};

// libcurl's global set-up, once, before any thread uses it.
void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

namespace {

// The address of the file on the server. The folder and the name travel as one path, each part
// escaped. For FTP "%2F" makes the folder count from the server's root, not from the login
// folder; an SFTP path counts from the root as it is.
QString adresse(const Forbindelse &f, const QString &vaert, int port, const QString &navn, bool ssh)
{
    QString sti;
    for (const QString &del : f.mappe.split(u'/', Qt::SkipEmptyParts))
        sti += QString::fromLatin1(QUrl::toPercentEncoding(del)) + u'/';
    return (ssh ? QStringLiteral("sftp://") : QStringLiteral("ftp://")) + vaert + u':' + QString::number(port)
         + (ssh ? QStringLiteral("/") : QStringLiteral("/%2F")) + sti + QString::fromLatin1(QUrl::toPercentEncoding(navn));
}

// FTPS: explicit TLS, the certificate looked at during the handshake, a trusted key pinned.
// (libcurl keeps its own copies of the texts it is given.)
void tlsValg(CURL *curl, const Opgave &opgave, Kontekst &k, bool pinned)
{
    // Explicit TLS: AUTH TLS on the control connection, data protected too.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    if (!opgave.caFil.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(opgave.caFil).constData());
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, sslCtxCallback);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &k);
    if (pinned) {
        // The key the user trusted is the identity: no authority need vouch for it, and
        // the name in its certificate is the server's own business. Any other key is
        // refused on every connection, the data connections included.
        curl_easy_setopt(curl, CURLOPT_PINNEDPUBLICKEY, opgave.f.certPin.toLatin1().constData());
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
    }
}

// SFTP: the host's known keys, and the user's key when there is one (its passphrase is the
// password).
void sshValg(CURL *curl, Kontekst &k, const QByteArray &knownHosts, const QByteArray &pass)
{
    const QString noegle = sshNoegle();
    const QByteArray noegleFil = QFile::encodeName(noegle);
    const QByteArray offentligFil =
        QFileInfo(noegle + QStringLiteral(".pub")).isFile() ? QFile::encodeName(noegle + QStringLiteral(".pub")) : QByteArray("");
    curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, knownHosts.constData());
    curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, sshKeyCallback);
    curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, &k);
    long metoder = CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD;
    if (!noegle.isEmpty()) {
        metoder |= CURLSSH_AUTH_PUBLICKEY;
        curl_easy_setopt(curl, CURLOPT_SSH_PRIVATE_KEYFILE, noegleFil.constData());
        // Without a ".pub" beside it the key's public half is taken from the private one.
        curl_easy_setopt(curl, CURLOPT_SSH_PUBLIC_KEYFILE, offentligFil.constData());
        curl_easy_setopt(curl, CURLOPT_KEYPASSWD, pass.constData());
    }
    curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, metoder);
}

// What a failed connection tells of the server's identity: a certificate or host key not
// trusted yet, or one that changed.
Tillid ukendtIdentitet(CURLcode code, const Kontekst &k, const QString &host, const QString &vaert, int port, bool ssh,
                       bool tls, bool pinned)
{
    Tillid t;
    t.vaert = port == (ssh ? 22 : 21) ? host : vaert + u':' + QString::number(port);
    if (tls && !k.certDer.isEmpty()
        && (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE
            || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH)) {
        t.slags = Tillid::Certifikat;
        t.fingeraftryk = certFingeraftryk(k.certDer);
        t.noegle = certPin(k.spkiDer);
        t.aendret = pinned;
    } else if (tls && pinned && code == CURLE_SSL_PINNEDPUBKEYNOTMATCH) {
        t.slags = Tillid::Certifikat;
        t.aendret = true;
    } else if (ssh && code == CURLE_PEER_FAILED_VERIFICATION && !k.vaertsnoegle.isEmpty()
               && k.noegleMatch != CURLKHMATCH_OK) {
        t.slags = Tillid::Vaertsnoegle;
        t.fingeraftryk = sshFingeraftryk(k.vaertsnoegle);
        t.aendret = k.noegleMatch == CURLKHMATCH_MISMATCH;
        if (!t.aendret)
            t.noegle = knownHostsLinje(host, port, k.vaertsnoegle);
    }
    return t;
}

} // namespace

namespace {

bool harStyretegn(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// A path inside an SFTP command, quoted as the client reads it: blanks and quotes stay in the
// name.
QString sftpSti(const QString &sti)
{
    QString ud = sti;
    ud.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + ud + u'"';
}

// One upload's connection and the steps it takes on it; each step is a request of its own on
// the same handle, so the connection and the login carry over from one to the next.
class Overfoersel {
public:
    Overfoersel(CURL *curl, Kontekst &k, bool ssh, QString mappeUrl)
        : m_curl(curl), m_k(k), m_ssh(ssh), m_mappeUrl(std::move(mappeUrl))
    {
    }

    CURLcode send(const QByteArray &url, qint64 size)
    {
        curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, laesCallback);
        curl_easy_setopt(m_curl, CURLOPT_READDATA, &m_k);
        curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
        m_k.maaler = true;
        const CURLcode code = curl_easy_perform(m_curl);
        m_k.maaler = false;
        curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 0L);
        return code;
    }

    // The file's size on the server, -1 when the server does not say.
    CURLcode stoerrelse(const QByteArray &url, qint64 &size)
    {
        curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
        const CURLcode code = curl_easy_perform(m_curl);
        curl_off_t n = -1;
        curl_easy_getinfo(m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &n);
        size = code == CURLE_OK ? qint64(n) : -1;
        return code;
    }

    // Server commands, on their own request that transfers nothing (paths from the root); a
    // command marked valgfri may fail without failing the rest.
    struct Kommando {
        QString tekst;
        bool valgfri = false;
    };
    CURLcode koer(const QList<Kommando> &kommandoer)
    {
        curl_slist *liste = nullptr;
        for (const Kommando &c : kommandoer)
            liste = curl_slist_append(liste, ((c.valgfri ? QStringLiteral("*") : QString()) + c.tekst).toUtf8().constData());
        const QByteArray url = m_mappeUrl.toUtf8();
        curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(m_curl, CURLOPT_POSTQUOTE, liste);
        const CURLcode code = curl_easy_perform(m_curl);
        curl_easy_setopt(m_curl, CURLOPT_POSTQUOTE, nullptr);
        curl_slist_free_all(liste);
        return code;
    }

    QList<Kommando> omdoeb(const QString &fra, const QString &til, bool valgfri = false) const
    {
        if (m_ssh)
            return {{QStringLiteral("rename ") + sftpSti(fra) + u' ' + sftpSti(til), valgfri}};
        return {{QStringLiteral("RNFR ") + fra, valgfri}, {QStringLiteral("RNTO ") + til, valgfri}};
    }
    Kommando slet(const QString &sti, bool valgfri = false) const
    {
        return {m_ssh ? QStringLiteral("rm ") + sftpSti(sti) : QStringLiteral("DELE ") + sti, valgfri};
    }

    // Deletes a file left by a failed step, giving up after a few seconds: the user waits for
    // the message.
    bool ryd(const QString &sti)
    {
        if (m_k.stopper && m_k.stopper->stoppet())
            return false;
        curl_easy_setopt(m_curl, CURLOPT_TIMEOUT_MS, 10000L);
        const bool ok = koer({slet(sti)}) == CURLE_OK;
        curl_easy_setopt(m_curl, CURLOPT_TIMEOUT_MS, 0L);
        return ok;
    }

private:
    CURL *m_curl;
    Kontekst &m_k;
    bool m_ssh;
    QString m_mappeUrl;
};

} // namespace

void Stopper::stop()
{
    m_stop = true;
    // Whatever the client waits for on these sockets now ends at once.
    std::lock_guard<std::mutex> laas(m_mutex);
    for (const int fd : m_sokler)
        ::shutdown(fd, SHUT_RDWR);
}

int Stopper::aabn(int domain, int type, int protocol)
{
    std::lock_guard<std::mutex> laas(m_mutex);
    if (m_stop)
        return -1;
    const int fd = ::socket(domain, type | SOCK_CLOEXEC, protocol);
    if (fd >= 0)
        m_sokler.insert(fd);
    return fd;
}

void Stopper::luk(int fd)
{
    // Under the lock, so that stop() never shuts down a number already reused.
    std::lock_guard<std::mutex> laas(m_mutex);
    m_sokler.erase(fd);
    ::close(fd);
}

QString fremdriftTekst(const QString &navn, qint64 sendt, qint64 ialt)
{
    const int procent = ialt > 0 ? int(qBound(qint64(0), sendt * 100 / ialt, qint64(100))) : 100;
    return QStringLiteral("Sender %1: %2 af %3 (%4 %)")
        .arg(navn, core::stoerrelsesTekst(sendt), core::stoerrelsesTekst(ialt), QString::number(procent));
}

Resultat upload(const Opgave &opgave, const std::function<void(const QString &)> &status,
                const std::function<void(qint64, qint64)> &fremdrift, Stopper *stopper)
{
    initCurl();
    const Forbindelse &f = opgave.f;
    const bool ssh = f.protokol == Protokol::Sftp;
    const bool tls = f.protokol == Protokol::Ftps;
    const QString navn = QFileInfo(opgave.fil).fileName();
    auto fejl = [&](const QString &why) {
        return Resultat{false, QStringLiteral("Filen %1 blev ikke sendt til %2.\r%3").arg(navn, f.host, why), {}, {}};
    };
    if (const QString k = kontrolFejl(f); !k.isEmpty())
        return fejl(k);
    // The name travels inside the server's commands, where a line break would start another.
    if (harStyretegn(navn))
        return fejl(QStringLiteral("Filnavnet indeholder styretegn."));
    if (stopper && stopper->stoppet())
        return fejl(QStringLiteral("Overførslen blev afbrudt."));

    FILE *in = fopen(QFile::encodeName(opgave.fil).constData(), "rb");
    if (!in)
        return fejl(QStringLiteral("Filen kan ikke læses: %1").arg(QString::fromLocal8Bit(strerror(errno))));
    struct stat st {};
    if (fstat(fileno(in), &st) != 0 || !S_ISREG(st.st_mode)) {
        fclose(in);
        return fejl(QStringLiteral("Filen kan ikke læses."));
    }
    const qint64 size = qint64(st.st_size);

    // Host names are kept in lower case in known_hosts, and matched as written.
    const QString host = ssh ? f.host.toLower() : f.host;
    const QString vaert = host.contains(u':') ? u'[' + host + u']' : host;
    const int port = f.port.trimmed().toInt();

    // The hidden names beside the target: the new bytes until they are whole, and the old
    // file while it steps aside on a server that will not rename onto it. A very long name
    // leaves room for the mark.
    const QString maerke =
        QStringLiteral(".tavlevirke-") + QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0');
    const QString stamme = navn.toUtf8().size() > 200 ? QString() : u'.' + navn;
    const QString midlertidig = stamme + maerke + QStringLiteral(".tmp");
    const QString tilside = stamme + maerke + QStringLiteral(".old");
    QString mappeSti = QStringLiteral("/");
    for (const QString &del : f.mappe.split(u'/', Qt::SkipEmptyParts))
        mappeSti += del + u'/';

    CURL *curl = curl_easy_init();
    if (!curl) {
        fclose(in);
        return fejl(QStringLiteral("FTP-klienten kunne ikke startes."));
    }
    Kontekst k;
    k.status = &status;
    k.fremdrift = &fremdrift;
    k.stopper = stopper;
    k.in = in;
    k.ialt = size;
    char errbuf[CURL_ERROR_SIZE] = {};
    const QByteArray user = f.bruger.toUtf8();
    const QByteArray pass = f.password.toUtf8();
    const bool pinned = tls && erGyldigPin(f.certPin);
    // The host's own lines of known_hosts, read as OpenSSH reads them (serveridentitet.h).
    std::optional<MinneFil> vaertensNoegler;
    if (ssh)
        vaertensNoegler.emplace(vaertensLinjer(host, port));
    const QByteArray knownHosts = vaertensNoegler && !vaertensNoegler->sti().isEmpty()
                                    ? vaertensNoegler->sti() : QFile::encodeName(knownHostsSti());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, ssh ? "sftp" : "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, pass.constData());
    // Active data connections, as the settings ask; FTPS goes passive, since this libcurl
    // would send an active connection's data unencrypted after asking for protection.
    if (!ssh)
        curl_easy_setopt(curl, CURLOPT_FTPPORT, tls ? nullptr : "-");
    // Binary always: the bytes on disk are what the server gets, whatever the file holds.
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(curl, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, CURLFTP_CREATE_DIR_NONE);
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, CURLFTPMETHOD_SINGLECWD);
    // Sixty seconds without a byte end the transfer.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
    curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, 60000L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A name lookup still running when the upload stops is left to finish on its own.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, kasserCallback);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, kasserCallback);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, xferinfoCallback);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &k);
    if (stopper) {
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, aabnSokkel);
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, stopper);
        curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, lukSokkel);
        curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, stopper);
    }
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, debugCallback);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &k);
    if (tls)
        tlsValg(curl, opgave, k, pinned);
    if (ssh)
        sshValg(curl, k, knownHosts, pass);

    Overfoersel o(curl, k, ssh, adresse(f, vaert, port, QString(), ssh));
    const QByteArray midlertidigUrl = adresse(f, vaert, port, midlertidig, ssh).toUtf8();
    // The library's own words go to the log, where the whole exchange is.
    auto logFejl = [&](CURLcode code) {
        if (status) {
            const QString buf = QString::fromUtf8(errbuf).trimmed();
            status(buf.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : buf);
        }
        errbuf[0] = '\0';
    };
    // After a failed step, once the server may hold some of the bytes: the real name was never
    // touched; the temporary file goes if the server lets it.
    auto urort = [&] {
        QString s = QStringLiteral("\r%1 på serveren er ikke ændret").arg(navn);
        if (!o.ryd(mappeSti + midlertidig))
            s += QStringLiteral(", men den ufuldstændige kopi kan ligge tilbage som %1").arg(midlertidig);
        return s + u'.';
    };
    auto slut = [&](Resultat r) {
        curl_easy_cleanup(curl);
        fclose(in);
        return r;
    };

    // 1. The bytes, under the temporary name.
    CURLcode code = o.send(midlertidigUrl, size);
    if (code != CURLE_OK) {
        logFejl(code);
        // A server identity not trusted (yet) or changed.
        const Tillid t = ukendtIdentitet(code, k, host, vaert, port, ssh, tls, pinned);
        Resultat r = fejl(k.laeseFejl ? QStringLiteral("Filen kan ikke læses.")
                          : t.aendret ? aendretBesked(t)
                                      : danskGrund(code, k.sidsteSvar, f.host, ssh, k.begyndt));
        r.ukendt = t;
        if (k.begyndt)
            r.fejl += urort();
        return slut(r);
    }

    // 2. The server's size of them, before they take the real name. A server that will not
    // tell (it refuses SIZE) cannot be checked, and the rename says whether the file is there.
    qint64 paaServer = -1;
    code = o.stoerrelse(midlertidigUrl, paaServer);
    if (code == CURLE_REMOTE_FILE_NOT_FOUND) {
        logFejl(code);
        code = CURLE_OK;
    }
    if (code != CURLE_OK) {
        logFejl(code);
        Resultat r = fejl(danskGrund(code, k.sidsteSvar, f.host, ssh));
        r.fejl += urort();
        return slut(r);
    }
    if (paaServer >= 0 && paaServer != size) {
        const QLocale l;
        Resultat r = fejl(QStringLiteral("Serveren har %1 bytes af filen, men den fylder %2 bytes.")
                              .arg(l.toString(paaServer), l.toString(size)));
        r.fejl += urort();
        return slut(r);
    }
    if (paaServer < 0 && status)
        status(QStringLiteral("Serveren oplyser ikke filens størrelse, så den kan ikke sammenlignes."));

    // 3. The real name. Most servers rename onto an existing file in one step, and then the
    // name always holds one whole file. Some will not (OpenSSH's SFTP server among them):
    // the old file then steps aside to its hidden name, the new one takes the name, and the
    // old one goes. The name is empty for that moment, but the old file is never deleted
    // before the new one has its name; deleting it first would shorten the gap but lose the
    // old file whenever the rename then fails. If it does, the old file is moved back.
    const QString maal = mappeSti + navn;
    code = o.koer(o.omdoeb(mappeSti + midlertidig, maal));
    if (code != CURLE_OK && !(stopper && stopper->stoppet())) {
        logFejl(code);
        QList<Overfoersel::Kommando> trin = o.omdoeb(maal, mappeSti + tilside, true);
        trin += o.omdoeb(mappeSti + midlertidig, maal);
        trin += o.slet(mappeSti + tilside, true);
        code = o.koer(trin);
    }
    if (code != CURLE_OK) {
        logFejl(code);
        const QString svar = k.sidsteSvar;
        if (!(stopper && stopper->stoppet()))
            o.koer(o.omdoeb(mappeSti + tilside, maal, true));
        QString besked = QStringLiteral("Filen %1 er sendt til %2, men serveren ville ikke give den navnet %1.\r"
                                        "Den ligger på serveren under det midlertidige navn %3.")
                             .arg(navn, f.host, midlertidig);
        if (!ssh && (svar.startsWith(u'4') || svar.startsWith(u'5')))
            besked += QStringLiteral("\r(Serveren svarede: ") + svar + u')';
        return slut(Resultat{false, besked, {}, {}});
    }
    return slut(Resultat{true, {}, QStringLiteral("Filen %1 er sendt til %2 (%3).").arg(navn, f.host, core::stoerrelsesTekst(size)), {}});
}

} // namespace ftp

struct TftpUpload::Delt {
    ftp::Stopper stopper;
    std::mutex mutex;
    TftpUpload *ejer = nullptr;   // nullptr once it is gone

    // Runs fn with the owner on its thread, if the owner is still there.
    void post(std::function<void(TftpUpload *)> fn)
    {
        std::lock_guard<std::mutex> laas(mutex);
        if (ejer)
            QMetaObject::invokeMethod(ejer, [e = ejer, fn = std::move(fn)] { fn(e); }, Qt::QueuedConnection);
    }
};

namespace {

class Arbejder : public QObject {
public:
    explicit Arbejder(std::shared_ptr<TftpUpload::Delt> delt) : m_delt(std::move(delt)) {}
    void koer(const ftp::Opgave &opgave, const std::function<void(const ftp::Opgave &, const ftp::Resultat &)> &svar)
    {
        if (m_delt->stopper.stoppet())
            return;
        const std::shared_ptr<TftpUpload::Delt> d = m_delt;
        auto status = [d](const QString &t) { d->post([t](TftpUpload *e) { emit e->status(t); }); };
        auto fremdrift = [d, fil = opgave.fil](qint64 sendt, qint64 ialt) {
            d->post([fil, sendt, ialt](TftpUpload *e) { emit e->fremdrift(fil, sendt, ialt); });
        };
        const ftp::Resultat r = ftp::upload(opgave, status, fremdrift, &d->stopper);
        d->post([svar, opgave, r](TftpUpload *) { svar(opgave, r); });
    }

private:
    std::shared_ptr<TftpUpload::Delt> m_delt;
};

} // namespace

TftpUpload::TftpUpload(QObject *parent)
    : QObject(parent)
    , m_delt(std::make_shared<Delt>())
{
    m_delt->ejer = this;
    m_traad = new QThread;
    m_arbejder = new Arbejder(m_delt);
    m_arbejder->moveToThread(m_traad);
    connect(m_traad, &QThread::finished, m_arbejder, &QObject::deleteLater);
    connect(this, &TftpUpload::faerdig, this, [this] { --m_ventende; });
    m_traad->setObjectName(QStringLiteral("ftp"));
    m_traad->start();
}

TftpUpload::~TftpUpload()
{
    // A stopped transfer ends within about a second, and the window does not wait long for
    // it; the old file on the server is untouched either way, since the new bytes only take
    // its name once they are whole.
    stop();
    m_traad->quit();
    const bool slut = m_traad->wait(2000);
    {
        std::lock_guard<std::mutex> laas(m_delt->mutex);
        m_delt->ejer = nullptr;
    }
    // A client stuck beyond that is left to end with the program, thread and all.
    if (slut)
        delete m_traad;
}

void TftpUpload::stop()
{
    m_delt->stopper.stop();
}

void TftpUpload::upload(const ftp::Opgave &opgave)
{
    ++m_ventende;
    send(opgave);
}

void TftpUpload::send(const ftp::Opgave &opgave)
{
    auto *a = static_cast<Arbejder *>(m_arbejder);
    auto svar = [this](const ftp::Opgave &o, const ftp::Resultat &r) { udfald(o, r); };
    QMetaObject::invokeMethod(a, [a, opgave, svar] { a->koer(opgave, svar); }, Qt::QueuedConnection);
}

void TftpUpload::udfald(const ftp::Opgave &opgave, const ftp::Resultat &r)
{
    // An identity trusted for this very upload that still stops it is not asked about again
    // (nor trusted again, round and round): the trust did not take.
    if (r.ok || !r.ukendt.kanStoles() || !stolPaa || r.ukendt.noegle == opgave.betroet) {
        emit faerdig(opgave.fil, r.ok, r.ok ? r.kvittering : r.fejl);
        return;
    }
    // One question at a time: the worker goes on with the queue while the user reads.
    if (m_spoerger) {
        m_udsat.append({opgave, r});
        return;
    }
    ftp::Opgave igen = opgave;
    igen.betroet = r.ukendt.noegle;
    bool ja = false;
    if (m_betroet.contains(r.ukendt.noegle)) {
        if (r.ukendt.slags == ftp::Tillid::Certifikat)
            igen.f.certPin = r.ukendt.noegle;
        ja = true;
    } else {
        m_spoerger = true;
        ja = stolPaa(r.ukendt, igen);
        m_spoerger = false;
        if (ja)
            m_betroet << r.ukendt.noegle;
    }
    if (ja)
        send(igen);
    else
        emit faerdig(opgave.fil, false, QString());
    while (!m_spoerger && !m_udsat.isEmpty()) {
        const auto [o, res] = m_udsat.takeFirst();
        udfald(o, res);
    }
}
