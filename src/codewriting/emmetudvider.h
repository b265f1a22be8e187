// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TEmmet, "Udvid Emmet-forkortelser med Tab": Tab after an abbreviation ("ul>li*3", "m10")
// writes its expansion in place of it, one undo step, indented to its line, with the caret
// at the first place to fill; further Tabs go to the next places and, after the last, to the
// end of the expansion; Shift+Tab goes back. Escape, the caret leaving the expansion or an
// undo ends that. HTML documents expand markup (a style sheet in a style element,
// declarations in a style attribute), CSS documents style sheets (see emmetkontekst.h).
//
// Tab keeps its own work where nothing expands: with a selection, with nothing but a blank or
// the line's start before the caret, in other languages, or when the engine does not know the
// abbreviation. The engine is loaded at the first Tab that may expand; when it cannot be, a
// Danish message says why, once.

#include <QList>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class TEditor;
class TagList;

class TEmmet : public QObject {
    Q_OBJECT
public:
    explicit TEmmet(const TagList &nosluttag, QObject *parent = nullptr);

    // Connects a document's edit control; once per control.
    void tilknyt(TEditor *edit);
    void setAktiv(bool on);
    bool aktiv() const { return m_aktiv; }

    // Tab (tilbage: Shift+Tab) in edit: true when it expanded or moved to a place to fill,
    // false when the key is left to the control.
    bool tab(TEditor *edit, bool tilbage);

private:
    bool tast(TEditor *edit, const QKeyEvent *e);
    bool udvid(TEditor *edit);
    void gaaTil(int felt);
    void slut();
    void redigering(qsizetype pos, qsizetype slettet, qsizetype indsat);
    void caretFlyttet(TEditor *edit);

    const TagList &m_nosluttag;
    bool m_aktiv = true;
    bool m_fejlVist = false;

    // The expansion whose places Tab visits, in bytes of the buffer; they move with edits.
    struct Omraade {
        qsizetype fra = 0, til = 0;
    };
    QPointer<TEditor> m_edit;   // none: no expansion is being filled in
    Omraade m_hele;
    QList<Omraade> m_felter;
    int m_felt = -1;            // the place the caret was sent to last
};
