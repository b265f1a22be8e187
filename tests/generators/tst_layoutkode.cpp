// SPDX-License-Identifier: GPL-3.0-or-later
// The layout generators' lines (one table per window), their option and design files, and
// how the lines go into a document.

#include "codewriting/taginfo.h"
#include "core/inputfilters.h"
#include "editor/editor.h"
#include "generators/designfiler.h"
#include "generators/kodeskrivere.h"
#include "generators/layoutkode.h"
#include "testsupport/testenv.h"

#include <QtTest>

using namespace generators;

// Registers the option structs with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before a custom type can be carried as a column of test data.
Q_DECLARE_METATYPE(generators::SpalteCssValg)
Q_DECLARE_METATYPE(generators::SpalteValg)
Q_DECLARE_METATYPE(generators::KolonneCssValg)
Q_DECLARE_METATYPE(generators::KolonneValg)
Q_DECLARE_METATYPE(generators::KontainerValg)
Q_DECLARE_METATYPE(generators::FlexValg)

namespace {

// The lines as the document gets them ("\n" after each written line break), or the message.
QString vis(const Layoutkode &k)
{
    // An error wins over any lines. When fejl is set, only "FEJL " and the message are returned,
    // so every expected error string in the rows begins with "FEJL ".
    if (!k.fejl.isEmpty())
        return QStringLiteral("FEJL ") + k.fejl;
    // Lines are joined with "\n" and get a final "\n" only when sidsteLinieskift is set, so a row
    // can tell a generator that ends with a line break from one that does not.
    QString s = k.linier.join(u'\n');
    if (k.sidsteLinieskift)
        s += u'\n';
    // The caret mark is added only for a non-negative caretLinie. kontainer gives " [caret 1]",
    // the empty middle line of its three.
    if (k.caretLinie >= 0)
        s += QStringLiteral(" [caret %1]").arg(k.caretLinie);
    return s;
}

// Builds the expected text the way vis does: UTF-8 literals joined by "\n". A final "\n" is added
// unless sidsteLinieskift is false, as for the rows that end with "</style>".
QString linier(std::initializer_list<const char *> l, bool sidsteLinieskift = true)
{
    QStringList s;
    for (const char *c : l)
        s << QString::fromUtf8(c);
    return s.join(u'\n') + (sidsteLinieskift ? QStringLiteral("\n") : QString());
}

// Default-constructs T and lets the lambda change a few fields, so each row states only how it
// differs from the defaults.
template <class T, class F> T med(F f)
{
    T v;
    f(v);
    return v;
}

// The shared expected result for an empty selector name. spalteCss, kolonneCss, kontainerCss,
// flexCss and flex all give it.
const QString kManglerNavn = QStringLiteral("FEJL Der mangler et selektor-navn!");

} // namespace

// Each generator is called as a plain function that returns a Layoutkode. Each _data/slot pair
// compares vis of that result with the expected text.
class TestLayoutkode : public QObject {
    Q_OBJECT
private slots:
    // With the default styleKode the rule is wrapped in style tags and has no final break. The
    // rows that clear styleKode get the bare rule with a final break.
    void spalteCss_data()
    {
        QTest::addColumn<SpalteCssValg>("valg");
        QTest::addColumn<QString>("expected");
        QTest::newRow("defaults") << SpalteCssValg()
            << linier({"<style type=\"text/css\">", ".spalteboks{", "box-sizing: border-box;", "margin: 4px;",
                       "padding: 4px;", "background-color: #FFFFFF;", "color: #000000;", "}", "</style>"}, false);
        // No border lines appear in the defaults, so a non-zero rammeBredde is what brings in
        // style, width and colour. stil 3 is written as dashed on all four sides. vandret goes
        // first in box-shadow and the unset vertical offset becomes 0px.
        QTest::newRow("border 2 dashed, radius, shadow 3/0, no style code")
            << med<SpalteCssValg>([](auto &v) {
                   v.rammeBredde = "2"; v.stil = 3; v.radius = "5"; v.vandret = "3"; v.styleKode = false;
                   v.skyggeFarve = "#808080";
               })
            << linier({".spalteboks{", "box-sizing: border-box;", "margin: 4px;", "padding: 4px;",
                       "background-color: #FFFFFF;", "border-style: dashed dashed dashed dashed;", "border-width: 2px;",
                       "border-color: #000000;", "border-radius: 5px;", "box-shadow: 3px 0px #808080;",
                       "color: #000000;", "}"});
        // A vertical offset alone is enough to write the shadow, with 0px horizontal and the
        // default colour. justify and distribute become text-align and text-justify, written
        // before color.
        QTest::newRow("justify and distribute, vertical shadow only")
            << med<SpalteCssValg>([](auto &v) { v.justify = v.distribute = true; v.lodret = "2"; v.styleKode = false; })
            << linier({".spalteboks{", "box-sizing: border-box;", "margin: 4px;", "padding: 4px;",
                       "background-color: #FFFFFF;", "box-shadow: 0px 2px #000000;", "text-align: justify;",
                       "text-justify: distribute;", "color: #000000;", "}"});
        // An empty margin is written as 0px rather than refused, and an empty border width leaves
        // the border out.
        QTest::newRow("empty number fields count as 0")
            << med<SpalteCssValg>([](auto &v) { v.margin = ""; v.rammeBredde = ""; v.styleKode = false; })
            << linier({".spalteboks{", "box-sizing: border-box;", "margin: 0px;", "padding: 4px;",
                       "background-color: #FFFFFF;", "color: #000000;", "}"});
        // Border and shadow colours are checked only when their lines are written. Here neither
        // is, so "#" and "ff" pass without a message.
        QTest::newRow("an unused colour is not checked")
            << med<SpalteCssValg>([](auto &v) { v.rammeFarve = "#"; v.skyggeFarve = "ff"; v.styleKode = false; })
            << linier({".spalteboks{", "box-sizing: border-box;", "margin: 4px;", "padding: 4px;",
                       "background-color: #FFFFFF;", "color: #000000;", "}"});
        QTest::newRow("empty name") << med<SpalteCssValg>([](auto &v) { v.navn.clear(); }) << kManglerNavn;
        // Colour messages split their lines with "\r". A colour must start with "#" followed by
        // six hex digits.
        QTest::newRow("colour without #")
            << med<SpalteCssValg>([](auto &v) { v.baggrund = "ff0000"; })
            << "FEJL \"ff0000\" i feltet Baggrund er ikke en farve.\rSkriv # og seks hexadecimale cifre, for eksempel #FF0000.";
        // Once rammeBredde is 1 the border colour is written, so its bad value is now refused.
        QTest::newRow("border colour used")
            << med<SpalteCssValg>([](auto &v) { v.rammeBredde = "1"; v.rammeFarve = "#12#4567"; })
            << "FEJL \"#12#4567\" i feltet Farve (ramme) er ikke en farve.\rSkriv # og seks hexadecimale cifre, for eksempel #FF0000.";
        // Number fields take only whole numbers; a unit such as "px" is refused.
        QTest::newRow("number with letters")
            << med<SpalteCssValg>([](auto &v) { v.padding = "4px"; })
            << "FEJL Feltet Padding skal holde et helt tal, ikke \"4px\".";
    }
    void spalteCss()
    {
        QFETCH(SpalteCssValg, valg);
        QFETCH(QString, expected);
        QCOMPARE(vis(generators::spalteCss(valg)), expected);
    }

    // Each row of columns is its own flex div and each column a div with the selector's class.
    // col194 is one column's width in the three-column default-width case.
    void spalter_data()
    {
        QTest::addColumn<SpalteValg>("valg");
        QTest::addColumn<QString>("expected");
        const char *col194 = "<div class=\"spalteboks\" style=\"min-width: 194px;\"></div>";
        QTest::newRow("defaults") << SpalteValg()
            << linier({"<div style=\"display: flex;\">", "<div class=\"spalteboks\" style=\"min-width: 600px;\"></div>", "</div>"});
        QTest::newRow("two rows of three")
            << med<SpalteValg>([](auto &v) { v.spalter = "3"; v.raekker = "2"; })
            << linier({"<div style=\"display: flex;\">", col194, col194, col194, "</div>",
                       "<div style=\"display: flex;\">", col194, col194, col194, "</div>"});
        // A count of "0" and an empty row count are both treated as one. The class takes the navn
        // as given.
        QTest::newRow("0 columns and rows are one")
            << med<SpalteValg>([](auto &v) { v.spalter = "0"; v.raekker = ""; v.navn = "a"; v.margin = "0"; })
            << linier({"<div style=\"display: flex;\">", "<div class=\"a\" style=\"min-width: 600px;\"></div>", "</div>"});
        // 100 pixels do not divide evenly into 7 columns with margin 1. The width is truncated,
        // and all 7 columns get the same 12px.
        QTest::newRow("width truncated toward zero")
            << med<SpalteValg>([](auto &v) { v.spalter = "7"; v.bredde = "100"; v.margin = "1"; v.raekker = "1"; })
            << linier({"<div style=\"display: flex;\">"}, false) + QString("\n<div class=\"spalteboks\" style=\"min-width: 12px;\"></div>").repeated(7) + "\n</div>\n";
        QTest::newRow("too narrow")
            << med<SpalteValg>([](auto &v) { v.spalter = "5"; v.bredde = "10"; v.margin = "10"; })
            << "FEJL Rækken er for smal til 5 spalter med en margin på 10 pixels.\rGør rækken bredere eller margin mindre.";
        // A million boxes are refused with the shared forMangeTekst message, even though width and
        // margin are 0.
        QTest::newRow("too many")
            << med<SpalteValg>([](auto &v) { v.spalter = "1000"; v.raekker = "1000"; v.bredde = "0"; v.margin = "0"; })
            << "FEJL " + forMangeTekst();
        // A width beyond the int range gets core's invalid-number message, not a width error.
        QTest::newRow("too large a width")
            << med<SpalteValg>([](auto &v) { v.bredde = "99999999999"; })
            << "FEJL " + core::ugyldigtAntalTekst("99999999999");
    }
    void spalter()
    {
        QFETCH(SpalteValg, valg);
        QFETCH(QString, expected);
        QCOMPARE(vis(generators::spalter(valg)), expected);
    }

    // The result is width plus twice the margin: 600 + 2·4 = 608 and 600 + 2·10 = 620. Empty
    // fields count as 0. The last case gives 2147483647·3 = 6442450941, so the sum does not wrap
    // at the int limit.
    void egentligBredde()
    {
        QCOMPARE(generators::egentligBredde("600", "4"), QString("608"));
        QCOMPARE(generators::egentligBredde("600", "10"), QString("620"));
        QCOMPARE(generators::egentligBredde("", ""), QString("0"));
        QCOMPARE(generators::egentligBredde("2147483647", "2147483647"), QString("6442450941"));
    }

    // The defaults write every column-rule line with fallback words: balance, normal, none and
    // medium.
    void kolonneCss_data()
    {
        QTest::addColumn<KolonneCssValg>("valg");
        QTest::addColumn<QString>("expected");
        QTest::newRow("defaults") << KolonneCssValg()
            << linier({"<style type=\"text/css\">", ".kolonner{", "column-count: 1;", "column-fill: balance;",
                       "column-gap: normal;", "column-rule-style: none;", "column-rule-color: #000000;",
                       "column-rule-width: medium;", "}", "</style>"}, false);
        // A height line appears only when hoejde is set. udfyldning 0 gives "auto" instead of
        // "balance", and linieStil 2 gives "dashed". Gap and rule width switch from keywords to
        // pixels.
        QTest::newRow("height, gap, rule width, auto fill, dashed")
            << med<KolonneCssValg>([](auto &v) {
                   v.hoejde = "300"; v.mellemrum = "20"; v.linieBredde = "2"; v.udfyldning = 0; v.linieStil = 2;
                   v.antal = "3"; v.styleKode = false;
               })
            << linier({".kolonner{", "height: 300px;", "column-count: 3;", "column-fill: auto;", "column-gap: 20px;",
                       "column-rule-style: dashed;", "column-rule-color: #000000;", "column-rule-width: 2px;", "}"});
        // The heading rule comes after the columns rule, inside the same style block. Its selector
        // is overskriftNavn and it spans all columns.
        QTest::newRow("heading")
            << med<KolonneCssValg>([](auto &v) { v.overskrift = true; v.overskriftNavn = "top"; })
            << linier({"<style type=\"text/css\">", ".kolonner{", "column-count: 1;", "column-fill: balance;",
                       "column-gap: normal;", "column-rule-style: none;", "column-rule-color: #000000;",
                       "column-rule-width: medium;", "}", ".top{", "font-size: 1.4em;", "color: #000000;",
                       "column-span: all;", "}", "</style>"}, false);
        QTest::newRow("empty name") << med<KolonneCssValg>([](auto &v) { v.navn.clear(); }) << kManglerNavn;
        // The rule colour is written even at style "none", so a bad value is always refused.
        QTest::newRow("rule colour")
            << med<KolonneCssValg>([](auto &v) { v.linieFarve = "#"; })
            << "FEJL \"#\" i feltet Farve (column-rule-color) er ikke en farve.\rSkriv # og seks hexadecimale cifre, for eksempel #FF0000.";
    }
    void kolonneCss()
    {
        QFETCH(KolonneCssValg, valg);
        QFETCH(QString, expected);
        QCOMPARE(vis(generators::kolonneCss(valg)), expected);
    }

    void kolonner_data()
    {
        QTest::addColumn<KolonneValg>("valg");
        QTest::addColumn<QString>("expected");
        // The empty middle line is where text goes between the tags.
        QTest::newRow("defaults") << KolonneValg() << linier({"<div class=\"kolonner\">", "", "</div>"}, false);
        QTest::newRow("heading")
            << med<KolonneValg>([](auto &v) { v.overskrift = true; })
            << linier({"<div class=\"kolonner\">", "<div class=\"overskrift\"></div>", "", "</div>"}, false);
        // kolonner does not check the name, unlike kolonneCss; an empty name gives an empty class.
        QTest::newRow("no name check") << med<KolonneValg>([](auto &v) { v.navn.clear(); })
                                       << linier({"<div class=\"\">", "", "</div>"}, false);
    }
    void kolonner()
    {
        QFETCH(KolonneValg, valg);
        QFETCH(QString, expected);
        QCOMPARE(vis(generators::kolonner(valg)), expected);
    }

    void kontainerCss_data()
    {
        QTest::addColumn<KontainerValg>("valg");
        QTest::addColumn<QString>("expected");
        // Unlike the other CSS writers, the default here has no style wrapper and ends with a
        // break. Margin and padding are written per side.
        QTest::newRow("defaults") << KontainerValg()
            << linier({".kontainer{", "display: inline;", "margin: 4px 4px 4px 4px;", "padding: 4px 4px 4px 4px;",
                       "background-color: #FFFFFF;", "color: #000000;", "}"});
        // display index 2 gives flex. stil 2 gives dotted here, while stil 3 gave dashed above.
        // The shadow again puts vandret (1) before lodret (2).
        QTest::newRow("border 1 dotted, radius, shadow, style code")
            << med<KontainerValg>([](auto &v) {
                   v.rammeBredde = "1"; v.stil = 2; v.radius = "3"; v.lodret = "2"; v.vandret = "1"; v.styleKode = true;
                   v.display = 2;
               })
            << linier({"<style type=\"text/css\">", ".kontainer{", "display: flex;", "margin: 4px 4px 4px 4px;",
                       "padding: 4px 4px 4px 4px;", "background-color: #FFFFFF;",
                       "border-style: dotted dotted dotted dotted;", "border-width: 1px 1px 1px 1px;",
                       "border-color: #000000;", "border-radius: 3px;", "box-shadow: 1px 2px #000000;",
                       "color: #000000;", "}", "</style>"}, false);
        // Alignment is written only with tilpasning set, and it comes after color here, unlike
        // spalteCss. align 3 gives justify and textJustify 4 gives distribute.
        QTest::newRow("text alignment")
            << med<KontainerValg>([](auto &v) { v.tilpasning = true; v.align = 3; v.textJustify = 4; })
            << linier({".kontainer{", "display: inline;", "margin: 4px 4px 4px 4px;", "padding: 4px 4px 4px 4px;",
                       "background-color: #FFFFFF;", "color: #000000;", "text-align: justify;",
                       "text-justify: distribute;", "}"});
        QTest::newRow("empty name") << med<KontainerValg>([](auto &v) { v.navn.clear(); }) << kManglerNavn;
        QTest::newRow("text colour")
            << med<KontainerValg>([](auto &v) { v.tekst = "#00"; })
            << "FEJL \"#00\" i feltet Tekst er ikke en farve.\rSkriv # og seks hexadecimale cifre, for eksempel #FF0000.";
    }
    void kontainerCss()
    {
        QFETCH(KontainerValg, valg);
        QFETCH(QString, expected);
        QCOMPARE(vis(generators::kontainerCss(valg)), expected);
    }

    void kontainer()
    {
        // The name is not checked. The caret goes on the empty middle line, index 1.
        QCOMPARE(vis(generators::kontainer("kontainer")), linier({"<div class=\"kontainer\">", "", "</div>"}, false) + " [caret 1]");
        QCOMPARE(vis(generators::kontainer("")), linier({"<div class=\"\">", "", "</div>"}, false) + " [caret 1]");
    }

    void flexCss_data()
    {
        QTest::addColumn<FlexValg>("valg");
        QTest::addColumn<QString>("expected");
        // hoved holds the container rule and the rule shared by every child div, in the order
        // flexCss writes them.
        const QStringList hoved{".flexbox{", "margin: 4px;", "background-color: #FFFFFF;", "box-shadow: 0px 0px #666666;",
                                "border: 0px solid #000000;", "border-radius: 0px;", "display: flex;",
                                "align-items: stretch;", "justify-content: flex-start;", "flex-direction: row;",
                                "flex-wrap: nowrap;", "}", ".flexbox div{", "margin: 4px;", "padding: 2px;",
                                "background-color: #FFFFFF;", "box-shadow: 0px 0px #666666;",
                                "border: 0px solid #000000;", "border-radius: 0px;", "}"};
        // Builds one per-child rule with a 1-based nth-of-type index, around the given
        // declarations.
        auto plads = [](int i, const QStringList &indhold = {}) {
            return QStringList{QStringLiteral(".flexbox div:nth-of-type(%1){").arg(i)} + indhold + QStringList{"}"};
        };
        QStringList d = hoved;
        // The default count gives four empty per-child rules.
        for (int i = 1; i <= 4; ++i)
            d << plads(i);
        QTest::newRow("defaults") << FlexValg() << d.join(u'\n') + u'\n';

        FlexValg order;
        order.antal = "3";
        // cb[18] adds "order: i;" to each child rule. fkBox[0] = 1 picks center for align-items,
        // and fkBox[3] = 2 picks wrap-reverse for flex-wrap.
        order.cb[18] = true;
        order.fkBox[0] = 1;
        order.fkBox[3] = 2;
        order.styleKode = true;
        // The leading style line shifts hoved's indexes by one. That is why align-items is d[8]
        // here, not hoved[7]. The text ends with "</style>", so no final break is added.
        d = QStringList{"<style type=\"text/css\">"} + hoved;
        d[8] = "align-items: center;";
        d[11] = "flex-wrap: wrap-reverse;";
        for (int i = 1; i <= 3; ++i)
            d << plads(i, {QStringLiteral("order: %1;").arg(i)});
        d << "</style>";
        QTest::newRow("order, other items, style code") << order << d.join(u'\n');

        FlexValg tom;
        tom.antal = "";
        // An empty count gives no per-child rules at all, though flex() treats an empty count as
        // one.
        QTest::newRow("empty count: no position rules") << tom << hoved.join(u'\n') + u'\n';

        FlexValg ingen;
        ingen.antal = "2";
        // With every box cleared, only "display: flex;" is left in the container rule. The child
        // rules are still written, empty, for the count.
        for (bool &b : ingen.cb)
            b = false;
        QTest::newRow("every box cleared") << ingen
            << linier({".flexbox{", "display: flex;", "}", ".flexbox div{", "}", ".flexbox div:nth-of-type(1){", "}",
                       ".flexbox div:nth-of-type(2){", "}"});

        FlexValg fast;
        fast.antal = "1";
        // cb[15] to cb[17] turn on grow, shrink and basis. The ";" already in basis is not doubled
        // in the output.
        fast.cb[15] = fast.cb[16] = fast.cb[17] = true;
        fast.basis = "50%;";
        QTest::newRow("grow, shrink, basis") << fast
            << (hoved + plads(1, {"flex-grow: 0;", "flex-shrink: 0;", "flex-basis: 50%;"})).join(u'\n') + u'\n';

        FlexValg navnlos;
        navnlos.navn.clear();
        QTest::newRow("empty name") << navnlos << kManglerNavn;
        FlexValg stor;
        // 2147483648 is one more than the int maximum, so the count is refused.
        stor.antal = "2147483648";
        QTest::newRow("count too large") << stor << "FEJL " + core::ugyldigtAntalTekst("2147483648");
    }
    void flexCss()
    {
        QFETCH(FlexValg, valg);
        QFETCH(QString, expected);
        QCOMPARE(vis(generators::flexCss(valg)), expected);
    }

    void flex_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("antal");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two") << "flexbox" << "2" << linier({"<div class=\"flexbox\">", "<div></div>", "<div></div>", "</div>"}, false);
        // A count of 0 still leaves an empty line between the tags, for the caret.
        QTest::newRow("none: an empty line") << "flexbox" << "0" << linier({"<div class=\"flexbox\">", "", "</div>"}, false);
        QTest::newRow("empty count is one") << "f" << "" << linier({"<div class=\"f\">", "<div></div>", "</div>"}, false);
        QTest::newRow("empty name") << "" << "2" << kManglerNavn;
    }
    void flex()
    {
        QFETCH(QString, navn);
        QFETCH(QString, antal);
        QFETCH(QString, expected);
        QCOMPARE(vis(generators::flex(navn, antal)), expected);
    }

    // The lines replace the caret's empty line, or go under a line holding text; one undo
    // takes them away again; the caret goes where the code asks.
    void skrivLayout_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The "|" marks the caret, both before the call and after it.
        QTest::newRow("empty line, caret inside")
            << "x\n|\ny" << "x\n<div class=\"k\">\n|\n</div>\ny";
        // With the caret inside text the line is not split: the lines go under it, and the caret
        // lands on the empty middle line.
        QTest::newRow("caret in text: the text and the next line stay")
            << "ab|cd\ny" << "abcd\n<div class=\"k\">\n|\n</div>\ny";
        // At the end of the document no break is added after "</div>".
        QTest::newRow("end of document") << "a\n|" << "a\n<div class=\"k\">\n|\n</div>";
    }
    void skrivLayout()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        TEditor edit;
        Tinfotag taginf;
        taginf.SetEditor(&edit);
        QString text = before;
        // Finds the caret marker, then removes it so the editor holds only the text.
        const qsizetype pos = text.indexOf(u'|');
        text.remove(pos, 1);
        edit.setText(text);
        edit.setCaretPos(pos);
        generators::skrivLayout(taginf, generators::kontainer("k"));
        QString got = edit.text();
        // Puts the marker back at the caret, so one string comparison checks both text and caret.
        got.insert(edit.caretPos(), u'|');
        QCOMPARE(got, after);
        QVERIFY(edit.isModified());
        // A single undo must remove the whole insert, proving it was written as one undo step.
        edit.undo();
        QCOMPARE(edit.text(), text);

        // A refused writer leaves the document alone.
        generators::skrivLayout(taginf, generators::flex("", "1"));
        // A Layoutkode with an error (empty name) changes nothing in the document.
        QCOMPARE(edit.text(), text);
    }

    // Each layout written and read back gives the same settings; the top and left come back.
    void designRoundTrip()
    {
        // Each block writes the settings and a top/left, reads them into fresh defaults, and
        // writes again. The two writes must match line for line, which covers every field the file
        // holds.
        TestProgramFolder folder;
        const QString fil = folder.path("d.txt");
        SpalteCssValg s;
        // A blank and a non-ASCII letter in the name must survive the file.
        s.navn = "æble boks";
        s.rammeBredde = "3";
        s.justify = true;
        s.baggrund = "#ABCDEF";
        QVERIFY(core::writeLines(fil, designLinier(s, 11, 22)).ok);
        QCOMPARE(designLinier(s, 11, 22).size(), 16);
        SpalteCssValg s2;
        Placering p;
        QCOMPARE(laesDesign(fil, s2, p), QString());
        QCOMPARE(designLinier(s2, p.top, p.left), designLinier(s, 11, 22));

        KolonneCssValg k;
        k.udfyldning = 0;
        k.linieStil = 8;
        k.overskrift = true;
        QVERIFY(core::writeLines(fil, designLinier(k, 1, 2)).ok);
        QCOMPARE(designLinier(k, 1, 2).size(), 12);
        KolonneCssValg k2;
        QCOMPARE(laesDesign(fil, k2, p), QString());
        QCOMPARE(designLinier(k2, p.top, p.left), designLinier(k, 1, 2));

        KontainerValg c;
        c.display = 17;
        c.align = 3;
        c.textJustify = 7;
        c.tilpasning = true;
        // A negative top must come back unchanged.
        QVERIFY(core::writeLines(fil, designLinier(c, -5, 7)).ok);
        QCOMPARE(designLinier(c, -5, 7).size(), 18);
        KontainerValg c2;
        QCOMPARE(laesDesign(fil, c2, p), QString());
        QCOMPARE(designLinier(c2, p.top, p.left), designLinier(c, -5, 7));

        FlexValg f;
        // A field holding spaces and a ";" is stored and read back as it stands.
        f.fk[2] = "1px 1px red;";
        f.antal = "";
        f.cb[0] = false;
        f.cb[18] = true;
        f.fkBox[2] = 3;
        QVERIFY(core::writeLines(fil, designLinier(f, 3, 4)).ok);
        QCOMPARE(designLinier(f, 3, 4).size(), 40);
        FlexValg f2;
        QCOMPARE(laesDesign(fil, f2, p), QString());
        QCOMPARE(designLinier(f2, p.top, p.left), designLinier(f, 3, 4));
    }

    // A short or damaged file loads what it can; the rest keeps its default (not what the
    // window held), and one message names the lines.
    void damagedDesign_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expectedLines");   // what the window then holds
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QString>("message");             // after the file name
        // The first two lines of a design file are the top/left placement; mid(2) keeps only the
        // settings lines. Message line numbers count the whole file from 1.
        const QStringList defaults = designLinier(KolonneCssValg(), 0, 0).mid(2);
        QStringList l = defaults;
        l[0] = "5";
        l[5] = "smal";
        QTest::newRow("short") << QByteArray("10\r\n20\r\n5\r\n0\r\n0\r\n#000000\r\n0\r\nsmal\r\n") << l << true
                               << " er ufuldstændig eller beskadiget (linie 9-12 af 12).";
        l = defaults;
        l[1] = "7";
        l[8] = "1";
        QTest::newRow("non-numbers and bad index")
            << QByteArray("x\r\n20\r\nto\r\n7\r\n-1\r\nred\r\n0\r\nkolonner\r\nja\r\n2\r\n1\r\noverskrift\r\n") << l << false
            << " er ufuldstændig eller beskadiget (linie 1, 3, 5-6, 9-10 af 12).";
        // The NUL bytes mark the file as not text. Nothing is loaded, and the message is a
        // different one, without the damaged-file sentence.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02 data\r\n", 9) << defaults << false
                                << " kunne ikke læses.\rDen er ikke en tekstfil.\rStandardværdierne bruges.";
        QTest::newRow("empty") << QByteArray() << defaults << false
                               << " er ufuldstændig eller beskadiget (linie 1-12 af 12).";
    }
    void damagedDesign()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expectedLines);
        QFETCH(bool, placed);
        QFETCH(QString, message);
        TestProgramFolder folder;
        folder.writeFile("d.txt", bytes);
        KolonneCssValg v;
        // Non-default values show that a bad or missing line resets to the default rather than
        // keeping what the window held.
        v.antal = "9";   // what the window held before: never kept for a bad line
        v.navn = "før";
        Placering p;
        const QString besked = laesDesign(folder.path("d.txt"), v, p);
        // Only messages about a damaged file end with the sentence on loaded values and defaults.
        QCOMPARE(besked, QStringLiteral("Filen ") + folder.path("d.txt") + message
                             + (message.contains("beskadiget") ? "\rDe læselige værdier er hentet; resten har standardværdierne." : ""));
        QCOMPARE(designLinier(v, 0, 0).mid(2), expectedLines);
        QCOMPARE(p.har, placed);
        if (placed) {
            QCOMPARE(p.top, 10);
            QCOMPARE(p.left, 20);
        }
    }

    void designNames_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << "spalteboks" << true;
        // A name that already ends in ".txt" still gets ".txt" added.
        QTest::newRow("with extension") << "a.txt" << true;
        QTest::newRow("blanks and æøå") << "min blå boks" << true;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        // Names that would climb out of the design folder, or that hold a separator, are refused
        // with a message and no path.
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("leaves by dots") << "../../mainopt" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("empty") << "" << false;
    }
    void designNames()
    {
        QFETCH(QString, navn);
        QFETCH(bool, ok);
        TestProgramFolder folder;
        QString fejl;
        const QString fil = designFil(Kolonne(), navn, &fejl);
        QCOMPARE(!fil.isEmpty(), ok);
        QCOMPARE(fejl.isEmpty(), ok);
        if (ok)
            QCOMPARE(fil, folder.path("Egenskaber/Kolonne layout/" + navn + ".txt"));
        else
            QVERIFY(fejl.contains("kan ikke bruges som design navn"));
    }

    void designList()
    {
        TestProgramFolder folder;
        // Only files ending in .txt count, in any case. One ".txt" is cut, so "a.txt.txt" lists as
        // "a.txt". The .md file and a folder named like a design are skipped.
        folder.writeFile("Egenskaber/Flex layout/b.txt", "x");
        folder.writeFile("Egenskaber/Flex layout/a.txt.txt", "x");
        folder.writeFile("Egenskaber/Flex layout/C.TXT", "x");
        folder.writeFile("Egenskaber/Flex layout/noter.md", "x");
        QDir().mkpath(folder.path("Egenskaber/Flex layout/mappe.txt"));
        // The names are ordered with the upper-case "C" before "a" and "b".
        QCOMPARE(designNavne(FlexLayout), QStringList({"C", "a.txt", "b"}));
        // A layout whose design folder does not exist gives an empty list.
        QCOMPARE(designNavne(Spaltedesign), QStringList());
    }

private:
    static int Kolonne() { return KolonneLayout; }
};

QTEST_MAIN(TestLayoutkode)
#include "tst_layoutkode.moc"
