// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TOmdoebPar, "Omdøb start- og slutkode sammen": while the caret is in the name of a tag
// that has a partner (from the matching-tag analysis), a change of the name is written into
// the partner's name as it is typed, start tag or end tag alike. The word typed and its copy
// are one undo step. A void element, a tag left open and misnested tags have no partner and
// are left alone; so is a name that gets a blank or another character no name holds.

#include <QObject>
#include <QPointer>
#include <QTimer>

class TEditor;
class TagList;

class TOmdoebPar : public QObject {
    Q_OBJECT
public:
    explicit TOmdoebPar(const TagList &nosluttag, QObject *parent = nullptr);

    // Connects a document's edit control; once per control.
    void tilknyt(TEditor *edit);
    void setAktiv(bool on);
    bool aktiv() const { return m_aktiv; }

private:
    void efterHaendelse();   // once control returns: the copy, then the caret's new place
    void redigering(TEditor *edit, qsizetype pos, qsizetype slettet, qsizetype indsat, bool fortrydelse);
    // Starts renaming when bytePos lies in the name of a tag with a partner of that name.
    void begynd(TEditor *edit, qsizetype bytePos);
    void slut();
    void spejl();

    const TagList &m_nosluttag;
    bool m_aktiv = true;
    QTimer m_timer;
    QPointer<TEditor> m_venter;   // the control whose caret moved

    // The pair being renamed, in bytes of the buffer: the names' starts and lengths.
    QPointer<TEditor> m_edit;
    qsizetype m_a = -1, m_aLen = 0, m_b = -1, m_bLen = 0;
    bool m_gruppe = false;        // the word's undo step is open
    bool m_spejlVenter = false;
    bool m_skriver = false;       // the copy being written
};
