// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kommandolinie.h"

#include "core/licens.h"
#include "core/modul.h"
#include "core/oversaettelse.h"
#include "core/programfolder.h"

#include <QDir>

namespace core {

namespace {

// Qt's options that take the next word as their value, and those that stand alone; each may be
// written with one dash or two.
constexpr const char *kQtMedVaerdi[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                        "qmljsdebugger", "qwindowgeometry", "qwindowicon", "qwindowtitle",
                                        "style", "stylesheet", "session", "display", "geometry", "name",
                                        "title"};
// These options are skipped only when written without '='; "-sync=1" matches neither list and is
// reported as an unknown option.
constexpr const char *kQtAlene[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Compares navn exactly, case and all, with each entry; the auto parameter lets it take either
// array.
bool iListe(const QString &navn, const auto &liste)
{
    for (const char *n : liste)
        if (navn == QLatin1String(n))
            return true;
    return false;
}

} // namespace

// Walks args from left to right. Plain words are collected in k.filer in the order given, and so
// is everything after "--". The first help, version or faulty option ends the walk, and any words
// after it are left unread.
Kommandolinie fortolkKommandolinie(const QStringList &args)
{
    Kommandolinie k;
    bool kunFiler = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // A lone "-" is taken as a file name, not as an option.
        if (kunFiler || !a.startsWith(u'-') || a == QLatin1String("-")) {
            k.filer << a;
            continue;
        }
        // The "--" itself is not kept, and because kunFiler is tested first, a later "--" becomes
        // a file name.
        if (a == QLatin1String("--")) {
            kunFiler = true;
            continue;
        }
        // Because this returns at once, "-h --bogus" shows the help, while "--bogus -h" stops at
        // the error.
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            k.handling = Kommandolinie::Handling::Hjaelp;
            return k;
        }
        if (a == QLatin1String("-v") || a == QLatin1String("--version")) {
            k.handling = Kommandolinie::Handling::Version;
            return k;
        }
        // Qt's options, "-style=fusion" and "--style fusion" alike.
        QString navn = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        const bool medLighedstegn = navn.contains(u'=');
        navn = navn.section(u'=', 0, 0);
        if (iListe(navn, kQtAlene) && !medLighedstegn)
            continue;
        if (iListe(navn, kQtMedVaerdi)) {
            // Without '=', the next word is taken as the value whatever it is, so in "--style -v"
            // the "-v" is consumed; the walk fails only when no word is left. A value after '=' is
            // not checked, so "--style=" passes.
            if (!medLighedstegn && ++i >= args.size()) {
                k.handling = Kommandolinie::Handling::Fejl;
                k.fejl = QStringLiteral("tavlevirke: tilvalget \"%1\" mangler en værdi").arg(a);
                return k;
            }
            continue;
        }
        k.handling = Kommandolinie::Handling::Fejl;
        k.fejl = QStringLiteral("tavlevirke: ukendt tilvalg \"%1\"\n"
                                "Skriv \"tavlevirke --help\" for at se, hvad der kan bruges.\n"
                                "En fil, hvis navn begynder med \"-\", åbnes med \"tavlevirke -- %1\".")
                     .arg(a);
        return k;
    }
    return k;
}

QString hjaelpTekst()
{
    return QStringLiteral(
        "Brug: tavlevirke [TILVALG] [FIL ...]\n"
        "\n"
        "Tavlevirke er en kodeeditor til websider skrevet i hånden: HTML, CSS, JavaScript,\n"
        "klassisk ASP/VBScript, script- og batchfiler.\n"
        "\n"
        "Hver FIL åbnes i sit eget dokumentvindue. Kører Tavlevirke allerede med samme\n"
        "programmappe, åbnes filerne dér, og den nye start slutter.\n"
        "\n"
        "Tilvalg:\n"
        "  -h, --help       vis denne hjælp og afslut\n"
        "  -v, --version    vis version, licens og hvor data og moduler findes, og afslut\n"
        "  --               alt herefter er filer, også navne der begynder med \"-\"\n"
        "\n"
        "Qt's egne tilvalg (fx -platform, -style og -session) tages også imod.\n"
        "\n"
        "Miljø:\n"
        "  TAVLEVIRKE_DIR   programmappen med indstillinger, skabeloner og gendannelse\n"
        "                   (standard: ~/Tavlevirke)\n"
        "  TAVLEVIRKE_VNU   W3C-validatorens vnu.jar\n"
        "  TAVLEVIRKE_JAVA  det Java-program, validatoren køres med\n"
        "\n"
        "Afslutningsstatus: 0 i orden, 1 programmet kunne ikke starte eller det kørende\n"
        "program svarede ikke, 2 forkert brug af kommandolinjen.\n"
        "\n"
        "Se også manualsiden tavlevirke(1).\n");
}

QString versionTekst()
{
    // modulFil gives an empty string for a module that was not found, and mappeAf then shows
    // "(ikke fundet)" in its place.
    const QString web = modulFil(QStringLiteral("tavlevirke_web"));
    const QString emmet = modulFil(QStringLiteral("tavlevirke_emmet"));
    auto mappeAf = [](const QString &fil) {
        return fil.isEmpty() ? QStringLiteral("(ikke fundet)") : QDir::toNativeSeparators(fil);
    };
    // The six values go in through one multi-argument arg() call, so a '%' inside a path is not
    // replaced again, as it could be with chained arg() calls.
    return QStringLiteral(
               "Tavlevirke %1\n"
               "%2\n"
               "Data: %3\n"
               "Browsermodul: %4\n"
               "Emmet-modul: %5\n"
               "Qt's danske tekster: %6\n")
        .arg(QStringLiteral(TAVLEVIRKE_VERSION), licensKort(), QDir::toNativeSeparators(ProgramFolder::installedDataDir()),
             mappeAf(web), mappeAf(emmet), mappeAf(qtOversaettelsesFil()));
}

} // namespace core
