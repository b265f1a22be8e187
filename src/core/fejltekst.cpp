// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fejltekst.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>

namespace core {

QString fejlGrund(int err, const QString &systemText)
{
    // Known errno values get a fixed message; EACCES and EPERM share one, and any other code shows
    // the system's own text in parentheses.
    switch (err) {
    case ENOSPC: return QStringLiteral("Der er ikke plads på disken.");
    case EDQUOT: return QStringLiteral("Din plads på disken er brugt op.");
    case EROFS: return QStringLiteral("Drevet kan kun læses, ikke skrives på.");
    case EACCES:
    case EPERM: return QStringLiteral("Du har ikke adgang til filen eller mappen.");
    case ENAMETOOLONG: return QStringLiteral("Navnet er for langt.");
    case ENOENT: return QStringLiteral("Mappen findes ikke.");
    case ENOTDIR: return QStringLiteral("En del af stien er ikke en mappe.");
    case EISDIR: return QStringLiteral("Navnet er en mappe.");
    case EIO: return QStringLiteral("Drevet melder en fejl ved læsning eller skrivning.");
    case EFBIG: return QStringLiteral("Filen er for stor til drevet.");
    default: return u'(' + systemText + u')';
    }
}

QString ulaeseligtNavnGrund()
{
    return QStringLiteral("Filnavnet indeholder tegn, der ikke kan læses som tekst.");
}

bool erUlaeseligtNavn(const QString &path)
{
    // Only names holding U+FFFD are tested; such a name counts as unreadable when lstat on its
    // encoded bytes finds nothing.
    if (!path.contains(QChar::ReplacementCharacter))
        return false;
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) != 0;
}

QString fejlGrund(int err, const QString &systemText, const QString &path)
{
    // For ENOENT, or no error code, an unreadable name is reported instead of a missing folder.
    if ((err == ENOENT || err == 0) && erUlaeseligtNavn(path))
        return ulaeseligtNavnGrund();
    return fejlGrund(err, systemText);
}

} // namespace core
