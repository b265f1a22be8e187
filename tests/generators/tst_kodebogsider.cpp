// SPDX-License-Identifier: GPL-3.0-or-later
// The code book pages "Skema", "Lister" and "Links" in the main window.

#include "editor/editor.h"
#include "generators/kodebogsider.h"
#include "platform/infobox.h"
#include "shell/informationstyring.h"
#include "shell/mainform.h"
#include "shell/winform.h"
#include "testsupport/testenv.h"
#include "testsupport/widgets.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

// Each test gets its own program folder and main window from init and loses both in cleanup, so no
// state carries over between tests; info boxes are caught in boxes instead of being shown.
class TestKodebogSider : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The handler is installed before the main form is built, so messages raised while it
        // starts up are caught as well.
        boxes.clear();
        platform::setInfoBoxHandler([this](const QString &t) { boxes << t; });
        // The program folder is made before the main form, and the main form is destroyed before
        // the folder in cleanup.
        folder = std::make_unique<TestProgramFolder>();
        m = std::make_unique<Tmainform>();
        // The requests to the browser are read from the status bar.
        m->information()->setHelpInfoHandler([this](const QString &s, const QString &t) {
            m->visInfo(QStringLiteral("Information: ") + s + QStringLiteral(" / ") + t);
        });
        m->show();
        // Lets the shown window and its queued startup events run before boxes is cleared and the
        // page is looked up.
        QCoreApplication::processEvents();
        boxes.clear();   // the missing data files of the empty program folder
        s = m->findChild<TGeneratorSider *>();
        QVERIFY(s);
    }
    void cleanup()
    {
        // During close every question is answered Nej, so a document a test left unsaved cannot
        // stop the window from closing; the handler is removed again once the form is gone.
        Tspmform::setTestHandler([](const QString &) { return Tspmform::Nej; });
        m->close();
        m.reset();
        Tspmform::setTestHandler({});
        folder.reset();
        platform::setInfoBoxHandler({});
    }

    void actionsNeedADocument()
    {
        // All eight writing actions stay disabled while no document is open and become enabled as
        // soon as one is.
        const char *names[] = {"AudskrivTabel", "AudskrivColgroup", "AudskrivTabelCSS", "AudskrivListe",
                               "AudskrivOptgroup", "AudskrivListeCSS", "AudskrivLinks", "AudskrivLinkCSS"};
        for (const char *n : names) {
            auto *a = m->findChild<QAction *>(n);
            QVERIFY2(a && !a->isEnabled(), n);
        }
        Twinform *w = m->openwin(QString(), ".html");
        for (const char *n : names)
            QVERIFY2(m->findChild<QAction *>(n)->isEnabled(), n);
        // Closing the only document and running its events disables the actions again.
        w->close();
        QCoreApplication::processEvents();
        QVERIFY(!s->AudskrivTabel->isEnabled());
    }

    void tableModesStayOpposite()
    {
        // The two table mode checks start opposite, and a click on either keeps them opposite.
        QVERIFY(s->tableStrukturCheck->isChecked());
        QVERIFY(!s->strukturCheck->isChecked());
        s->strukturCheck->click();
        QCOMPARE(s->tableStrukturCheck->isChecked(), !s->strukturCheck->isChecked());
        s->tableStrukturCheck->click();
        QCOMPARE(s->strukturCheck->isChecked(), !s->tableStrukturCheck->isChecked());

        // Focus on the body row field selects the structured mode and focus on the plain row field
        // selects the plain one, so the field in use picks the mode; one event object serves both
        // sends.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(s->tableBodyRowEdit, &in);
        QVERIFY(s->strukturCheck->isChecked());
        QVERIFY(!s->tableStrukturCheck->isChecked());
        QCoreApplication::sendEvent(s->tableRowEdit, &in);
        QVERIFY(s->tableStrukturCheck->isChecked());
        QVERIFY(!s->strukturCheck->isChecked());
    }

    void countFieldsFiltered()
    {
        // The links page is made current so that its count field is visible and can take focus and
        // key clicks.
        navngivet<QTabWidget>(m.get(), "bog")->setCurrentWidget(s->side3);
        s->linksAntalEdit->setFocus();
        s->linksAntalEdit->selectAll();
        // selectAll makes the typed text replace the field; the letter is dropped, leaving "12"
        // with the caret after both digits.
        QTest::keyClicks(s->linksAntalEdit, "1a2");
        QCOMPARE(s->linksAntalEdit->text(), QString("12"));
        QCOMPARE(s->linksAntalEdit->cursorPosition(), 2);
        s->linksAntalEdit->insert("x");   // a paste
        QCOMPARE(s->linksAntalEdit->text(), QString("12"));
        // A cleared links field reads "0", while its clear button sets "1"; the option group field
        // drops leading zeros, so "007" becomes "7", and its clear button sets "0".
        s->linksAntalEdit->clear();
        QCOMPARE(s->linksAntalEdit->text(), QString("0"));
        s->linkAntalClearKnap->click();
        QCOMPARE(s->linksAntalEdit->text(), QString("1"));
        s->listeOptgroupEdit->setText("007");
        QCOMPARE(s->listeOptgroupEdit->text(), QString("7"));
        s->listeOptgroupClearKnap->click();
        QCOMPARE(s->listeOptgroupEdit->text(), QString("0"));
        s->tableCaptionEdit->setText("A");
        s->tableClearCaptionKnap->click();
        QCOMPARE(s->tableCaptionEdit->text(), QString());
    }

    void writesIntoTheActiveDocument()
    {
        // The window just opened is the active document that the page's actions write into.
        Twinform *w = m->openwin(QString(), ".html");
        s->tableKolonneEdit->setText("2");
        s->tableRowEdit->setText("1");
        s->tableCaptionEdit->setText("A");
        s->AudskrivTabel->trigger();
        // Two columns, one row and caption "A" give one row of two empty cells, and no info box is
        // raised.
        QCOMPARE(w->Edit->text(), QString("<table>\n<caption>A</caption>\n<tr><td></td><td></td></tr>\n</table>"));
        QVERIFY(boxes.isEmpty());

        w->Edit->setText(QString());
        // Button 4 is the data list; with the cleared count reading "0" it writes an empty data
        // list with a blank line between its tags.
        s->listeTyper->button(4)->click();
        s->listeAntalEdit->clear();
        s->AudskrivListe->trigger();
        QCOMPARE(w->Edit->text(), QString("<datalist id=\"\">\n\n</datalist>\n"));

        w->Edit->setText(QString());
        s->linksAntalEdit->setText("2");
        s->linkNavCheck->setChecked(true);
        s->AudskrivLinks->trigger();
        QCOMPARE(w->Edit->text(), QString("<nav>\n<a href=\"\"></a>\n<a href=\"\"></a>\n</nav>"));
    }

    void refusalsWriteNothing_data()
    {
        QTest::addColumn<QString>("kolonner");
        QTest::addColumn<QString>("raekker");
        QTest::addColumn<QString>("message");
        // Each refusal raises exactly one box with its message, leaves the document empty and
        // keeps the row field as typed.
        QTest::newRow("no columns") << "" << "2" << "Der mangler antal kolonner!";
        QTest::newRow("no rows") << "3" << "0" << "Der mangler antal rækker!";
        // 99999999999 is larger than 2147483647, the largest count accepted, so the message names
        // that range.
        QTest::newRow("too large") << "3" << "99999999999"
                                   << "\"99999999999\" er ikke et gyldigt antal.\rSkriv et helt tal fra 0 til 2147483647.";
    }
    void refusalsWriteNothing()
    {
        QFETCH(QString, kolonner);
        QFETCH(QString, raekker);
        QFETCH(QString, message);
        Twinform *w = m->openwin(QString(), ".html");
        s->tableKolonneEdit->setText(kolonner);
        s->tableRowEdit->setText(raekker);
        s->AudskrivTabel->trigger();
        QCOMPARE(boxes, QStringList{message});
        QCOMPARE(w->Edit->text(), QString());
        QCOMPARE(s->tableRowEdit->text(), raekker);
    }

    void listAndLinkChoicesSetTheirInformation()
    {
        // Button 3 is select, which sets the list information button's tool tip and the topic its
        // click asks for.
        s->listeTyper->button(3)->click();
        QCOMPARE(s->infListerKoder->toolTip(), QString("Information om select-koden"));
        s->infListerKoder->click();
        QCOMPARE(navngivet<QLabel>(m.get(), "infobar")->text(), QString("Information: Information.txt / select"));

        // Button 2 (link) disables the target and nav checks; button 1 (a) enables the target
        // check again.
        s->linkTyper->button(2)->click();
        QVERIFY(!s->linkTargetCheck->isEnabled());
        QVERIFY(!s->linkNavCheck->isEnabled());
        QCOMPARE(s->infLinksKoder->toolTip(), QString("Information om link-koden"));
        s->linkTyper->button(3)->click();
        QCOMPARE(s->infLinksKoder->toolTip(), QString("Information om script-koden"));
        s->linkTyper->button(1)->click();
        QVERIFY(s->linkTargetCheck->isEnabled());
        QCOMPARE(s->infLinksKoder->toolTip(), QString("Information om a-koden"));
        s->infLinksKoder->click();
        QCOMPARE(navngivet<QLabel>(m.get(), "infobar")->text(), QString("Information: Information.txt / a"));
    }

private:
    QStringList boxes;
    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<Tmainform> m;
    TGeneratorSider *s = nullptr;
};

QTEST_MAIN(TestKodebogSider)
#include "tst_kodebogsider.moc"
