// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A finding of the validator (the W3C Nu HTML Checker) or of the accessibility check
// (axe-core in the preview's engine), placed in the checked text, and the marks that show
// the findings in the document.

#include <QList>
#include <QString>
#include <QUrl>

class TEditor;

namespace validering {

enum class Alvor { Fejl, Advarsel, Info };

// "fejl", "advarsel", "info".
QString alvorTekst(Alvor alvor);

struct Fund {
    Alvor alvor = Alvor::Fejl;
    QString meddelelse;     // Danish where a text for it is known
    QString detalje;        // what to do about it, when the check says more
    // Where it lies in the checked text: 1-based line and column of its first and last
    // character (0 when the finding has no place, as "the page is too large"). A finding at
    // an element gets the line and column of its tag when it is listed.
    int linje = 0, kolonne = 0, slutLinje = 0, slutKolonne = 0;
    // An accessibility finding: its rule, the success criteria it breaks ("1.1.1 Ikke-
    // tekstbaseret indhold"), the rule's help page (opened only when the user asks) and the
    // offset of the element's "<" in the checked text (-1 when the element has no tag there).
    QString regel;
    QStringList kriterier;
    QUrl hjaelp;
    qsizetype element = -1;
    // The mark's number in the document (TEditor::marker), 0 when unmarked.
    int maerke = 0;
};

// The range in edit of f's place, [from, to), found from its line and column or from its
// element's tag; false when f has no place in edit's text.
bool omraade(const TEditor *edit, const Fund &f, qsizetype *from, qsizetype *to);

// Replaces edit's validation marks by findings (each marked over its place, with its
// message as tip) and sets each finding's mark number.
void markerFund(TEditor *edit, QList<Fund> &findings);
void fjernFund(TEditor *edit);

} // namespace validering
