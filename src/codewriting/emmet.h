// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Emmet abbreviations: "ul>li.punkt*3>a", "div#top>p{Hej}", "!" in HTML, "m10", "df",
// "bd1-s#f00" in CSS. Finding the abbreviation that ends before the caret and expanding it,
// with the places the expansion leaves to fill (its tab stops). No widgets here.
//
// The engine is the npm package emmet (data/Emmet/emmet.cjs, read where the program is
// installed), run in Qt's script engine. That engine lives in the module tavlevirke_emmet,
// loaded on first use: a start of the program never loads it.

#include <QList>
#include <QString>

#include <optional>

namespace emmet {

enum class Syntaks {
    Html,        // markup
    Css,         // a style sheet: a CSS document or a style element
    CssInline,   // the value of a style attribute: declarations on one line
};

struct Forkortelse {
    qsizetype start = 0;   // where it starts in the text it was found in
    QString tekst;
};

struct Valg {
    Syntaks syntaks = Syntaks::Html;
    // Style sheets: "@@property" (in a rule, where declarations are written), "@@section"
    // (outside rules: at-rules only) or the property whose value is being written.
    QString kontekst;
    // Put after every line break of the expansion: the indentation of the line it is written on.
    QString indrykning;
};

// A place to fill: [fra, til) in the expansion's text; a default value, when there is one,
// lies in it (and is selected when Tab moves there).
struct Felt {
    qsizetype fra = 0, til = 0;
    bool operator==(const Felt &) const = default;
};

struct Udvidelse {
    QString tekst;          // LF line breaks; a tab per level of indentation
    QList<Felt> felter;     // in the order Tab visits them
};

// The engine, as the module makes it.
class TMotor {
public:
    virtual ~TMotor() = default;
    // The abbreviation ending at the end of foerCaret (the caret's line up to the caret);
    // nothing when none ends there.
    virtual std::optional<Forkortelse> find(const QString &foerCaret, Syntaks syntaks) = 0;
    // The expansion of forkortelse; nothing when it is no abbreviation the engine expands.
    virtual std::optional<Udvidelse> udvid(const QString &forkortelse, const Valg &valg) = 0;
};

// The module's entry: the engine running the script held in skript (emmet.cjs's text);
// nullptr with the script engine's reason in fejl when the script does not run.
using LavMotorFunktion = TMotor *(*)(const QString &skript, QString *fejl);
inline constexpr const char *LavMotorNavn = "tavlevirke_lavEmmet";

// The engine, made on first use; nullptr with a Danish reason when the module or the script
// cannot be loaded (and then again at every call, without trying anew).
TMotor *motor(QString *fejl = nullptr);
// Whether the engine has been made in this run.
bool indlaest();
// The script file the engine is made from next (empty: the installed one); the engine made
// so far is dropped. For the tests.
void brugSkript(const QString &sti);

// The same through motor(): nothing when the engine cannot be loaded.
std::optional<Forkortelse> find(const QString &foerCaret, Syntaks syntaks, QString *fejl = nullptr);
std::optional<Udvidelse> udvid(const QString &forkortelse, const Valg &valg, QString *fejl = nullptr);

} // namespace emmet
