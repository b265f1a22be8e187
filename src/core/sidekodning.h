// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page's character encoding as a browser finds it, and the page's own declaration of it.
//
// Reading a document: a byte-order mark decides; else a declaration near the top (an HTML
// <meta charset>, <meta http-equiv="Content-Type" content="…; charset=…">, an XML
// declaration's encoding, a style sheet's @charset, an ASP page's CODEPAGE) when it names an
// encoding the program writes; else valid UTF-8, pure ASCII included, is UTF-8; else the page
// is a legacy one in Windows-1252. ISO-8859-1 and US-ASCII are read as Windows-1252, as
// browsers read them.
//
// Writing: the page goes back in the encoding it was read in, and the program checks the
// declaration as typed against that encoding before it writes (findErklaering,
// erklaeringPasser), offering to correct it (retErklaering).

#include "core/textfile.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace core {

// How far into a page a declaration counts, as browsers look for one.
inline constexpr qsizetype kErklaeringsGraense = 1024;

// A declaration found in a page: where its encoding name stands, and the name as written.
struct Erklaering {
    qsizetype start = 0;    // position of the name in the text
    qsizetype laengde = 0;
    QString navn;           // "utf-8", "ISO-8859-1", "65001" …
    bool codepage = false;  // an ASP CODEPAGE number rather than a name
};

// The first declaration within the first `graense` characters of text, skipping comments.
std::optional<Erklaering> findErklaering(QStringView text, qsizetype graense = kErklaeringsGraense);

// The encoding a declared name stands for, when the program can write it.
std::optional<Encoding> kodningAfNavn(const Erklaering &e);

// True when the declaration agrees with writing the page in enc. UTF-16 pages are read by
// their mark, whatever they declare, so every declaration suits them.
bool erklaeringPasser(const Erklaering &e, Encoding enc);

// The name (or ASP code page) that declares enc: "utf-8", "windows-1252", "65001", "1252".
QString erklaeringsnavn(Encoding enc, bool codepage);

// The text with its declaration changed to name enc; the text itself when it has none.
QString retErklaering(const QString &text, Encoding enc);

// The encoding of a document's bytes by the rules above.
Encoding sideKodning(const QByteArray &bytes);

// Decodes a document's bytes by the rules above.
QString decodeSide(const QByteArray &bytes, Encoding *found = nullptr);

// Reads a document; stempel, when given, gets the stamp of what was read.
Result readSide(const QString &path, QString &text, Encoding *found = nullptr, FilStempel *stempel = nullptr);

} // namespace core
