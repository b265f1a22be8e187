// SPDX-License-Identifier: GPL-3.0-or-later

#include "codewriting/taginfo.h"
#include "editor/editor.h"
#include "testsupport/testenv.h"

#include <QColor>
#include <QFont>
#include <QtTest>

// The metatype registration lets SlutkodeResult be a QTest data column in endTag_data and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Tinfotag::SlutkodeResult)

namespace {

// Loads the five fixture tag lists into one Tinfotag. A failed QVERIFY returns only from this
// helper, so the calling test still goes on.
void loadLists(Tinfotag &taginf)
{
    const QString dir = fixturePath("taglister/");
    QVERIFY(taginf.LoadNosluttagliste(dir + "UdenSlutkode.txt").ok);
    QVERIFY(taginf.LoadTagliste(dir + "MedSlutkode.txt").ok);
    QVERIFY(taginf.LoadAlletagliste(dir + "AlleKoder.txt").ok);
    QVERIFY(taginf.LoadUAttributliste(dir + "_undtagelser.txt").ok);
    QVERIFY(taginf.LoadExcludeliste(dir + "Ekskluderet.txt").ok);
}

// Puts text into the editor: "|" marks the caret, "[" and "]" a selection made forwards,
// "]" and "[" one made backwards (the caret at its start).
void setMarked(TEditor &edit, QString text)
{
    // Forward example: "a[sel]b" loses "[" and then "]" to become "aselb", with anchor 1 and caret
    // 4. Backward example: "a]bc[d" has "]" at 1, before "[" at 3, and ends as "abcd" with anchor
    // 2 and caret 1.
    const qsizetype open = text.indexOf(u'[');
    qsizetype anchor, pos;
    if (open >= 0) {
        const bool backwards = text.indexOf(u']') < open;
        text.remove(open, 1);
        const qsizetype close = text.indexOf(u']');
        text.remove(close, 1);
        pos = close;
        anchor = backwards ? open - 1 : open;  // "]" came before "[" and is gone
    } else {
        // Without "[" the text holds only a caret, so the anchor and the caret are the same and
        // the selection is empty.
        anchor = pos = text.indexOf(u'|');
        text.remove(pos, 1);
    }
    edit.setText(text);
    edit.setSelection(anchor, pos);
    // Clearing the flag makes each row's modified check see only the change made by the call under
    // test.
    edit.setModified(false);
}

// The editor's text with "|" at the caret.
QString marked(const TEditor &edit)
{
    QString text = edit.text();
    return text.insert(edit.caretPos(), u'|');
}

} // namespace

// All the tests share one Tinfotag and one shown editor, and each resets the text through
// setMarked. The automatic mode set by SetautoKode carries over between tests, so endTag sets it
// to false for every row.
class TestTagInfo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void writers_data();
    void writers();
    void linesAndRememberedCaret();
    void fontsAndColours();
    void nothingWithoutEditor();
    void endTag_data();
    void endTag();
    void endTagInAutomaticMode();
    void automaticModeNeedsHtml();
    void wordReaders_data();
    void wordReaders();

private:
    Tinfotag m_taginf;
    TEditor m_edit;
};

// The editor is shown and waited for until its window is active, because writers checks that it
// has focus after every call.
void TestTagInfo::initTestCase()
{
    loadLists(m_taginf);
    m_taginf.SetEditor(&m_edit);
    m_edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&m_edit));
}

// "op" picks the Tinfotag writer to call, and a1 and a2 are its arguments. "modified" says whether
// the editor must report a change.
void TestTagInfo::writers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("a1");
    QTest::addColumn<QString>("a2");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("modified");

    QTest::newRow("Kode replaces selection") << "a[sel]b" << "Kode" << "<div>" << "</div>" << "a<div>|</div>b" << true;
    QTest::newRow("Kode lone tag") << "a|b" << "Kode" << "<br>" << "" << "a<br>|b" << true;
    QTest::newRow("Koden") << "a|b" << "Koden" << "<hr>" << "" << "a<hr>|b" << true;
    // The selection "x" is replaced by "<p></p>". The caret then goes just past the first ">",
    // since the mark is '>' and the count is 1, which gives "<p>|</p>".
    QTest::newRow("Koder between tags") << "[x]" << "Koder" << "<p></p>" << ">" << "<p>|</p>" << true;
    QTest::newRow("Koder between quotes") << "|" << "Koder" << "Response.Write(\"\")" << "\""
                                          << "Response.Write(\"|\")" << true;
    // Each "\r" is written as "\n", and the caret still lands just past the first ">", at
    // "x<ul>|".
    QTest::newRow("Koder counts a line break once") << "x|" << "Koder" << "<ul>\r<li>\r</ul>" << ">"
                                                   << "x<ul>|\n<li>\n</ul>" << true;
    // No "#" appears in "abc", so the caret stays where the insertion started.
    QTest::newRow("Koder mark missing") << "|" << "Koder" << "abc" << "#" << "|abc" << true;
    // Each line but the last gets "<br>", and the block is wrapped in the tag on lines of its own,
    // with the caret after the end tag. The "pre" row gets no "<br>".
    QTest::newRow("InsKode lines") << "|" << "InsKode" << "Hej\nmed dig" << "p"
                                   << "<p>\nHej<br>\nmed dig\n</p>|" << true;
    QTest::newRow("InsKode pre") << "|" << "InsKode" << "a\nb\nc" << "pre" << "<pre>\na\nb\nc\n</pre>|" << true;
    QTest::newRow("InsKode no lines") << "a[x]b" << "InsKode" << "" << "p" << "a<p>|</p>b" << true;
    QTest::newRow("attribut after blank") << "<p |>" << "attribut" << "class" << "" << "<p class=\"|\">" << true;
    QTest::newRow("attribut after name") << "<p|>" << "attribut" << "class" << "" << "<p class=\"|\">" << true;
    QTest::newRow("attribut stand-alone") << "<input |>" << "attribut" << "disabled" << ""
                                          << "<input disabled|>" << true;
    // Nothing is written here: both the text and the caret stay as they were, and the editor is
    // not modified.
    QTest::newRow("attribut too near line start") << "<|p>" << "attribut" << "class" << "" << "<|p>" << false;
    QTest::newRow("value after =") << "<a href=|>" << "attvalue" << "href" << "x" << "<a href=\"x\"|>" << true;
    QTest::newRow("value between quotes") << "<a href=\"|\">" << "attvalue" << "href" << "x"
                                          << "<a href=\"x|\">" << true;
    QTest::newRow("value after open quote") << "<a href=\"|" << "attvalue" << "href" << "x"
                                            << "<a href=\"x\"|" << true;
    QTest::newRow("value with attribute") << "<a |>" << "attvalue" << "href" << "x" << "<a href=\"x\"|>" << true;
    QTest::newRow("value stand-alone") << "<input |>" << "attvalue" << "type" << "checked"
                                       << "<input checked|>" << true;
    QTest::newRow("value on short line") << "a|" << "attvalue" << "href" << "x" << "a|" << true;
    QTest::newRow("css after colon") << "p{color:|}" << "css" << "color" << "red" << "p{color: red;|}" << true;
    QTest::newRow("css after colon and blank") << "p{color: |}" << "css" << "color" << "red"
                                               << "p{color: red;|}" << true;
    QTest::newRow("css property and value") << "p{|}" << "css" << "color" << "red" << "p{color: red;|}" << true;
}

// "Koder" passes only the first character of a2 as the mark, with a count of 1. For "InsKode", an
// empty a1 gives an empty list rather than one empty line.
void TestTagInfo::writers()
{
    QFETCH(QString, text);
    QFETCH(QString, op);
    QFETCH(QString, a1);
    QFETCH(QString, a2);
    setMarked(m_edit, text);
    if (op == "Kode")
        m_taginf.UdskrivKode(a1, a2);
    else if (op == "Koden")
        m_taginf.UdskrivKoden(a1);
    else if (op == "Koder")
        m_taginf.UdskrivKoder(a1, a2.at(0), 1);
    else if (op == "InsKode")
        m_taginf.InsKode(a1.isEmpty() ? QStringList() : a1.split(u'\n'), a2);
    else if (op == "attribut")
        m_taginf.udskrivAttribut(a1);
    else if (op == "attvalue")
        m_taginf.udskrivAttValue(a1, a2);
    else if (op == "css")
        m_taginf.udskrivCssValue(a1, a2);
    QTEST(marked(m_edit), "expected");
    QTEST(m_edit.isModified(), "modified");
    // Every writer must leave no selection behind and must keep the keyboard focus in the editor.
    QVERIFY(!m_edit.hasSelection());
    QVERIFY(m_edit.hasFocus());
}

void TestTagInfo::linesAndRememberedCaret()
{
    // A script block built line by line returns to the empty middle line.
    setMarked(m_edit, "|");
    // The three calls together build "<%", an empty line and "%>", one per line, and the caret
    // ends on the empty middle line.
    m_taginf.InsertLine("<%", true, true, false);
    m_taginf.InsertLine("", true, false, false);
    m_taginf.InsertLine("%>", false, false, true);
    QCOMPARE(marked(m_edit), QString("<%\n|\n%>"));
    QVERIFY(m_edit.isModified());

    // InsertLine replaces the caret's whole line.
    setMarked(m_edit, "a\nold| line\nc");
    m_taginf.InsertLine("new", false, false, false);
    QCOMPARE(marked(m_edit), QString("a\nnew|\nc"));

    // UdskrivTekst remembers the caret after its first text and returns there later.
    setMarked(m_edit, "|");
    // The caret is left after "<table>", because the second call returns to the position
    // remembered by the first.
    m_taginf.UdskrivTekst("<table>", "", true, false, true);
    m_taginf.UdskrivTekst("<tr>", "</table>", false, true, false);
    QCOMPARE(marked(m_edit), QString("<table>|\n<tr></table>"));
}

void TestTagInfo::fontsAndColours()
{
    QCOMPARE(Tinfotag::GetColor(quint32(0xFF0000)), QString("#0000FF"));  // blue is the third byte
    // The top byte is dropped and the low byte comes first: 0x7F0A0B0C gives "#0C0B0A".
    QCOMPARE(Tinfotag::GetColor(quint32(0x7F0A0B0C)), QString("#0C0B0A"));
    QCOMPARE(Tinfotag::GetColor(QColor(255, 0, 0)), QString("#FF0000"));

    QFont font("Arial");
    font.setPointSize(12);
    // A plain font gives an empty style. The expected strings have lowercase "italic" when italic
    // is alone and "Italic" when bold is added.
    QCOMPARE(Tinfotag::GetStyle(font), QString());
    font.setItalic(true);
    QCOMPARE(Tinfotag::GetStyle(font), QString("font-style: italic;"));
    font.setBold(true);
    QCOMPARE(Tinfotag::GetStyle(font), QString("font-style: Italic; font-weight: bold;"));
    font.setItalic(false);

    setMarked(m_edit, "|");
    // Italic was switched off above, so the style holds the family, the size, the colour and the
    // weight, in that order, and the caret is left inside the span.
    m_taginf.InsFont(font, QColor(255, 0, 0), {}, "span", true, true, true);
    QCOMPARE(marked(m_edit), QString("<span style=\"font-family: Arial; font-size: 12pt; color: #FF0000; "
                                     "font-weight: bold;\">|</span>"));
    setMarked(m_edit, "|");
    // With a default font, an invalid colour and every flag false, the style attribute is empty.
    // The lines are wrapped the same way as in InsKode.
    m_taginf.InsFont(QFont(), QColor(), {"a", "b"}, "p", false, false, false);
    QCOMPARE(marked(m_edit), QString("<p style=\"\">\na<br>\nb\n</p>|"));
}

// This Tinfotag has its lists loaded but no editor. The writers must return without crashing, and
// the readers must give an empty or false answer, a refusal text or NoCurrentTag.
void TestTagInfo::nothingWithoutEditor()
{
    Tinfotag taginf;
    loadLists(taginf);
    taginf.UdskrivKode("<p>", "</p>");
    taginf.UdskrivKoder("<p>", u'>', 1);
    taginf.InsertLine("x", true, true, true);
    taginf.udskrivAttValue("href", "x");
    QCOMPARE(taginf.GetTag(), QString());
    QVERIFY(!taginf.UdskrivSlutkode());
    QCOMPARE(taginf.FindOrd(), QString());
    QCOMPARE(taginf.AutoKodeRefusal(), TekstIngenAabneDokumenter);
    QCOMPARE(taginf.Slutkode({}), Tinfotag::SlutkodeResult::NoCurrentTag);
}

void TestTagInfo::endTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Tinfotag::SlutkodeResult>("result");
    QTest::addColumn<QString>("expected");
    using R = Tinfotag::SlutkodeResult;

    QTest::newRow("after p") << "<p>|" << R::Written << "<p>|</p>";
    QTest::newRow("closed items") << "<ul><li>a</li>x|" << R::Written << "<ul><li>a</li>x|</ul>";
    // br counts as having no end tag, so the end tag written at the caret closes "p". The text
    // after the caret stays put.
    QTest::newRow("after br") << "<p>a<br>|b" << R::Written << "<p>a<br>|</p>b";
    QTest::newRow("capitals") << "<DIV>x|" << R::Written << "<DIV>x|</DIV>";
    QTest::newRow("selection replaced") << "<p>[abc]" << R::Written << "<p>|</p>";
    // The open element is looked for across lines; the closed "li" is skipped and "ol" is closed.
    QTest::newRow("after last line break") << "<html>\n<body>\n<ol>\n<li>a</li>\n|" << R::Written
                                           << "<html>\n<body>\n<ol>\n<li>a</li>\n|</ol>";
    // The three failures differ as follows. Inside a start tag nothing is done. An element missing
    // from the lists gives NotFound. A document that does not begin with a tag, or a caret at
    // offset 0, gives NoCurrentTag.
    QTest::newRow("inside start tag") << "<p class=\"|\">" << R::Nothing << "<p class=\"|\">";
    QTest::newRow("unknown element") << "<foo>|" << R::NotFound << "<foo>|";
    QTest::newRow("not html") << "x<p>|" << R::NoCurrentTag << "x<p>|";
    QTest::newRow("caret at start") << "|<p>" << R::NoCurrentTag << "|<p>";
}

// In manual mode the argument is empty. The editor must be modified exactly when the result is
// Written.
void TestTagInfo::endTag()
{
    QFETCH(QString, text);
    QFETCH(Tinfotag::SlutkodeResult, result);
    setMarked(m_edit, text);
    m_taginf.SetautoKode(false);
    QCOMPARE(m_taginf.Slutkode({}), result);
    QTEST(marked(m_edit), "expected");
    QCOMPARE(m_edit.isModified(), result == Tinfotag::SlutkodeResult::Written);
}

// In automatic mode Slutkode writes the name it is given. SlutkodeEnabled(true) depends on the
// last GetTag analysis, so GetTag is called again after each new text.
void TestTagInfo::endTagInAutomaticMode()
{
    // The tag comes from the last analysis, kept by the main window as its current code.
    setMarked(m_edit, "<p class=\"a|\">x");
    QCOMPARE(m_taginf.GetTag(), QString("p"));
    m_taginf.SetautoKode(true);
    QVERIFY(!m_taginf.SlutkodeEnabled(true));  // inside a tag
    QCOMPARE(m_taginf.Slutkode("p"), Tinfotag::SlutkodeResult::Nothing);

    setMarked(m_edit, "<b>x|");
    m_taginf.GetTag();
    QVERIFY(m_taginf.SlutkodeEnabled(true));
    QCOMPARE(m_taginf.Slutkode("b"), Tinfotag::SlutkodeResult::Written);
    QCOMPARE(marked(m_edit), QString("<b>x|</b>"));
    // An empty name in automatic mode gives NoCurrentTag and writes nothing.
    QCOMPARE(m_taginf.Slutkode(""), Tinfotag::SlutkodeResult::NoCurrentTag);
    m_taginf.SetautoKode(false);
    QVERIFY(m_taginf.SlutkodeEnabled(true));
    QVERIFY(!m_taginf.SlutkodeEnabled(false));
}

// Of these three rows, only the one whose first line is "<html>" is accepted. Both an empty
// document and one with "<html>" on its second line are refused.
void TestTagInfo::automaticModeNeedsHtml()
{
    setMarked(m_edit, "|\n<html>");
    QCOMPARE(m_taginf.AutoKodeRefusal(), TekstIkkeHtmlDokument);
    setMarked(m_edit, "|");
    QCOMPARE(m_taginf.AutoKodeRefusal(), TekstIkkeHtmlDokument);
    setMarked(m_edit, "<html>|");
    QCOMPARE(m_taginf.AutoKodeRefusal(), QString());
}

// The four readers differ in which characters they take as part of the word. FindOrdCSS keeps
// hyphens and "@". FindOrdAttribut and FindOrdCSS give only "y" from "x_1y", while the others take
// digits and underscores. A non-ASCII letter ends the word in every reader.
void TestTagInfo::wordReaders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ord");
    QTest::addColumn<QString>("attribut");
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("js");

    QTest::newRow("hyphenated, caret in second part") << "background-co|lor: red" << "color" << "color"
                                                      << "background-color" << "color";
    QTest::newRow("hyphenated, caret in first part") << "back|ground-color" << "background" << "background"
                                                     << "background-color" << "background";
    QTest::newRow("before a blank") << "word| next" << "word" << "word" << "word" << "word";
    QTest::newRow("between blanks") << "a | b" << "" << "" << "" << "";
    // With a selection, three readers return the selected text, while FindOrdAttribut returns only
    // the word at its end, "b".
    QTest::newRow("selection") << "[a b]" << "a b" << "b" << "a b" << "a b";
    QTest::newRow("at-rule") << "@med|ia screen" << "media" << "media" << "@media" << "media";
    QTest::newRow("digits and underscore") << "x_1|y" << "x_1y" << "y" << "y" << "x_1y";
    QTest::newRow("non-ASCII letter ends") << "\u00e6ble|" << "ble" << "ble" << "ble" << "ble";
    QTest::newRow("backward selection, word at its end") << "]x yz[" << "x yz" << "yz" << "x yz" << "x yz";
    QTest::newRow("later line") << "<p>\n<div>\nda|ta" << "data" << "data" << "data" << "data";
}

void TestTagInfo::wordReaders()
{
    QFETCH(QString, text);
    setMarked(m_edit, text);
    QTEST(m_taginf.FindOrd(), "ord");
    QTEST(m_taginf.FindOrdAttribut(), "attribut");
    QTEST(m_taginf.FindOrdCSS(), "css");
    QTEST(m_taginf.FindOrdJs(), "js");
}

QTEST_MAIN(TestTagInfo)
#include "tst_taginfo.moc"
