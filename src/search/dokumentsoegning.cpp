// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/dokumentsoegning.h"

#include "editor/editor.h"

namespace search {

qsizetype findNaeste(TEditor *edit, const QString &what, SoegeValg valg, bool nedad)
{
    if (!edit || what.isEmpty())
        return -1;
    // The selection spans dokumentTekst(what), the search text in the form the document holds, so
    // its size is taken from that form.
    const qsizetype len = dokumentTekst(what).size();
    const qsizetype selStart = edit->SelStart();
    qsizetype hit = -1;
    if (nedad) {
        // Searching starts at the selection's end, so an already selected match is passed over and
        // repeated presses move on to the next match.
        hit = edit->find(what, selStart + edit->SelLength(), valg.forskel, valg.heleOrd);
    } else {
        // The edit's find only runs forward, so the text is scanned from its start up to selStart,
        // keeping the last hit. Example: matches at 3, 10 and 20 with selStart 15 give hits 3 and
        // 10, then none, so the result is 10. Stepping by h + 1 lets overlapping matches count.
        for (qsizetype start = 0; start < selStart;) {
            const qsizetype h = edit->find(what, start, valg.forskel, valg.heleOrd, selStart);
            if (h < 0)
                break;
            hit = h;
            start = h + 1;
        }
    }
    if (hit >= 0) {
        edit->setFocus();
        edit->setSelection(hit, hit + len);
    }
    return hit;
}

qsizetype erstatEn(TEditor *edit, const QString &what, const QString &with, SoegeValg valg)
{
    if (!edit || what.isEmpty())
        return -1;
    // With a selection the search starts after it, so a match that has just been selected by find
    // is passed over; without one it starts at 0.
    const qsizetype start = edit->hasSelection() ? edit->SelStart() + edit->SelLength() : 0;
    const qsizetype hit = edit->find(what, start, valg.forskel, valg.heleOrd);
    if (hit < 0)
        return -1;
    edit->setFocus();
    edit->setSelection(hit, hit + dokumentTekst(what).size());
    edit->replaceSelection(with);
    return hit;
}

int erstatAlle(TEditor *edit, const QString &what, const QString &with, SoegeValg valg)
{
    if (!edit || what.isEmpty())
        return 0;
    const qsizetype len = dokumentTekst(what).size();
    const qsizetype nyLen = dokumentTekst(with).size();
    int count = 0;
    // All the replacements are grouped into one undo step.
    edit->beginUndoAction();
    for (qsizetype start = 0;;) {
        const qsizetype hit = edit->find(what, start, valg.forskel, valg.heleOrd);
        if (hit < 0)
            break;
        edit->replaceRange(hit, hit + len, with);
        ++count;
        // Going on after the inserted text keeps each pass finite. Example: replacing "a" with
        // "aa" in "aa" gives a hit at 0 and text "aaa", then the search resumes at 2 and finds the
        // original second "a"; the result is "aaaa", with 2 replacements.
        start = hit + nyLen;
    }
    edit->endUndoAction();
    if (count > 0)
        edit->setFocus();
    return count;
}

QList<Traef> soegIDokument(TEditor *edit, const QString &dokument, const QString &what, SoegeValg valg,
                           const QString *with)
{
    QList<Traef> rows;
    if (!edit || what.isEmpty())
        return rows;
    const qsizetype selStart = edit->SelStart();
    const qsizetype len = dokumentTekst(what).size();
    const qsizetype nyLen = with ? dokumentTekst(*with).size() : 0;
    if (with)
        edit->beginUndoAction();
    for (qsizetype start = 0;;) {
        const qsizetype hit = edit->find(what, start, valg.forskel, valg.heleOrd);
        if (hit < 0)
            break;
        if (with)
            edit->replaceRange(hit, hit + len, *with);
        // The row holds the hit's position and its line as it reads after any replacement.
        rows.append({dokument, hit, edit->lineText(edit->lineOf(hit))});
        // When only finding, the next search starts after the whole match, so overlapping matches
        // are not counted: "aa" in "aaa" gives only a hit at 0.
        start = hit + (with ? nyLen : len);
    }
    if (with)
        edit->endUndoAction();
    // The caret goes back to the old selection's start, clamped because replacements may have
    // shortened the text.
    edit->setCaretPos(std::min(selStart, edit->length()));
    return rows;
}

} // namespace search
