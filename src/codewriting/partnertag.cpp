// SPDX-License-Identifier: GPL-3.0-or-later
#include "codewriting/partnertag.h"

#include "editor/editor.h"

namespace {

bool erHtml(const TEditor *edit)
{
    return edit && edit->sprog() == u"HTML";
}

} // namespace

// The zero-interval single-shot timer fires once the event loop regains control. Restarting it for
// each caretMoved turns the several signals of one move into one analysis.
TPartnerTag::TPartnerTag(const TagList &nosluttag, QObject *parent) : QObject(parent), m_nosluttag(nosluttag)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // m_venter is a QPointer, so it is null here if the control was destroyed before the timer
        // fired.
        if (m_venter)
            opdater(m_venter);
    });
}

void TPartnerTag::tilknyt(TEditor *edit)
{
    connect(edit, &TEditor::caretMoved, this, [this, edit] {
        m_venter = edit;
        m_timer.start();
    });
}

void TPartnerTag::opdater(TEditor *edit)
{
    if (!edit)
        return;
    // Old marks go first, so moving out of a tag, making a selection or leaving HTML clears them.
    edit->fjernMarkeringer(TEditor::Markering::Partner);
    if (!erHtml(edit) || edit->hasSelection())
        return;
    const std::optional<TagPar> par = matchendeTag(ScanText(edit), edit->caretPos(), m_nosluttag);
    // A negative partnerStart means the tag has no partner, and nothing is marked.
    if (!par || par->partnerStart < 0)
        return;
    edit->marker(TEditor::Markering::Partner, par->start, par->slut);
    edit->marker(TEditor::Markering::Partner, par->partnerStart, par->partnerSlut);
}

bool TPartnerTag::gaaTilPartner(TEditor *edit)
{
    if (!erHtml(edit))
        return false;
    const std::optional<TagPar> par = matchendeTag(ScanText(edit), edit->caretPos(), m_nosluttag);
    if (!par || par->partnerStart < 0)
        return false;
    // Just after the "<": inside the tag, so the command leads back again.
    edit->setCaretPos(par->partnerStart + 1);
    // Brings the partner tag into view if it was scrolled away.
    edit->scrollToCaret();
    return true;
}
