// SPDX-License-Identifier: GPL-3.0-or-later
#include "validering/fund.h"

#include "analysis/kontrolfund.h"
#include "editor/editor.h"

namespace validering {

namespace {

TEditor::Markering markering(Alvor alvor)
{
    switch (alvor) {
    case Alvor::Fejl: return TEditor::Markering::Fejl;
    case Alvor::Advarsel: return TEditor::Markering::Advarsel;
    case Alvor::Info: return TEditor::Markering::Info;
    }
    return TEditor::Markering::Fejl;
}

// The position of 1-based line and column in edit, -1 when the line is not there. A column
// past the line's end stops at its end (the checker counts the line break as a column).
qsizetype position(const TEditor *edit, int linje, int kolonne)
{
    if (linje < 1 || linje > edit->lineCount())
        return -1;
    const qsizetype start = edit->lineStart(linje - 1);
    const qsizetype slut = edit->lineEnd(linje - 1);
    return std::min(slut, start + std::max(0, kolonne - 1));
}

QString tip(const Fund &f)
{
    QString t = f.meddelelse;
    if (!f.detalje.isEmpty())
        t += u'\n' + f.detalje;
    if (!f.kriterier.isEmpty())
        t += QStringLiteral("\nWCAG ") + f.kriterier.join(QStringLiteral("; "));
    return t;
}

} // namespace

QString alvorTekst(Alvor alvor)
{
    switch (alvor) {
    case Alvor::Fejl: return QStringLiteral("fejl");
    case Alvor::Advarsel: return QStringLiteral("advarsel");
    case Alvor::Info: return QStringLiteral("info");
    }
    return {};
}

bool omraade(const TEditor *edit, const Fund &f, qsizetype *from, qsizetype *to)
{
    if (f.element >= 0) {
        if (f.element >= edit->length() || edit->charAt(f.element) != u'<')
            return false;
        *from = f.element;
        *to = kontrol::tagSlut(edit, f.element);
        return true;
    }
    qsizetype a = position(edit, f.linje, f.kolonne);
    if (a < 0)
        return false;
    qsizetype b = f.slutLinje > 0 ? position(edit, f.slutLinje, f.slutKolonne) : a;
    // The last column is the finding's own; a line break is never marked.
    b = std::min(edit->length(), std::max(a, b) + 1);
    if (b > a && edit->charAt(b - 1) == u'\n')
        --b;
    if (b <= a) {
        // A place at a line's end (the end of the file, a missing end tag): the character before.
        b = a > 0 ? a : std::min(edit->length(), a + 1);
        a = a > 0 ? a - 1 : a;
    }
    *from = a;
    *to = b;
    return b > a;
}

void fjernFund(TEditor *edit)
{
    if (!edit)
        return;
    for (const Alvor a : {Alvor::Fejl, Alvor::Advarsel, Alvor::Info})
        edit->fjernMarkeringer(markering(a));
}

void markerFund(TEditor *edit, QList<Fund> &findings)
{
    fjernFund(edit);
    for (Fund &f : findings) {
        f.maerke = 0;
        qsizetype a = 0, b = 0;
        if (edit && omraade(edit, f, &a, &b))
            f.maerke = edit->marker(markering(f.alvor), a, b, tip(f));
    }
}

} // namespace validering
