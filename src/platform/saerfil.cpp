// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/saerfil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace platform {

namespace {
bool underSystemTree(const QString &path)
{
    // Matches the root itself or a path below it, so "/processes" is not under /proc.
    for (const QString &root : {QStringLiteral("/proc"), QStringLiteral("/sys")})
        if (path == root || path.startsWith(root + u'/'))
            return true;
    return false;
}
}

QString saerfilGrund(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    // Where the name leads once links are followed; for a new file, its folder's place.
    QString real = info.canonicalFilePath();
    // canonicalFilePath is empty for a name that does not exist; then the folder's resolved path
    // plus the name, or the cleaned absolute name when the folder is missing too.
    if (real.isEmpty()) {
        const QString folder = info.absoluteDir().canonicalPath();
        real = folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + u'/' + info.fileName();
    }
    // Both the resolved path and the name as given are checked, so a link into /proc and a name
    // under /proc are both caught.
    if (underSystemTree(real) || underSystemTree(QDir::cleanPath(info.absoluteFilePath())))
        return QStringLiteral("Det er en systemfil fra styresystemets kerne, ikke et dokument.");

    struct stat st {};
    // stat follows links, so a link to a FIFO counts as a FIFO; a failed stat, as for a new file,
    // gives no reason.
    if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &st) != 0)
        return {};
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("Det er et navngivet rør (FIFO), ikke et dokument.");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("Det er en sokkel, ikke et dokument.");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("Det er en enhedsfil, ikke et dokument.");
    return {};
}

}
