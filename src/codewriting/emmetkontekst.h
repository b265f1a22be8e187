// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where an Emmet abbreviation before the caret is written: the syntax it expands in and, in
// a style sheet, what may be written there. Read from the caret's neighbourhood with the
// caret analysis; no widgets here.

#include "analysis/scantext.h"
#include "codewriting/emmet.h"

#include <optional>

class TagList;

namespace emmet {

// The syntax at caret in a document whose language TEditor::sprog() calls sprog. "HTML":
// markup between tags, a style sheet in a style element, declarations in the value of a
// style attribute; nothing elsewhere inside a tag nor in script, textarea or title. "CSS": a
// style sheet. Other languages: nothing.
std::optional<Syntaks> syntaksVed(const ScanText &text, qsizetype caret, const TagList &nosluttag,
                                  const QString &sprog);

// The scope of a style sheet abbreviation starting at start (see Valg::kontekst): in a rule
// (or a style attribute) "@@property", after a property's colon that property, outside rules
// "@@section".
QString cssKontekst(const ScanText &text, qsizetype start, Syntaks syntaks);

} // namespace emmet
