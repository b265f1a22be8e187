// SPDX-License-Identifier: GPL-3.0-or-later
// Emmet abbreviations on Tab in a real edit control with the real engine: the exact
// expansion and caret, the places Tab visits, one undo step, Tab left to the control where
// nothing expands, the completion list's Tab, and an engine that cannot be loaded.

#include "codewriting/emmet.h"
#include "codewriting/emmetudvider.h"
#include "core/taglist.h"
#include "editor/editor.h"
#include "platform/infobox.h"
#include "testsupport/testenv.h"

#include <Qsci/qsciscintilla.h>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Looks up the editor's child QsciScintilla by its object name "scintilla"; skriv sends every key
// to it, so keys go through the control's own key handling as a user's would.
QsciScintilla *kontrol(TEditor &edit)
{
    return edit.findChild<QsciScintilla *>(QStringLiteral("scintilla"));
}

// Types keys as the user does: "⇥" is Tab, "⇤" Shift+Tab, "⎋" Escape, "↓" Down, "⇲" End.
void skriv(TEditor &edit, const QString &keys)
{
    QsciScintilla *sci = kontrol(edit);
    // Each character is one key press: the five symbols become their keys, with Shift held for
    // Backtab, and any other character is typed as text, so "b⇥" types "b" and then presses Tab.
    for (const QChar c : keys) {
        if (c == u'⇥')
            QTest::keyClick(sci, Qt::Key_Tab);
        else if (c == u'⇤')
            QTest::keyClick(sci, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (c == u'⎋')
            QTest::keyClick(sci, Qt::Key_Escape);
        else if (c == u'↓')
            QTest::keyClick(sci, Qt::Key_Down);
        else if (c == u'⇲')
            QTest::keyClick(sci, Qt::Key_End);
        else
            QTest::keyClicks(sci, QString(c));
        // Events are processed after every key so whatever the previous key set off has run before
        // the next one; this matters when a Tab expands and the following keys fill the places it
        // made.
        QCoreApplication::processEvents();
    }
}

// The text with the caret as "|", or the selection in "[" "]".
QString medCaret(const TEditor &edit)
{
    QString t = edit.text();
    const qsizetype a = edit.anchorPos(), c = edit.caretPos();
    if (a == c)
        return t.insert(c, u'|');
    // The later mark goes in first so inserting it does not shift the earlier position: "abc" with
    // anchor 3 and caret 1 becomes "abc]" and then "a[bc]". Using max and min makes a backwards
    // selection read the same as a forwards one.
    t.insert(std::max(a, c), u']');
    return t.insert(std::min(a, c), u'[');
}

// A document of type ext holding text, the caret at its "|".
void aabn(TEditor &edit, const QString &ext, const QString &text)
{
    // The language is set before the text. The text must hold one "|", which is removed and its
    // index kept as the caret offset, so "<p>|</p>" gives "<p></p>" with the caret at 3.
    edit.setSprog(ext);
    const qsizetype caret = text.indexOf(u'|');
    edit.setText(QString(text).remove(caret, 1));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setCaretPos(caret);
    QCoreApplication::processEvents();
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the rows that QFETCH and QTEST read
// in the slot of the same name without it.
class TestEmmet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void indlaesesVedFoersteBrug();
    void udvid_data();
    void udvid();
    void felter_data();
    void felter();
    void etFortrydTrin();
    void tabSomFoer_data();
    void tabSomFoer();
    void listenTagerTab();
    void motorenMangler_data();
    void motorenMangler();

private:
    TagList m_nosluttag;
};

void TestEmmet::initTestCase()
{
    // A failure here stops the whole run, since every later test builds its TEmmet from this list.
    QVERIFY(m_nosluttag.load(fixturePath("taglister/UdenSlutkode.txt")).ok);
}

// The script engine is loaded by the first Tab that may expand, not before.
void TestEmmet::indlaesesVedFoersteBrug()
{
    emmet::brugSkript({});
    TEmmet emmet(m_nosluttag);
    TEditor edit;
    emmet.tilknyt(&edit);
    aabn(edit, QStringLiteral(".html"), QStringLiteral("<p>hej |</p>"));
    skriv(edit, QStringLiteral("⇥"));
    // The first Tab comes right after a blank with nothing to expand, so the engine stays unloaded
    // and the Tab stays a tab character, as the "\t" in the expected text shows.
    QVERIFY(!emmet::indlaest());
    skriv(edit, QStringLiteral("b⇥"));
    // Only the Tab after "b" loads the engine, and the expansion puts the caret between the new
    // tags.
    QVERIFY(emmet::indlaest());
    QCOMPARE(medCaret(edit), QStringLiteral("<p>hej \t<b>|</b></p>"));
}

// Each row gives the file type, the text with the caret before typing, the abbreviation typed, and
// the text expected after one Tab, in the marks medCaret writes.
void TestEmmet::udvid_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("foer");     // "|": the caret before typing
    QTest::addColumn<QString>("taster");   // typed, then Tab
    QTest::addColumn<QString>("efter");

    // ul>li.punkt*3>a gives three items, and the caret lands in the first empty href, the first
    // place to fill.
    QTest::newRow("list of links") << ".html" << "|" << "ul>li.punkt*3>a"
        << "<ul>\n\t<li class=\"punkt\"><a href=\"|\"></a></li>\n\t<li class=\"punkt\"><a href=\"\"></a></li>\n"
           "\t<li class=\"punkt\"><a href=\"\"></a></li>\n</ul>";
    QTest::newRow("id and text, nothing to fill") << ".html" << "|" << "div#top>p{Hej}"
        << "<div id=\"top\">\n\t<p>Hej</p>\n</div>|";
    QTest::newRow("table") << ".htm" << "|" << "table>tr*2>td*3"
        << "<table>\n\t<tr>\n\t\t<td>|</td>\n\t\t<td></td>\n\t\t<td></td>\n\t</tr>\n"
           "\t<tr>\n\t\t<td></td>\n\t\t<td></td>\n\t\t<td></td>\n\t</tr>\n</table>";
    QTest::newRow("page skeleton, default value selected") << ".html" << "|" << "!"
        << "<!DOCTYPE html>\n<html lang=\"da\">\n<head>\n\t<meta charset=\"UTF-8\">\n"
           "\t<meta name=\"viewport\" content=\"width=[device-width], initial-scale=1.0\">\n"
           "\t<title>Document</title>\n</head>\n<body>\n\t\n</body>\n</html>";
    // The tab before the caret becomes the prefix of each line of the expansion, and nesting adds
    // to it: "\t<ul>" and then "\t\t<li>".
    QTest::newRow("indented to its line") << ".html" << "<body>\n\t|\n</body>" << "ul>li*2"
        << "<body>\n\t<ul>\n\t\t<li>|</li>\n\t\t<li></li>\n\t</ul>\n</body>";
    QTest::newRow("after text on the line") << ".asp" << "<p>Se |</p>" << "a"
        << "<p>Se <a href=\"|\"></a></p>";
    QTest::newRow("void element") << ".html" << "<p>|</p>" << "br" << "<p><br>|</p>";
    // In a CSS rule the abbreviation becomes a whole declaration: "m10" is written as "margin:
    // 10px;" with the caret after the semicolon.
    QTest::newRow("css: margin") << ".css" << "p {\n\t|\n}" << "m10" << "p {\n\tmargin: 10px;|\n}";
    QTest::newRow("css: display") << ".css" << "p {\n\t|\n}" << "df" << "p {\n\tdisplay: flex;|\n}";
    QTest::newRow("css: border") << ".css" << "p { |}" << "bd1-s#f00" << "p { border: 1px solid #f00;|}";
    QTest::newRow("css: default value selected") << ".css" << "a {\n\t|\n}" << "c"
        << "a {\n\tcolor: [#000];\n}";
    QTest::newRow("css: a property's value") << ".css" << "a { color: |}" << "#f" << "a { color: #fff|}";
    QTest::newRow("css: an at-rule outside rules") << ".css" << "p {}\n|" << "@i"
        << "p {}\n@import url(|);";
    QTest::newRow("style element") << ".html" << "<style>\np {\n\t|\n}\n</style>" << "m10"
        << "<style>\np {\n\tmargin: 10px;|\n}\n</style>";
    QTest::newRow("style attribute") << ".html" << "<p style=\"|\">x</p>" << "df"
        << "<p style=\"display: flex;|\">x</p>";
    QTest::newRow("style attribute, two on one line") << ".html" << "<p style=\"|\">x</p>" << "p10+m5"
        << "<p style=\"padding: 10px;margin: 5px;|\">x</p>";
    QTest::newRow("style attribute, second declaration") << ".html" << "<p style=\"color: red; |\">x</p>"
        << "bd1-s#f00" << "<p style=\"color: red; border: 1px solid #f00;|\">x</p>";
}

// A fresh TEmmet and TEditor per row keep one expansion's state from reaching the next; the typed
// keys always end with a single Tab.
void TestEmmet::udvid()
{
    QFETCH(QString, ext);
    QFETCH(QString, foer);
    QFETCH(QString, taster);
    TEmmet emmet(m_nosluttag);
    TEditor edit;
    emmet.tilknyt(&edit);
    aabn(edit, ext, foer);
    skriv(edit, taster + u'⇥');
    QTEST(medCaret(edit), "efter");
}

void TestEmmet::felter_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("foer");
    QTest::addColumn<QString>("taster");
    QTest::addColumn<QString>("efter");

    // img expands with the caret in src; "a.png" fills it, Tab moves to alt, "x" fills that, and
    // the last Tab goes past the end.
    QTest::newRow("each place in turn, then the end") << ".html" << "|" << "img⇥a.png⇥x⇥"
        << "<img src=\"a.png\" alt=\"x\">|";
    QTest::newRow("back to a place filled") << ".html" << "|" << "img⇥a.png⇥x⇤"
        << "<img src=\"[a.png]\" alt=\"x\">";
    QTest::newRow("back from the first place stays") << ".html" << "|" << "img⇥⇤⇤"
        << "<img src=\"|\" alt=\"\">";
    // After "b", two Tabs in a row leave the first cell of the second row empty and move to its
    // second cell for "d".
    QTest::newRow("over lines") << ".html" << "|" << "table>tr*2>td*2⇥a⇥b⇥⇥d⇥"
        << "<table>\n\t<tr>\n\t\t<td>a</td>\n\t\t<td>b</td>\n\t</tr>\n\t<tr>\n\t\t<td></td>\n\t\t<td>d</td>\n\t</tr>\n</table>|";
    QTest::newRow("a default value typed over") << ".css" << "a {\n\t|\n}" << "c⇥red⇥"
        << "a {\n\tcolor: red;|\n}";
    // After Escape the next Tab is an ordinary key press and puts a tab character into src, where
    // the caret still is.
    QTest::newRow("Escape ends it; Tab is Tab again") << ".html" << "|" << "img⇥⎋⇥"
        << "<img src=\"\t|\" alt=\"\">";
    // Down and End take the caret out of the expansion to the end of the next line, so the Tab
    // there is a tab character.
    QTest::newRow("moving away ends it") << ".html" << "<p>|</p>\n<p>y</p>" << "img⇥↓⇲⇥"
        << "<p><img src=\"\" alt=\"\"></p>\n<p>y</p>\t|";
}

// Tab visits the places to fill in order, typing in one keeps the others right, and the last
// Tab goes to the end of the expansion.
void TestEmmet::felter()
{
    QFETCH(QString, ext);
    QFETCH(QString, foer);
    QFETCH(QString, taster);
    TEmmet emmet(m_nosluttag);
    TEditor edit;
    emmet.tilknyt(&edit);
    aabn(edit, ext, foer);
    skriv(edit, taster);
    QTEST(medCaret(edit), "efter");
}

// The expansion is one undo step: one undo brings the abbreviation back, one redo the
// expansion.
void TestEmmet::etFortrydTrin()
{
    TEmmet emmet(m_nosluttag);
    TEditor edit;
    emmet.tilknyt(&edit);
    aabn(edit, QStringLiteral(".html"), QStringLiteral("<body>\n\t|\n</body>"));
    skriv(edit, QStringLiteral("ul>li*3⇥x"));
    const QString udvidet = QStringLiteral("<body>\n\t<ul>\n\t\t<li>x</li>\n\t\t<li></li>\n\t\t<li></li>\n\t</ul>\n</body>");
    QCOMPARE(edit.text(), udvidet);
    // The first undo removes only the typed "x", so typing after an expansion is a step of its
    // own.
    edit.undo();
    QCOMPARE(edit.text(), QString(udvidet).remove(u'x'));
    // The second undo brings back the abbreviation as typed, so the expansion was a single step.
    edit.undo();
    QCOMPARE(edit.text(), QStringLiteral("<body>\n\tul>li*3\n</body>"));
    // The undo ended the filling in: Tab is the control's again.
    edit.redo();
    QCOMPARE(edit.text(), QString(udvidet).remove(u'x'));
}

// Each row sets up a place where Tab must act as it does without Emmet; aktiv is false only in the
// row that switches Emmet off, where the text would otherwise expand.
void TestEmmet::tabSomFoer_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("foer");   // "|" the caret, "[" "]" a selection
    QTest::addColumn<bool>("aktiv");

    QTest::newRow("after a blank") << ".html" << "<p>hej |</p>" << true;
    QTest::newRow("empty line") << ".html" << "<p>\n|\n</p>" << true;
    QTest::newRow("start of a line with text") << ".html" << "<p>\n|ul>li\n</p>" << true;
    QTest::newRow("lines selected") << ".html" << "<p>\n[ul>li\nul]\n</p>" << true;
    QTest::newRow("in an attribute's value") << ".html" << "<a href=\"x|\">y</a>" << true;
    QTest::newRow("in a tag's name") << ".html" << "<div|>y</div>" << true;
    QTest::newRow("in a script") << ".html" << "<script>\nvar a|\n</script>" << true;
    QTest::newRow("no abbreviation") << ".html" << "<p>a,|</p>" << true;
    QTest::newRow("an abbreviation the engine cannot read") << ".html" << "<p>ul>>li|</p>" << true;
    QTest::newRow("css: a selector outside rules") << ".css" << "p {}\nm10|" << true;
    QTest::newRow("css: a value it does not know") << ".css" << "p { margin: 10px|}" << true;
    QTest::newRow("plain text") << ".txt" << "ul>li|" << true;
    QTest::newRow("JavaScript") << ".js" << "ul>li|" << true;
    QTest::newRow("switched off") << ".html" << "<p>\nul>li|\n</p>" << false;
}

// Where nothing expands, Tab does exactly what it does without Emmet.
void TestEmmet::tabSomFoer()
{
    QFETCH(QString, ext);
    QFETCH(QString, foer);
    QFETCH(bool, aktiv);
    auto klargoer = [&](TEditor &edit) {
        QString t = foer;
        const qsizetype a = t.indexOf(u'[');
        if (a < 0) {
            aabn(edit, ext, t);
            return;
        }
        // "[" is removed first and "]" looked up in the shortened text, so both offsets refer to
        // the text without marks: for "<p>\n[ul>li\nul]\n</p>" a is 4 and c is 12, "|" goes at c
        // for aabn, and 4 to 12 is then selected.
        t.remove(a, 1);
        const qsizetype c = t.indexOf(u']');
        t.remove(c, 1);
        aabn(edit, ext, t.insert(c, u'|'));
        edit.setSelection(a, c);
    };
    // uden has no TEmmet attached, so its Tab is the reference for what the control does alone.
    TEditor uden;
    klargoer(uden);
    skriv(uden, QStringLiteral("⇥"));

    TEmmet emmet(m_nosluttag);
    emmet.setAktiv(aktiv);
    TEditor edit;
    emmet.tilknyt(&edit);
    klargoer(edit);
    skriv(edit, QStringLiteral("⇥"));
    QCOMPARE(medCaret(edit), medCaret(uden));
    // The start text uses the same marks medCaret writes, so a match would mean the Tab changed
    // nothing and the comparison above proved nothing.
    QVERIFY(medCaret(edit) != foer);   // Tab did something
}

// With the completion list open, Tab takes the list's entry and expands nothing.
void TestEmmet::listenTagerTab()
{
    TEmmet emmet(m_nosluttag);
    TEditor edit;
    emmet.tilknyt(&edit);
    aabn(edit, QStringLiteral(".html"), QStringLiteral("<p>|</p>"));
    skriv(edit, QStringLiteral("d"));
    QSignalSpy valgt(&edit, &TEditor::listeValgt);
    // The list is opened directly with two entries, so only Emmet and the editor's own list take
    // part.
    edit.visListe({QStringLiteral("div"), QStringLiteral("dl")}, 1);
    QVERIFY(edit.listeVises());
    skriv(edit, QStringLiteral("⇥"));
    QCOMPARE(valgt.size(), 1);
    QCOMPARE(valgt.first().first().toString(), QStringLiteral("div"));
    // The text is still "d" with the caret after it: Tab neither expanded "d" nor changed the
    // text.
    QCOMPARE(medCaret(edit), QStringLiteral("<p>d|</p>"));
}

void TestEmmet::motorenMangler_data()
{
    QTest::addColumn<QByteArray>("skript");   // empty: no file at all
    QTest::addColumn<QString>("grund");
    QTest::newRow("no file") << QByteArray() << "kan ikke læses";
    QTest::newRow("not a script") << QByteArray("module.exports = { extract: function ( };") << "kunne ikke køres";
    // A script that runs but exports something else expects the same reason as one that cannot be
    // parsed.
    QTest::newRow("another script") << QByteArray("module.exports = { hej: 1 };") << "kunne ikke køres";
}

// An engine that cannot be loaded: a Danish message once, the text as it was and Tab as
// without Emmet.
void TestEmmet::motorenMangler()
{
    QFETCH(QByteArray, skript);
    QTemporaryDir dir;
    const QString sti = dir.filePath(QStringLiteral("emmet.cjs"));
    // For the empty row no file is written, so the path names a file that does not exist.
    if (!skript.isEmpty()) {
        QFile f(sti);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(skript);
    }
    emmet::brugSkript(sti);
    QStringList beskeder;
    platform::setInfoBoxHandler([&](const QString &t) { beskeder << t; });

    TEmmet emmet(m_nosluttag);
    TEditor edit;
    emmet.tilknyt(&edit);
    aabn(edit, QStringLiteral(".html"), QStringLiteral("<p>\n|\n</p>"));
    // Two Tabs, each where an expansion would be tried, check that the failure is reported only
    // once.
    skriv(edit, QStringLiteral("ul⇥li⇥"));
    // The handler and script path are put back before any comparison, since a failed QCOMPARE
    // returns from the test and would otherwise leave them set for later rows and tests.
    platform::setInfoBoxHandler({});
    emmet::brugSkript({});

    // Both Tabs stay tab characters, and "ul" and "li" are left as typed.
    QCOMPARE(medCaret(edit), QStringLiteral("<p>\nul\tli\t|\n</p>"));
    QCOMPARE(beskeder.size(), 1);
    QVERIFY2(beskeder.first().startsWith(QStringLiteral("Emmet-forkortelser kan ikke udvides.")), qPrintable(beskeder.first()));
    QFETCH(QString, grund);
    QVERIFY2(beskeder.first().contains(grund), qPrintable(beskeder.first()));
    QVERIFY(beskeder.first().contains(sti));
}

// QTEST_MAIN creates the application object the editors need and runs the slots; the moc file is
// included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestEmmet)
#include "tst_emmet.moc"
