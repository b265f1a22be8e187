// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/oversaettelse.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace core {

QString qtOversaettelsesFil()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/';
    // qtbase holds the widgets' texts; qt_da is the catalogue that names it on older installs.
    for (const char *navn : {"qtbase_da.qm", "qt_da.qm"})
        if (QFileInfo::exists(folder + QLatin1String(navn)))
            return folder + QLatin1String(navn);
    return {};
}

bool installerQtOversaettelse()
{
    static QPointer<QTranslator> translator;   // dies with the application
    if (translator)
        return true;
    if (!QCoreApplication::instance())
        return false;
    const QString fil = qtOversaettelsesFil();
    auto *t = new QTranslator(QCoreApplication::instance());
    if (fil.isEmpty() || !t->load(fil)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    translator = t;
    return true;
}

}
