// SPDX-License-Identifier: GPL-3.0-or-later
#include "codewriting/emmetudvider.h"

#include "codewriting/emmet.h"
#include "codewriting/emmetkontekst.h"
#include "editor/editor.h"
#include "platform/infobox.h"

#include <QKeyEvent>

namespace {

// The longest stretch before the caret read for an abbreviation, and for the line's
// indentation: a minified page's line may be megabytes long.
constexpr qsizetype kMaksForkortelse = 2000;

bool erBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

TEmmet::TEmmet(const TagList &nosluttag, QObject *parent) : QObject(parent), m_nosluttag(nosluttag)
{
}

void TEmmet::setAktiv(bool on)
{
    m_aktiv = on;
    if (!on)
        slut();
}

void TEmmet::tilknyt(TEditor *edit)
{
    edit->setTastHandler([self = QPointer<TEmmet>(this), edit](const QKeyEvent *e) {
        return self && self->tast(edit, e);
    });
    connect(edit, &TEditor::redigering, this, [this, edit](qsizetype pos, qsizetype slettet, qsizetype indsat, bool fortryd) {
        if (edit != m_edit)
            return;
        if (fortryd)
            slut();
        else
            redigering(pos, slettet, indsat);
    });
    connect(edit, &TEditor::fortrydes, this, [this, edit] {
        if (edit == m_edit)
            slut();
    });
    connect(edit, &TEditor::caretMoved, this, [this, edit] { caretFlyttet(edit); });
}

bool TEmmet::tast(TEditor *edit, const QKeyEvent *e)
{
    const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_Tab && mod == Qt::NoModifier)
        return tab(edit, false);
    if (e->key() == Qt::Key_Backtab && (mod == Qt::ShiftModifier || mod == Qt::NoModifier))
        return tab(edit, true);
    if (e->key() == Qt::Key_Escape && edit == m_edit)
        slut();
    return false;
}

bool TEmmet::tab(TEditor *edit, bool tilbage)
{
    if (!m_aktiv || !edit)
        return false;
    if (edit == m_edit) {
        // The selection is the place's default value or nothing: anything else (lines
        // selected to indent them) ends the filling in.
        const Omraade &felt = m_felter[m_felt];
        const qsizetype anker = edit->bytePos(edit->anchorPos());
        const qsizetype caret = edit->bytePos(edit->caretPos());
        if (anker == caret || (std::min(anker, caret) == felt.fra && std::max(anker, caret) == felt.til)) {
            if (tilbage) {
                if (m_felt > 0)
                    gaaTil(m_felt - 1);
            } else if (m_felt + 1 < m_felter.size()) {
                gaaTil(m_felt + 1);
            } else {
                const qsizetype slutPos = edit->charPos(m_hele.til);
                slut();
                edit->setCaretPos(slutPos);
            }
            return true;
        }
        slut();
    }
    if (tilbage || edit->hasSelection())
        return false;
    return udvid(edit);
}

bool TEmmet::udvid(TEditor *edit)
{
    const qsizetype caret = edit->caretPos();
    const qsizetype linjeStart = edit->lineStart(edit->lineOf(caret));
    const QString foer = edit->textRange(std::max(linjeStart, caret - kMaksForkortelse), caret);
    // Nothing to expand: Tab indents, and the engine is not loaded for it.
    if (foer.isEmpty() || erBlank(foer.back()))
        return false;
    const ScanText tekst(edit);
    const std::optional<emmet::Syntaks> syntaks = emmet::syntaksVed(tekst, caret, m_nosluttag, edit->sprog());
    if (!syntaks)
        return false;

    QString fejl;
    emmet::TMotor *motor = emmet::motor(&fejl);
    if (!motor) {
        if (!m_fejlVist) {
            m_fejlVist = true;
            platform::errorBox(edit, fejl);
        }
        return false;
    }
    const std::optional<emmet::Forkortelse> fundet = motor->find(foer, *syntaks);
    if (!fundet)
        return false;
    const qsizetype start = caret - foer.size() + fundet->start;

    emmet::Valg valg;
    valg.syntaks = *syntaks;
    if (valg.syntaks != emmet::Syntaks::Html)
        valg.kontekst = emmet::cssKontekst(tekst, start, valg.syntaks);
    const QString linje = edit->textRange(linjeStart, std::min(caret, linjeStart + kMaksForkortelse));
    qsizetype blanke = 0;
    while (blanke < linje.size() && erBlank(linje[blanke]))
        ++blanke;
    valg.indrykning = linje.left(blanke);
    const std::optional<emmet::Udvidelse> u = motor->udvid(fundet->tekst, valg);
    if (!u)
        return false;

    slut();
    edit->replaceRange(start, caret, u->tekst);
    const qsizetype slutPos = start + u->tekst.size();
    if (u->felter.isEmpty()) {
        edit->setCaretPos(slutPos);
        return true;
    }
    m_edit = edit;
    m_hele = {edit->bytePos(start), edit->bytePos(slutPos)};
    m_felter.clear();
    for (const emmet::Felt &f : u->felter)
        m_felter.append({edit->bytePos(start + f.fra), edit->bytePos(start + f.til)});
    gaaTil(0);
    return true;
}

void TEmmet::gaaTil(int felt)
{
    m_felt = felt;
    const Omraade &f = m_felter[felt];
    m_edit->setSelection(m_edit->charPos(f.fra), m_edit->charPos(f.til));
}

void TEmmet::slut()
{
    m_edit = nullptr;
    m_felter.clear();
    m_felt = -1;
}

// An edit moves the places after it; one at a place's end or start belongs to the place the
// caret was sent to (it is being filled in), one inside any place widens it.
void TEmmet::redigering(qsizetype pos, qsizetype slettet, qsizetype indsat)
{
    auto flyt = [&](Omraade &o, bool voksende) {
        if (indsat > 0) {
            if (pos < o.fra || (pos == o.fra && !voksende)) {
                o.fra += indsat;
                o.til += indsat;
            } else if (pos < o.til || (pos == o.til && voksende)) {
                o.til += indsat;
            }
        } else {
            auto efter = [&](qsizetype p) { return p <= pos ? p : std::max(pos, p - slettet); };
            o.fra = efter(o.fra);
            o.til = efter(o.til);
        }
    };
    flyt(m_hele, true);
    for (int i = 0; i < m_felter.size(); ++i)
        flyt(m_felter[i], i == m_felt);
    // The expansion deleted whole: nothing is left to fill in.
    if (m_hele.fra == m_hele.til)
        slut();
}

void TEmmet::caretFlyttet(TEditor *edit)
{
    if (edit != m_edit)
        return;
    // Typing or clicking outside the expansion ends the filling in.
    const qsizetype caret = edit->bytePos(edit->caretPos());
    if (caret < m_hele.fra || caret > m_hele.til)
        slut();
}
