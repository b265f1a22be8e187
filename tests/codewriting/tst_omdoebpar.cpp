// Renaming both tags at once: typing in a tag's name rewrites its partner's name as it is
// typed, one undo step per word, and leaves void elements, tags left open and misnested
// tags alone.

#include "codewriting/omdoebpar.h"
#include "codewriting/taglist.h"
#include "editor/editor.h"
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
    void slaaetFra();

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

QTEST_MAIN(TestOmdoebPar)
#include "tst_omdoebpar.moc"
