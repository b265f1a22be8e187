// SPDX-License-Identifier: GPL-3.0-or-later
#include "filemanager/filnavne.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace filemanager {

namespace {
// A dangling link counts as present: exists() follows links and is false for it. So a new name
// never takes a broken link's name.
bool findes(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Splits a path into folder + "/" + base and extension (with point); a leading point is
// part of the name, not an extension.
void splitNavn(const QString &path, QString &stamme, QString &ext)
{
    // Example: "/a/b.tar.gz" gives "/a/b.tar" and ".gz"; "/a/.bashrc" (point right after the
    // slash) and "/a.b/c" (point before the slash) have no extension.
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot > slash + 1) {
        stamme = path.left(dot);
        ext = path.mid(dot);
    } else {
        stamme = path;
        ext.clear();
    }
}
}

QString sidsteDel(const QString &path)
{
    if (path == QStringLiteral("/"))
        return path;
    QString p = path;
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p.mid(p.lastIndexOf(u'/') + 1);
}

// Trailing slashes are dropped first: "/a/b/" gives "/a". A slash at 0 or no slash at all, as in
// "/a" or "a", gives the root.
QString foraelder(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    const qsizetype slash = p.lastIndexOf(u'/');
    if (slash <= 0)
        return QStringLiteral("/");
    return p.left(slash);
}

QString tilfoej(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString unikMappenavn(const QString &path)
{
    if (!findes(path))
        return path;
    // No upper bound: the loop ends only at the first free name.
    for (int n = 1;; ++n) {
        const QString p = path + QStringLiteral(" (") + QString::number(n) + u')';
        if (!findes(p))
            return p;
    }
}

QString unikFilnavn(const QString &path, const QString &suffix)
{
    if (!findes(path))
        return path;
    QString stamme, ext;
    splitNavn(path, stamme, ext);
    for (int n = 1;; ++n) {
        // Example: with "/d/rapport.txt" taken and suffix " Kopi", the first try is "/d/rapport
        // Kopi (1).txt".
        const QString p = stamme + suffix + QStringLiteral(" (") + QString::number(n) + u')' + ext;
        if (!findes(p))
            return p;
    }
}

QString kopiNavn(const QString &path)
{
    if (!findes(path))
        return path;
    QString stamme, ext;
    splitNavn(path, stamme, ext);
    for (int n = 1;; ++n) {
        // Example: with "/d/a.txt" taken, the first try is "/d/a kopi1.txt".
        const QString p = stamme + QStringLiteral(" kopi") + QString::number(n) + ext;
        if (!findes(p))
            return p;
    }
}

QString extensionMedPunktum(const QString &path)
{
    QString stamme, ext;
    splitNavn(path, stamme, ext);
    return ext;
}

bool gyldigtNavn(const QString &name)
{
    // 255 bytes is the longest name the usual file systems (ext4, btrfs, xfs, tmpfs) hold.
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
           && !name.contains(u'/') && !name.contains(QChar(0)) && QFile::encodeName(name).size() <= 255;
}

QString skrevetSti(const QString &text, const QString &folder)
{
    QString p = text;
    // Only "~" alone or "~/" is expanded; "~x" is taken as a name inside folder. Example: "../b"
    // typed in "/home/u/a" becomes "/home/u/b".
    if (p == QStringLiteral("~") || p.startsWith(QStringLiteral("~/")))
        p = QDir::homePath() + p.mid(1);
    else if (!p.startsWith(u'/'))
        p = tilfoej(folder, p);
    return QDir::cleanPath(p);
}

bool erSammeEllerUnder(const QString &path, const QString &folder)
{
    // Resolved links too: a folder reached through a link is still the same folder.
    auto fuld = [](const QString &p) {
        const QString c = QFileInfo(p).canonicalFilePath();
        // canonicalFilePath is empty for a path that does not exist, so the cleaned absolute path
        // is used instead.
        return c.isEmpty() ? QDir::cleanPath(QFileInfo(p).absoluteFilePath()) : c;
    };
    const QString p = fuld(path);
    const QString f = fuld(folder);
    if (p == f)
        return true;
    // The added "/" keeps "/a/bc" from counting as inside "/a/b"; the root already ends in "/".
    return p.startsWith(f.endsWith(u'/') ? f : f + u'/');
}

bool erDetEnTekstfil(const QString &ext)
{
    static const QStringList tekst = {".asp", ".bat", ".html", ".inc", ".js", ".vbs", ".css",
                                      ".txt", ".wsf", ".xml", ".rtf", ".asa"};
    // The test is on the lower-cased extension, so ".HTML" matches.
    return tekst.contains(ext.toLower());
}

bool erDetEnBilledfil(const QString &ext)
{
    static const QStringList billeder = {".jpg", ".png", ".bmp", ".ico", ".gif"};
    return billeder.contains(ext.toLower());
}

QStringList stiDele(const QString &folder)
{
    // Example: "/home/u" gives "/", "home", "u".
    QStringList parts{QStringLiteral("/")};
    for (const QString &p : folder.split(u'/', Qt::SkipEmptyParts))
        parts << p;
    return parts;
}

QString stiTilIndex(const QStringList &parts, int index)
{
    // With the parts "/", "home", "u", index 2 gives "/home/u". An index past the end stops at the
    // last part, and 0 or a negative index gives the root.
    if (parts.isEmpty() || index <= 0)
        return QStringLiteral("/");
    QString p;
    for (int i = 1; i <= index && i < parts.size(); ++i)
        p += u'/' + parts[i];
    return p;
}

}
