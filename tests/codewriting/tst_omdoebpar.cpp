// SPDX-License-Identifier: GPL-3.0-or-later
// Renaming both tags at once: typing in a tag's name rewrites its partner's name as it is
// typed, one undo step per word, and leaves void elements, tags left open and misnested
// tags alone.

#include "codewriting/omdoebpar.h"
#include "core/taglist.h"
#include "editor/editor.h"
#include "shell/mainform.h"
#include "shell/winform.h"
#include "testsupport/testenv.h"

#include <Qsci/qsciscintilla.h>
#include <QtTest>

namespace {

// Types keys into the control as the user does; "\b" is Backspace.
void skriv(TEditor &edit, const QString &keys)
{
    auto *sci = edit.findChild<QsciScintilla *>(QStringLiteral("scintilla"));
    for (const QChar c : keys) {
        if (c == u'\b')
            QTest::keyClick(sci, Qt::Key_Backspace);
        else
            QTest::keyClicks(sci, QString(c));
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestOmdoebPar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void omdoeb_data();
    void omdoeb();
    void etFortrydTrinPrOrd();
    void hurtigeTaster();
    void slaaetFra();
    void iHovedvinduet();

private:
    TagList m_nosluttag;
};

void TestOmdoebPar::initTestCase()
{
    QVERIFY(m_nosluttag.load(fixturePath("taglister/UdenSlutkode.txt")).ok);
}

void TestOmdoebPar::omdoeb_data()
{
    QTest::addColumn<QString>("foer");    // "|": the caret
    QTest::addColumn<QString>("taster");
    QTest::addColumn<QString>("efter");
    QTest::newRow("start tag, appended") << "<div|>x</div>" << "v" << "<divv>x</divv>";
    QTest::newRow("start tag, replaced") << "<p><div|>x</div></p>" << "\b\b\bsection"
                                         << "<p><section>x</section></p>";
    QTest::newRow("end tag renames start tag") << "<ul><li>a</li></ul|>" << "\b\bol" << "<ol><li>a</li></ol>";
    QTest::newRow("nested same name") << "<div><div|>a</div></div>" << "\b\b\bnav"
                                      << "<div><nav>a</nav></div>";
    QTest::newRow("over lines, in the middle") << "<sec|tion>\n<p>a</p>\n</section>" << "\b\b\bart"
                                               << "<arttion>\n<p>a</p>\n</arttion>";
    QTest::newRow("a blank starts attributes") << "<div|>x</div>" << " id" << "<div id>x</div>";
    QTest::newRow("void element") << "<br|><p>x</p>" << "\b\bhr" << "<hr><p>x</p>";
    QTest::newRow("left open") << "<div|><p>x</p>" << "v" << "<divv><p>x</p>";
    QTest::newRow("misnested") << "<b|><i>x</b></i>" << "\bs" << "<s><i>x</b></i>";
    QTest::newRow("caret in an attribute") << "<a href=\"x|\">y</a>" << "z" << "<a href=\"xz\">y</a>";
    QTest::newRow("text, not a tag") << "<p>di|v</p>" << "x" << "<p>dixv</p>";
}

void TestOmdoebPar::omdoeb()
{
    QFETCH(QString, foer);
    QFETCH(QString, taster);
    TOmdoebPar par(m_nosluttag);
    TEditor edit;
    edit.setSprog(QStringLiteral(".html"));
    par.tilknyt(&edit);
    const qsizetype caret = foer.indexOf(u'|');
    edit.setText(QString(foer).remove(caret, 1));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setCaretPos(caret);
    QCoreApplication::processEvents();
    skriv(edit, taster);
    QTEST(edit.text(), "efter");
}

// The word typed and its copy go back in one undo, and come again in one redo.
void TestOmdoebPar::etFortrydTrinPrOrd()
{
    TOmdoebPar par(m_nosluttag);
    TEditor edit;
    edit.setSprog(QStringLiteral(".html"));
    par.tilknyt(&edit);
    edit.setText(QStringLiteral("<div>\n<p>x</p>\n</div>\n"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setCaretPos(4);
    QCoreApplication::processEvents();
    skriv(edit, QStringLiteral("\b\b\bmain"));
    QCOMPARE(edit.text(), QStringLiteral("<main>\n<p>x</p>\n</main>\n"));
    // Then a word elsewhere, its own undo step.
    edit.setCaretPos(edit.text().indexOf(u'x') + 1);
    QCoreApplication::processEvents();
    skriv(edit, QStringLiteral("yz"));
    QCOMPARE(edit.text(), QStringLiteral("<main>\n<p>xyz</p>\n</main>\n"));
    edit.undo();
    QCOMPARE(edit.text(), QStringLiteral("<main>\n<p>x</p>\n</main>\n"));
    edit.undo();
    QCOMPARE(edit.text(), QStringLiteral("<div>\n<p>x</p>\n</div>\n"));
    edit.redo();
    QCOMPARE(edit.text(), QStringLiteral("<main>\n<p>x</p>\n</main>\n"));
    // After the undo the name can be renamed again.
    edit.setCaretPos(5);
    QCoreApplication::processEvents();
    skriv(edit, QStringLiteral("\b\b\b\bnav"));
    QCOMPARE(edit.text(), QStringLiteral("<nav>\n<p>x</p>\n</nav>\n"));
}

// Keys that come before the caret's move is heard (a fast typist, a key held down) rename
// all the same, in one undo step.
void TestOmdoebPar::hurtigeTaster()
{
    TOmdoebPar par(m_nosluttag);
    TEditor edit;
    edit.setSprog(QStringLiteral(".html"));
    par.tilknyt(&edit);
    edit.setText(QStringLiteral("<div class=\"a\">\n<p>x</p>\n</div>\n"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    auto *sci = edit.findChild<QsciScintilla *>(QStringLiteral("scintilla"));
    edit.setCaretPos(4);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(sci, Qt::Key_Backspace);
    QTest::keyClicks(sci, QStringLiteral("section"));
    QCoreApplication::processEvents();
    QCOMPARE(edit.text(), QStringLiteral("<section class=\"a\">\n<p>x</p>\n</section>\n"));
    edit.undo();
    QCOMPARE(edit.text(), QStringLiteral("<div class=\"a\">\n<p>x</p>\n</div>\n"));
}

void TestOmdoebPar::slaaetFra()
{
    TOmdoebPar par(m_nosluttag);
    par.setAktiv(false);
    TEditor edit;
    edit.setSprog(QStringLiteral(".html"));
    par.tilknyt(&edit);
    edit.setText(QStringLiteral("<div>x</div>"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setCaretPos(4);
    QCoreApplication::processEvents();
    skriv(edit, QStringLiteral("v"));
    QCOMPARE(edit.text(), QStringLiteral("<divv>x</div>"));
}

// In the main window, with completion, the partner marks and the program's Ctrl+Z.
void TestOmdoebPar::iHovedvinduet()
{
    TestProgramFolder folder(true);
    QTemporaryDir dir;
    const QString fil = dir.filePath(QStringLiteral("side.html"));
    {
        QFile f(fil);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<!DOCTYPE html>\n<html lang=\"da\">\n<body>\n<div class=\"a\">\n<p>Hej</p>\n</div>\n</body>\n</html>\n");
    }
    Tmainform m;
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    Twinform *w = m.openwin(fil, QString());
    QVERIFY(w);
    TEditor *edit = w->Edit;
    const QString foer = edit->text();
    auto *sci = edit->findChild<QsciScintilla *>(QStringLiteral("scintilla"));
    edit->setFocus();
    edit->setCaretPos(foer.indexOf(QStringLiteral("<div")) + 4);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(sci, Qt::Key_Backspace);
    for (const QChar c : QStringLiteral("section")) {
        QTest::keyClicks(sci, QString(c));
        QTest::qWait(5);
    }
    QTest::keyClick(sci, Qt::Key_Escape);
    QTest::qWait(20);
    QString efter = foer;
    efter.replace(QStringLiteral("<div"), QStringLiteral("<section")).replace(QStringLiteral("</div"), QStringLiteral("</section"));
    QCOMPARE(edit->text(), efter);
    // Ctrl+Z as the user presses it, whichever takes it: the word and its copy go at once.
    QTest::keyClick(sci, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), foer);
}

QTEST_MAIN(TestOmdoebPar)
#include "tst_omdoebpar.moc"
