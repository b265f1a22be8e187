// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/kodeskrivere.h"

#include "codewriting/taginfo.h"
#include "core/inputfilters.h"

#include <QStringList>

namespace generators {

namespace {

// A count that must be above zero: empty and "0" give `mangler`.
QString kraevetAntal(const QString &text, const QString &mangler, int &value)
{
    // Only an empty text or exactly "0" counts as missing. Every other text, such as "00" or a
    // sign, is left to laesAntal to accept or reject.
    if (text.isEmpty() || text == u"0")
        return mangler;
    const std::optional<int> n = core::laesAntal(text);
    if (!n)
        return core::ugyldigtAntalTekst(text);
    // `value` is written only on success, so after an error the caller's own starting value is
    // left unchanged.
    value = *n;
    return {};
}

// A count where an empty field means 0.
QString valgfritAntal(const QString &text, int &value)
{
    // `value` is reset to 0 first, so an empty field and a rejected text both leave it at 0.
    value = 0;
    if (text.isEmpty())
        return {};
    const std::optional<int> n = core::laesAntal(text);
    if (!n)
        return core::ugyldigtAntalTekst(text);
    value = *n;
    return {};
}

// The lines as one write (one undo step), the last with or without a line break.
void skrivLinier(Tinfotag &taginf, const QStringList &lines, bool sidsteMedLinieskift)
{
    begyndPaaTomLinie(taginf);
    // The lines are joined with '\r' into a single InsertLine call. Only the last-line flag varies
    // between callers.
    taginf.InsertLine(lines.join(u'\r'), sidsteMedLinieskift, false, false);
}

QString raekke(int celler, bool header, bool enLinie)
{
    // raekke(3, false, true) gives "<tr><td></td><td></td><td></td></tr>". With enLinie false the
    // same row is five lines: "<tr>", three "<td></td>" lines and "</tr>".
    const QString celle = header ? QStringLiteral("<th></th>") : QStringLiteral("<td></td>");
    if (enLinie)
        return QStringLiteral("<tr>") + celle.repeated(celler) + QStringLiteral("</tr>");
    QStringList lines{QStringLiteral("<tr>")};
    for (int i = 0; i < celler; ++i)
        lines << celle;
    lines << QStringLiteral("</tr>");
    return lines.join(u'\r');
}

void raekker(QStringList &lines, int antal, int celler, bool header, bool enLinie)
{
    // The row text is built once and appended `antal` times; a count of 0 appends nothing.
    const QString r = raekke(celler, header, enLinie);
    for (int i = 0; i < antal; ++i)
        lines << r;
}

QStringList medStyle(QStringList rules, bool styleKode)
{
    // Without style code the rules come back unchanged; with it, the style tags become the first
    // and last lines.
    if (styleKode) {
        rules.prepend(QStringLiteral("<style type=\"text/css\">"));
        rules << QStringLiteral("</style>");
    }
    return rules;
}

} // namespace

QString forMangeTekst()
{
    return QStringLiteral("Der kan højst skrives %1 elementer ad gangen.\rSkriv et mindre antal.").arg(kMaksElementer);
}

QString skrivTabel(Tinfotag &taginf, const Tabelvalg &valg)
{
    int kolonner = 0;
    // The column count is required: an empty field or "0" returns the message, and nothing is
    // written.
    if (QString fejl = kraevetAntal(valg.kolonner, QStringLiteral("Der mangler antal kolonner!"), kolonner); !fejl.isEmpty())
        return fejl;
    int r = 0, h = 0, b = 0, f = 0;
    if (valg.udenStruktur) {
        if (QString fejl = kraevetAntal(valg.raekker, QStringLiteral("Der mangler antal rækker!"), r); !fejl.isEmpty())
            return fejl;
    } else {
        // In structured mode each section count is optional, and an empty field counts as 0. The
        // first section that cannot be read stops the write.
        for (const auto &[text, value] : {std::pair{valg.head, &h}, {valg.body, &b}, {valg.foot, &f}})
            if (QString fejl = valgfritAntal(text, *value); !fejl.isEmpty())
                return fejl;
    }
    // Example: plain mode with 10 rows and a th row gives 11 rows; with 5 columns that is 55
    // elements to check against kMaksElementer. The sum uses qint64, so large counts cannot
    // overflow int.
    const qint64 rows = qint64(r) + (valg.udenStruktur && valg.medTh ? 1 : 0) + h + b + f;
    if (rows * qMax(kolonner, 1) > kMaksElementer)
        return forMangeTekst();

    QStringList lines{QStringLiteral("<table>")};
    if (!valg.caption.isEmpty())
        lines << QStringLiteral("<caption>") + valg.caption + QStringLiteral("</caption>");
    if (valg.udenStruktur) {
        // The th row comes first and is built from th cells; it exists only in plain mode.
        if (valg.medTh)
            raekker(lines, 1, kolonner, true, valg.linier);
        raekker(lines, r, kolonner, false, valg.linier);
    } else {
        const struct { int antal; const char *tag; bool header; } dele[] = {
            {h, "thead", true}, {b, "tbody", false}, {f, "tfoot", false}};
        for (const auto &del : dele) {
            // A section with 0 rows is left out together with its tags. If all three are 0, the
            // result is just the table element (with any caption).
            if (del.antal <= 0)
                continue;
            const QString tag = QString::fromLatin1(del.tag);
            lines << u'<' + tag + u'>';
            raekker(lines, del.antal, kolonner, del.header, valg.linier);
            lines << QStringLiteral("</") + tag + u'>';
        }
    }
    lines << QStringLiteral("</table>");
    // The block ends without a line break after "</table>".
    skrivLinier(taginf, lines, false);
    return {};
}

QString skrivColgroup(Tinfotag &taginf, const QString &antal, bool span, bool style)
{
    int n = 0;
    if (QString fejl = kraevetAntal(antal, QStringLiteral("Der mangler antal col-elementer!"), n); !fejl.isEmpty())
        return fejl;
    // n is at least 1 here, because kraevetAntal has already rejected empty and "0".
    if (n > kMaksElementer)
        return forMangeTekst();
    // With both attributes the element is `<col span="" style="">`; with neither it is "<col>".
    QString col = QStringLiteral("<col");
    if (span)
        col += QStringLiteral(" span=\"\"");
    if (style)
        col += QStringLiteral(" style=\"\"");
    col += u'>';
    QStringList lines{QStringLiteral("<colgroup>")};
    for (int i = 0; i < n; ++i)
        lines << col;
    lines << QStringLiteral("</colgroup>");
    skrivLinier(taginf, lines, false);
    return {};
}

void skrivTabelCSS(Tinfotag &taginf, bool styleKode)
{
    const QStringList rules{QStringLiteral("caption{}"), QStringLiteral("thead{}"), QStringLiteral("tbody{}"),
                            QStringLiteral("tfoot{}"), QStringLiteral("table,th,td{}"), QStringLiteral("th,td{}")};
    // Wrapped in style tags, the block ends without a break; bare rules end with one.
    skrivLinier(taginf, medStyle(rules, styleKode), !styleKode);
}

QString listeTag(int type)
{
    static const char *const tags[] = {"ul", "ol", "dl", "select", "datalist"};
    // qBound keeps out-of-range types inside the table: -1 gives "ul" and 7 gives "datalist".
    return QString::fromLatin1(tags[qBound(0, type, 4)]);
}

QString skrivListe(Tinfotag &taginf, int type, const QString &antal)
{
    int k = 0;
    if (QString fejl = valgfritAntal(antal, k); !fejl.isEmpty())
        return fejl;
    if (k > kMaksElementer)
        return forMangeTekst();
    const QString tag = listeTag(type);
    // Only the datalist start tag carries an empty id attribute; every other type uses its bare
    // tag.
    const QString start = type == Datalist ? QStringLiteral("<datalist id=\"\">") : u'<' + tag + u'>';
    const QString end = QStringLiteral("</") + tag + u'>';
    QString item = QStringLiteral("<li></li>");
    if (type == Dl)
        item = QStringLiteral("<dt></dt><dd></dd>");
    else if (type == Select || type == Datalist)
        item = QStringLiteral("<option value=\"\"></option>");

    begyndPaaTomLinie(taginf);
    // With no items, the list is written as three InsertLine calls instead of one joined block.
    if (k == 0) {
        // The caret waits on the empty line inside the list.
        taginf.InsertLine(start, true, true, false);
        taginf.InsertLine(QString(), true, false, false);
        taginf.InsertLine(end, true, false, true);
        return {};
    }
    QStringList lines;
    // For a datalist, an input that refers to the list is written first, on a line of its own
    // before the list.
    if (type == Datalist)
        lines << QStringLiteral("<input list=\"\">");
    lines << start;
    for (int i = 0; i < k; ++i)
        lines << item;
    lines << end;
    skrivLinier(taginf, lines, false);
    return {};
}

QString skrivOptgroup(Tinfotag &taginf, const QString &antal)
{
    int k = 0;
    if (QString fejl = valgfritAntal(antal, k); !fejl.isEmpty())
        return fejl;
    if (k > kMaksElementer)
        return forMangeTekst();
    QStringList lines{QStringLiteral("<optgroup label=\"\">")};
    for (int i = 0; i < k; ++i)
        lines << QStringLiteral("<option value=\"\"></option>");
    lines << QStringLiteral("</optgroup>");
    // Unlike the table and the lists, the optgroup block ends with a line break.
    skrivLinier(taginf, lines, true);
    return {};
}

void skrivListeCSS(Tinfotag &taginf, int type, bool kunValgte, bool styleKode)
{
    static const QStringList regler[] = {
        {QStringLiteral("ul{}"), QStringLiteral("ul li{}")},
        {QStringLiteral("ol{}"), QStringLiteral("ol li{}")},
        {QStringLiteral("dl{}"), QStringLiteral("dt{}"), QStringLiteral("dd{}")},
        {QStringLiteral("select{}"), QStringLiteral("select option{}"), QStringLiteral("optgroup{}"),
         QStringLiteral("optgroup option{}")},
        {QStringLiteral("datalist{}"), QStringLiteral("datalist option{}"), QStringLiteral("input{}")},
    };
    QStringList rules;
    // With kunValgte, only the chosen type's rules are written. Otherwise all five groups are
    // written in table order, 14 rules in all.
    if (kunValgte)
        rules = regler[qBound(0, type, 4)];
    else
        for (const QStringList &r : regler)
            rules << r;
    skrivLinier(taginf, medStyle(rules, styleKode), true);
}

QString skrivLinks(Tinfotag &taginf, const Linkvalg &valg)
{
    // Style sheet and script links ignore the count, target and nav, and always succeed.
    if (valg.type == StyleSheet) {
        taginf.UdskrivTekst(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\""), QStringLiteral("\">"),
                            true, true, false);
        return {};
    }
    if (valg.type == Script) {
        taginf.UdskrivTekst(QStringLiteral("<script type=\"text/javascript\" src=\""), QStringLiteral("\"></script>"),
                            true, true, false);
        return {};
    }
    int n = 0;
    if (QString fejl = valgfritAntal(valg.antal, n); !fejl.isEmpty())
        return fejl;
    if (n > kMaksElementer)
        return forMangeTekst();
    // Example: with target on an AhrefBr link, each a-element ends with `" target=""></a><br>`.
    QString tail = valg.target ? QStringLiteral("\" target=\"\"></a>") : QStringLiteral("\"></a>");
    if (valg.type == AhrefBr)
        tail += QStringLiteral("<br>");
    // Without links the caret waits inside the empty nav element.
    if (valg.nav)
        taginf.UdskrivTekst(QStringLiteral("<nav>"), QString(), n == 0, false, true);
    // Only the first link passes true as the third flag. The last link swaps the last two flags,
    // unless a closing nav follows, in which case that nav takes them instead. With a count of 0
    // and no nav nothing is written, and the call still succeeds.
    for (int i = 1; i <= n; ++i) {
        const bool last = i == n;
        taginf.UdskrivTekst(QStringLiteral("<a href=\""), tail, i == 1, last && !valg.nav, !(last && !valg.nav));
    }
    // The closing nav is written even when no links were, which leaves an empty nav element.
    if (valg.nav)
        taginf.UdskrivTekst(QStringLiteral("</nav>"), QString(), false, true, false);
    return {};
}

void skrivLinkCSS(Tinfotag &taginf, bool styleKode)
{
    const QStringList rules{QStringLiteral("a{}"), QStringLiteral("a:visited{}"), QStringLiteral("a:hover{}"),
                            QStringLiteral("a:active{}"), QStringLiteral("a:focus{}")};
    // Uses the same rule as the table CSS: a line break at the end only when no style tags are
    // added.
    skrivLinier(taginf, medStyle(rules, styleKode), !styleKode);
}

} // namespace generators
