// SPDX-License-Identifier: GPL-3.0-or-later
// The code and attribute panels, the tag menus of the "Koder" page and the quick attributes.

#include "codewriting/kodeliste.h"
#include "codewriting/kodepanelfiler.h"
#include "codewriting/taginfo.h"
#include "codewriting/tagmenuer.h"
#include "editor/editor.h"
#include "platform/infobox.h"
#include "shell/knapbar.h"
#include "shell/kodepaneler.h"
#include "shell/informationstyring.h"
#include "shell/mainform.h"
#include "shell/spmform.h"
#include "shell/winform.h"
#include "testsupport/testenv.h"
#include "testsupport/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// A small program folder with just the lists these tests read.
void skrivData(const TestProgramFolder &f)
{
    f.writeFile(QStringLiteral("Dir/Html/MedSlutkode.txt"), "a\r\np\r\nul\r\nli\r\ndiv\r\ninput2\r\nINPUT\r\n");
    f.writeFile(QStringLiteral("Dir/Html/UdenSlutkode.txt"), "br\r\ninput\r\nimg\r\n");
    f.writeFile(QStringLiteral("Dir/Html/AlleKoder.txt"), "a\r\np\r\nul\r\nli\r\nbr\r\ninput\r\n");
    f.writeFile(QStringLiteral("Dir/Html/Ekskluderet.txt"), "");
    f.writeFile(QStringLiteral("Dir/Html/_Koder.txt"), "<a></a>\r\n<br>\r\n<dd></dd>\r\n<div></div>\r\n<dl></dl>\r\n<input>\r\n<p></p>\r\n<ul></ul>\r\n");
    f.writeFile(QStringLiteral("Dir/Html/_lists.txt"), "<li></li>\r\n<ul></ul>\r\n");
    f.writeFile(QStringLiteral("Dir/Attributes/_undtagelser.txt"), "disabled\r\n");
    f.writeFile(QStringLiteral("Dir/Attributes/_globaleEvents.txt"), "onclick\r\n");
    f.writeFile(QStringLiteral("Dir/Attributes/a.txt"), "download\r\nhref\r\n");
    f.writeFile(QStringLiteral("Dir/Attributes/br.txt"), "class\r\n");
    f.writeFile(QStringLiteral("Dir/Attributes/input.txt"), "disabled\r\ntype\r\nvalue\r\n");
    f.writeFile(QStringLiteral("Dir/Attributes/ul.txt"), "class\r\n");
    f.writeFile(QStringLiteral("Dir/Betweentags/br.txt"), "");
    f.writeFile(QStringLiteral("Dir/Betweentags/ul.txt"), "<li></li>\r\n<script></script>\r\n");
    f.writeFile(QStringLiteral("Dir/Betweentags/a.txt"), "<span></span>\r\n");
    f.writeFile(QStringLiteral("Dir/Values/download.txt"), "fil\r\n");
    f.writeFile(QStringLiteral("Dir/Values/type.txt"), "generel\r\n");
    f.writeFile(QStringLiteral("Dir/Values/type_input.txt"), "INPUT TYPER\r\ntext\r\nTekst\r\nCSS\r\n");
    f.writeFile(QStringLiteral("Dir/Values/disabled.txt"), "disabled\r\n");
}

// Holds one open main form over a fresh program folder; each test that needs the window builds its
// own instance, so no state carries over between tests.
struct Fixture {
    TestProgramFolder folder;
    // Collects the text of every info box raised while the fixture lives, in the order they
    // appear.
    QStringList boxes;
    std::unique_ptr<Tmainform> m;
    Twinform *w = nullptr;
    Fixture()
    {
        // The folder is filled and both handlers installed before the main form is built, so the
        // form's first reads and any boxes it raises during construction already see the test data
        // and the handlers.
        skrivData(folder);
        platform::setInfoBoxHandler([this](const QString &t) { boxes << t; });
        // Any question dialog is answered with Tspmform::Nej without showing a window.
        Tspmform::setTestHandler([](const QString &) { return Tspmform::Nej; });
        m = std::make_unique<Tmainform>();
        m->show();
        // The ".html" window gives the "Koder" page a document to write into and to read the caret
        // from.
        w = m->openwin({}, QStringLiteral(".html"));
    }
    ~Fixture()
    {
        // The form is destroyed first, so anything it shows while closing still reaches the
        // handlers; the handlers are then cleared so nothing later calls a lambda that holds a
        // pointer to this fixture.
        m.reset();
        platform::setInfoBoxHandler({});
        Tspmform::setTestHandler({});
    }
    // Sets the text; "|" marks the caret.
    void tekst(const QString &withCaret)
    {
        QString t = withCaret;
        // Only the first "|" is taken as the caret, and the argument must contain one: "x|abcy"
        // gives the text "xabcy" with the caret at 1.
        const qsizetype caret = t.indexOf(u'|');
        t.remove(caret, 1);
        w->Edit->setText(t);
        w->Edit->setCaretPos(caret);
    }
    QString medCaret() const
    {
        QString t = w->text();
        // Inverse of tekst(): the caret's offset becomes a "|" again, so expected results can be
        // written in the same notation.
        t.insert(w->Edit->caretPos(), u'|');
        return t;
    }
};

void dobbeltklik(TKodeListe *liste, const QString &item)
{
    // QVERIFY returns only from this helper, so on a missing item the failure is recorded and the
    // calling test carries on.
    QVERIFY(liste->vaelg(item));
    // Writes the item through the list's skriv signal once the item is selected, as the panels'
    // double-click would.
    emit liste->skriv(item);
}

} // namespace

// The first four slots check the tag menus' caption rule and their writing; the rest drive the
// code, attribute, between and value lists and the quick class attribute in a real main window.
class TestKodepaneler : public QObject {
    Q_OBJECT
private slots:
    void menuRuleHoldsForEveryEntry();
    void menuRuleExamples_data();
    void menuRuleExamples();
    void menusWriteAtTheCaret();

    void startState();
    void fillRulesAndHeaders();
    void unsafeNamesAreMissingFiles_data();
    void unsafeNamesAreMissingFiles();
    void typeAhead();
    void doubleClickWrites();
    void valueHeadings();
    void kodelisteSelByCaret_data();
    void kodelisteSelByCaret();
    void quickAttributes_data();
    void quickAttributes();
};

void TestKodepaneler::menuRuleHoldsForEveryEntry()
{
    int count = 0;
    // Every main-level and submenu entry of every menu must obey the split rule; empty captions
    // are separators and are not counted.
    for (const tagmenu::Menu &m : tagmenu::menuer()) {
        QStringList entries = m.hovedniveau;
        for (const tagmenu::Undermenu &u : m.undermenuer)
            entries << u.entries;
        for (const QString &caption : std::as_const(entries)) {
            if (caption.isEmpty())
                continue;   // separator
            ++count;
            const tagmenu::StartSlut s = tagmenu::startSlut(caption);
            const QString c = caption.trimmed();
            // The figure caption ends in "<figure>" rather than "</figure>", and startSlut is
            // expected to give the closing tag anyway, so it cannot be compared with the trimmed
            // caption.
            if (caption.startsWith(QStringLiteral("<figure><figcaption></figcaption><figure>"))) {
                QCOMPARE(s.start + s.slut, QStringLiteral("<figure><figcaption></figcaption></figure>"));
                continue;
            }
            // The two halves must join to the trimmed caption, so a leading blank (the " <b></b>"
            // row) never reaches the start part.
            QCOMPARE(s.start + s.slut, c);
            QVERIFY2(s.start.startsWith(u'<'), qPrintable(caption));
            const qsizetype value = c.indexOf(QStringLiteral("=\"\""));
            if (value >= 0)
                QCOMPARE(s.start.size(), value + 2);   // the caret in the first empty value
            else if (c.contains(QStringLiteral("</")))
                QVERIFY2(s.slut.startsWith(QStringLiteral("</")) && !s.start.contains(QStringLiteral("</")), qPrintable(caption));
            else
                QVERIFY2(s.slut.isEmpty(), qPrintable(caption));
        }
        // The menu's own click text must also split into a non-empty start part.
        QVERIFY(!tagmenu::startSlut(m.klik).start.isEmpty());
        QVERIFY2(entries.contains(m.klik), m.navn);   // a click writes one of the menu's own entries
    }
    // Pins the number of non-separator entries over all menus, so adding or removing an entry must
    // update this count.
    QCOMPARE(count, 142);
}

void TestKodepaneler::menuRuleExamples_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("slut");
    QTest::newRow("pair") << "<h1></h1>" << "<h1>" << "</h1>";
    QTest::newRow("value before end tag") << "<form action=\"\" method=\"get\"></form>" << "<form action=\"" << "\" method=\"get\"></form>";
    QTest::newRow("nested") << "<details><summary></summary></details>" << "<details><summary>" << "</summary></details>";
    QTest::newRow("no end tag") << "<input type=\"button\">" << "<input type=\"button\">" << "";
    QTest::newRow("leading blank") << " <b></b>" << "<b>" << "</b>";
    QTest::newRow("bdo") << "<bdo dir=\"\"></bdo>" << "<bdo dir=\"" << "\"></bdo>";
    QTest::newRow("figure") << "<figure><figcaption></figcaption><figure>" << "<figure><figcaption>" << "</figcaption></figure>";
}

void TestKodepaneler::menuRuleExamples()
{
    QFETCH(QString, caption);
    QFETCH(QString, start);
    QFETCH(QString, slut);
    QCOMPARE(tagmenu::startSlut(caption), (tagmenu::StartSlut{start, slut}));
}

void TestKodepaneler::menusWriteAtTheCaret()
{
    Fixture f;
    f.tekst(QStringLiteral("x|abcy"));
    // Selects positions 1 to 4, "abc", so the menu entry is checked to replace a selection rather
    // than insert beside it.
    f.w->Edit->setSelection(f.w->Edit->caretPos(), 4);   // "abc" selected
    auto *menu = f.m->findChild<QMenu *>(QStringLiteral("PUtekstkoder"));
    QVERIFY(menu);
    QAction *p = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == u"<p></p>") p = a;
    QVERIFY(p);
    p->trigger();
    QCOMPARE(f.medCaret(), QStringLiteral("x<p>|</p>y"));
    // A button's click writes its group's common element.
    f.m->findChild<QToolButton *>(QStringLiteral("ToolButton45"))->click();
    // The second write lands at the caret left by the first, inside the <p> pair, with the caret
    // in the first empty value.
    QCOMPARE(f.medCaret(), QStringLiteral("x<p><img src=\"|\" alt=\"\"></p>y"));
    QCOMPARE(f.m->findChild<QToolBar *>(QStringLiteral("ForsideBar"))->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly).size() >= 6, true);
}

void TestKodepaneler::startState()
{
    Fixture f;
    // The start state is the first entry of the list, "<a></a>", whose attribute, between and
    // value lists are filled at once.
    QCOMPARE(f.m->kodepaneler()->koden(), QStringLiteral("a"));
    QCOMPARE(navngivet<TKodeListe>(f.m.get(), "kodeliste")->overskrift(), QStringLiteral("Alle koder"));
    // Eight is the line count of _Koder.txt, not of AlleKoder.txt, which has six.
    QCOMPARE(navngivet<TKodeListe>(f.m.get(), "kodeliste")->items().size(), 8);
    QCOMPARE(navngivet<TKodeListe>(f.m.get(), "attributliste")->overskrift(), QStringLiteral("<a"));
    QCOMPARE(navngivet<TKodeListe>(f.m.get(), "betweenliste")->overskrift(), QStringLiteral("<a>"));
    // a.txt lists download first, and download.txt holds the single value "fil".
    QCOMPARE(navngivet<TKodeListe>(f.m.get(), "valueliste")->items(), QStringList{QStringLiteral("fil")});
    QCOMPARE(navngivet<TKodeListe>(f.m.get(), "valueliste")->overskrift(), QStringLiteral("<a download=\""));
}

void TestKodepaneler::fillRulesAndHeaders()
{
    Fixture f;
    Tmainform &m = *f.m;
    // Clicking "<br>" fills both lists from br.txt of their folders.
    emit navngivet<TKodeListe>(&m, "kodeliste")->klik(QStringLiteral("<br>"));
    QCOMPARE(m.kodepaneler()->koden(), QStringLiteral("br"));
    QCOMPARE(navngivet<TKodeListe>(&m, "attributliste")->items(), QStringList{QStringLiteral("class")});
    QCOMPARE(navngivet<TKodeListe>(&m, "attributliste")->overskrift(), QStringLiteral("<br"));
    // An empty Betweentags/br.txt gives an empty list but still sets the header.
    QCOMPARE(navngivet<TKodeListe>(&m, "betweenliste")->items(), QStringList{});
    QCOMPARE(navngivet<TKodeListe>(&m, "betweenliste")->overskrift(), QStringLiteral("<br>"));

    // The value file of attribute and tag wins; a stand-alone attribute has no =".
    emit navngivet<TKodeListe>(&m, "kodeliste")->klik(QStringLiteral("<INPUT>"));   // the file is found without regard to case
    QCOMPARE(navngivet<TKodeListe>(&m, "attributliste")->items().size(), 3);
    emit navngivet<TKodeListe>(&m, "attributliste")->klik(QStringLiteral("type"));
    // type_input.txt is preferred over the general type.txt, and the header keeps the case of the
    // clicked code, "INPUT".
    QCOMPARE(navngivet<TKodeListe>(&m, "valueliste")->items().first(), QStringLiteral("INPUT TYPER"));
    QCOMPARE(navngivet<TKodeListe>(&m, "valueliste")->overskrift(), QStringLiteral("<INPUT type=\""));
    emit navngivet<TKodeListe>(&m, "attributliste")->klik(QStringLiteral("disabled"));
    // "disabled" is the one line of _undtagelser.txt, so its header ends without =" and a quote.
    QCOMPARE(navngivet<TKodeListe>(&m, "valueliste")->overskrift(), QStringLiteral("<INPUT disabled"));
    emit navngivet<TKodeListe>(&m, "attributliste")->klik(QStringLiteral("value"));   // no file: empty, header kept
    QVERIFY(navngivet<TKodeListe>(&m, "valueliste")->items().isEmpty());
    QCOMPARE(navngivet<TKodeListe>(&m, "valueliste")->overskrift(), QStringLiteral("<INPUT disabled"));

    // A tag with no files: the between header is set anyway, the attribute header is not.
    emit navngivet<TKodeListe>(&m, "kodeliste")->klik(QStringLiteral("<dd></dd>"));
    QCOMPARE(navngivet<TKodeListe>(&m, "betweenliste")->overskrift(), QStringLiteral("<dd>"));
    // Neither Attributes nor Betweentags has a dd file: the attribute header keeps the previous
    // tag's "<INPUT" while the list is emptied.
    QCOMPARE(navngivet<TKodeListe>(&m, "attributliste")->overskrift(), QStringLiteral("<INPUT"));
    QVERIFY(navngivet<TKodeListe>(&m, "attributliste")->items().isEmpty());

    // Categories.
    m.findChild<QAction *>(QStringLiteral("kodeknap_9"))->trigger();
    QCOMPARE(navngivet<TKodeListe>(&m, "kodeliste")->overskrift(), QStringLiteral("Listekoder"));
    // Two is the line count of _lists.txt.
    QCOMPARE(navngivet<TKodeListe>(&m, "kodeliste")->items().size(), 2);
    m.findChild<QAction *>(QStringLiteral("kodeknap_13"))->trigger();   // no file: empty, header kept
    QVERIFY(navngivet<TKodeListe>(&m, "kodeliste")->items().isEmpty());
    QCOMPARE(navngivet<TKodeListe>(&m, "kodeliste")->overskrift(), QStringLiteral("Listekoder"));
    m.findChild<QAction *>(QStringLiteral("globaleEventsKnap"))->trigger();
    // This button replaces the attribute list with the lines of _globaleEvents.txt under its own
    // header.
    QCOMPARE(navngivet<TKodeListe>(&m, "attributliste")->overskrift(), QStringLiteral("Globale events"));
    QCOMPARE(navngivet<TKodeListe>(&m, "attributliste")->items(), QStringList{QStringLiteral("onclick")});

    // The category buttons stand in their order.
    QStringList order;
    for (QAction *a : navngivet<TKnapBar>(&m, "KodeBar")->actions())
        order << a->objectName().mid(9);
    QCOMPARE(order.join(u','), QStringLiteral("0,1,10,11,7,3,4,5,6,14,8,9,13,12"));
}

void TestKodepaneler::unsafeNamesAreMissingFiles_data()
{
    QTest::addColumn<QString>("tag");
    // Each row is a name with a parent step, a separator or an embedded NUL; the first points back
    // into Dir/Html, where _Koder.txt exists, and must still count as not found.
    QTest::newRow("parent") << "../Html/_Koder";
    QTest::newRow("slash") << "x/y";
    QTest::newRow("backslash") << "x\\y";
    // QStringLiteral keeps the embedded NUL, which a plain char literal converted to QString would
    // cut off after "a".
    QTest::newRow("nul") << QStringLiteral("a\0b");
}

void TestKodepaneler::unsafeNamesAreMissingFiles()
{
    QFETCH(QString, tag);
    TestProgramFolder folder;
    skrivData(folder);
    const QString dir = folder.path(QStringLiteral("Dir/Attributes/"));
    QVERIFY(!kodepanel::attributliste(dir, tag).fundet);
    QVERIFY(!kodepanel::betweenliste(folder.path(QStringLiteral("Dir/Betweentags/")), tag).fundet);
    TagList none;
    // The same name serves as both attribute and tag, so either lookup could reach outside the
    // folder; no tag list is passed.
    QVERIFY(!kodepanel::valueliste(folder.path(QStringLiteral("Dir/Values/")), tag, tag, none).fundet);
}

void TestKodepaneler::typeAhead()
{
    Fixture f;
    Tmainform &m = *f.m;
    navngivet<TKodeListe>(&m, "kodeliste")->setFocus();
    // The buffer is primed with "<" because every item of this list starts with it.
    navngivet<TKodeListe>(&m, "kodeliste")->kodeBuffer = QStringLiteral("<");
    QTest::keyClick(navngivet<TKodeListe>(&m, "kodeliste"), Qt::Key_D);
    // "<d" matches "<dd></dd>" before "<div></div>", the first item in list order with that
    // prefix.
    QCOMPARE(navngivet<TKodeListe>(&m, "kodeliste")->valgt(), QStringLiteral("<dd></dd>"));
    QTest::keyClick(navngivet<TKodeListe>(&m, "kodeliste"), Qt::Key_I);
    QCOMPARE(navngivet<TKodeListe>(&m, "kodeliste")->valgt(), QStringLiteral("<div></div>"));
    QCOMPARE(navngivet<TKodeListe>(&m, "kodeliste")->kodeBuffer, QStringLiteral("<di"));
    QTest::keyClick(navngivet<TKodeListe>(&m, "kodeliste"), Qt::Key_D, Qt::ShiftModifier);   // a capital clears the search
    // The Shift-modified key empties the search back to "<" rather than extending it.
    QCOMPARE(navngivet<TKodeListe>(&m, "kodeliste")->kodeBuffer, QStringLiteral("<"));
    QTest::keyClick(navngivet<TKodeListe>(&m, "kodeliste"), Qt::Key_Z);                      // no match: the letter is dropped
    QCOMPARE(navngivet<TKodeListe>(&m, "kodeliste")->kodeBuffer, QStringLiteral("<"));

    // The between list matches from the item's second character.
    emit navngivet<TKodeListe>(&m, "kodeliste")->klik(QStringLiteral("<ul></ul>"));
    // The buffer is emptied because the between list compares from each item's second character,
    // after the "<".
    navngivet<TKodeListe>(&m, "betweenliste")->kodeBuffer.clear();
    QTest::keyClick(navngivet<TKodeListe>(&m, "betweenliste"), Qt::Key_S);
    QCOMPARE(navngivet<TKodeListe>(&m, "betweenliste")->valgt(), QStringLiteral("<script></script>"));
    // Attribute list: the item starts with the letters.
    emit navngivet<TKodeListe>(&m, "kodeliste")->klik(QStringLiteral("<input>"));
    navngivet<TKodeListe>(&m, "attributliste")->kodeBuffer.clear();
    QTest::keyClick(navngivet<TKodeListe>(&m, "attributliste"), Qt::Key_T);
    // In the attribute list the letters are compared from the first character, so "t" selects
    // "type".
    QCOMPARE(navngivet<TKodeListe>(&m, "attributliste")->valgt(), QStringLiteral("type"));
}

void TestKodepaneler::doubleClickWrites()
{
    Fixture f;
    f.tekst(QStringLiteral("|"));
    dobbeltklik(navngivet<TKodeListe>(f.m.get(), "kodeliste"), QStringLiteral("<p></p>"));
    QCOMPARE(f.medCaret(), QStringLiteral("<p>|</p>"));
    // Writing through the list must mark the window as modified.
    QVERIFY(f.w->isModified());
    f.tekst(QStringLiteral("<input|>"));
    // The attribute list must be filled for input before one of its items can be selected.
    emit navngivet<TKodeListe>(f.m.get(), "kodeliste")->klik(QStringLiteral("<input>"));
    dobbeltklik(navngivet<TKodeListe>(f.m.get(), "attributliste"), QStringLiteral("type"));
    QCOMPARE(f.medCaret(), QStringLiteral("<input type=\"|\">"));
    f.tekst(QStringLiteral("<input|>"));
    dobbeltklik(navngivet<TKodeListe>(f.m.get(), "attributliste"), QStringLiteral("disabled"));
    // An attribute from _undtagelser.txt is written without =" and the caret stays after it.
    QCOMPARE(f.medCaret(), QStringLiteral("<input disabled|>"));
}

void TestKodepaneler::valueHeadings()
{
    Fixture f;
    f.tekst(QStringLiteral("<input type=\"|\">"));
    emit navngivet<TKodeListe>(f.m.get(), "kodeliste")->klik(QStringLiteral("<input>"));
    emit navngivet<TKodeListe>(f.m.get(), "attributliste")->klik(QStringLiteral("type"));
    // All-capital lines of a value file are headings; "INPUT TYPER" and "CSS" both leave the text
    // unchanged.
    dobbeltklik(navngivet<TKodeListe>(f.m.get(), "valueliste"), QStringLiteral("INPUT TYPER"));   // a heading writes nothing
    dobbeltklik(navngivet<TKodeListe>(f.m.get(), "valueliste"), QStringLiteral("CSS"));
    QCOMPARE(f.w->text(), QStringLiteral("<input type=\"\">"));
    dobbeltklik(navngivet<TKodeListe>(f.m.get(), "valueliste"), QStringLiteral("Tekst"));         // one capital: a value
    // A word with only a leading capital counts as a value and is written between the quotes.
    QCOMPARE(f.w->text(), QStringLiteral("<input type=\"Tekst\">"));
}

void TestKodepaneler::kodelisteSelByCaret_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("koden");
    QTest::addColumn<QStringList>("attributter");
    QTest::addColumn<QStringList>("mellem");
    QTest::addColumn<QStringList>("vaerdier");
    QTest::newRow("between ul") << "<ul>|</ul>" << "ul" << QStringList{} << QStringList{"<li></li>", "<script></script>"} << QStringList{};
    QTest::newRow("inside start tag, value") << "<input type=\"|\">" << "input" << QStringList{"disabled", "type", "value"} << QStringList{} << QStringList{"INPUT TYPER", "text", "Tekst", "CSS"};
    // The caret is inside the start tag but not inside a quoted value, so the value list stays
    // empty even though "typ" begins an attribute.
    QTest::newRow("inside start tag, word") << "<input typ|>" << "input" << QStringList{"disabled", "type", "value"} << QStringList{} << QStringList{};
    // A caret inside the end tag still finds ul, but all three lists are expected to be empty.
    QTest::newRow("inside end tag") << "<ul></u|l>" << "ul" << QStringList{} << QStringList{} << QStringList{};
}

void TestKodepaneler::kodelisteSelByCaret()
{
    QFETCH(QString, text);
    QFETCH(QString, koden);
    QFETCH(QStringList, attributter);
    QFETCH(QStringList, mellem);
    QFETCH(QStringList, vaerdier);
    Fixture f;
    f.tekst(text);
    // Automatic mode is switched on before getKode() is called, so the lists follow the caret.
    navngivet<QCheckBox>(f.m.get(), "autokodeCheck")->click();
    QVERIFY(navngivet<QCheckBox>(f.m.get(), "autokodeCheck")->isChecked());
    f.m->kodepaneler()->getKode();
    QCOMPARE(f.m->kodepaneler()->koden(), koden);
    // The information view is expected to hold the same code name as the panels.
    QCOMPARE(f.m->information()->infoS, koden);
    QCOMPARE(navngivet<TKodeListe>(f.m.get(), "attributliste")->items(), attributter);
    QCOMPARE(navngivet<TKodeListe>(f.m.get(), "betweenliste")->items(), mellem);
    QCOMPARE(navngivet<TKodeListe>(f.m.get(), "valueliste")->items(), vaerdier);
    QCOMPARE(navngivet<TKodeListe>(f.m.get(), "kodeliste")->overskrift(), koden);
    if (koden == u"ul")
        QCOMPARE(navngivet<TKodeListe>(f.m.get(), "kodeliste")->valgt(), QStringLiteral("<ul></ul>"));
    if (koden == u"input")
        QCOMPARE(navngivet<TKodeListe>(f.m.get(), "kodeliste")->valgt(), QStringLiteral("<input>"));   // a tag without end tag
}

void TestKodepaneler::quickAttributes_data()
{
    QTest::addColumn<bool>("auto_");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("status");
    QTest::newRow("before >") << false << "<div|>" << "<div class=\"|\">" << "";
    // A blank already before the caret is not doubled: the result matches the "before >" row.
    QTest::newRow("after a blank") << false << "<div |>" << "<div class=\"|\">" << "";
    QTest::newRow("content") << false << "<div>x|</div>" << "<div>x|</div>" << "";
    // After a closed element there is no current code, so nothing is written and the status bar
    // shows a message.
    QTest::newRow("no element") << false << "<br>|" << "<br>|" << "Der er ingen aktuel kode.";
    QTest::newRow("automatic mode") << true << "<div|>" << "<div class=\"|\">" << "";
}

void TestKodepaneler::quickAttributes()
{
    QFETCH(bool, auto_);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(QString, status);
    Fixture f;
    f.tekst(text);
    if (auto_) {
        navngivet<QCheckBox>(f.m.get(), "autokodeCheck")->click();
        // In automatic mode the action's enabled state follows the caret, so getKode() must run
        // before it is checked.
        f.m->kodepaneler()->getKode();
        QVERIFY(navngivet<QAction>(f.m.get(), "AclassAttribut")->isEnabled());
    }
    // Clears the status bar, so the compared text is only what this trigger sets.
    f.m->visInfo(QString());
    navngivet<QAction>(f.m.get(), "AclassAttribut")->trigger();
    QCOMPARE(f.medCaret(), result);
    // An empty status means the attribute was written without a message.
    QCOMPARE(navngivet<QLabel>(f.m.get(), "infobar")->text(), status);
    if (auto_) {
        f.tekst(QStringLiteral("<div>|</div>"));
        f.m->kodepaneler()->getKode();
        QVERIFY(!navngivet<QAction>(f.m.get(), "AclassAttribut")->isEnabled());   // automatic mode: only inside a start tag
    }
}

QTEST_MAIN(TestKodepaneler)
#include "tst_kodepaneler.moc"
