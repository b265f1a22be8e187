// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, document windows, their tabs and captions, opening files and closing.

#include "core/textfile.h"
#include "editor/editor.h"
#include "platform/infobox.h"
#include "platform/shellopen.h"
#include "shell/dokumentfaner.h"
#include "shell/dokumentnavne.h"
#include "shell/filvalg.h"
#include "shell/kodepaneler.h"
#include "shell/mainform.h"
#include "shell/mainopt.h"
#include "shell/spmform.h"
#include "shell/winform.h"
#include "testsupport/testenv.h"
#include "testsupport/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QClipboard>
#include <QFileDialog>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Records information boxes, shell hand-overs and questions, answering from a queue.
struct Spy {
    // Each list collects, in arrival order, what the program reported: texts of information boxes,
    // paths handed to the shell instead of being opened, and the texts of questions put to the
    // user.
    QStringList boxes, shelled, questions;
    // Answers given to questions, taken from the front one per question; once the queue is empty
    // every further question is answered Annuller.
    QList<Tspmform::Svar> answers;
    // Names the file chooser returns, one per call; an empty queue returns an empty QString, which
    // the program takes as a cancelled save dialog.
    QStringList saveNames;
    // Installs all four handlers with lambdas that capture this, so no real dialog opens. Tests
    // declare the Spy before the Tmainform, so the form is destroyed first and can never call into
    // a Spy that is gone.
    Spy()
    {
        platform::setInfoBoxHandler([this](const QString &t) { boxes << t; });
        platform::setShellOpenHandler([this](const QString &p) { shelled << p; });
        Tspmform::setTestHandler([this](const QString &q) {
            questions << q;
            return answers.isEmpty() ? Tspmform::Annuller : answers.takeFirst();
        });
        shell::setFilvalgHandler([this](shell::FilvalgMode, const QString &) {
            return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
        });
    }
    // Resets every handler to an empty function, so a later test never reaches the lambdas of this
    // destroyed Spy.
    ~Spy()
    {
        platform::setInfoBoxHandler({});
        platform::setShellOpenHandler({});
        Tspmform::setTestHandler({});
        shell::setFilvalgHandler({});
    }
};

// Returns the captions of the main form's "tc" tab bar from left to right; an empty bar gives an
// empty list.
QStringList tabTexts(const Tmainform &m)
{
    QStringList t;
    for (int i = 0; i < navngivet<QTabBar>(&m, "tc")->count(); ++i)
        t << navngivet<QTabBar>(&m, "tc")->tabText(i);
    return t;
}

// Gives the editor focus, then sends the keys to its focus proxy, the widget that takes keyboard
// input for Edit. The text lands at the current caret and marks the document modified.
void typeInto(Twinform *w, const QString &text)
{
    w->Edit->setFocus();
    QTest::keyClicks(w->Edit->focusProxy(), text);
}

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows that QFETCH
// reads in the slot of the same name.
class TestShell : public QObject {
    Q_OBJECT
private slots:
    void aboutBoxNamesTheLicences();
    void captionRule_data();
    void captionRule();
    void routing_data();
    void routing();
    void mainOptDamaged_data();
    void mainOptDamaged();
    void mainOptRoundTrip();

    void commandLineFilesKeepTheirEncoding();
    void openwinRoutes();
    void numbersAreNeverReused();
    void toolbarByType_data();
    void toolbarByType();
    void statusFields();
    void closeQuestion_data();
    void closeQuestion();
    void unnamedJaWithoutNameKeepsWindow();
    void exitCancelledKeepsEverything();
    void exitWritesSettingsReadAtNextStart();
    void panelToggles();
    void lineNumbersChoiceIsKept();
    void tabsFollowWindows();
    void closeAllAsksEachAndStopsOnAnnuller();
    void missingTagListsAreReportedOnce();
    void endTagAndLookupKeysReachTheCommands();
    void namedItems_data();
    void namedItems();
    void onlyTheProgramsKeysActOnDocuments();

    void questionWindow();
};

// Caption rule: with a file name, "number. name" without the folder. Without one, the extension
// loses its point and its first letter is raised, the rest unchanged (".cSS" gives "CSS dokument:
// 5"). A lone point leaves an empty type, and no extension gives "Dokument: n".
void TestShell::captionRule_data()
{
    QTest::addColumn<int>("no");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("caption");
    QTest::newRow("file") << 3 << "/x/index.html" << ".html" << "3. index.html";
    QTest::newRow("extension") << 2 << "" << ".html" << "Html dokument: 2";
    QTest::newRow("extension keeps rest") << 5 << "" << ".cSS" << "CSS dokument: 5";
    QTest::newRow("only a point") << 7 << "" << "." << " dokument: 7";
    QTest::newRow("nothing") << 4 << "" << "" << "Dokument: 4";
}

void TestShell::captionRule()
{
    QFETCH(int, no);
    QFETCH(QString, file);
    QFETCH(QString, ext);
    QFETCH(QString, caption);
    QCOMPARE(shell::capNavnFor(no, file, ext), caption);
}

// Route by extension, compared without regard to case ("B.JPG", "x.DLL"). Only the last path part
// counts, so "/a.jpg/README" has no extension and opens as a document.
void TestShell::routing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("route");
    QTest::newRow("html") << "/a/b.html" << int(shell::OpenRoute::Document);
    QTest::newRow("capital picture") << "/a/B.JPG" << int(shell::OpenRoute::Shell);
    QTest::newRow("mp4") << "/a/film.mp4" << int(shell::OpenRoute::Shell);
    QTest::newRow("rtf") << "/a/brev.rtf" << int(shell::OpenRoute::Shell);
    QTest::newRow("url") << "/a/link.url" << int(shell::OpenRoute::Ignore);
    QTest::newRow("dll") << "/a/x.DLL" << int(shell::OpenRoute::Ignore);
    QTest::newRow("no extension") << "/a/README" << int(shell::OpenRoute::Document);
    QTest::newRow("dot in folder") << "/a.jpg/README" << int(shell::OpenRoute::Document);
}

void TestShell::routing()
{
    QFETCH(QString, path);
    QFETCH(int, route);
    // The route column holds plain ints, so the enum is cast before comparing.
    QCOMPARE(int(shell::routeFor(path)), route);
}

// Each damage code picks one case of the switch in mainOptDamaged; code 4 deletes the file instead
// of editing it.
void TestShell::mainOptDamaged_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("22 lines") << 0;
    QTest::newRow("letters in line 5") << 1;
    QTest::newRow("unknown style") << 2;
    QTest::newRow("missing folder") << 3;
    QTest::newRow("no file") << 4;
}

// Saves settings that differ from the defaults in design, width and panel placement. It damages
// them one way, then checks that hent drops the whole file and returns standard() values.
void TestShell::mainOptDamaged()
{
    QFETCH(int, damage);
    TestProgramFolder folder;
    shell::MainOpt good = shell::MainOpt::standard();
    good.designName = QStringLiteral("Nat");
    good.width = 1200;
    good.PanelPlacering = 1;
    const QString path = folder.path(QStringLiteral("Egenskaber/mainopt.txt"));
    QVERIFY(good.gem(path).ok);
    QStringList lines;
    QVERIFY(core::readLines(path, lines).ok);
    QCOMPARE(lines.size(), 23);
    switch (damage) {
    case 0: lines.removeLast(); break;
    case 1: lines[5] = QStringLiteral("tre"); break;
    case 2: lines[0] = QStringLiteral("Regnbue"); break;
    case 3: lines[6] = folder.path(QStringLiteral("findes-ikke")); break;
    case 4: QFile::remove(path); break;
    }
    // With the file removed there is nothing to write back.
    if (damage != 4)
        QVERIFY(core::writeLines(path, lines).ok);
    // Starts true so that the check below proves hent itself reports the fallback.
    bool fromFile = true;
    const shell::MainOpt got = shell::MainOpt::hent(path, &fromFile);
    QVERIFY(!fromFile);
    const shell::MainOpt def = shell::MainOpt::standard();
    // Not one of the saved values ("Nat", 1200, placement 1) survives: a single bad line costs
    // every setting. The expected values are those of the defaults: "Sky", placement 3, width 240.
    QCOMPARE(got.designName, QStringLiteral("Sky"));
    QCOMPARE(got.width, def.width);
    QCOMPARE(got.PanelPlacering, 3);
    QCOMPARE(got.dirBoksFolder, def.dirBoksFolder);
    QCOMPARE(got.objStrukturBredde, 240);
}

void TestShell::mainOptRoundTrip()
{
    TestProgramFolder folder;
    shell::MainOpt o = shell::MainOpt::standard();
    o.designName = QStringLiteral("skov");   // names are matched without regard to case
    o.top = 10; o.left = 20; o.width = 1000; o.height = 700;
    o.PanelPlacering = 4;
    o.jsObjektName = QStringLiteral("Array");
    o.knapboks[2] = true;
    o.objStrukturBredde = 300;
    const QString path = folder.path(QStringLiteral("Egenskaber/mainopt.txt"));
    QVERIFY(o.gem(path).ok);
    // Starts false so the check proves hent reports a successful read.
    bool fromFile = false;
    const shell::MainOpt r = shell::MainOpt::hent(path, &fromFile);
    QVERIFY(fromFile);
    // The name was saved in lower case and comes back spelled as the known design "Skov".
    QCOMPARE(r.designName, QStringLiteral("Skov"));
    QCOMPARE(r.top, 10);
    QCOMPARE(r.left, 20);
    QCOMPARE(r.PanelPlacering, 4);
    QCOMPARE(r.jsObjektName, QStringLiteral("Array"));
    // Only index 2 was set, so its neighbour must still read false after the round trip.
    QVERIFY(r.knapboks[2] && !r.knapboks[1]);
    QCOMPARE(r.objStrukturBredde, 300);
}

// Opens two files given on the command line: a quoted absolute path with blanks and a bare
// relative name. The text must read correctly and saving must write each file back in its own
// encoding.
void TestShell::commandLineFilesKeepTheirEncoding()
{
    TestProgramFolder folder;
    Spy spy;
    // The first file has no byte-order mark and single-byte letters.
    const QByteArray ansi("<p>\xE6\xF8\xE5</p>\r\n");
    // The second begins with a byte-order mark, which must survive a save.
    const QByteArray bom("\xEF\xBB\xBFtekst \xC3\xA6 \xE2\x82\xAC\r\n");
    folder.writeFile(QStringLiteral("Dokumenter/side med blank.html"), ansi);
    folder.writeFile(QStringLiteral("Dokumenter/note.txt"), bom);
    const QString a = folder.path(QStringLiteral("Dokumenter/side med blank.html"));
    const QString b = folder.path(QStringLiteral("Dokumenter/note.txt"));

    // The second name is relative to the folder the program starts in; the stored file
    // panel folder must not change what it means.
    QDir::setCurrent(folder.path(QStringLiteral("Dokumenter")));
    {
        // Stores a file panel folder that differs from the current folder, so resolving "note.txt"
        // against it would find nothing.
        shell::MainOpt o = shell::MainOpt::standard();
        o.dirBoksFolder = folder.path(QStringLiteral("Egenskaber"));
        QVERIFY(o.gem(folder.path(QStringLiteral("Egenskaber/mainopt.txt"))).ok);
    }
    // The quotes around the first path are part of the argument and must be stripped before
    // opening.
    Tmainform m({QLatin1Char('"') + a + QLatin1Char('"'), QStringLiteral("note.txt")});
    m.show();
    QVERIFY(m.dokumenter().isEmpty());   // the window first, then the pages
    // QTRY_COMPARE spins the event loop until both pages exist, since opening runs only after the
    // window is shown.
    QTRY_COMPARE(m.dokumenter().size(), 2);
    QCOMPARE(tabTexts(m), (QStringList{"1. side med blank.html", "2. note.txt"}));
    const QList<Twinform *> wins = m.dokumenter();
    QCOMPARE(wins.size(), 2);
    // CRLF line ends are read as a single "\n" in the editor text.
    QCOMPARE(wins[0]->text(), QStringLiteral("<p>æøå</p>\n"));
    QCOMPARE(wins[1]->text(), QStringLiteral("tekst æ €\n"));
    // An .html page shows only the Html bar; a .txt page gets the general toolbarAndet.
    QVERIFY(!wins[0]->toolbarHtml->isHidden());
    QVERIFY(wins[0]->toolbarAndet->isHidden());
    QVERIFY(!wins[1]->toolbarAndet->isHidden());
    QVERIFY(!wins[0]->isModified());
    // The current folder is still the one the relative name was resolved in; the stored panel
    // folder has not replaced it.
    QCOMPARE(QDir::currentPath(), QFileInfo(b).absolutePath());

    // Typing and saving keeps each file's encoding and mark.
    for (Twinform *w : wins) {
        // Each window is made active before typing so that the keys and Gem act on that page.
        navngivet<QMdiArea>(&m, "mdi")->setActiveSubWindow(w);
        // Caret to the very end, so the typed letter follows the final line break.
        w->Edit->setCaretPos(w->Edit->length());
        typeInto(w, QStringLiteral("æ"));
        QVERIFY(w->isModified());
        QVERIFY(m.Gem(w));
        QVERIFY(!w->isModified());
    }
    // On disk each file is its old bytes with one more letter in its own encoding: no BOM added to
    // the first, none lost from the second, CRLF kept.
    QCOMPARE(folder.readFile(QStringLiteral("Dokumenter/side med blank.html")), ansi + "\xE6");
    QCOMPARE(folder.readFile(QStringLiteral("Dokumenter/note.txt")), bom + "\xC3\xA6");
    // The only box tolerated is one starting "Disse datafiler".
    QVERIFY(spy.boxes.isEmpty() || spy.boxes.first().startsWith(QStringLiteral("Disse datafiler")));
}

void TestShell::openwinRoutes()
{
    TestProgramFolder folder;
    Spy spy;
    folder.writeFile(QStringLiteral("a.html"), "<p>\r\n");
    folder.writeFile(QStringLiteral("bin.dat"), QByteArray("PK\x03\x04\x00\x00", 6));
    Tmainform m;
    m.show();
    const QString a = folder.path(QStringLiteral("a.html"));

    // openwin(path, ext) returns the window showing the page, or null when no window is made.
    Twinform *first = m.openwin(a, {});
    QVERIFY(first);
    // An empty path with an extension makes a new unnamed document of that type.
    QVERIFY(m.openwin(QString(), QStringLiteral(".css")));
    // Paths are compared with case kept: the same string reuses and activates the window, and
    // "A.html" makes another.
    QCOMPARE(m.openwin(a, {}), first);                           // same path: activated again
    QCOMPARE(m.aktivWin(), first);
    Twinform *other = m.openwin(folder.path(QStringLiteral("A.html")), {});   // other case: a new window
    QVERIFY(other && other != first);

    // A picture returns null and its path goes to the shell handler once.
    QVERIFY(!m.openwin(folder.path(QStringLiteral("billede.JPG")), {}));
    QCOMPARE(spy.shelled, QStringList{folder.path(QStringLiteral("billede.JPG"))});
    // A link file returns null as well, without a window.
    QVERIFY(!m.openwin(folder.path(QStringLiteral("genvej.url")), {}));

    // A path that does not exist still opens an empty page with the next number. Numbers 1 to 3
    // went to "a.html", the CSS page and "A.html", so this one is 4.
    Twinform *missing = m.openwin(folder.path(QStringLiteral("ny.html")), {});
    QVERIFY(missing);
    QCOMPARE(missing->capNavn, QStringLiteral("4. ny.html"));
    QVERIFY(missing->text().isEmpty());

    spy.boxes.clear();
    // Binary content is refused with one box and no window. Both the window count and newCount
    // stay at 4, so a refused file uses no number.
    QVERIFY(!m.openwin(folder.path(QStringLiteral("bin.dat")), {}));   // a binary file gets no window
    QCOMPARE(spy.boxes.size(), 1);
    QVERIFY(spy.boxes.first().contains(QStringLiteral("ikke en tekstfil")));
    QCOMPARE(m.dokumenter().size(), 4);
    QCOMPARE(m.newCount, 4);
}

// Closing every window does not reset the counter: the third new page is number 3, not 1.
void TestShell::numbersAreNeverReused()
{
    TestProgramFolder folder;
    Spy spy;
    Tmainform m;
    m.show();
    Twinform *w1 = m.openwin({}, QStringLiteral(".html"));
    Twinform *w2 = m.openwin({}, QString());
    QCOMPARE(w1->capNavn, QStringLiteral("Html dokument: 1"));
    QCOMPARE(w2->capNavn, QStringLiteral("Dokument: 2"));
    w1->close();
    w2->close();
    // Runs the pending deferred deletions so the closed windows and their tabs are gone before
    // anything is counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Twinform *w3 = m.openwin({}, QStringLiteral(".txt"));
    QCOMPARE(w3->capNavn, QStringLiteral("Txt dokument: 3"));
    QCOMPARE(tabTexts(m), QStringList{QStringLiteral("Txt dokument: 3")});
    QVERIFY(spy.questions.isEmpty());   // unmodified windows close without a question
}

// Extensions are matched with case kept, so ".HTML" gets the general bar. ASP pages show two bars,
// and only asp, asa, bat and wsf pages show the default structure button.
void TestShell::toolbarByType_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("strukButton");
    QTest::newRow("html") << ".html" << QStringList{"toolbarHtml"} << false;
    QTest::newRow("HTML in capitals") << ".HTML" << QStringList{"toolbarAndet"} << false;
    QTest::newRow("css") << ".css" << QStringList{"toolbarCss"} << false;
    QTest::newRow("js") << ".js" << QStringList{"toolbarJs"} << false;
    QTest::newRow("asp") << ".asp" << QStringList{"toolbarAsp", "AspObjToolbar"} << true;
    QTest::newRow("asa") << ".asa" << QStringList{"toolbarAsp", "AspObjToolbar"} << true;
    QTest::newRow("bat") << ".bat" << QStringList{"toolbarAndet"} << true;
    QTest::newRow("wsf") << ".wsf" << QStringList{"toolbarScript"} << true;
    QTest::newRow("ps1") << ".ps1" << QStringList{"toolbarAndet"} << false;
    QTest::newRow("none") << "" << QStringList{"toolbarAndet"} << false;
}

void TestShell::toolbarByType()
{
    QFETCH(QString, ext);
    QFETCH(QStringList, shown);
    QFETCH(bool, strukButton);
    TestProgramFolder folder;
    Spy spy;
    Tmainform m;
    m.show();
    Twinform *w = m.openwin({}, ext);
    QStringList visible;
    // toolbarFtp is skipped, so its visibility plays no part in the comparison.
    for (QToolBar *bar : w->findChildren<QToolBar *>())
        if (!bar->isHidden() && bar->objectName() != QLatin1String("toolbarFtp"))
            visible << bar->objectName();
    // findChildren gives no useful order, so both lists are sorted before comparing.
    visible.sort();
    shown.sort();
    QCOMPARE(visible, shown);
    QCOMPARE(!w->defaultStrukButton->isHidden(), strukButton);
    // The search box of the visible bar is the document's information word.
    w->setTekst(QStringLiteral("div"));
    QCOMPARE(w->getTekst(), QStringLiteral("div"));
}

// The status fields are: 0 a "Linier" label, 1 the line count, 3 "column,line" of the caret. The
// column counts from 0 and the line from 1: the start is "0,1", after "ab" it is "2,1", and after
// Return and "c" it is "1,2".
void TestShell::statusFields()
{
    TestProgramFolder folder;
    Spy spy;
    Tmainform m;
    m.show();
    Twinform *w = m.openwin({}, QStringLiteral(".html"));
    QCOMPARE(w->infoFelt[0]->text(), QStringLiteral("Linier"));
    QCOMPARE(w->infoFelt[3]->text(), QStringLiteral("0,1"));
    typeInto(w, QStringLiteral("ab"));
    QCOMPARE(w->infoFelt[3]->text(), QStringLiteral("2,1"));
    QTest::keyClick(w->Edit->focusProxy(), Qt::Key_Return);
    typeInto(w, QStringLiteral("c"));
    QCOMPARE(w->infoFelt[1]->text(), QStringLiteral("2"));
    QCOMPARE(w->infoFelt[3]->text(), QStringLiteral("1,2"));
}

// Ja writes the typed " x" at the end of the first line and keeps CRLF; Nej and Annuller leave the
// old bytes on disk.
void TestShell::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::newRow("Ja saves and closes") << int(Tspmform::Ja) << false << QByteArray("gammel x\r\n");
    QTest::newRow("Nej closes unsaved") << int(Tspmform::Nej) << false << QByteArray("gammel\r\n");
    QTest::newRow("Annuller keeps all") << int(Tspmform::Annuller) << true << QByteArray("gammel\r\n");
}

void TestShell::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, stays);
    QFETCH(QByteArray, onDisk);
    TestProgramFolder folder;
    Spy spy;
    folder.writeFile(QStringLiteral("side.html"), "gammel\r\n");
    Tmainform m;
    m.show();
    Twinform *w = m.openwin(folder.path(QStringLiteral("side.html")), {});
    // Caret to the end of the first line, so the text goes in before its line break.
    w->Edit->setCaretPos(w->Edit->lineEnd(w->Edit->caretLine()));
    typeInto(w, QStringLiteral(" x"));
    spy.answers << Tspmform::Svar(answer);
    // Marks a program exit in progress; the checks show that Annuller sets it back to false and
    // the other answers leave it set.
    m.LukProgram = true;
    w->close();
    // The question uses only the file's name, without its folder, and separates its lines with
    // "\r".
    QCOMPARE(spy.questions, QStringList{QStringLiteral("Filen side.html er modificeret!\rSkal den gemmes?")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m.dokumenter().size(), stays ? 1 : 0);
    QCOMPARE(navngivet<QTabBar>(&m, "tc")->count(), stays ? 1 : 0);
    QCOMPARE(m.LukProgram, !stays);
    QCOMPARE(folder.readFile(QStringLiteral("side.html")), onDisk);
}

// Answering Ja to an unnamed page opens the save dialog. When that returns no name, the window,
// its tab and its modified state stay, and the pending exit is called off.
void TestShell::unnamedJaWithoutNameKeepsWindow()
{
    TestProgramFolder folder;
    Spy spy;
    Tmainform m;
    m.show();
    Twinform *w = m.openwin({}, QStringLiteral(".html"));
    typeInto(w, QStringLiteral("<p>"));
    spy.answers << Tspmform::Ja;          // "Ja", then the save dialog is cancelled
    m.LukProgram = true;
    w->close();
    QCOMPARE(spy.questions.first(), QStringLiteral("Filen Html dokument: 1 er modificeret!\rSkal den gemmes?"));
    QCOMPARE(m.dokumenter().size(), 1);
    QCOMPARE(tabTexts(m), QStringList{QStringLiteral("Html dokument: 1")});
    QVERIFY(w->isModified());
    QVERIFY(!m.LukProgram);

    // With a name chosen the document is written and the window takes the name.
    spy.answers << Tspmform::Ja;
    // Queued before the next close, so this time the save dialog returns a name.
    spy.saveNames << folder.path(QStringLiteral("ny side.html"));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m.dokumenter().size(), 0);
    // The file holds exactly the typed "<p>", with no line end added.
    QCOMPARE(folder.readFile(QStringLiteral("ny side.html")), QByteArray("<p>"));
}

// Closing the main form asks about the modified pages from the last opened backwards and stops at
// the first Annuller. close() then returns false, both pages stay, and no settings file is
// written.
void TestShell::exitCancelledKeepsEverything()
{
    TestProgramFolder folder;
    Spy spy;
    auto m = std::make_unique<Tmainform>();
    m->show();
    typeInto(m->openwin({}, QStringLiteral(".html")), QStringLiteral("a"));
    typeInto(m->openwin({}, QStringLiteral(".css")), QStringLiteral("b"));
    spy.answers << Tspmform::Annuller;
    QVERIFY(!m->close());
    QCOMPARE(spy.questions.size(), 1);
    QVERIFY(spy.questions.first().contains(QStringLiteral("Css dokument: 2")));   // the last window is asked first
    QCOMPARE(m->dokumenter().size(), 2);
    QVERIFY(m->isVisible());
    QVERIFY(!QFile::exists(folder.path(QStringLiteral("Egenskaber/mainopt.txt"))));
}

// Saves settings that are too narrow, with filter index 3. It opens, toggles the attribute panel
// and closes, then reads the file the exit wrote.
void TestShell::exitWritesSettingsReadAtNextStart()
{
    TestProgramFolder folder;
    Spy spy;
    {
        shell::MainOpt o = shell::MainOpt::standard();
        o.width = 500;   // narrower than the minimum
        o.filterIndex = 3;
        QVERIFY(o.gem(folder.path(QStringLiteral("Egenskaber/mainopt.txt"))).ok);
    }
    {
        Tmainform m;
        m.show();
        // The stored 500 is raised to 918 on start-up.
        QCOMPARE(m.width(), 918);
        navngivet<QAction>(&m, "Aattributpanel")->trigger();   // hide
        navngivet<QAction>(&m, "Aattributpanel")->trigger();   // show again while the code panel shows
        // From the default 3, hiding the attribute panel gives 1 and showing it again gives 4.
        // Both 3 and 4 show both panels; they differ in which panel was shown last.
        QCOMPARE(m.mainOpt().PanelPlacering, 4);
        QVERIFY(m.close());
    }
    QStringList lines;
    QVERIFY(core::readLines(folder.path(QStringLiteral("Egenskaber/mainopt.txt")), lines).ok);
    QCOMPARE(lines.size(), 23);
    QCOMPARE(lines[0], QStringLiteral("Sky"));
    QCOMPARE(lines[3], QStringLiteral("918"));
    QCOMPARE(lines[5], QStringLiteral("4"));
    // Filter index 3 was read but 0 is written back.
    QCOMPARE(lines[7], QStringLiteral("0"));   // the first filter is shown after start-up
    // The new form is never shown; its constructor alone reads the placement and makes both panels
    // visible.
    Tmainform again;
    QCOMPARE(again.mainOpt().PanelPlacering, 4);
    QVERIFY(!navngivet<QWidget>(&again, "KodePanel")->isHidden() && !navngivet<QWidget>(&again, "AttributPanel")->isHidden());
}

// The line number choice lives in its own file, "0\r\n" for off. The main action applies it to
// pages already open and to new ones. An unreadable value falls back to numbers shown without any
// message.
void TestShell::lineNumbersChoiceIsKept()
{
    TestProgramFolder folder;
    Spy spy;
    {
        Tmainform m;
        m.show();
        Twinform *a = m.openwin({}, QStringLiteral(".html"));
        QVERIFY(navngivet<QAction>(&m, "AlinjeNumre")->isChecked());
        QVERIFY(a->Edit->linjenummerBredde() > 0);
        navngivet<QAction>(&m, "AlinjeNumre")->trigger();   // off, for open documents and new ones
        QCOMPARE(a->Edit->linjenummerBredde(), 0);
        QCOMPARE(m.openwin({}, QStringLiteral(".css"))->Edit->linjenummerBredde(), 0);
        QCOMPARE(folder.readFile(QStringLiteral("Egenskaber/linjenumre.txt")), QByteArray("0\r\n"));
    }
    {
        Tmainform m;   // the choice holds at the next start; the main settings file is not touched
        QVERIFY(!navngivet<QAction>(&m, "AlinjeNumre")->isChecked());
        QCOMPARE(m.openwin({}, QStringLiteral(".html"))->Edit->linjenummerBredde(), 0);
    }
    // A damaged file means the default: numbers shown.
    folder.writeFile(QStringLiteral("Egenskaber/linjenumre.txt"), "ja\r\n");
    Tmainform m;
    QVERIFY(navngivet<QAction>(&m, "AlinjeNumre")->isChecked());
    QVERIFY(spy.boxes.filter(QStringLiteral("linjenumre")).isEmpty());
}

// Starting from placement 3, each row toggles one panel and gives the expected placement and
// visibility. Placement 2 shows only the attribute panel, 1 only the code panel, and 0 neither.
// The Akodepanel check mark follows the code panel.
void TestShell::panelToggles()
{
    TestProgramFolder folder;
    Spy spy;
    Tmainform m;   // defaults: both panels shown (3)
    struct Step { const char *toggle; int placering; bool kode; bool attr; };
    const Step steps[] = {
        {"Akodepanel", 2, false, true},
        {"Aattributpanel", 0, false, false},
        {"Aattributpanel", 2, false, true},
        {"Akodepanel", 3, true, true},
        {"Aattributpanel", 1, true, false},
        {"Akodepanel", 0, false, false},
        {"Akodepanel", 1, true, false},
        {"Aattributpanel", 4, true, true},
    };
    for (const Step &s : steps) {
        navngivet<QAction>(&m, s.toggle)->trigger();
        QCOMPARE(m.mainOpt().PanelPlacering, s.placering);
        QCOMPARE(!navngivet<QWidget>(&m, "KodePanel")->isHidden(), s.kode);
        QCOMPARE(!navngivet<QWidget>(&m, "AttributPanel")->isHidden(), s.attr);
        QCOMPARE(navngivet<QAction>(&m, "Akodepanel")->isChecked(), s.kode);
    }
    // The code book's state is read first because the test only checks that Akodebog flips it.
    const bool bog = !navngivet<QTabWidget>(&m, "bog")->isHidden();
    navngivet<QAction>(&m, "Akodebog")->trigger();
    QCOMPARE(!navngivet<QTabWidget>(&m, "bog")->isHidden(), !bog);
    navngivet<QAction>(&m, "Afilpanel")->trigger();
    QVERIFY(!navngivet<QWidget>(&m, "filPanel")->isHidden());
    // The code book is low on its first page and higher on the others.
    navngivet<QTabWidget>(&m, "bog")->setCurrentIndex(2);
    QCOMPARE(navngivet<QTabWidget>(&m, "bog")->height(), 136);
    navngivet<QTabWidget>(&m, "bog")->setCurrentIndex(0);
    QCOMPARE(navngivet<QTabWidget>(&m, "bog")->height(), 64);
}

// Tabs follow the windows: one tab per window and the active tab kept in step. Close-all is
// enabled only with two or more pages.
void TestShell::tabsFollowWindows()
{
    TestProgramFolder folder;
    Spy spy;
    Tmainform m;
    m.show();
    QVERIFY(!navngivet<QAction>(&m, "ALukAlleDoc")->isEnabled());
    Twinform *a = m.openwin({}, QStringLiteral(".html"));
    QVERIFY(!navngivet<QAction>(&m, "ALukAlleDoc")->isEnabled());   // one document: close-all is off
    Twinform *b = m.openwin({}, QStringLiteral(".css"));
    QVERIFY(navngivet<QAction>(&m, "ALukAlleDoc")->isEnabled());
    QCOMPARE(navngivet<QTabBar>(&m, "tc")->currentIndex(), 1);
    // tcChange activates the window behind the tab at that index.
    m.faner()->tcChange(0);
    QCOMPARE(m.aktivWin(), a);
    QCOMPARE(navngivet<QTabBar>(&m, "tc")->currentIndex(), 0);

    // A tab whose window is gone does nothing.
    navngivet<QTabBar>(&m, "tc")->addTab(QStringLiteral("9. borte.html"));
    m.faner()->tcChange(2);
    QCOMPARE(m.aktivWin(), a);

    // Saving under a new name renames the tab and shows the new type's bar only.
    b->Filnavn.clear();
    QCOMPARE(b->Edit->sprog(), QStringLiteral("CSS"));
    QVERIFY(m.GemSom(b, folder.path(QStringLiteral("stil.txt"))));
    QCOMPARE(b->Edit->sprog(), QString());   // plain text has no colours
    QCOMPARE(navngivet<QTabBar>(&m, "tc")->tabText(1), QStringLiteral("2. stil.txt"));
    QCOMPARE(b->windowTitle(), QStringLiteral("stil.txt"));
    QVERIFY(b->toolbarCss->isHidden());
    QVERIFY(!b->toolbarAndet->isHidden());
}

void TestShell::closeAllAsksEachAndStopsOnAnnuller()
{
    TestProgramFolder folder;
    Spy spy;
    Tmainform m;
    m.show();
    m.openwin({}, QStringLiteral(".txt"));
    typeInto(m.openwin({}, QStringLiteral(".html")), QStringLiteral("x"));
    m.openwin({}, QStringLiteral(".css"));
    spy.answers << Tspmform::Annuller;
    m.lukAlleDokumenter();
    QCOMPARE(m.dokumenter().size(), 2);   // the clean one closed, the modified one stayed, the rest waits
    QCOMPARE(spy.questions.size(), 1);
    // The second run gets Nej for .html, then closes the clean .txt, so no page or tab is left.
    spy.answers << Tspmform::Nej;
    m.lukAlleDokumenter();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m.dokumenter().size(), 0);
    QCOMPARE(navngivet<QTabBar>(&m, "tc")->count(), 0);
    // With no page open, winInfo reports so in a box instead of acting.
    m.winInfo();
    QCOMPARE(spy.boxes.last(), QStringLiteral("Der er ingen åbne dokumenter,\rder kan udskrives i!"));
}

// With an empty program folder the missing tag lists give exactly one box, even across a second
// show, and the form still opens pages.
void TestShell::missingTagListsAreReportedOnce()
{
    TestProgramFolder folder;   // no data at all
    Spy spy;
    Tmainform m;
    m.show();
    m.hide();
    m.show();
    QCOMPARE(spy.boxes.size(), 1);
    QVERIFY(spy.boxes.first().contains(QStringLiteral("MedSlutkode.txt")));
    QVERIFY(m.openwin({}, QStringLiteral(".html")));   // still usable
}

void TestShell::endTagAndLookupKeysReachTheCommands()
{
    TestProgramFolder folder;
    // "p" and "ul" are listed as tags with an end tag, and "br" as one without.
    folder.writeFile(QStringLiteral("Dir/Html/MedSlutkode.txt"), "p\r\nul\r\n");
    folder.writeFile(QStringLiteral("Dir/Html/UdenSlutkode.txt"), "br\r\n");
    Spy spy;
    Tmainform m;
    m.show();
    // The form must be the active window, or the key shortcuts never reach the program's actions.
    QApplication::setActiveWindow(&m);
    QVERIFY(QTest::qWaitForWindowActive(&m));
    Twinform *w = m.openwin({}, QStringLiteral(".html"));
    typeInto(w, QStringLiteral("<p>tekst<br>"));
    // The edit control has its own use for Ctrl+K and Ctrl+Ins; the program's commands win.
    QTest::keyClick(w->Edit->focusProxy(), Qt::Key_K, Qt::ControlModifier);
    // Ctrl+K skips the "br", which takes no end tag, and closes the open "p".
    QCOMPARE(w->text(), QStringLiteral("<p>tekst<br></p>"));
    // "<p>tekst<br>" is 12 characters, so the caret stays before the inserted "</p>".
    QCOMPARE(w->Edit->caretPos(), 12);
    QTest::keyClick(w->Edit->focusProxy(), Qt::Key_Insert, Qt::ControlModifier);
    // Ctrl+Ins puts the current tag's name "p" into the document's information word.
    QCOMPARE(w->getTekst(), QStringLiteral("p"));

    // Nothing open at the caret: a status text, no message.
    w->Edit->setText(QStringLiteral("tekst"));
    m.kodepaneler()->AslutkodeExecute();
    QCOMPARE(navngivet<QLabel>(&m, "infobar")->text(), QStringLiteral("Der er ingen aktuel kode."));

    // Automatic mode needs a page that starts with "<".
    navngivet<QCheckBox>(&m, "autokodeCheck")->click();
    // The click is undone: the box ends unchecked and a message says why.
    QVERIFY(!navngivet<QCheckBox>(&m, "autokodeCheck")->isChecked());
    QCOMPARE(spy.boxes.last(), QStringLiteral("Dokumentet er ikke et html dokument."));
}

// Each button returns its answer from the modal spoerg, and "\r" in the question is shown as a
// line break. Closing by the frame gives Annuller. The window position is saved in spm.txt, top
// first and left second, and a new window starts there.
void TestShell::questionWindow()
{
    TestProgramFolder folder;
    struct Case { QPushButton *Tspmform::*button; Tspmform::Svar svar; };
    const Case cases[] = {{&Tspmform::Button1, Tspmform::Ja}, {&Tspmform::Button2, Tspmform::Nej},
                          {&Tspmform::Button3, Tspmform::Annuller}};
    for (const Case &c : cases) {
        Tspmform f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Spørgemål"));
        // The zero-delay timer fires inside spoerg's modal loop and clicks the button; without it
        // spoerg would wait for input.
        QTimer::singleShot(0, &f, [&] { (f.*c.button)->click(); });
        QCOMPARE(f.spoerg(QStringLiteral("Første linie\rAnden linie")), c.svar);
        QCOMPARE(f.tekst->text(), QStringLiteral("Første linie\nAnden linie"));
    }
    // The frame's close button counts as "Annuller"; the place is kept for the next time.
    {
        Tspmform f;
        QTimer::singleShot(0, &f, [&] { f.move(123, 77); f.close(); });
        QCOMPARE(f.spoerg(QStringLiteral("?")), Tspmform::Annuller);
    }
    QStringList lines;
    QVERIFY(core::readLines(folder.path(QStringLiteral("Egenskaber/spm.txt")), lines).ok);
    QCOMPARE(lines.size(), 2);
    Tspmform again;
    // The file's first line is the top (y) and its second the left (x), hence the swapped order in
    // QPoint.
    QCOMPARE(again.pos(), QPoint(lines[1].toInt(), lines[0].toInt()));
}

// An empty caption and hint are expected for objects that are neither an action, a file dialog nor
// a tool button; for those the row only checks that the name exists.
void TestShell::namedItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");   // text of an action or button, title of a dialog
    QTest::addColumn<QString>("hint");
    QTest::newRow("Vis menu: CSS box") << "CSSboksen1" << "CSS boksen..." << "Vis CSS egenskaber og værdier";
    QTest::newRow("tool bar: CSS box") << "cssBoksKnappen" << "CSS boksen" << "Vis CSS egenskaber og værdier";
    QTest::newRow("document: end tag") << "slutKodeKnap" << "Indsæt slutkode" << "Indsæt slutkode til aktuelle kode: Ctrl+K";
    QTest::newRow("tag component") << "taginf" << "" << "";
    QTest::newRow("file panel splitter") << "filPanelSplitter" << "" << "";
    QTest::newRow("playlist folder") << "mappeDia" << "Vælg musikmappe" << "";
    QTest::newRow("playlist files") << "mfUrlDia" << "Vælg musik til afspilningslisten" << "";
    QTest::newRow("text box button") << "ToolButton51" << "Tekstboks..." << "Udskriv tekst med valgte egenskaber: Ctrl+T";
    QTest::newRow("paste from information") << "pasteFromInfo" << "Indsæt fra information"
                                            << "Indsætter tekst, der er kopieret i en informationsfil";
}

// Every item the program's parts name can be found by that name, with its caption and hint.
void TestShell::namedItems()
{
    QFETCH(QString, name);
    TestProgramFolder folder(true);
    Spy spy;
    Tmainform m;
    m.show();
    m.openwin({}, QStringLiteral(".html"));
    // The search goes through the whole object tree by object name, and the first match is the one
    // checked.
    const QList<QObject *> found = m.findChildren<QObject *>(name);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    QObject *o = found.first();
    QString caption, hint;
    if (auto *a = qobject_cast<QAction *>(o)) {
        caption = a->text();
        hint = a->toolTip();
    } else if (auto *d = qobject_cast<QFileDialog *>(o)) {
        caption = d->windowTitle();
    } else if (auto *b = qobject_cast<QToolButton *>(o)) {
        caption = b->text();
        hint = b->toolTip();
    }
    QTEST(caption, "caption");
    QTEST(hint, "hint");
}

// Ctrl+W pastes from information; the document windows' own menu keys close nothing.
void TestShell::onlyTheProgramsKeysActOnDocuments()
{
    TestProgramFolder folder;
    Spy spy;
    Tmainform m;
    m.show();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    Twinform *w = m.openwin({}, QStringLiteral(".html"));
    QVERIFY(navngivet<QAction>(&m, "pasteFromInfo")->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("<p>fra en side</p>"));
    // Keys go to whatever widget has focus, as a user's would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(w->text(), QStringLiteral("<p>fra en side</p>"));
    QCOMPARE(m.dokumenter().size(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    // Lets any queued close run before counting, so an unchanged count shows that nothing closed.
    QCoreApplication::processEvents();
    QCOMPARE(m.dokumenter().size(), 1);
    w->setModified(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);   // "Luk dokument"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m.dokumenter().size(), 0);
}

// The about box names the program's licence and, behind its details, the parts from others and
// the licence's whole text (read from the program's resources).
void TestShell::aboutBoxNamesTheLicences()
{
    TestProgramFolder folder(true);
    Tmainform m;
    QString tekst, detaljer;
    // The zero-delay timer runs inside the about box's modal loop. It copies both texts and
    // accepts the box; if no message box is modal, the strings stay empty and the checks below
    // fail.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        tekst = box->informativeText();
        detaljer = box->detailedText();
        box->accept();
    });
    navngivet<QAction>(&m, "AversionsInfo")->trigger();
    QVERIFY2(tekst.contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(tekst));
    // Each part from others must be named in the details text.
    for (const char *del : {"QScintilla", "axe-core 4.14.1", "Emmet 2.4.11", "Nu HTML Checker", "mdn-data"})
        QVERIFY2(detaljer.contains(QLatin1String(del)), del);
    // The licence's full text must be included, from its heading to its closing line.
    QVERIFY(detaljer.contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE\n                       Version 3, 29 June 2007")));
    QVERIFY(detaljer.contains(QStringLiteral("END OF TERMS AND CONDITIONS")));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
