// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing the program's text files: settings, lists and documents.
//
// The program's own files (settings, lists): a UTF-8 or UTF-16 (LE/BE) byte-order mark decides
// the encoding; without a mark the text is Windows-1252, unless it is valid UTF-8 holding
// non-ASCII characters, which is read as UTF-8 (and written back without a mark). They are
// written with CR LF between lines and after the last one, in the encoding they were read in;
// new ones in Windows-1252 without a mark.
// Documents are read by their own rules (core/sidekodning.h) and written back in their
// encoding with their own line breaks (writeDocument). Every write is atomic.

#include "core/filskriver.h"
#include "core/filstempel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace core {

enum class Encoding {
    Ansi,      // Windows-1252, no mark
    Utf8,      // UTF-8 without a mark (found by validity, never chosen for new files)
    Utf8Bom,
    Utf16LE,
    Utf16BE,
};

// The kinds of line break a document is written with.
enum class Linjeskift { CrLf, Lf, Cr };

// A short Danish name of the encoding for status texts and messages.
QString encodingName(Encoding enc);

// Decodes the program's own file contents by the rule above.
QString decodeText(const QByteArray &bytes, Encoding *found = nullptr);

// Decodes bytes in enc; a mark of that encoding at the start is dropped.
QString decodeAs(const QByteArray &bytes, Encoding enc);

// True when bytes are valid UTF-8 (pure ASCII included): no overlong forms, no surrogates.
bool erGyldigUtf8(QByteArrayView bytes);
// Decodes bytes known to carry no mark: UTF-8 when they are valid UTF-8, else Windows-1252
// (which every byte sequence is). utf8 tells which.
QString decodeUnmarked(QByteArrayView bytes, bool *utf8 = nullptr);

// Encodes text with its mark. `lossless` tells whether every character could be held.
QByteArray encodeText(const QString &text, Encoding enc, bool *lossless = nullptr);

// True when every character of text can be written in enc.
bool canEncode(const QString &text, Encoding enc);

// Splits text into lines at CR LF, LF or a lone CR; a final line break gives no extra line.
QStringList splitLines(const QString &text);

// The line breaks a text holds, for the status bar: "CR LF", "LF", "CR", "Blandede" when it
// holds more than one kind, or empty when it holds none.
QString linjeskiftNavn(QStringView text);

// "CR LF", "LF" or "CR".
QString linjeskiftNavn(Linjeskift ls);

// The kind of line break the text holds most often (on a tie, the kind it meets first), none
// when it holds no line break; blandede tells whether it holds more than one kind.
std::optional<Linjeskift> hyppigsteLinjeskift(QStringView text, bool *blandede = nullptr);

// A text with LF line breaks, its breaks written as ls.
QString medLinjeskift(const QString &text, Linjeskift ls);

// The text with every line break as LF: CR LF and a lone CR become LF, in one pass.
QString medLfLinieskift(QString text);

// Joins lines with CR LF and a final CR LF.
QString joinLines(const QStringList &lines);

// Reads a whole file's bytes.
Result readBytes(const QString &path, QByteArray &bytes);

// Reads a whole file as text; stempel, when given, gets the stamp of what was read.
Result readTextFile(const QString &path, QString &text, Encoding *found = nullptr,
                        FilStempel *stempel = nullptr);

// Reads a file as a list of lines.
Result readLines(const QString &path, QStringList &lines, Encoding *found = nullptr);

// Writes lines with CR LF and a final line break. Characters the encoding cannot hold are
// replaced by the encoder; callers that must not lose text check canEncode first.
Result writeLines(const QString &path, const QStringList &lines, Encoding enc = Encoding::Ansi,
                      bool ownerOnly = false);

// The bytes a document with LF line breaks is written as: its breaks as ls, in enc with its
// mark, nothing added. `lossless` tells whether every character could be held.
QByteArray dokumentBytes(const QString &text, Encoding enc, Linjeskift ls, bool *lossless = nullptr);

// Writes those bytes atomically; stempel, when given, gets the stamp of what was written.
Result writeDocument(const QString &path, const QString &text, Encoding enc, Linjeskift ls,
                     FilStempel *stempel = nullptr);

} // namespace core
