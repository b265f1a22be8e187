// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: `tavlevirke [TILVALG] [FIL ...]`.
//
// Read before the application object exists, so --help and --version work without a display.
// Qt's own options (-platform, -style, -session …) are let through to Qt with their values;
// every other word that starts with "-" is an unknown option, unless it comes after "--".

#include <QString>
#include <QStringList>

namespace core {

struct Kommandolinie {
    enum class Handling { Start, Hjaelp, Version, Fejl };
    Handling handling = Handling::Start;
    QStringList filer;   // as given, in order
    QString fejl;        // the Danish message for Handling::Fejl
};

// args without the program's own name.
Kommandolinie fortolkKommandolinie(const QStringList &args);

// The texts --help and --version print.
QString hjaelpTekst();
QString versionTekst();

} // namespace core
