// SPDX-License-Identifier: GPL-3.0-or-later
#include "ftp/serveridentitet.h"

#include "core/fejltekst.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace ftp {

QString tillidSpoergsmaal(const Tillid &t)
{
    // Any kind other than Certifikat, Ingen included, gets the host-key question below; lines are
    // separated by "\r", and the certificate case has no third argument because nothing is stored
    // in a file.
    if (t.slags == Tillid::Certifikat)
        return QStringLiteral("Serveren %1 viser et certifikat, som ingen kendt udsteder står inde for "
                              "(det kan være serverens eget).\r"
                              "Certifikatets SHA-256-fingeraftryk er\r%2\r"
                              "Stol kun på det, hvis fingeraftrykket er det samme, som serverens ejer oplyser.\r"
                              "Skal forbindelsen stole på dette certifikat fremover?")
            .arg(t.vaert, t.fingeraftryk);
    return QStringLiteral("Serveren %1 er ikke kendt på denne computer.\r"
                          "Dens værtsnøgle har fingeraftrykket\r%2\r"
                          "Godkend kun nøglen, hvis fingeraftrykket er det samme, som serverens ejer oplyser.\r"
                          "Skal nøglen godkendes og gemmes i %3?")
        .arg(t.vaert, t.fingeraftryk, knownHostsSti());
}

QString aendretBesked(const Tillid &t)
{
    // Without a fingerprint the sentence about the new one is left out entirely, so %1 below
    // becomes empty rather than showing a bare label.
    const QString ny = t.fingeraftryk.isEmpty() ? QString() : QStringLiteral("\rDet nye fingeraftryk er %1").arg(t.fingeraftryk);
    if (t.slags == Tillid::Certifikat)
        return QStringLiteral("Serverens certifikat er skiftet ud, siden forbindelsen fik lov at stole på det, "
                              "så der er intet sendt: en anden kan udgive sig for serveren.%1\r"
                              "Er skiftet ventet, så glem det gamle certifikat under FTP egenskaber og send igen.")
            .arg(ny);
    // %1 appears twice and takes the host both times; QString::arg with three strings fills %1, %2
    // and %3 in one pass.
    return QStringLiteral("Serverens værtsnøgle er en anden end den, der er godkendt for %1, "
                          "så der er intet sendt: en anden kan udgive sig for serveren.%2\r"
                          "Er skiftet ventet, så fjern den gamle nøgle for %1 fra %3 og send igen.")
        .arg(t.vaert, ny, knownHostsSti());
}

QString certFingeraftryk(const QByteArray &certDer)
{
    // toHex(':') gives lower-case pairs such as "ab:cd"; toUpper turns them into the "AB:CD" form.
    // A 32-byte digest becomes 95 characters: 64 hex digits and 31 colons.
    return QString::fromLatin1(QCryptographicHash::hash(certDer, QCryptographicHash::Sha256).toHex(':').toUpper());
}

QString certPin(const QByteArray &spkiDer)
{
    // The base64 keeps its padding: 32 bytes give 44 characters ending in one "=".
    return QStringLiteral("sha256//")
         + QString::fromLatin1(QCryptographicHash::hash(spkiDer, QCryptographicHash::Sha256).toBase64());
}

QString sshFingeraftryk(const QByteArray &blob)
{
    // OmitTrailingEquals drops the single "=" that 32 bytes would end with, leaving 43 characters
    // after "SHA256:".
    return QStringLiteral("SHA256:")
         + QString::fromLatin1(QCryptographicHash::hash(blob, QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::OmitTrailingEquals));
}

QString sshNoegletype(const QByteArray &blob)
{
    // The blob opens with its type: a 32-bit big-endian length and that many bytes.
    if (blob.size() < 4)
        return {};
    const auto *b = reinterpret_cast<const unsigned char *>(blob.constData());
    // Bytes 00 00 00 0B decode to 11, the length of "ssh-ed25519".
    const quint32 len = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    // A length of zero, one over 64, or one running past the bytes after the 4-byte prefix is
    // taken as malformed.
    if (len == 0 || len > 64 || len > quint32(blob.size() - 4))
        return {};
    const QByteArray type = blob.mid(4, int(len));
    // Only letters, digits, '-', '@' and '.' are accepted, so the type can never bring a blank or
    // a newline into a known_hosts line.
    for (const char c : type)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '@' || c == '.'))
            return {};
    return QString::fromLatin1(type);
}

QString knownHostsLinje(const QString &host, int port, const QByteArray &blob)
{
    // A known_hosts host field is a pattern list: ",", "*", "?", "!" and blanks would make the
    // line speak for other hosts, so only what names and addresses are made of gets in.
    if (host.isEmpty())
        return {};
    for (const QChar c : host)
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_' || c == u':'))
            return {};
    const QString type = sshNoegletype(blob);
    if (type.isEmpty())
        return {};
    // Port 2222 on "example.dk" gives "[example.dk]:2222". ':' is allowed in the host so that IPv6
    // addresses pass.
    const QString navn = port == 22 ? host : QStringLiteral("[%1]:%2").arg(host).arg(port);
    return navn + u' ' + type + u' ' + QString::fromLatin1(blob.toBase64());
}

QString knownHostsSti()
{
    return QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
}

namespace {

// Whether one host field of known_hosts names name ("host", or "[host]:port").
bool navnPasser(const QByteArray &felt, const QByteArray &name)
{
    // A hashed field reads "|1|salt|hash", where hash is the HMAC-SHA1 of the name keyed with the
    // decoded salt.
    if (felt.startsWith("|1|")) {
        // The leading '|' makes the first part empty, so a well-formed field splits into exactly
        // four parts.
        const QList<QByteArray> dele = felt.split('|');   // "", "1", salt, hash
        if (dele.size() != 4)
            return false;
        const QByteArray salt = QByteArray::fromBase64(dele[2]);
        return QMessageAuthenticationCode::hash(name, salt, QCryptographicHash::Sha1) == QByteArray::fromBase64(dele[3]);
    }
    // A comma-separated list of patterns; a negated one that matches rules the line out.
    bool passer = false;
    // Every pattern is tried. A matching negated one returns false at once, wherever it stands in
    // the list.
    for (QByteArray moenster : felt.split(',')) {
        const bool ikke = moenster.startsWith('!');
        if (ikke)
            moenster.remove(0, 1);
        // OpenSSH's patterns know "*" and "?" and nothing else ("[" is a port's bracket).
        QString rx;
        for (const QChar c : QString::fromUtf8(moenster))
            rx += c == u'*' ? QStringLiteral(".*") : c == u'?' ? QStringLiteral(".") : QRegularExpression::escape(c);
        const QRegularExpression re(QRegularExpression::anchoredPattern(rx), QRegularExpression::CaseInsensitiveOption);
        if (re.match(QString::fromUtf8(name)).hasMatch()) {
            if (ikke)
                return false;
            passer = true;
        }
    }
    return passer;
}

} // namespace

QByteArray vaertensLinjer(const QString &host, int port)
{
    QFile f(knownHostsSti());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The name is lower-cased before matching. Hashed fields are therefore compared against the
    // HMAC of the lower-case form.
    const QByteArray name = (port == 22 ? host : QStringLiteral("[%1]:%2").arg(host).arg(port)).toLower().toUtf8();
    QByteArray ud;
    for (const QByteArray &raa : f.readAll().split('\n')) {
        // simplified() collapses runs of whitespace and strips a trailing "\r", so the first blank
        // always ends the host field.
        const QByteArray linje = raa.simplified();
        if (linje.isEmpty() || linje.startsWith('#') || linje.startsWith('@'))
            continue;
        const qsizetype blank = linje.indexOf(' ');
        if (blank <= 0 || !navnPasser(linje.left(blank), name))
            continue;
        // The field that matched is replaced by the plain name, and the rest of the line, blank
        // included, is kept. A missing file gives an empty result.
        ud += name + linje.mid(blank) + '\n';
    }
    return ud;
}

core::Result gemKendtVaert(const QString &linje)
{
    const QString sti = knownHostsSti();
    const QString mappe = QFileInfo(sti).absolutePath();
    if (!QFileInfo(mappe).isDir()) {
        const QByteArray m = QFile::encodeName(mappe);
        // EEXIST is tolerated in case the folder appears between the check and the call.
        if (::mkdir(m.constData(), 0700) != 0 && errno != EEXIST) {
            const int e = errno;
            return {false, core::fejlGrund(e, QString::fromLocal8Bit(std::strerror(e)), mappe)};
        }
    }
    QByteArray indhold;
    QFile f(sti);
    // A missing file starts as empty content, and the line becomes its first.
    if (f.exists()) {
        // The keys already there must survive: a file that cannot be read is not written.
        if (!f.open(QIODevice::ReadOnly)) {
            const int e = errno;
            return {false, core::fejlGrund(e, f.errorString(), sti)};
        }
        indhold = f.readAll();
        f.close();
    }
    // Without this, a last line lacking its newline would run into the appended one.
    if (!indhold.isEmpty() && !indhold.endsWith('\n'))
        indhold += '\n';
    indhold += linje.toUtf8() + '\n';
    return core::writeFileAtomic(sti, indhold);
}

QString sshNoegle()
{
    const QString ssh = QDir::homePath() + QStringLiteral("/.ssh/");
    // The first regular file found wins, in this order. An empty string means none exists.
    for (const char *navn : {"id_ed25519", "id_ecdsa", "id_rsa"})
        if (QFileInfo(ssh + QLatin1String(navn)).isFile())
            return ssh + QLatin1String(navn);
    return {};
}

} // namespace ftp
