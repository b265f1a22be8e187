// SPDX-License-Identifier: GPL-3.0-or-later
#include "codewriting/emmetkontekst.h"

#include "analysis/tagscanner.h"

#include <algorithm>

namespace emmet {

namespace {

// How far back from an abbreviation the start of its rule is looked for.
constexpr qsizetype kMaksTilbage = 20000;

bool erNavn(QStringView s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
    });
}

} // namespace

std::optional<Syntaks> syntaksVed(const ScanText &text, qsizetype caret, const TagList &nosluttag,
                                  const QString &sprog)
{
    if (sprog == u"CSS")
        return Syntaks::Css;
    if (sprog != u"HTML")
        return std::nullopt;
    // A page that does not start with a tag is not analysed: it is being begun ("!").
    const std::optional<TPosData> pos = scanCaret(text, caret, nosluttag);
    if (!pos)
        return Syntaks::Html;
    switch (pos->CurPos) {
    case cpNone:
        return Syntaks::Html;
    case cpInside:
        if (pos->Attribut.compare(u"style", Qt::CaseInsensitive) == 0)
            return Syntaks::CssInline;
        return std::nullopt;
    case cpInsideEnd:
        return std::nullopt;
    case cpBetween:
        break;
    }
    const QString tag = pos->Tag.toLower();
    if (tag == u"style")
        return Syntaks::Css;
    if (tag == u"script" || tag == u"textarea" || tag == u"title")
        return std::nullopt;
    return Syntaks::Html;
}

QString cssKontekst(const ScanText &text, qsizetype start, Syntaks syntaks)
{
    const bool inline_ = syntaks == Syntaks::CssInline;
    // Back to the start of the declaration (after ";", "{" or the attribute's quote), noting
    // its first colon, then on to the brace that tells whether it stands in a rule.
    qsizetype deklStart = -1, kolon = -1;
    bool iRegel = inline_;
    const qsizetype stop = std::max<qsizetype>(0, start - kMaksTilbage);
    for (qsizetype i = start - 1; i >= stop; --i) {
        const QChar c = text.at(i);
        if (deklStart < 0 && c == u':')
            kolon = i;
        const bool deklSlut = c == u';' || c == u'{' || c == u'}' || c == u'<'
            || (inline_ && (c == u'"' || c == u'\''));
        if (deklStart < 0 && deklSlut)
            deklStart = i + 1;
        if (inline_ ? deklStart >= 0 : (c == u'{' || c == u'}' || c == u'<')) {
            iRegel = inline_ || c == u'{';
            break;
        }
    }
    if (!iRegel)
        return QStringLiteral("@@section");
    if (deklStart < 0)
        deklStart = stop;
    if (kolon >= 0) {
        QString egenskab;
        for (qsizetype i = deklStart; i < kolon; ++i)
            egenskab += text.at(i);
        egenskab = egenskab.trimmed();
        if (erNavn(egenskab))
            return egenskab.toLower();
    }
    return QStringLiteral("@@property");
}

} // namespace emmet
