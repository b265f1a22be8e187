#include "core/modul.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace core {

QLibrary *indlaesModul(const QString &navn, const char *indgang, QString *grund)
{
    const QString app = QCoreApplication::applicationDirPath();
    const QStringList mapper = {app, app + QStringLiteral("/../lib/tavlevirke"),
                                QStringLiteral(TAVLEVIRKE_MODUL_INSTALL_DIR), QStringLiteral(TAVLEVIRKE_MODUL_BUILD_DIR)};
    QString hvorfor;
    for (const QString &m : mapper) {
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
