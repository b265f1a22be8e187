// SPDX-License-Identifier: GPL-3.0-or-later
#include "codewriting/omdoebpar.h"

#include "analysis/scantext.h"
#include "analysis/tagscanner.h"
#include "editor/editor.h"

#include <QKeyEvent>

namespace {

bool navnetegn(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || c == ':' || c == '.';
}

bool erNavn(QByteArrayView b)
{
    for (char c : b)
        if (!navnetegn(c))
            return false;
    return true;
}

// The longest name looked at: no element has a longer one.
constexpr qsizetype kMaksNavn = 64;

} // namespace

TOmdoebPar::TOmdoebPar(const TagList &nosluttag, QObject *parent) : QObject(parent), m_nosluttag(nosluttag)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &TOmdoebPar::efterHaendelse);
}

void TOmdoebPar::setAktiv(bool on)
{
    m_aktiv = on;
    if (!on)
        slut();
}

void TOmdoebPar::tilknyt(TEditor *edit)
{
    connect(edit, &TEditor::caretMoved, this, [this, edit] {
        m_venter = edit;
        m_timer.start();
    });
    connect(edit, &TEditor::redigering, this, [this, edit](qsizetype pos, qsizetype slettet, qsizetype indsat, bool fortryd) {
        redigering(edit, pos, slettet, indsat, fortryd);
    });
    connect(edit, &TEditor::fortrydes, this, [this, edit] {
        if (edit == m_edit)
            slut();
    });
    // The word ends at a key that writes no name: an undo key (the control's own too), a
    // move, Return. The word's undo step closes before the key acts.
    connect(edit, &TEditor::tastTrykket, this, [this, edit](const QKeyEvent *e) {
        if (edit != m_edit || !m_gruppe)
            return;
        const QString t = e->text();
        const bool navnetast = e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete
            || (t.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                && t[0].isPrint());
        if (!navnetast)
            slut();
    });
    connect(edit, &QObject::destroyed, this, [this] { m_gruppe = false; });
}

void TOmdoebPar::slut()
{
    if (m_gruppe && m_edit)
        m_edit->endUndoAction();
    m_gruppe = false;
    m_spejlVenter = false;
    m_edit = nullptr;
    m_a = m_b = -1;
}

// Heard just before each edit. An edit of the name being renamed opens the word's undo step
// (the edit itself goes into it) and the copy follows once control returns; any other edit
// ends the renaming.
void TOmdoebPar::redigering(TEditor *edit, qsizetype pos, qsizetype slettet, qsizetype indsat, bool fortryd)
{
    if (m_skriver)
        return;
    if (fortryd)
        return slut();
    // Keys may come faster than the caret's moves are heard: an edit in a tag's name starts
    // the renaming itself.
    if (!m_edit && m_aktiv)
        begynd(edit, pos);
    if (!m_edit || edit != m_edit)
        return;
    const bool iNavn = pos >= m_a && pos + slettet <= m_a + m_aLen;
    if (!iNavn) {
        slut();
        return;
    }
    if (!m_gruppe) {
        edit->beginUndoAction();
        m_gruppe = true;
    }
    const qsizetype d = indsat - slettet;
    if (m_b > m_a)
        m_b += d;
    m_aLen += d;
    m_spejlVenter = true;
    m_venter = edit;
    m_timer.start();
}

void TOmdoebPar::efterHaendelse()
{
    if (m_spejlVenter)
        spejl();
    TEditor *edit = m_venter;
    if (!edit || !m_aktiv)
        return;
    // Still in the name being renamed: nothing new to find.
    const qsizetype caret = edit->bytePos(edit->caretPos());
    if (m_edit == edit && !edit->hasSelection() && caret >= m_a && caret <= m_a + m_aLen)
        return;
    slut();
    if (!edit->hasSelection())
        begynd(edit, caret);
}

void TOmdoebPar::begynd(TEditor *edit, qsizetype caret)
{
    if (edit->sprog() != u"HTML")
        return;
    // Only a place in a tag's name: back over name characters to "<" or "</".
    const qsizetype fra = std::max<qsizetype>(0, caret - kMaksNavn - 2);
    const QByteArrayView foer = edit->utf8Range(fra, caret);
    qsizetype i = foer.size();
    while (i > 0 && navnetegn(foer[i - 1]))
        --i;
    if (i == 0 || (foer[i - 1] != '<' && foer[i - 1] != '/'))
        return;
    if (foer[i - 1] == '/' && (i < 2 || foer[i - 2] != '<'))
        return;
    const std::optional<TagPar> par = matchendeTag(ScanText(edit), edit->charPos(caret), m_nosluttag);
    if (!par || par->partnerStart < 0)
        return;
    // The name after "<" or "</" of a tag starting at a character position.
    const auto navn = [edit](qsizetype tagStart, qsizetype *start, qsizetype *len) {
        const qsizetype b = edit->bytePos(tagStart) + 1;
        const QByteArrayView v = edit->utf8Range(b, std::min(edit->byteLength(), b + kMaksNavn + 2));
        qsizetype s = !v.isEmpty() && v[0] == '/' ? 1 : 0;
        qsizetype e = s;
        while (e < v.size() && navnetegn(v[e]))
            ++e;
        *start = b + s;
        *len = e - s;
        return v.sliced(s, e - s);
    };
    qsizetype a, aLen, b, bLen;
    const QByteArray aNavn = navn(par->start, &a, &aLen).toByteArray();
    const QByteArray bNavn = navn(par->partnerStart, &b, &bLen).toByteArray();
    if (a != fra + i || aLen == 0 || aNavn.compare(bNavn, Qt::CaseInsensitive) != 0)
        return;
    m_edit = edit;
    m_a = a;
    m_aLen = aLen;
    m_b = b;
    m_bLen = bLen;
}

// Writes the renamed name into the partner (joining the word's undo step).
void TOmdoebPar::spejl()
{
    m_spejlVenter = false;
    TEditor *edit = m_edit;
    if (!edit || m_a < 0)
        return;
    const QByteArray nyt = edit->utf8Range(m_a, m_a + m_aLen).toByteArray();
    if (!erNavn(nyt)) {
        // A blank or the like: attributes begin, or the tag is being taken apart.
        slut();
        return;
    }
    if (edit->utf8Range(m_b, m_b + m_bLen) == QByteArrayView(nyt))
        return;
    m_skriver = true;
    edit->replaceRange(edit->charPos(m_b), edit->charPos(m_b + m_bLen), QString::fromUtf8(nyt));
    m_skriver = false;
    const qsizetype d = nyt.size() - m_bLen;
    if (m_b < m_a)
        m_a += d;
    m_bLen = nyt.size();
}
