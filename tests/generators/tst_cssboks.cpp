// SPDX-License-Identifier: GPL-3.0-or-later
// The CSS box: its lists, the double-click rules and "Vis CSS-egenskab".

#include "codewriting/taginfo.h"
#include "editor/editor.h"
#include "generators/cssform.h"
#include "generators/generatorvinduer.h"
#include "platform/infobox.h"
#include "shell/informationstyring.h"
#include "shell/mainform.h"
#include "shell/spmform.h"
#include "shell/winform.h"
#include "testsupport/testenv.h"
#include "testsupport/widgets.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

// Each test gets a fresh program folder and main window from init, so the small CSS index written
// there fixes the sizes and texts of every list the tests check.
class TestCssBoks : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Info boxes are collected in boxes instead of being shown, so a test can compare the
        // exact messages.
        platform::setInfoBoxHandler([this](const QString &t) { boxes << t; });
        // Every question the program asks during a test is answered Nej.
        Tspmform::setTestHandler([](const QString &) { return Tspmform::Nej; });
        folder = std::make_unique<TestProgramFolder>();
        // The group "Background and Border" gets three properties, which is the group findCss
        // expects to select.
        folder->writeFile("CSS/Properties/Background and Border.txt", "border\r\nborder-style\r\nborder-color\r\n");
        // The eight lines of border's value list cover each rule of valueRules: two references, a
        // literal, four uppercase placeholders and a colon entry; doubleClicks counts these eight
        // lines.
        folder->writeFile("CSS/Values/Background and Border/border.txt",
                          "a. border-style\r\nb. nowhere\r\nsolid\r\nCOLOR\r\nLENGTH\r\nPROCENT\r\nNUMBER\r\n:hover\r\n");
        folder->writeFile("CSS/Values/Background and Border/border-style.txt", "dashed\r\ndotted\r\n");
        folder->writeFile("CSS/Properties/Animation.txt", "@keyframes\r\nanimation\r\n");
        // The index is read as property/group pairs, as the findCss cases show: "Border-Color"
        // leads to "Background and Border", while "float" leads to a group with no file and is
        // reported as not found.
        folder->writeFile("Dir/alleCssProp.txt",
                          "Border-Color\r\nBackground and Border\r\nfloat\r\nNo Such Group\r\nanimation\r\nAnimation\r\n");
        m = std::make_unique<Tmainform>();
        // The requests to the browser are read from the status bar.
        m->information()->setHelpInfoHandler([this](const QString &s, const QString &t) {
            // The status bar shows "Information: file / topic", which doubleClicks compares after
            // each help request.
            m->visInfo(QStringLiteral("Information: ") + s + QStringLiteral(" / ") + t);
        });
        m->show();
        QCoreApplication::processEvents();
        // Info boxes raised while the main window starts up are cleared, so each test sees only
        // its own messages.
        boxes.clear();
        // The empty .css document w receives every write from the CSS box.
        w = m->openwin(QString(), ".css");
        g = m->findChild<TGeneratorVinduer *>();
    }
    void cleanup()
    {
        m->close();
        m.reset();
        folder.reset();
        // The handlers are reset so no callback into this destroyed test state outlives the test.
        platform::setInfoBoxHandler({});
        Tspmform::setTestHandler({});
    }

    // Each value string is paired with the TcssForm::Vaerdi rule it must select, for example
    // LENGTH and PROCENT giving Enheder, another uppercase word giving Ingenting, an "a. " prefix
    // giving Egenskab, and any other text, even one letter, giving Skriv.
    void valueRules_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("rule");
        using V = TcssForm::Vaerdi;
        QTest::newRow("length") << "LENGTH" << int(V::Enheder);
        QTest::newRow("percent") << "PROCENT" << int(V::Enheder);
        QTest::newRow("colour") << "COLOR" << int(V::Farver);
        QTest::newRow("other placeholder") << "NUMBER" << int(V::Ingenting);
        QTest::newRow("colon") << ":hover" << int(V::Ingenting);
        QTest::newRow("other property") << "a. border-style" << int(V::Egenskab);
        QTest::newRow("literal") << "solid" << int(V::Skriv);
        QTest::newRow("one letter") << "x" << int(V::Skriv);
    }
    void valueRules()
    {
        QFETCH(QString, value);
        QFETCH(int, rule);
        // The enum is compared as int because the data column holds int.
        QCOMPARE(int(TcssForm::vaerdiHandling(value)), rule);
    }

    void opensWithAnimation()
    {
        QVERIFY(navngivet<QAction>(m.get(), "AcssBoks")->isEnabled());
        navngivet<QAction>(m.get(), "AcssBoks")->trigger();
        TcssForm *f = g->cssForm();
        QVERIFY(f->isVisible());
        QCOMPARE(f->gruppeListe->topLevelItemCount(), 22);
        // The box opens on the Animation group: two properties, the group name as the header, and
        // its first property as the current one.
        QCOMPARE(f->propertyListe->topLevelItemCount(), 2);
        QCOMPARE(f->propertyListe->headerItem()->text(0), QString("Animation"));
        QCOMPARE(f->aProperty, QString("@keyframes"));
        f->close();
        // Closing the box writes its option file into Egenskaber.
        QVERIFY(QFile::exists(folder->path("Egenskaber/css.txt")));
    }

    void doubleClicks()
    {
        TcssForm *f = g->cssForm();
        // "@keyframes" writes nothing and asks the browser for help on it instead.
        f->propertyDoubleClick("@keyframes");
        QCOMPARE(w->Edit->text(), QString());
        QCOMPARE(navngivet<QLabel>(m.get(), "infobar")->text(), QString("Information: CSS.txt / @keyframes"));

        f->propertyDoubleClick("color");
        // "color: " is seven characters long, so the caret of 7 sits right after the space, ready
        // for a value.
        QCOMPARE(w->Edit->text(), QString("color: "));
        QCOMPARE(w->Edit->caretPos(), 7);

        QVERIFY(f->findEgenskab("border", m->findCssFilename) == false);   // not in the index
        f->LoadPropertyListe("Background and Border");
        f->LoadValueListe("border");
        QCOMPARE(f->valueListe->topLevelItemCount(), 8);
        // A literal is added after the property text and closed with ";".
        f->valueDoubleClick("solid");
        QCOMPARE(w->Edit->text(), QString("color: solid;"));
        // The status bar is emptied first, so staying empty afterwards shows that NUMBER and
        // :hover asked for nothing either.
        navngivet<QLabel>(m.get(), "infobar")->clear();
        f->valueDoubleClick("NUMBER");
        f->valueDoubleClick(":hover");
        QCOMPARE(w->Edit->text(), QString("color: solid;"));
        QCOMPARE(navngivet<QLabel>(m.get(), "infobar")->text(), QString());
        f->valueDoubleClick("LENGTH");
        // LENGTH asks for the "CSS Units" page and COLOR for "CSS Colors".
        QCOMPARE(navngivet<QLabel>(m.get(), "infobar")->text(), QString("Information: CSS.txt / CSS Units"));
        f->valueDoubleClick("COLOR");
        QCOMPARE(navngivet<QLabel>(m.get(), "infobar")->text(), QString("Information: CSS.txt / CSS Colors"));

        // A reference jumps to that property of the same group.
        f->valueDoubleClick("a. border-style");
        QCOMPARE(f->aProperty, QString("border-style"));
        QCOMPARE(f->propertyListe->currentItem()->text(0), QString("border-style"));
        QCOMPARE(f->valueListe->topLevelItemCount(), 2);
        QCOMPARE(f->infoCSS, QString("border-style"));
        // A reference that is not in the current group leaves the selection unchanged.
        f->valueDoubleClick("b. nowhere");   // unknown: stays
        QCOMPARE(f->aProperty, QString("border-style"));
    }

    void findCss_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("property");
        // "|" marks the caret and is removed before the text is set, so in "p{border-color|: red}"
        // the caret lands at 14.
        QTest::newRow("found, case ignored") << "p{border-color|: red}" << "" << "border-color";
        QTest::newRow("not in index") << "p{colour|: red}" << "colour blev ikke fundet." << "@keyframes";
        QTest::newRow("group unknown") << "float|" << "float blev ikke fundet." << "@keyframes";
        QTest::newRow("between blanks") << "a | b" << "Der er ikke nogen aktuel css-egenskab." << "@keyframes";
        QTest::newRow("one letter") << "x|" << "Der er ikke nogen aktuel css-egenskab." << "@keyframes";
    }
    void findCss()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, property);
        // indexOf is taken on the text that still holds "|", which equals the caret position in
        // the text without it.
        const int caret = int(text.indexOf(u'|'));
        w->Edit->setText(QString(text).remove(u'|'));
        w->Edit->setCaretPos(caret);
        // What "Vis CSS-egenskab" does with the word at the caret.
        g->findCss(m->taginf->FindOrdCSS());
        TcssForm *f = g->cssForm();
        QVERIFY(f->isVisible());
        QCOMPARE(boxes, message.isEmpty() ? QStringList() : QStringList{message});
        // When the word is not found, aProperty keeps @keyframes, the first property of the group
        // the box opens on.
        QCOMPARE(f->aProperty, property);
        if (message.isEmpty()) {
            QCOMPARE(f->gruppeListe->currentItem()->text(0), QString("Background and Border"));
            QCOMPARE(f->propertyListe->currentItem()->text(0), QString("border-color"));
        }
    }

private:
    QStringList boxes;
    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<Tmainform> m;
    Twinform *w = nullptr;
    TGeneratorVinduer *g = nullptr;
};

QTEST_MAIN(TestCssBoks)
#include "tst_cssboks.moc"
