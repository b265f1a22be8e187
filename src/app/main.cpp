// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kommandolinie.h"
#include "core/oversaettelse.h"
#include "core/programfolder.h"
#include "platform/afslutsignal.h"
#include "platform/enkeltinstans.h"
#include "platform/infobox.h"
#include "shell/mainform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>

#include <cstdio>

int main(int argc, char **argv)
{
    // The command line is read before any window system is asked for, so --help and --version
    // work in a terminal without a display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const core::Kommandolinie kl = core::fortolkKommandolinie(args);
    switch (kl.handling) {
    case core::Kommandolinie::Handling::Hjaelp:
        std::fputs(core::hjaelpTekst().toLocal8Bit().constData(), stdout);
        return 0;
    case core::Kommandolinie::Handling::Version: {
        QCoreApplication kerne(argc, argv);   // where the program lies, for its data and modules
        std::fputs(core::versionTekst().toLocal8Bit().constData(), stdout);
        return 0;
    }
    case core::Kommandolinie::Handling::Fejl:
        std::fprintf(stderr, "%s\n", kl.fejl.toLocal8Bit().constData());
        return 2;
    case core::Kommandolinie::Handling::Start:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlevirke"));
    QApplication::setApplicationVersion(QStringLiteral(TAVLEVIRKE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("dk.tavlevirke.Tavlevirke"));
    // The program speaks Danish whatever the desktop's language; Qt's standard dialogs too.
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    core::installerQtOversaettelse();
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(QStringLiteral("breeze"));
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));

    // A request to end that comes while the program starts waits in the signal's pipe until the
    // main window is there to keep what it holds.
    platform::TAfslutSignal afslutSignal;

    // One program per program folder: a second start hands its files to the first and ends.
    const QStringList params = kl.filer;
    platform::TEnkeltInstans instans(core::ProgramFolder::programDir());
    QString fejl;
    switch (instans.start(params, &fejl)) {
    case platform::TEnkeltInstans::Udfald::Afleveret:
        return 0;
    case platform::TEnkeltInstans::Udfald::SvarerIkke:
        platform::errorBox(nullptr, fejl);
        return 1;
    case platform::TEnkeltInstans::Udfald::Lytter:
        break;
    case platform::TEnkeltInstans::Udfald::Fejl:
        std::fprintf(stderr, "Tavlevirke: %s Dette program kører for sig selv og giver ingen filer videre.\n",
                     fejl.toLocal8Bit().constData());
        break;
    }

    // The program folder gets the installed data it does not hold yet.
    const QStringList failures = core::ProgramFolder::install(core::ProgramFolder::installedDataDir(),
                                                              core::ProgramFolder::programDir());
    if (!failures.isEmpty())
        platform::errorBox(nullptr, QStringLiteral("Programmappen kunne ikke gøres klar:\r") + failures.join(QChar(u'\r')));

    Tmainform mainform(params);
    QObject::connect(&instans, &platform::TEnkeltInstans::filerModtaget, &mainform, &Tmainform::aabnFraAndenStart);
    QObject::connect(&afslutSignal, &platform::TAfslutSignal::afslut, &mainform, &Tmainform::afslutUdenSpoergsmaal);
    mainform.show();
    return app.exec();
}
