// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's modules (tavlevirke_web, tavlevirke_emmet): libraries loaded on first use,
// so the large parts of Qt they need (WebEngine, the script engine) never slow a start that
// does not use them. An installed program looks for them in its prefix's lib/…/tavlevirke
// only; one run from the build looks beside itself and in the build folder.

#include <QString>
#include <QStringList>

class QLibrary;

namespace core {

// The folders a module is looked for in, in order.
QStringList modulMapper();
// The file of the module named navn the loader would take first; empty when none is there.
QString modulFil(const QString &navn);

// Loads the module named navn once it holds the function indgang; nullptr when no folder
// has it, with the loader's reason in grund.
QLibrary *indlaesModul(const QString &navn, const char *indgang, QString *grund = nullptr);

} // namespace core
