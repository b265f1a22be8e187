// SPDX-License-Identifier: GPL-3.0-or-later
// New documents, templates, saving and the file type list.

#include "core/textfile.h"
#include "editor/editor.h"
#include "platform/infobox.h"
#include "shell/filtyper.h"
#include "shell/filvalg.h"
#include "shell/mainform.h"
#include "shell/newform.h"
#include "shell/nyedokumenter.h"
#include "shell/openform.h"
#include "shell/spmform.h"
#include "shell/typeform.h"
#include "shell/winform.h"
#include "testsupport/testenv.h"
#include "testsupport/widgets.h"

#include <QAction>
#include <QLabel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QToolBar>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Installs test handlers for info boxes, questions and the file chooser for as long as the object
// lives, and records what each is given. Questions and the chooser take their replies from the
// answers and names queues, front first.
struct Spy {
    // boxes holds the info box texts, questions the question texts, and proposed the name each
    // file chooser was opened with.
    QStringList boxes, questions, proposed;
    // Replies are used one per question in order: a test queues exactly as many as it expects
    // questions.
    QList<Tspmform::Svar> answers;
    QStringList names;
    Spy()
    {
        platform::setInfoBoxHandler([this](const QString &t) { boxes << t; });
        Tspmform::setTestHandler([this](const QString &q) {
            questions << q;
            // With no reply queued a question gets Annuller, so an unexpected question cancels
            // what asked it.
            return answers.isEmpty() ? Tspmform::Annuller : answers.takeFirst();
        });
        shell::setFilvalgHandler([this](shell::FilvalgMode, const QString &p) {
            proposed << p;
            // With no name queued the chooser returns an empty QString.
            return names.isEmpty() ? QString() : names.takeFirst();
        });
    }
    // The installed lambdas capture this, so they are reset here and cannot outlive the Spy into
    // the next test.
    ~Spy()
    {
        platform::setInfoBoxHandler({});
        Tspmform::setTestHandler({});
        shell::setFilvalgHandler({});
    }
};

// The text with the caret shown as "|".
QString withCaret(const Twinform *w)
{
    // Inserts the marker at the caret's position, e.g. text "ab" with caret 1 gives "a|b". The
    // expected texts in the rows use the same marker.
    QString t = w->text();
    t.insert(w->Edit->caretPos(), u'|');
    return t;
}

// Replaces the text as typing would: the document counts as changed.
void setText(Twinform *w, const QString &text)
{
    // The modified flag is set explicitly after setText, so the window reports changes whatever
    // setText does to the flag.
    w->Edit->setText(text);
    w->setModified(true);
}

// Answers the next modal dialog by clicking the button.
void clickLater(QPushButton *button)
{
    // A zero timer fires only once the event loop runs, which is inside the dialog's own loop
    // opened by the caller's next step. It must be queued before the action that opens the dialog.
    QTimer::singleShot(0, button, [button] { button->click(); });
}

} // namespace

class TestDokumenter : public QObject {
    Q_OBJECT
private slots:
    void skeletons_data();
    void skeletons();
    void nytDokument_data();
    void nytDokument();
    void nytDokumentRemembersChoices();
    void fromTemplate_data();
    void fromTemplate();

    void saveAsProposesIkkeNavngivet();
    void newPageTypedSavedAndReopened();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void savingOverAnotherOpenWindow();
    void failedWriteKeepsName();
    void pagesKeepTheirBytes_data();
    void pagesKeepTheirBytes();
    void fileSaveFollowsModifiedFlag();
    void everyWayOfOpeningTypesIntoTheNewPage_data();
    void everyWayOfOpeningTypesIntoTheNewPage();

    void normaliserMaske_data();
    void normaliserMaske();
    void filterAndChooser();
    void typeDialog();
};

// Each row names an action by object name, the extension the new document gets and its text with
// "|" at the caret.
void TestDokumenter::skeletons_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("text");
    // The plain page skeleton, shared by the html and asp rows, with the caret on the empty line
    // inside body.
    const QString page = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title></title>\n</head>\n<body>\n|\n</body>\n</html>\n");
    QTest::newRow("html") << "AnewHtml" << ".html" << page;
    QTest::newRow("asp") << "MpuAsp" << ".asp" << QStringLiteral("<%@LANGUAGE=\"VBSCRIPT\" CODEPAGE=\"65001\"%>\n") + page;
    QTest::newRow("wsf") << "MpuWsf" << ".wsf"
                         << QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<job id=\"\">\n<script language=\"VBScript\">\n"
                                           "<![CDATA[\n|\n]]>\n</script>\n</job>\n");
    QString asa = QStringLiteral("<SCRIPT LANGUAGE=VBScript RUNAT=Server>\n\n");
    bool first = true;
    // The asa skeleton has four subs with the same Lock/UnLock body. first is true only on the
    // first pass, so the caret lands inside Application_OnStart alone.
    for (const char *sub : {"Sub Application_OnStart", "Sub Application_OnEnd", "Sub Session_OnStart", "Sub Session_OnEnd"}) {
        asa += QString::fromLatin1(sub) + QStringLiteral("\nApplication.Lock\n") + (first ? QStringLiteral("|") : QString())
               + QStringLiteral("\nApplication.UnLock\nEnd Sub\n\n");
        first = false;
    }
    asa += QStringLiteral("</SCRIPT>\n");
    QTest::newRow("asa") << "MpuAsa" << ".asa" << asa;
}

// Triggers the row's action and checks the new document is active, has the extension and text,
// counts as modified, and has no file name yet.
void TestDokumenter::skeletons()
{
    QFETCH(QString, action);
    QFETCH(QString, ext);
    QFETCH(QString, text);
    TestProgramFolder folder;
    Spy spy;
    Tmainform m;
    m.show();
    m.findChild<QAction *>(action)->trigger();
    Twinform *w = m.aktivWin();
    QVERIFY(w);
    QCOMPARE(w->docExt, ext);
    QCOMPARE(withCaret(w), text);
    // A fresh skeleton counts as modified even though nothing was typed.
    QVERIFY(w->isModified());
    QVERIFY(w->Filnavn.isEmpty());
}

// type, css and script are button ids in the dialog's groups. The rows show type 0 html, 1 asp, 2
// stylesheet and 3 javascript, and for css and script 0 none, 1 inline blocks and 2 linked files.
void TestDokumenter::nytDokument_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("css");
    QTest::addColumn<int>("script");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("text");
    const QString head = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title></title>\n");
    const QString body = QStringLiteral("</head>\n<body>\n|\n</body>\n</html>\n");
    QTest::newRow("html plain") << 0 << 0 << 0 << ".html" << head + body;
    QTest::newRow("html internal both") << 0 << 1 << 1 << ".html"
        << head + QStringLiteral("<script>\n</script>\n<style>\n</style>\n") + body;
    QTest::newRow("asp links") << 1 << 2 << 2 << ".asp"
        << QStringLiteral("<% @LANGUAGE=\"VBSCRIPT\" CODEPAGE=\"65001\" %>\n") + head
               + QStringLiteral("<script type=\"text/javascript\" src=\"\"></script>\n"
                                "<link rel=\"stylesheet\" type=\"text/css\" href=\"\">\n") + body;
    // For a stylesheet or script the css and script choices add nothing: the text is only the
    // caret.
    QTest::newRow("stylesheet") << 2 << 1 << 1 << ".css" << QStringLiteral("|");
    QTest::newRow("javascript") << 3 << 0 << 0 << ".js" << QStringLiteral("|");
}

void TestDokumenter::nytDokument()
{
    QFETCH(int, type);
    QFETCH(int, css);
    QFETCH(int, script);
    QFETCH(QString, ext);
    QFETCH(QString, text);
    TestProgramFolder folder;
    Spy spy;
    Tmainform m;
    m.show();
    // The dialog comes from nyeDokumenter and is set up before the action shows it.
    Tnewform *f = m.nyeDokumenter()->newform();
    f->typeGroup->button(type)->setChecked(true);
    f->cssRadio->button(css)->setChecked(true);
    f->scriptRadio->button(script)->setChecked(true);
    // The html/asp group is enabled only for types 0 and 1, and the design group for every type
    // but 3.
    QCOMPARE(f->htmlAspGruppe->isEnabled(), type <= 1);
    QCOMPARE(f->designGruppe->isEnabled(), type != 3);
    clickLater(f->udskrivKnap);
    navngivet<QAction>(&m, "AnewDokument")->trigger();
    Twinform *w = m.aktivWin();
    QVERIFY(w);
    QCOMPARE(w->docExt, ext);
    QCOMPARE(withCaret(w), text);
}

// Checks that choices are stored in Egenskaber/new.txt even when the dialog is cancelled, and that
// a damaged file gives the defaults. The inner blocks destroy each dialog before the file is read.
void TestDokumenter::nytDokumentRemembersChoices()
{
    TestProgramFolder folder;
    {
        Tnewform f;
        f.typeGroup->button(1)->setChecked(true);
        f.scriptRadio->button(2)->setChecked(true);
        clickLater(f.annullerKnap);
        // exec returns after the queued click on Annuller; the file checks below show the choices
        // were still stored.
        f.exec();
    }
    QStringList lines;
    QVERIFY(core::readLines(folder.path(QStringLiteral("Egenskaber/new.txt")), lines).ok);
    // The stored file holds 11 lines.
    QCOMPARE(lines.size(), 11);
    {
        Tnewform f;
        QCOMPARE(f.type(), 1);
        QCOMPARE(f.script(), 2);
    }
    // A damaged file gives the defaults, not half of its values.
    lines[6] = QStringLiteral("x");
    QVERIFY(core::writeLines(folder.path(QStringLiteral("Egenskaber/new.txt")), lines).ok);
    Tnewform f;
    QCOMPARE(f.type(), 0);
    QCOMPARE(f.script(), 0);
}

// exists: whether the template file is there; ticked: the check on the xml row; text: the first
// document's text; windows: how many documents end up open.
void TestDokumenter::fromTemplate_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("windows");
    QTest::newRow("template, ticked") << true << true << "<p>kliche</p>\n" << 1;
    QTest::newRow("template, not ticked") << true << false << "" << 1;
    QTest::newRow("no template") << false << true << "" << 2;
}

void TestDokumenter::fromTemplate()
{
    QFETCH(bool, exists);
    QFETCH(bool, ticked);
    QFETCH(QString, text);
    QFETCH(int, windows);
    TestProgramFolder folder;
    Spy spy;
    // Removed first so the row's exists flag alone decides whether a template is present.
    QFile::remove(folder.path(QStringLiteral("Klicheer/kliche.xml")));
    if (exists)
        folder.writeFile(QStringLiteral("Klicheer/kliche.xml"), "<p>kliche</p>\r\n");
    Tmainform m;
    m.show();
    Topenform *f = m.nyeDokumenter()->openform();
    // With no type list the chooser shows 11 built-in rows; row 1 is ".xml".
    QCOMPARE(f->rowCount(), 11);   // no type list: the built-in rows
    QTreeWidgetItem *xml = f->filliste->topLevelItem(1);
    QCOMPARE(xml->text(1), QStringLiteral(".xml"));
    // The tick in column 0 decides whether the template's text is used; unticked gives an empty
    // document that still has ".xml".
    xml->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    f->filliste->setCurrentItem(xml);
    clickLater(f->okKnap);
    navngivet<QAction>(&m, "mFraKliche")->trigger();

    QCOMPARE(m.dokumenter().size(), windows);
    Twinform *doc = m.dokumenter().first();
    QCOMPARE(doc->docExt, QStringLiteral(".xml"));
    QCOMPARE(doc->text(), text);
    QVERIFY(doc->Filnavn.isEmpty());
    // Without a template, one is created and opened in a second window under its own path, and a
    // box tells the user; the message uses "\r" between lines.
    if (!exists) {
        QVERIFY(QFileInfo::exists(folder.path(QStringLiteral("Klicheer/kliche.xml"))));
        QCOMPARE(m.dokumenter().last()->Filnavn, folder.path(QStringLiteral("Klicheer/kliche.xml")));
        QCOMPARE(spy.boxes.last(), QStringLiteral("Der fandtes ikke nogen kliche til filtypen.\rDen er nu oprettet.\rSkriv klicheen og gem filen."));
    }
}

// Saving an unnamed ".css" document offers "IkkeNavngivet" to the chooser; a returned name without
// extension gets the document's ".css". The tab is numbered ("1. "), the window title is not, and
// the bytes are written with no line break added.
void TestDokumenter::saveAsProposesIkkeNavngivet()
{
    TestProgramFolder folder;
    Spy spy;
    Tmainform m;
    m.show();
    QDir::setCurrent(folder.path(QStringLiteral("Dokumenter")));
    Twinform *w = m.openwin({}, QStringLiteral(".css"));
    setText(w, QStringLiteral("p {}"));
    spy.names << folder.path(QStringLiteral("Dokumenter/IkkeNavngivet"));
    QVERIFY(m.GemSomDokument(w));
    QCOMPARE(QFileInfo(spy.proposed.first()).fileName(), QStringLiteral("IkkeNavngivet"));
    QCOMPARE(w->Filnavn, folder.path(QStringLiteral("Dokumenter/IkkeNavngivet.css")));
    QCOMPARE(navngivet<QTabBar>(&m, "tc")->tabText(0), QStringLiteral("1. IkkeNavngivet.css"));
    QCOMPARE(w->windowTitle(), QStringLiteral("IkkeNavngivet.css"));
    QCOMPARE(folder.readFile(QStringLiteral("Dokumenter/IkkeNavngivet.css")), QByteArray("p {}"));
    QVERIFY(!w->isModified());

    // A ".txt" saved under a ".html" name gets the page tool bar.
    Twinform *t = m.openwin({}, QStringLiteral(".txt"));
    QVERIFY(m.GemSom(t, folder.path(QStringLiteral("Dokumenter/side.html"))));
    QVERIFY(!t->toolbarHtml->isHidden());
    QVERIFY(t->toolbarAndet->isHidden());
    QCOMPARE(navngivet<QTabBar>(&m, "tc")->tabText(1), QStringLiteral("2. side.html"));
}

// The typed text lands at the skeleton's caret inside body. FileSave on an unnamed document goes
// through the chooser, and "side" gets ".html". The file is UTF-8 with LF breaks: æ is written as
// C3 A6.
void TestDokumenter::newPageTypedSavedAndReopened()
{
    // Ctrl+H, type, Ctrl+S, save as "side" in a folder, open it again.
    TestProgramFolder folder;
    Spy spy;
    Tmainform m;
    m.show();
    navngivet<QAction>(&m, "AnewHtml")->trigger();
    Twinform *w = m.aktivWin();
    QTest::keyClicks(w->Edit->focusProxy(), QStringLiteral("Hej æ"));
    spy.names << folder.path(QStringLiteral("Dokumenter/side"));
    navngivet<QAction>(&m, "FileSave")->trigger();
    const QString path = folder.path(QStringLiteral("Dokumenter/side.html"));
    QCOMPARE(w->Filnavn, path);
    QCOMPARE(navngivet<QTabBar>(&m, "tc")->tabText(0), QStringLiteral("1. side.html"));
    QCOMPARE(folder.readFile(QStringLiteral("Dokumenter/side.html")),
             QByteArray("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title></title>\n</head>\n<body>\n"
                        "Hej \xC3\xA6\n</body>\n</html>\n"));
    w->close();
    // The closed window is deleted later; flushing DeferredDelete makes sure it is gone before the
    // file is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Twinform *again = m.openwin(path, {});
    // The reopened window is numbered 2, so closing window 1 does not free its number.
    QCOMPARE(again->capNavn, QStringLiteral("2. side.html"));
    QVERIFY(again->text().contains(QStringLiteral("Hej æ")));
    QVERIFY(!again->toolbarHtml->isHidden());
}

// Only Ja writes; Nej and Annuller both leave the old bytes on disk.
void TestDokumenter::overwriteQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::newRow("Ja") << int(Tspmform::Ja) << QByteArray("ny");
    QTest::newRow("Nej") << int(Tspmform::Nej) << QByteArray("gammel\r\n");
    QTest::newRow("Annuller") << int(Tspmform::Annuller) << QByteArray("gammel\r\n");
}

// GemSom returns true only for Ja. On Nej or Annuller the document keeps no file name and stays
// modified. Saving "ny" adds no line break.
void TestDokumenter::overwriteQuestion()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, onDisk);
    TestProgramFolder folder;
    Spy spy;
    folder.writeFile(QStringLiteral("findes.txt"), "gammel\r\n");
    Tmainform m;
    m.show();
    Twinform *w = m.openwin({}, QStringLiteral(".txt"));
    setText(w, QStringLiteral("ny"));
    spy.answers << Tspmform::Svar(answer);
    QCOMPARE(m.GemSom(w, folder.path(QStringLiteral("findes.txt"))), answer == Tspmform::Ja);
    // Exactly one question, naming the file without its folder, with "\r" between lines.
    QCOMPARE(spy.questions, QStringList{QStringLiteral("Filen findes.txt eksisterer allerede!\rSkal den overskrives?")});
    QCOMPARE(folder.readFile(QStringLiteral("findes.txt")), onDisk);
    QCOMPARE(w->Filnavn.isEmpty(), answer != Tspmform::Ja);
    QCOMPARE(w->isModified(), answer != Tspmform::Ja);
}

// Saving w over a.html, which another window has open with changes, asks twice: first whether to
// overwrite, then the other window's own question about its changes.
void TestDokumenter::savingOverAnotherOpenWindow()
{
    TestProgramFolder folder;
    Spy spy;
    folder.writeFile(QStringLiteral("a.html"), "a\r\n");
    Tmainform m;
    m.show();
    Twinform *other = m.openwin(folder.path(QStringLiteral("a.html")), {});
    setText(other, QStringLiteral("ændret"));
    Twinform *w = m.openwin({}, QStringLiteral(".html"));
    setText(w, QStringLiteral("ny"));

    // "Annuller" in the other window's own question stops the saving.
    spy.answers << Tspmform::Ja << Tspmform::Annuller;
    // Annuller to the second question stops everything: both windows stay and the file keeps its
    // bytes.
    QVERIFY(!m.GemSom(w, folder.path(QStringLiteral("a.html"))));
    QCOMPARE(m.dokumenter().size(), 2);
    QCOMPARE(folder.readFile(QStringLiteral("a.html")), QByteArray("a\r\n"));

    // "Ja", then "Nej" to the other window's changes: it closes, the file is written.
    spy.answers << Tspmform::Ja << Tspmform::Nej;
    // Nej discards the other window's changes: it closes and w's text is written.
    QVERIFY(m.GemSom(w, folder.path(QStringLiteral("a.html"))));
    // Flushes the deferred deletion so the closed window is no longer listed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m.dokumenter(), QList<Twinform *>{w});
    QCOMPARE(folder.readFile(QStringLiteral("a.html")), QByteArray("ny"));
}

// Saving to a path that runs through a regular file fails. The box starts with "Filen " and the
// path and ends with the reason; the window keeps no file name, its caption, tab text and
// extension, and stays modified.
void TestDokumenter::failedWriteKeepsName()
{
    TestProgramFolder folder;
    Spy spy;
    folder.writeFile(QStringLiteral("fil"), "x");
    Tmainform m;
    m.show();
    Twinform *w = m.openwin({}, QStringLiteral(".html"));
    setText(w, QStringLiteral("tekst"));
    QVERIFY(!m.GemSom(w, folder.path(QStringLiteral("fil/umulig.html"))));   // a file as folder
    QVERIFY(spy.boxes.last().startsWith(QStringLiteral("Filen ") + folder.path(QStringLiteral("fil/umulig.html"))));
    QVERIFY2(spy.boxes.last().endsWith(QStringLiteral("En del af stien er ikke en mappe.")), qPrintable(spy.boxes.last()));
    QVERIFY(w->Filnavn.isEmpty());
    QCOMPARE(w->capNavn, QStringLiteral("Html dokument: 1"));
    QCOMPARE(navngivet<QTabBar>(&m, "tc")->tabText(0), QStringLiteral("Html dokument: 1"));
    QCOMPARE(w->docExt, QStringLiteral(".html"));
    QVERIFY(w->isModified());
}

// Types text as key presses; unlike QTest::keyClicks, any character (α, €). A character
// outside the BMP (an emoji) comes from an input method, as it does on a desktop.
void skriv(QWidget *w, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            QInputMethodEvent ime;
            ime.setCommitString(text.mid(i, 2));
            QApplication::sendEvent(w, &ime);
            ++i;
            continue;
        }
        QKeyEvent tryk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, 1));
        QKeyEvent slip(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text.mid(i, 1));
        QApplication::sendEvent(w, &tryk);
        QApplication::sendEvent(w, &slip);
    }
}

QByteArray utf16le(const QString &s)
{
    // Copies the string's UTF-16 units as raw bytes, two per unit: "a\r" gives four bytes.
    return QByteArray(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
}

void TestDokumenter::pagesKeepTheirBytes_data()
{
    // A page is opened, typed at its end (æøå, Return, x unless the row types something
    // else) and saved: only the typed bytes may change, in the page's own encoding and line
    // breaks. answer: how a question is answered (-1: none may be asked).
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("status");
    // Typed text: each "\n" becomes a Return key press in the test.
    const QString aeoeaa = QStringLiteral("æøå\nx");
    // The same three letters as the rows' status column names them: UTF-8 takes two bytes each,
    // Windows-1252 one.
    const QByteArray utf8 = "\xC3\xA6\xC3\xB8\xC3\xA5";
    const QByteArray ansi = "\xE6\xF8\xE5";
    // status is the status bar text, encoding and line break kind separated by three spaces.
    QTest::newRow("utf-8 declared, ascii, LF")
        << QByteArray("<meta charset=\"utf-8\">\n<p>hej</p>\n") << aeoeaa << -1
        << QByteArray("<meta charset=\"utf-8\">\n<p>hej</p>\n" + utf8 + "\nx") << "UTF-8   LF";
    // Undeclared UTF-8 is recognised from its bytes; the typed Return is written as CR LF, as the
    // file has.
    QTest::newRow("utf-8 undeclared, CR LF")
        << QByteArray("<p>\xC3\xA6</p>\r\n") << aeoeaa << -1
        << QByteArray("<p>\xC3\xA6</p>\r\n" + utf8 + "\r\nx") << "UTF-8   CR LF";
    QTest::newRow("pure ascii, LF")
        << QByteArray("<p>a</p>\n<p>b</p>\n") << aeoeaa << -1 << QByteArray("<p>a</p>\n<p>b</p>\n" + utf8 + "\nx")
        << "UTF-8   LF";
    QTest::newRow("pure ascii, CR LF")
        << QByteArray("<p>a</p>\r\n") << aeoeaa << -1 << QByteArray("<p>a</p>\r\n" + utf8 + "\r\nx") << "UTF-8   CR LF";
    // A charset inside an http-equiv content attribute is honoured like a meta charset.
    QTest::newRow("http-equiv windows-1252")
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n<p>\xE6</p>\r\n")
        << aeoeaa << -1
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n<p>\xE6</p>\r\n"
                      + ansi + "\r\nx")
        << "Windows-1252   CR LF";
    // A page declaring ISO-8859-1 is shown and written as Windows-1252.
    QTest::newRow("ISO-8859-1 declared")
        << QByteArray("<meta charset=\"ISO-8859-1\">\n<p>\xE9</p>\n") << aeoeaa << -1
        << QByteArray("<meta charset=\"ISO-8859-1\">\n<p>\xE9</p>\n" + ansi + "\nx") << "Windows-1252   LF";
    // Bytes that are not valid UTF-8 and no declaration give Windows-1252.
    QTest::newRow("legacy, undeclared, not utf-8")
        << QByteArray("<p>\xE6</p>\r\n") << aeoeaa << -1 << QByteArray("<p>\xE6</p>\r\n" + ansi + "\r\nx")
        << "Windows-1252   CR LF";
    // The byte order mark is kept and the typed text is written as UTF-16 LE.
    QTest::newRow("utf-16 LE with a mark")
        << QByteArray("\xFF\xFE" + utf16le(QStringLiteral("<p>a</p>\r\n"))) << aeoeaa << -1
        << QByteArray("\xFF\xFE" + utf16le(QStringLiteral("<p>a</p>\r\næøå\r\nx"))) << "UTF-16 LE   CR LF";
    QTest::newRow("utf-8 with a mark")
        << QByteArray("\xEF\xBB\xBF<p>a</p>\n") << aeoeaa << -1 << QByteArray("\xEF\xBB\xBF<p>a</p>\n" + utf8 + "\nx")
        << "UTF-8 med BOM   LF";
    // A file that mixes them is written with the kind it holds most.
    QTest::newRow("mixed line breaks")
        << QByteArray("a\r\nb\nc\n") << aeoeaa << -1 << QByteArray("a\nb\nc\n" + utf8 + "\nx") << "UTF-8   LF";
    // Nothing is typed after a Return, and no line break is added at the end; a file with no
    // breaks shows LF.
    QTest::newRow("no final line break")
        << QByteArray("<p>a</p>") << QStringLiteral("æøå") << -1 << QByteArray("<p>a</p>" + utf8) << "UTF-8   LF";
    QTest::newRow("style sheet @charset")
        << QByteArray("@charset \"iso-8859-1\";\np{}\n") << aeoeaa << -1
        << QByteArray("@charset \"iso-8859-1\";\np{}\n" + ansi + "\nx") << "Windows-1252   LF";
    QTest::newRow("XML declaration")
        << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<a/>\n") << aeoeaa << -1
        << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<a/>\n" + ansi + "\nx") << "Windows-1252   LF";
    // Characters a legacy page cannot hold: never "?"; UTF-8 with its declaration corrected.
    QTest::newRow("euro fits windows-1252")
        << QByteArray("<p>\xE6</p>\r\n") << QStringLiteral("5 €") << -1 << QByteArray("<p>\xE6</p>\r\n5 \x80")
        << "Windows-1252   CR LF";
    // α does not fit Windows-1252: after Ja the whole page becomes UTF-8, the old E6 included, and
    // its meta charset says utf-8.
    QTest::newRow("greek, saved as UTF-8")
        << QByteArray("<meta charset=\"windows-1252\">\r\n<p>\xE6</p>\r\n") << QStringLiteral("α") << int(Tspmform::Ja)
        << QByteArray("<meta charset=\"utf-8\">\r\n<p>\xC3\xA6</p>\r\n\xCE\xB1") << "UTF-8   CR LF";
    // Annuller leaves the file as it was; the document stays modified and the status keeps
    // Windows-1252.
    QTest::newRow("emoji, cancelled")
        << QByteArray("<p>\xE6</p>\r\n") << QStringLiteral("😀") << int(Tspmform::Annuller) << QByteArray("<p>\xE6</p>\r\n")
        << "Windows-1252   CR LF";
    // A page that says UTF-8 but is not: read byte for byte; saving asks, and "Ret angivelsen"
    // makes the declaration name what the bytes are.
    QTest::newRow("says utf-8, is not; declaration corrected")
        << QByteArray("<META CHARSET=\"UTF-8\">\n<p>\xE6</p>\n") << aeoeaa << int(Tspmform::Ja)
        << QByteArray("<META CHARSET=\"WINDOWS-1252\">\n<p>\xE6</p>\n" + ansi + "\nx") << "Windows-1252   LF";
    // Nej converts the existing E6 to UTF-8 too and leaves the declaration as it was.
    QTest::newRow("says utf-8, is not; saved as UTF-8")
        << QByteArray("<meta charset=\"utf-8\">\n<p>\xE6</p>\n") << aeoeaa << int(Tspmform::Nej)
        << QByteArray("<meta charset=\"utf-8\">\n<p>\xC3\xA6</p>\n" + utf8 + "\nx") << "UTF-8   LF";
    // The bytes are plain ASCII, so after Ja the declaration is changed to utf-8 and the letters
    // are written as UTF-8.
    QTest::newRow("declares an encoding it is not written in")
        << QByteArray("<meta charset=\"latin2\">\n<p>a</p>\n") << aeoeaa << int(Tspmform::Ja)
        << QByteArray("<meta charset=\"utf-8\">\n<p>a</p>\n" + utf8 + "\nx") << "UTF-8   LF";
}

// Opens the page, types at its end, saves, and checks the question count, the bytes on disk, the
// modified flag, the status bar and what the checks see as saved.
void TestDokumenter::pagesKeepTheirBytes()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QByteArray, after);
    QFETCH(QString, status);
    TestProgramFolder folder;
    Spy spy;
    folder.writeFile(QStringLiteral("side.html"), before);
    Tmainform m;
    m.show();
    Twinform *w = m.openwin(folder.path(QStringLiteral("side.html")), {});
    w->Edit->setFocus();
    // The caret goes to the end so everything typed is appended after the file's own bytes.
    w->Edit->setCaretPos(w->Edit->length());
    // "æøå\nx" splits into "æøå" and "x": the first is typed, then Return, then "x".
    const QStringList dele = typed.split(u'\n');
    for (qsizetype i = 0; i < dele.size(); ++i) {
        if (i > 0)
            QTest::keyClick(w->Edit->focusProxy(), Qt::Key_Return);
        skriv(w->Edit->focusProxy(), dele[i]);
    }
    // A reply is queued only when the row expects a question; with -1 any question gets Annuller
    // and fails the count check.
    if (answer >= 0)
        spy.answers << Tspmform::Svar(answer);
    QVERIFY2(w->text().endsWith(typed), qPrintable(w->text()));
    // Gem fails only when the question is cancelled.
    QCOMPARE(m.Gem(w), answer != Tspmform::Annuller);
    QCOMPARE(spy.questions.size(), answer >= 0 ? 1 : 0);
    QCOMPARE(folder.readFile(QStringLiteral("side.html")), after);
    QCOMPARE(w->isModified(), answer == Tspmform::Annuller);
    // The status bar says what the file now is.
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("kodningFelt"))->text(), status);
    // The checks see what a save writes.
    if (answer != Tspmform::Annuller)
        QCOMPARE(m.gemteBytes(w->Edit)->bytes, after);
}

// With no window, neither save action is enabled. An unmodified open file allows only Save As;
// typing enables Save, and saving disables it again.
void TestDokumenter::fileSaveFollowsModifiedFlag()
{
    TestProgramFolder folder;
    Spy spy;
    folder.writeFile(QStringLiteral("a.txt"), "a\n");
    Tmainform m;
    m.show();
    QVERIFY(!navngivet<QAction>(&m, "FileSave")->isEnabled());
    QVERIFY(!navngivet<QAction>(&m, "FileSaveAs")->isEnabled());
    Twinform *w = m.openwin(folder.path(QStringLiteral("a.txt")), {});
    QVERIFY(!navngivet<QAction>(&m, "FileSave")->isEnabled());
    QVERIFY(navngivet<QAction>(&m, "FileSaveAs")->isEnabled());
    QLabel *kodning = w->findChild<QLabel *>(QStringLiteral("kodningFelt"));
    QCOMPARE(kodning->text(), QStringLiteral("UTF-8   LF"));
    w->Edit->setFocus();
    // The caret starts at the beginning, so "b" lands before "a" and the file becomes "ba\n".
    QTest::keyClicks(w->Edit->focusProxy(), QStringLiteral("b"));
    QVERIFY(navngivet<QAction>(&m, "FileSave")->isEnabled());
    navngivet<QAction>(&m, "FileSave")->trigger();
    QVERIFY(!navngivet<QAction>(&m, "FileSave")->isEnabled());
    QCOMPARE(folder.readFile(QStringLiteral("a.txt")), QByteArray("ba\n"));
    QCOMPARE(kodning->text(), QStringLiteral("UTF-8   LF"));
    QVERIFY(spy.questions.isEmpty());   // saving under its own name asks nothing
}

void TestDokumenter::everyWayOfOpeningTypesIntoTheNewPage_data()
{
    QTest::addColumn<QString>("way");
    for (const char *way : {"command line", "Ctrl+H", "Ctrl+N", "Ctrl+O", "Nyt dokument", "Fra kliche", "tab click",
                            "Vindue menu", "closing another"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

// However a document is opened or brought forward, it is the active window with its tab
// selected, and real key presses land in its text at once.
void TestDokumenter::everyWayOfOpeningTypesIntoTheNewPage()
{
    QFETCH(QString, way);
    TestProgramFolder folder;
    Spy spy;
    folder.writeFile(QStringLiteral("side.html"), "<p>side</p>\r\n");
    folder.writeFile(QStringLiteral("Klicheer/kliche.xml"), "<p>kliche</p>\r\n");
    const QString side = folder.path(QStringLiteral("side.html"));
    // Only the command line row passes the file to the constructor; QTRY_COMPARE polls until the
    // document is listed.
    Tmainform m(way == QLatin1String("command line") ? QStringList{side} : QStringList{});
    m.show();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    // Sends a key, Ctrl by default, to the focus widget, or to the active window when nothing has
    // focus.
    auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(target, key, mods);
    };
    if (way == QLatin1String("command line"))
        QTRY_COMPARE(m.dokumenter().size(), 1);
    if (way != QLatin1String("command line")) {
        // Two documents are opened first, so whatever comes forward must take the keyboard from
        // the ".css" one; the ".txt" one is first in the list.
        m.openwin({}, QStringLiteral(".txt"));   // the document that had the keyboard before
        m.openwin({}, QStringLiteral(".css"));
    }
    if (way == QLatin1String("Ctrl+H")) {
        press(Qt::Key_H);
    } else if (way == QLatin1String("Ctrl+N")) {
        press(Qt::Key_N);
    } else if (way == QLatin1String("Ctrl+O")) {
        spy.names << side;
        press(Qt::Key_O);
    } else if (way == QLatin1String("Nyt dokument")) {
        clickLater(m.nyeDokumenter()->newform()->udskrivKnap);
        navngivet<QAction>(&m, "AnewDokument")->trigger();
    } else if (way == QLatin1String("Fra kliche")) {
        m.nyeDokumenter()->openform()->filliste->setCurrentItem(m.nyeDokumenter()->openform()->filliste->topLevelItem(1));
        clickLater(m.nyeDokumenter()->openform()->okKnap);
        navngivet<QAction>(&m, "mFraKliche")->trigger();
    } else if (way == QLatin1String("tab click")) {
        // Clicking tab 0 brings the first document forward.
        QTest::mouseClick(navngivet<QTabBar>(&m, "tc"), Qt::LeftButton, {}, navngivet<QTabBar>(&m, "tc")->tabRect(0).center());
    } else if (way == QLatin1String("Vindue menu")) {
        // From the ".css" window the previous sub-window is the ".txt" one.
        navngivet<QMdiArea>(&m, "mdi")->activatePreviousSubWindow();
    } else if (way == QLatin1String("closing another")) {
        press(Qt::Key_L);
    }
    // Lets queued activation and focus changes run before the checks.
    QCoreApplication::processEvents();

    // These three rows bring the existing first document forward; every other row creates or opens
    // one, which is last.
    const bool first = way == QLatin1String("tab click") || way == QLatin1String("Vindue menu")
        || way == QLatin1String("closing another");
    Twinform *expected = first ? m.dokumenter().first() : m.dokumenter().last();
    QCOMPARE(m.aktivWin(), expected);
    QCOMPARE(navngivet<QTabBar>(&m, "tc")->tabText(navngivet<QTabBar>(&m, "tc")->currentIndex()), expected->capNavn);
    QVERIFY(QApplication::focusWidget());
    QVERIFY(expected->Edit->isAncestorOf(QApplication::focusWidget()));
    const QString before = expected->text();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zq"));
    // Both typed characters went into the expected document, none elsewhere.
    QCOMPARE(expected->text().size(), before.size() + 2);
    QVERIFY(expected->text().contains(QStringLiteral("zq")));
    // Ctrl+End must move the caret to the end of the text.
    press(Qt::Key_End);
    QCOMPARE(expected->Edit->caretPos(), expected->Edit->length());
}

void TestDokumenter::normaliserMaske_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("mask");
    // Each form becomes "*." plus what follows the last point; "side.min.css" keeps only "css".
    QTest::newRow("bare") << "html" << "*.html";
    QTest::newRow("point") << ".html" << "*.html";
    QTest::newRow("star") << "*.html" << "*.html";
    QTest::newRow("all") << "*.*" << "*.*";
    QTest::newRow("two points") << "side.min.css" << "*.css";
}

void TestDokumenter::normaliserMaske()
{
    QFETCH(QString, input);
    QFETCH(QString, mask);
    QCOMPARE(shell::normaliserMaske(input), mask);
}

void TestDokumenter::filterAndChooser()
{
    // The list is read in triples of name, mask and in-use flag; the trailing "ufuldendt" pair is
    // incomplete and dropped, leaving 3.
    const QList<shell::Filtype> typer = shell::filtyperFraListe(
        {"Tekst", "*.txt", "0", "Hjemmeside", "*.html", "1", "Alle", "*.*", "1", "ufuldendt", "*.x"});
    QCOMPARE(typer.size(), 3);
    const auto entries = shell::filterEntries(typer);
    // Only types in use enter the filter, each as "name (mask)|mask", joined by "|".
    QCOMPARE(shell::filterTekst(entries), QStringLiteral("Hjemmeside (*.html)|*.html|Alle (*.*)|*.*"));
    // The chooser gets only the in-use type with a real extension: neither the unused "*.txt" nor
    // "*.*".
    QCOMPARE(shell::vaelgerRaekker(typer), (QList<shell::Filtype>{{"Hjemmeside", "*.html", false}}));
    QVERIFY(shell::erTekstfil(typer, QStringLiteral(".HTML")));
    // Text file checks ignore case and the in-use flag; an empty list knows no text files.
    QVERIFY(shell::erTekstfil(typer, QStringLiteral(".txt")));   // listed, even when not in use
    QVERIFY(!shell::erTekstfil(typer, QStringLiteral(".php")));
    QVERIFY(!shell::erTekstfil({}, QStringLiteral(".html")));
}

// Tekst is listed but unused, so the filter holds Hjemmeside alone.
void TestDokumenter::typeDialog()
{
    TestProgramFolder folder;
    Spy spy;
    folder.writeFile(QStringLiteral("Egenskaber/typeliste.txt"), "Hjemmeside\r\n*.html\r\n1\r\nTekst\r\n*.txt\r\n0\r\n");
    Tmainform m;
    QCOMPARE(shell::filterTekst(m.nyeDokumenter()->filterListe()), QStringLiteral("Hjemmeside (*.html)|*.html"));
    Ttypeform *f = m.nyeDokumenter()->typeform();
    QCOMPARE(f->typeliste->topLevelItemCount(), 2);

    f->typeliste->clearSelection();
    f->typeliste->setCurrentItem(nullptr);
    // Delete with no row selected gives a box and removes nothing.
    f->deleteClick();
    QCOMPARE(spy.boxes.last(), QStringLiteral("Der er ikke valgt en filtype!"));

    f->tekstedit->setText(QStringLiteral("Stylesheet"));
    // Insert needs both text and type; with the type missing the list keeps its 2 rows.
    f->insertClick();   // no type: nothing
    QCOMPARE(f->typeliste->topLevelItemCount(), 2);
    f->typeedit->setText(QStringLiteral(".css"));
    // ".css" is stored as "*.css", in use, and both edit fields are emptied.
    f->insertClick();
    QCOMPARE(f->rows().last(), (shell::Filtype{"Stylesheet", "*.css", true}));
    QVERIFY(f->tekstedit->text().isEmpty() && f->typeedit->text().isEmpty());

    // Row 2 is the last, so it cannot move down; moving it up puts it at index 1.
    f->typeliste->setCurrentItem(f->typeliste->topLevelItem(2));
    QVERIFY(!f->Aned->isEnabled());
    f->AopExecute();
    QCOMPARE(f->rows()[1].maske, QStringLiteral("*.css"));
    f->typeliste->setCurrentItem(f->typeliste->topLevelItem(0));
    // The top row cannot move up.
    QVERIFY(!f->Aop->isEnabled());
    spy.answers << Tspmform::Ja;
    // After Ja the question's "\r"-separated text names Hjemmeside, which is removed.
    f->deleteClick();
    QCOMPARE(spy.questions.last(), QStringLiteral("Skal filtypen:\rHjemmeside\rslettes permanent?"));
    QVERIFY(f->isItTextfile(QStringLiteral(".CSS")));
    QVERIFY(!f->isItTextfile(QStringLiteral(".html")));

    // The chooser is made before saving; the check below shows saving leaves it with the one
    // in-use row.
    m.nyeDokumenter()->openform();
    f->saveknap->click();
    QStringList lines;
    QVERIFY(core::readLines(folder.path(QStringLiteral("Egenskaber/typeliste.txt")), lines).ok);
    // Saved as triples in the dialog's order, the flag as "1" or "0".
    QCOMPARE(lines, (QStringList{"Stylesheet", "*.css", "1", "Tekst", "*.txt", "0"}));
    QCOMPARE(shell::filterTekst(m.nyeDokumenter()->filterListe()), QStringLiteral("Stylesheet (*.css)|*.css"));
    QCOMPARE(m.nyeDokumenter()->openform()->rowCount(), 1);

    // All types unticked: an empty filter and an empty chooser.
    m.nyeDokumenter()->GemTypeliste({{"Stylesheet", "*.css", false}});
    QVERIFY(m.nyeDokumenter()->filterListe().isEmpty());
    QCOMPARE(m.nyeDokumenter()->openform()->rowCount(), 0);
}

QTEST_MAIN(TestDokumenter)
#include "tst_dokumenter.moc"
