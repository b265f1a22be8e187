// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/licens.h"

#include <QFile>

// The licence text lives in the library's resources, which a static library registers itself.
static void registrerLicens()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so the registration sits in this
    // file-level helper outside core.
    Q_INIT_RESOURCE(licens);
}

namespace core {

QString licensKort()
{
    return QStringLiteral(
        "Copyright © 2026 Tavlevirkes udviklere\n"
        "Licens: GNU GPL version 3 eller senere (GPL-3.0-or-later)\n"
        "<https://www.gnu.org/licenses/gpl-3.0.html>\n"
        "Dette er fri software: du må ændre og videregive det.\n"
        "Der er INGEN GARANTI, i det omfang loven tillader.\n");
}

QString andresDele()
{
    return QStringLiteral(
        "QScintilla (redigeringsfeltet): GPL-3.0\n"
        "Qt 6: LGPL-3.0\n"
        "Hunspell (stavekontrol): MPL-1.1, GPL-2.0 eller LGPL-2.1\n"
        "libcurl (FTP): curl-licensen\n"
        "axe-core 4.14.1 (tilgængelighedskontrol): MPL-2.0\n"
        "Emmet 2.4.11 (forkortelser): MIT\n"
        "W3C Nu HTML Checker (validering), når den følger med: MIT\n"
        "Lister over elementer, attributter, CSS og tegn fra @webref/elements, html-void-elements, "
        "html-element-attributes, svg-element-attributes, aria-attributes, html-event-attributes, "
        "@vscode/web-custom-data, character-entities og unicode-name (MIT), @mdn/browser-compat-data "
        "og mdn-data (CC0-1.0) og typescript (Apache-2.0)\n"
        "Den fulde liste står i /usr/share/doc/tavlevirke/copyright, når programmet er installeret "
        "som pakke.\n");
}

QString licensTekst()
{
    // Registration has to come before the QFile below; without it the ":/licens/COPYING" path is
    // not found and open fails.
    registrerLicens();
    QFile f(QStringLiteral(":/licens/COPYING"));
    // A resource that cannot be opened gives an empty string, not an error, so a caller sees the
    // same result for a missing text and an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The resource's bytes are taken as UTF-8.
    return QString::fromUtf8(f.readAll());
}

} // namespace core
