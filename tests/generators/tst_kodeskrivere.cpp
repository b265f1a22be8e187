// SPDX-License-Identifier: GPL-3.0-or-later
// The table, list and link writers and the input filters, on a real edit control.

#include "codewriting/taginfo.h"
#include "core/inputfilters.h"
#include "editor/editor.h"
#include "generators/kodeskrivere.h"

#include <QtTest>

using namespace generators;

namespace {

// The editor's text with "|" at the caret.
QString marked(const TEditor &edit)
{
    // Marks the caret with "|" so one string checks both text and caret; e.g. "ab" with the caret
    // at 1 gives "a|b".
    QString text = edit.text();
    return text.insert(edit.caretPos(), u'|');
}

// Text with "|" for the caret.
void setMarked(TEditor &edit, QString text)
{
    // The first "|" is removed and the caret put where it stood; "x\nab|cd\ny" gives the text
    // "x\nabcd\ny" with the caret at 4.
    const qsizetype pos = text.indexOf(u'|');
    text.remove(pos, 1);
    edit.setText(text);
    edit.setCaretPos(pos);
}

// Joins n copies with line breaks but no final one; rows(td3, 2) is two rows on two lines.
QString rows(const QString &row, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << row;
    return l.join(u'\n');
}

// One three-cell row as written when each row goes on one line.
const QString td3 = QStringLiteral("<tr><td></td><td></td><td></td></tr>");
// The message for 2147483648, one above the largest count, as built by the filter code the writers
// share, so the tests do not repeat its wording.
const QString tooLarge = core::ugyldigtAntalTekst(QStringLiteral("2147483648"));

} // namespace

// All tests share one editor and one Tinfotag; init empties the editor and attaches it again, as
// withoutEditorNothingHappens detaches it.
class TestKodeskrivere : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        edit.setText({});
        taginf.SetEditor(&edit);
    }

    void getPosTal_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("fits");
        // GetPosTal keeps only the digits and drops leading zeros, giving "0" when none are left;
        // a value above 2147483647 keeps its digits but sets ok to false.
        QTest::newRow("letters and leading zero") << "a0x12" << "12" << true;
        QTest::newRow("no digits") << "abc" << "0" << true;
        QTest::newRow("empty") << "" << "0" << true;
        QTest::newRow("digit in between") << "1a2" << "12" << true;
        QTest::newRow("largest") << "2147483647" << "2147483647" << true;
        QTest::newRow("too large keeps digits") << "x002147483648" << "2147483648" << false;
    }
    void getPosTal()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QFETCH(bool, fits);
        // ok starts opposite to the expected value, so the test shows GetPosTal sets it whether or
        // not the number fits.
        bool ok = !fits;
        QCOMPARE(core::GetPosTal(input, &ok), expected);
        QCOMPARE(ok, fits);
    }

    void get16Tal_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Get16Tal keeps hex digits up to the first other character; a "#" leads the result when
        // the input is empty or starts with "#", a blank or a quote, but not when it starts with a
        // hex digit.
        QTest::newRow("empty") << "" << "#";
        QTest::newRow("letters") << "ff" << "ff";
        QTest::newRow("blank first") << " ff" << "#ff";
        QTest::newRow("hash and junk") << "#12zz" << "#12";
        QTest::newRow("upper junk") << "ff00GG" << "ff00";
        QTest::newRow("quote first") << "\"12" << "#12";
        QTest::newRow("digit first") << "12" << "12";
    }
    void get16Tal()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(core::Get16Tal(input), expected);
    }

    void tabel_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("kolonner");
        QTest::addColumn<bool>("linier");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("raekker");
        QTest::addColumn<bool>("th");
        QTest::addColumn<QStringList>("hbf");
        // Success and refusal are told apart by the "|", which no message contains.
        QTest::addColumn<QString>("expected");   // the text with "|" at the caret, or the message
        const QStringList none{"", "", ""};
        // With linier true each row is written on one line; "row on several lines" shows each cell
        // on its own line between the row tags.
        QTest::newRow("plain, th, caption") << "A" << "3" << true << true << "2" << true << none
            << "<table>\n<caption>A</caption>\n<tr><th></th><th></th><th></th></tr>\n" + rows(td3, 2) + "\n</table>|";
        QTest::newRow("row on several lines") << "" << "2" << false << true << "1" << false << none
            << "<table>\n<tr>\n<td></td>\n<td></td>\n</tr>\n</table>|";
        // A structured table with head, body and foot all empty gets only its caption; the row
        // count is not used.
        QTest::newRow("structured, all empty") << "Cap" << "3" << true << false << "" << false << none
            << "<table>\n<caption>Cap</caption>\n</table>|";
        // In the structured mode the head, body and foot counts (1, 2, 1) set the rows and the row
        // count 9 is ignored; th turns only the head's cells into th.
        QTest::newRow("structured, head body foot") << "" << "3" << true << false << "9" << true
            << QStringList{"1", "2", "1"}
            << "<table>\n<thead>\n<tr><th></th><th></th><th></th></tr>\n</thead>\n<tbody>\n" + rows(td3, 2)
                   + "\n</tbody>\n<tfoot>\n" + td3 + "\n</tfoot>\n</table>|";
        QTest::newRow("structured, body only") << "" << "1" << true << false << "" << false
            << QStringList{"0", "1", ""} << "<table>\n<tbody>\n<tr><td></td></tr>\n</tbody>\n</table>|";
        // "00" passes the column check although "0" and "" are refused, and writes a row with no
        // cells.
        QTest::newRow("00 columns passes") << "" << "00" << true << true << "1" << false << none
            << "<table>\n<tr></tr>\n</table>|";
        QTest::newRow("no columns") << "" << "" << true << true << "2" << false << none << "Der mangler antal kolonner!";
        QTest::newRow("zero columns") << "" << "0" << true << true << "2" << false << none << "Der mangler antal kolonner!";
        QTest::newRow("no rows") << "" << "2" << true << true << "" << false << none << "Der mangler antal rækker!";
        QTest::newRow("zero rows") << "" << "2" << true << true << "0" << false << none << "Der mangler antal rækker!";
        QTest::newRow("rows too large") << "" << "2" << true << true << "2147483648" << false << none << tooLarge;
        QTest::newRow("head too large") << "" << "2" << true << false << "" << false
            << QStringList{"2147483648", "", ""} << tooLarge;
        // 1000 rows of 1000 cells exceed kMaksElementer, so nothing is written.
        QTest::newRow("too many cells") << "" << "1000" << true << true << "1000" << false << none
            << QString("Der kan højst skrives %1 elementer ad gangen.\rSkriv et mindre antal.").arg(kMaksElementer);
    }
    void tabel()
    {
        QFETCH(QString, caption);
        QFETCH(QString, kolonner);
        QFETCH(bool, linier);
        QFETCH(bool, plain);
        QFETCH(QString, raekker);
        QFETCH(bool, th);
        QFETCH(QStringList, hbf);
        QFETCH(QString, expected);
        const Tabelvalg valg{caption, kolonner, linier, plain, raekker, th, hbf[0], hbf[1], hbf[2]};
        const QString message = skrivTabel(taginf, valg);
        // A written table leaves the caret after the closing tag and marks the editor modified; a
        // refusal leaves the editor empty.
        if (expected.contains(u'|')) {
            QCOMPARE(message, QString());
            QCOMPARE(marked(edit), expected);
            QVERIFY(edit.isModified());
        } else {
            QCOMPARE(message, expected);
            QCOMPARE(edit.text(), QString());
        }
    }

    // A line writer never swallows the text on the caret's line.
    void keepsTextOnCaretLine_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The text on the caret's line stays whole: the colgroup goes on a new line after it,
        // while an empty or blanks-only line is replaced by the colgroup.
        QTest::newRow("caret inside text") << "x\nab|cd\ny" << "x\nabcd\n<colgroup>\n<col>\n</colgroup>|\ny";
        QTest::newRow("empty line") << "x\n|\ny" << "x\n<colgroup>\n<col>\n</colgroup>|\ny";
        QTest::newRow("blanks only") << "x\n  |\ny" << "x\n<colgroup>\n<col>\n</colgroup>|\ny";
    }
    void keepsTextOnCaretLine()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        setMarked(edit, before);
        QCOMPARE(skrivColgroup(taginf, "1", false, false), QString());
        QCOMPARE(marked(edit), after);
        // One undo brings the text back.
        edit.undo();
        // Where the caret stood inside text, the added line break is its own undo step, so a
        // second undo is needed.
        if (before.contains("ab|cd")) edit.undo();   // the line break made room first
        QCOMPARE(edit.text(), QString(before).remove(u'|'));
    }

    void colgroup_data()
    {
        QTest::addColumn<QString>("antal");
        QTest::addColumn<bool>("span");
        QTest::addColumn<bool>("style");
        QTest::addColumn<QString>("expected");
        // One col per count; span and style each add an empty attribute to every col.
        QTest::newRow("plain") << "2" << false << false << "<colgroup>\n<col>\n<col>\n</colgroup>|";
        QTest::newRow("span and style") << "1" << true << true << "<colgroup>\n<col span=\"\" style=\"\">\n</colgroup>|";
        QTest::newRow("style") << "1" << false << true << "<colgroup>\n<col style=\"\">\n</colgroup>|";
        // An empty or zero count is refused with a message.
        QTest::newRow("missing") << "" << true << true << "Der mangler antal col-elementer!";
        QTest::newRow("zero") << "0" << true << true << "Der mangler antal col-elementer!";
    }
    void colgroup()
    {
        QFETCH(QString, antal);
        QFETCH(bool, span);
        QFETCH(bool, style);
        QFETCH(QString, expected);
        const QString message = skrivColgroup(taginf, antal, span, style);
        QCOMPARE(message.isEmpty() ? marked(edit) : message, expected);
    }

    void liste_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("antal");
        QTest::addColumn<QString>("expected");
        // A zero count leaves an empty line between the tags with the caret on it and a line break
        // after the end tag; a positive count puts the caret after the end tag with no line break.
        QTest::newRow("ul 0") << int(Ul) << "0" << "<ul>\n|\n</ul>\n";
        QTest::newRow("ul 2") << int(Ul) << "2" << "<ul>\n<li></li>\n<li></li>\n</ul>|";
        QTest::newRow("ol 0") << int(Ol) << "0" << "<ol>\n|\n</ol>\n";
        QTest::newRow("ol 1") << int(Ol) << "1" << "<ol>\n<li></li>\n</ol>|";
        QTest::newRow("dl 0") << int(Dl) << "0" << "<dl>\n|\n</dl>\n";
        QTest::newRow("dl 1") << int(Dl) << "1" << "<dl>\n<dt></dt><dd></dd>\n</dl>|";
        QTest::newRow("select 0") << int(Select) << "0" << "<select>\n|\n</select>\n";
        QTest::newRow("select 2") << int(Select) << "2"
            << "<select>\n<option value=\"\"></option>\n<option value=\"\"></option>\n</select>|";
        QTest::newRow("datalist 0") << int(Datalist) << "0" << "<datalist id=\"\">\n|\n</datalist>\n";
        // A data list with items is written with an input bound to it; with none, only the data
        // list is written.
        QTest::newRow("datalist 2") << int(Datalist) << "2"
            << "<input list=\"\">\n<datalist id=\"\">\n<option value=\"\"></option>\n<option value=\"\"></option>\n</datalist>|";
        QTest::newRow("too large") << int(Ul) << "2147483648" << tooLarge;
    }
    void liste()
    {
        QFETCH(int, type);
        QFETCH(QString, antal);
        QFETCH(QString, expected);
        const QString message = skrivListe(taginf, type, antal);
        QCOMPARE(message.isEmpty() ? marked(edit) : message, expected);
    }

    void optgroup_data()
    {
        QTest::addColumn<QString>("antal");
        QTest::addColumn<QString>("expected");
        // An option group always ends with a line break and the caret after it, with or without
        // options.
        QTest::newRow("none") << "0" << "<optgroup label=\"\">\n</optgroup>\n|";
        QTest::newRow("two") << "2"
            << "<optgroup label=\"\">\n<option value=\"\"></option>\n<option value=\"\"></option>\n</optgroup>\n|";
    }
    void optgroup()
    {
        QFETCH(QString, antal);
        QFETCH(QString, expected);
        QCOMPARE(skrivOptgroup(taginf, antal), QString());
        QCOMPARE(marked(edit), expected);
    }

    void links_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("target");
        QTest::addColumn<bool>("nav");
        QTest::addColumn<QString>("antal");
        QTest::addColumn<QString>("expected");
        // The caret goes into the first href; the style sheet and script cases ignore target, nav
        // and count and write one element.
        QTest::newRow("one, no nav") << int(Ahref) << false << false << "1" << "<a href=\"|\"></a>";
        QTest::newRow("three with nav") << int(Ahref) << false << true << "3"
            << "<nav>\n<a href=\"|\"></a>\n<a href=\"\"></a>\n<a href=\"\"></a>\n</nav>";
        QTest::newRow("two, target") << int(Ahref) << true << false << "2"
            << "<a href=\"|\" target=\"\"></a>\n<a href=\"\" target=\"\"></a>";
        QTest::newRow("br variant") << int(AhrefBr) << false << false << "2" << "<a href=\"|\"></a><br>\n<a href=\"\"></a><br>";
        QTest::newRow("br, target, nav") << int(AhrefBr) << true << true << "1"
            << "<nav>\n<a href=\"|\" target=\"\"></a><br>\n</nav>";
        // A count of zero with nav gives an empty nav with the caret after its start tag.
        QTest::newRow("none with nav") << int(Ahref) << false << true << "0" << "<nav>|\n</nav>";
        QTest::newRow("style sheet") << int(StyleSheet) << true << true << "3"
            << "<link rel=\"stylesheet\" type=\"text/css\" href=\"|\">";
        QTest::newRow("script") << int(Script) << false << false << "1"
            << "<script type=\"text/javascript\" src=\"|\"></script>";
    }
    void links()
    {
        QFETCH(int, type);
        QFETCH(bool, target);
        QFETCH(bool, nav);
        QFETCH(QString, antal);
        QFETCH(QString, expected);
        QCOMPARE(skrivLinks(taginf, Linkvalg{type, target, nav, antal}), QString());
        QCOMPARE(marked(edit), expected);
    }

    void css_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("styleKode");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("kunValgte");
        QTest::addColumn<QString>("expected");
        const QString table = "caption{}\nthead{}\ntbody{}\ntfoot{}\ntable,th,td{}\nth,td{}";
        QTest::newRow("table") << "table" << false << 0 << false << table + "\n|";
        QTest::newRow("table, style") << "table" << true << 0 << false
            << "<style type=\"text/css\">\n" + table + "\n</style>|";
        const QString a = "a{}\na:visited{}\na:hover{}\na:active{}\na:focus{}";
        QTest::newRow("link") << "link" << false << 0 << false << a + "\n|";
        QTest::newRow("link, style") << "link" << true << 0 << false << "<style type=\"text/css\">\n" + a + "\n</style>|";
        // With kunValgte false every list's rules are written, whatever the type; list CSS in a
        // style element is followed by a line break, unlike table and link CSS.
        QTest::newRow("all lists, style") << "list" << true << 2 << false
            << "<style type=\"text/css\">\nul{}\nul li{}\nol{}\nol li{}\ndl{}\ndt{}\ndd{}\nselect{}\nselect option{}\n"
               "optgroup{}\noptgroup option{}\ndatalist{}\ndatalist option{}\ninput{}\n</style>\n|";
        QTest::newRow("ul only") << "list" << false << int(Ul) << true << "ul{}\nul li{}\n|";
        QTest::newRow("ol only") << "list" << false << int(Ol) << true << "ol{}\nol li{}\n|";
        QTest::newRow("dl only") << "list" << false << int(Dl) << true << "dl{}\ndt{}\ndd{}\n|";
        // Select also gets the option group rules and Datalist also gets an input rule.
        QTest::newRow("select only, style") << "list" << true << int(Select) << true
            << "<style type=\"text/css\">\nselect{}\nselect option{}\noptgroup{}\noptgroup option{}\n</style>\n|";
        QTest::newRow("datalist only") << "list" << false << int(Datalist) << true
            << "datalist{}\ndatalist option{}\ninput{}\n|";
    }
    void css()
    {
        QFETCH(QString, which);
        QFETCH(bool, styleKode);
        QFETCH(int, type);
        QFETCH(bool, kunValgte);
        QFETCH(QString, expected);
        if (which == "table")
            skrivTabelCSS(taginf, styleKode);
        else if (which == "link")
            skrivLinkCSS(taginf, styleKode);
        else
            skrivListeCSS(taginf, type, kunValgte, styleKode);
        QCOMPARE(marked(edit), expected);
    }

    void withoutEditorNothingHappens()
    {
        // With no editor the writers return no message and change nothing, so the detached edit
        // stays empty.
        taginf.SetEditor(nullptr);
        QCOMPARE(skrivTabel(taginf, Tabelvalg{"", "2", true, true, "2", false, "", "", ""}), QString());
        QCOMPARE(skrivLinks(taginf, Linkvalg{}), QString());
        QCOMPARE(edit.text(), QString());
    }

private:
    TEditor edit;
    Tinfotag taginf;
};

QTEST_MAIN(TestKodeskrivere)
#include "tst_kodeskrivere.moc"
