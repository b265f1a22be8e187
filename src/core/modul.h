#pragma once
// The program's modules (tavlevirke_web, tavlevirke_emmet): libraries loaded on first use,
// so the large parts of Qt they need (WebEngine, the script engine) never slow a start that
// does not use them. A module is looked for beside the program, in ../lib/tavlevirke, where
// the build installs it and in the build folder.

#include <QString>

class QLibrary;

namespace core {

// Loads the module named navn once it holds the function indgang; nullptr when no folder
// has it, with the loader's reason in grund.
QLibrary *indlaesModul(const QString &navn, const char *indgang, QString *grund = nullptr);

} // namespace core
