// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program's operations say that they failed and why.
//
// An operation that succeeds or fails (reading, writing, saving, starting) returns a Result.
// One that makes something (a list, a window, a value) returns it, empty, null or without a
// value when it could not, and says why through an optional `QString *fejl`. An optional on
// its own means "there is none", never that something went wrong.

#include <QString>

namespace core {

struct Result {
    bool ok = false;
    QString error;  // why not, in Danish, when !ok
};

} // namespace core
