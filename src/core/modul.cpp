// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modul.h"
#include "core/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace core {

QStringList modulMapper()
{
    const QString app = QCoreApplication::applicationDirPath();
    if (ProgramFolder::isInstalled())
        return {QDir::cleanPath(app + QStringLiteral("/" TAVLEVIRKE_INSTALLEREDE_MODULER))};
    return {app, QStringLiteral(TAVLEVIRKE_MODUL_BUILD_DIR)};
}

QString modulFil(const QString &navn)
{
    // The names QLibrary tries for it, with and without the "lib" in front.
    for (const QString &m : modulMapper())
        for (const QString &fil : {m + QStringLiteral("/lib") + navn + QStringLiteral(".so"), m + u'/' + navn + QStringLiteral(".so")})
            if (QFileInfo::exists(fil))
                return fil;
    return {};
}

QLibrary *indlaesModul(const QString &navn, const char *indgang, QString *grund)
{
    QString hvorfor;
    for (const QString &m : modulMapper()) {
        auto *lib = new QLibrary(m + u'/' + navn);
        if (lib->load() && lib->resolve(indgang))
            return lib;
        // "Not found" in one folder says less than a failure to load the file that was found.
        if (hvorfor.isEmpty() || !lib->errorString().contains(navn))
            hvorfor = lib->errorString();
        delete lib;
    }
    if (grund)
        *grund = hvorfor;
    return nullptr;
}

} // namespace core
