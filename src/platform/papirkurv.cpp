// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/papirkurv.h"

#include "core/fejltekst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace platform {

namespace {
QString grund(const std::error_code &ec)
{
    // Turns a filesystem error code and its message into the program's Danish reason through
    // core::fejlGrund.
    return core::fejlGrund(ec.value(), QString::fromStdString(ec.message()));
}
}

bool tilPapirkurv(const QString &path, QString *reason)
{
    const QFileInfo info(path);
    // exists() follows links, so isSymLink lets a link to nothing still count as present and be
    // trashed.
    if (!info.exists() && !info.isSymLink()) {
        if (reason)
            *reason = core::erUlaeseligtNavn(path) ? core::ulaeseligtNavnGrund()
                                                   : QStringLiteral("Filen eller mappen findes ikke.");
        return false;
    }
    QFile f(path);
    // On failure the reason gets Qt's error text in parentheses, when there is one.
    if (f.moveToTrash())
        return true;
    if (reason) {
        *reason = QStringLiteral("Papirkurven kunne ikke tage imod den.");
        if (!f.errorString().isEmpty())
            *reason += QStringLiteral(" (") + f.errorString() + u')';
    }
    return false;
}

bool sletPermanent(const QString &path, QString *reason)
{
    // remove_all removes a symbolic link as a link and never descends through one.
    std::error_code ec;
    // encodeName gives the path in the local file name encoding, the form the filesystem takes.
    const std::filesystem::path p(QFile::encodeName(path).toStdString());
    // symlink_status does not follow links, so a dangling link counts as existing and is removed.
    if (!std::filesystem::exists(std::filesystem::symlink_status(p, ec))) {
        if (reason)
            *reason = core::erUlaeseligtNavn(path) ? core::ulaeseligtNavnGrund()
                                                   : QStringLiteral("Filen eller mappen findes ikke.");
        return false;
    }
    // The error_code overload reports a failure in ec instead of throwing.
    std::filesystem::remove_all(p, ec);
    if (ec) {
        if (reason)
            *reason = grund(ec);
        return false;
    }
    return true;
}

bool toemPapirkurv(QString *reason)
{
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + QStringLiteral("/Trash/");
    bool ok = true;
    // Both the trashed items and their info records are deleted, hidden entries included.
    for (const char *sub : {"files", "info"}) {
        const QString folder = trash + QString::fromLatin1(sub);
        const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                         | QDir::NoDotAndDotDot);
        for (const QString &n : names) {
            QString r;
            // A failure does not stop the loop: the rest is still deleted, and reason ends with
            // the last failure's text.
            if (!sletPermanent(folder + u'/' + n, &r)) {
                ok = false;
                if (reason)
                    *reason = r;
            }
        }
    }
    return ok;
}

}
