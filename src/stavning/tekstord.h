// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which words of a page are its text, for the spelling check.
//
// Text is what stands between tags and the values of the attributes alt, title and
// placeholder, plus the content of textarea and title. Tags, attribute names and other values,
// the content of script and style, comments, character references ("&amp;", "&#230;") and
// server blocks ("<% … %>", "<? … ?>") are not. A page is read a line at a time from the
// tag reader's state at the line's start (linjernesTags in analysis/tagscanner.h).
//
// A word is a run of letters, with "-", "'", "’" or "." inside it ("e-mail", "bl.a").
// Skipped: words with a digit or "_", words of capitals only ("HTML"), words holding a letter
// written as a character reference ("N&aelig;ste"), and every word of a blank-delimited
// piece that holds an address ("@", "://", "www.").

#include "analysis/tagscanner.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace stavning {

struct Stykke {
    qsizetype fra = 0, til = 0;
    bool operator==(const Stykke &) const = default;
};

// The words of text, with positions from its start plus offset, appended to ord. `slutPunktum`
// is set for each word a "." follows (an abbreviation may end with it: "f.eks.").
struct Ord : Stykke {
    bool slutPunktum = false;
};
void findOrd(QStringView text, qsizetype offset, std::vector<Ord> &ord);

// An attribute of a tag: its name and its value ([-1, -1) when it has none), as positions in
// the tag's text.
struct Attribut {
    Stykke navn;
    Stykke vaerdi{-1, -1};
};
// The attributes of the tag whose text (from its "<" to its end) is tag and whose name ends at
// navnSlut. A quoted value runs to its closing quote, whatever it holds.
std::vector<Attribut> attributter(QStringView tag, qsizetype navnSlut);

// Whether an attribute of this name holds text a reader sees (alt, title, placeholder).
bool tekstAttribut(QStringView navn);

// The value of the lang attribute of the page's html tag, read from the page's beginning;
// empty when it has none there.
QString sidensSprog(QStringView begyndelse);

// The server blocks of a line ("<% … %>", "<? … ?>"; positions in linje), appended to blokke.
// blok: the block the line begins in ('%' or '?'), 0 when none. Returns the block the line
// ends in the same way.
char serverblokke(QStringView linje, char blok, std::vector<Stykke> &blokke);

// The block a position stands in, as serverblokke tells it, from the text before it.
char serverblokVed(QStringView foer);

// The pieces of one line of a page that are text, in order. tags: what the tag reader read on
// the line; [linjeStart, linjeSlut): the line without its line break; tekst: the text from
// tekstStart, covering the line and every tag in tags; blok as for serverblokke, updated to
// the next line's.
std::vector<Stykke> linjensTekst(const LinjensTags &tags, qsizetype linjeSlut, QStringView tekst,
                                 qsizetype tekstStart, char &blok);

} // namespace stavning
