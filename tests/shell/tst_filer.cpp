// SPDX-License-Identifier: GPL-3.0-or-later
// Recent files and folders, and opening and saving through the program's file browser.

#include "filemanager/filinfo.h"
#include "filemanager/filpanel.h"
#include "filemanager/openfilform.h"
#include "platform/drev.h"
#include "platform/infobox.h"
#include "platform/papirkurv.h"
#include "shell/ftpstyring.h"
#include "shell/filhaandtering.h"
#include "shell/mainform.h"
#include "shell/reopenfiler.h"
#include "shell/spmform.h"
#include "shell/winform.h"
#include "testsupport/testenv.h"
#include "testsupport/widgets.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

namespace {
// Writes data to path, replacing any earlier content. The default "x" gives a non-empty file that
// exists on disk, which the recent-file list needs before it records a file. A failing QVERIFY
// here leaves only this helper; the test is marked failed, but the caller goes on.
void skriv(const QString &path, const QByteArray &data = "x")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Gives the Filnavn of every Ropen entry in list order, so one QStringList comparison checks
// order, count and duplicates together.
QStringList stier(const TReopenFiler &r)
{
    QStringList s;
    for (const TReopenRec &e : r.Ropen)
        s << e.Filnavn;
    return s;
}
}

// Each private slot is run by QtTest as a test function. A slot with the _data suffix fills the
// table of rows for the slot of the same name, which reads them with QFETCH.
class TestFiler : public QObject {
    Q_OBJECT
private slots:
    void insertKeepsOrderWithoutDuplicates();
    void listFileRoundTripAndDamage_data();
    void listFileRoundTripAndDamage();
    void clickOnMissingEntryRemovesIt();
    void captions_data();
    void captions();
    void closingRecordsWhenAutomatic();
    void openAndSaveThroughTheBrowser();
    void filePanelCopyKeepsExistingFiles();
    void nameThatIsNoTextIsRefused();
    void keyboardInTheBrowser();
    void typedPathsInTheBrowser_data();
    void typedPathsInTheBrowser();
    void enterInADestructiveQuestionKeepsTheFiles_data();
    void enterInADestructiveQuestionKeepsTheFiles();
    void knownFoldersAndTheFirstFolder();
    void mouseClickInThePanelEnablesItsCommands();
    void unreadableFolderSaysSo();
};

void TestFiler::insertKeepsOrderWithoutDuplicates()
{
    QTemporaryDir d;
    TReopenFiler r;
    QStringList filer;
    // Eleven existing files are inserted, one more than the list holds, so the oldest is pushed
    // out.
    for (int i = 0; i < 11; ++i) {
        filer << d.filePath(QStringLiteral("f%1.html").arg(i));
        skriv(filer.last());
        r.InsertItem(filer.last(), QStringLiteral(" f%1.html").arg(i));
    }
    // Newest first and capped at ten: f10 heads the list, f1 ends it, and f0 has been dropped.
    QCOMPARE(r.Antal(), 10);
    QCOMPARE(r.Ropen.first().Filnavn, filer[10]);
    QCOMPARE(r.Ropen.last().Filnavn, filer[1]);
    // Inserting a file already in the list moves it to the front. It does not add a second entry,
    // so the count stays at 10.
    r.InsertItem(filer[5], QStringLiteral(" f5.html"));
    QCOMPARE(r.Antal(), 10);
    QCOMPARE(r.Ropen.first().Filnavn, filer[5]);
    QCOMPARE(stier(r).count(filer[5]), 1);
    // A missing file is not recorded; folders are taken as given, with or without "/".
    r.InsertItem(d.filePath(QStringLiteral("ingen.html")), QStringLiteral("x"));
    // The missing file was not added, so f5 is still first.
    QCOMPARE(r.Ropen.first().Filnavn, filer[5]);
    TReopenFiler m;
    // In folder mode the path is stored as given. d.path() and d.path() plus "/" are two distinct
    // entries, and DeleteItem removes only the exact string it is given.
    m.Itemtype = TItemtype::itBibliotek;
    m.InsertItem(d.path(), QStringLiteral("a"));
    m.InsertItem(d.path() + u'/', QStringLiteral("a"));
    QCOMPARE(m.Antal(), 2);
    m.DeleteItem(d.path());
    QCOMPARE(stier(m), QStringList{d.path() + u'/'});
}

void TestFiler::listFileRoundTripAndDamage_data()
{
    // Each row gives the raw list-file bytes, the Filantal expected after loading, and the
    // expected paths. After a leading number, each entry is a caption line followed by a path
    // line, each ending in CRLF.
    QTest::addColumn<QByteArray>("indhold");
    QTest::addColumn<int>("filantal");
    QTest::addColumn<QStringList>("forventet");
    // A file holding only its first line loads as an empty list with a Filantal of 10, not 7.
    QTest::newRow("kun første linje") << QByteArray("7\r\n") << 10 << QStringList{};
    // The second line promises five entries but only two pairs follow: both are read and loading
    // stops without error. The paths "/a" and "/b" need not exist, because loading keeps them as
    // written.
    QTest::newRow("for mange lovet") << QByteArray("10\r\n5\r\n a\r\n/a\r\n b\r\n/b\r\n") << 10 << QStringList{"/a", "/b"};
    // Lines that are not numbers give an empty list and a Filantal of 10.
    QTest::newRow("ikke tal") << QByteArray("ti\r\nfem\r\n") << 10 << QStringList{};
    // A first line of 1 sets Filantal to 1, so only the first of the two pairs is kept.
    QTest::newRow("mindre maksimum") << QByteArray("1\r\n2\r\n a\r\n/a\r\n b\r\n/b\r\n") << 1 << QStringList{"/a"};
}

void TestFiler::listFileRoundTripAndDamage()
{
    QFETCH(QByteArray, indhold);
    QFETCH(int, filantal);
    QFETCH(QStringList, forventet);
    QTemporaryDir d;
    TReopenFiler r;
    // Itemfile points the list at a file of its own inside the temporary folder, so no real list
    // is read or overwritten.
    r.Itemfile = d.filePath(QStringLiteral("reopen.txt"));
    skriv(r.Itemfile, indhold);
    r.HentReopenFiler();
    QCOMPARE(r.Filantal, filantal);
    QCOMPARE(stier(r), forventet);
    // Written and read again, the list is the same.
    QVERIFY(r.GemReopenFiler().ok);
    TReopenFiler s;
    s.Itemfile = r.Itemfile;
    s.HentReopenFiler();
    QCOMPARE(s.Filantal, r.Filantal);
    QCOMPARE(stier(s), stier(r));
}

void TestFiler::clickOnMissingEntryRemovesIt()
{
    QTemporaryDir d;
    const QString fil = d.filePath(QStringLiteral("a.html"));
    skriv(fil);
    TReopenFiler r;
    // The menu already holds a title action and a separator. MenuStartNr = 2 makes the recent
    // entries go after them, not over them.
    QMenu menu;
    menu.addAction(QStringLiteral("Filer"));
    menu.addSeparator();
    r.MainItem = &menu;
    r.MenuStartNr = 2;
    // MedMenuStreg adds a separator and the DeleteItemCap action after the entries, which is why
    // one entry makes five actions.
    r.MedMenuStreg = true;
    r.DeleteItemCap = QStringLiteral("Slet listen");
    r.InsertItem(fil, QStringLiteral(" a.html"));
    r.MakeMenu();
    QCOMPARE(menu.actions().size(), 5);   // title, separator, entry, separator, "Slet listen"
    QStringList klik;
    connect(&r, &TReopenFiler::OnKlik, this, [&](QAction *, const QString &f) { klik << f; });
    // The file is removed after the menu is built, so the entry is still shown but points at
    // nothing.
    QFile::remove(fil);
    // Triggering an entry whose file is gone emits OnKlik with an empty name, not the stale path,
    // and drops the entry from the list.
    menu.actions().at(2)->trigger();
    QCOMPARE(klik, QStringList{QString()});
    QCOMPARE(r.Antal(), 0);
    // The last action is "Slet listen". It empties the list, and rebuilding the menu leaves only
    // the two actions that were there first.
    menu.actions().last()->trigger();
    r.MakeMenu();
    QCOMPARE(menu.actions().size(), 2);
}

void TestFiler::captions_data()
{
    QTest::addColumn<QString>("ind");
    QTest::addColumn<QString>("ud");
    // filCaption removes the menu number and its dot but keeps the leading space: "3. index.html"
    // becomes " index.html". A two-digit number is removed the same way.
    QTest::newRow("fil") << "3. index.html" << " index.html";
    QTest::newRow("to cifre") << "12. side2.html" << " side2.html";
}

void TestFiler::captions()
{
    QFETCH(QString, ind);
    QFETCH(QString, ud);
    QCOMPARE(filCaption(ind), ud);
    QTemporaryDir d;
    // web/v1.2 is created as a real folder, so the next checks tell how GetBibliotek treats a
    // final part that contains a dot.
    QDir(d.path()).mkpath(QStringLiteral("web/v1.2"));
    QCOMPARE(GetBibliotek(d.filePath(QStringLiteral("web/index.html"))), QStringLiteral("web"));
    // Although v1.2 is an existing folder, the last part is treated like a file name, so the
    // result is still "web".
    QCOMPARE(GetBibliotek(d.filePath(QStringLiteral("web/v1.2"))), QStringLiteral("web"));
    QCOMPARE(GetBibliotek(d.filePath(QStringLiteral("web/")) ), QStringLiteral("web"));
    // A trailing slash on a folder that does not exist gives an empty string. The root "/" gives
    // "/".
    QCOMPARE(GetBibliotek(d.filePath(QStringLiteral("ingen/"))), QString());
    QCOMPARE(GetBibliotek(QStringLiteral("/")), QStringLiteral("/"));
}

void TestFiler::closingRecordsWhenAutomatic()
{
    // TestProgramFolder stays alive across both main forms, so the list files written by the first
    // form are there for the second to read.
    TestProgramFolder folder;
    QTemporaryDir d;
    const QString fil = d.filePath(QStringLiteral("side.html"));
    skriv(fil, "<p>");
    {
        Tmainform m;
        // With autoSenesteFM set, closing a document records the file in ReopenFiler and its
        // folder, with a trailing "/", in ReopenDir.
        m.mainOpt().autoSenesteFM = true;
        Twinform *w = m.openwin(fil, QStringLiteral(".html"));
        QVERIFY(w);
        QVERIFY(m.lukDokument(w));
        QCOMPARE(stier(*navngivet<TReopenFiler>(&m, "ReopenFiler")), QStringList{fil});
        QCOMPARE(navngivet<TReopenFiler>(&m, "ReopenFiler")->Ropen.first().Caption, QStringLiteral(" side.html"));
        QCOMPARE(stier(*navngivet<TReopenFiler>(&m, "ReopenDir")), QStringList{d.path() + u'/'});
        m.close();
    }
    // Written at close, read at the next start.
    Tmainform m2;
    QCOMPARE(stier(*navngivet<TReopenFiler>(&m2, "ReopenFiler")), QStringList{fil});
    // The submenu's entries are built only when it opens, so it is popped up and then polled until
    // at least three actions are there.
    navngivet<QMenu>(&m2, "MReopen")->popup(QPoint());   // opening the submenu builds its entries
    QTRY_VERIFY(navngivet<QMenu>(&m2, "MReopen")->actions().size() >= 3);
    QCOMPARE(navngivet<QMenu>(&m2, "MReopen")->actions().at(0)->text(), QStringLiteral("Filliste"));
    navngivet<QMenu>(&m2, "MReopen")->hide();
}

void TestFiler::openAndSaveThroughTheBrowser()
{
    TestProgramFolder folder;
    QTemporaryDir d;
    const QString fil = d.filePath(QStringLiteral("side.html"));
    skriv(fil, "<p>hej</p>\r\n");
    QStringList spoergsmaal;
    // Every question is recorded and answered Ja. Every info box is recorded instead of shown, so
    // nothing blocks and the tail of the test can check that none came up.
    Tspmform::setTestHandler([&](const QString &q) { spoergsmaal << q; return Tspmform::Ja; });
    QStringList bokse;
    platform::setInfoBoxHandler([&](const QString &t) { bokse << t; });
    Tmainform m;
    m.show();
    // The bare program folder makes the main form report its missing data files on start. That
    // note is dropped so only boxes from opening and saving are counted.
    bokse.clear();   // the start-up note about the missing data files of this bare folder
    navngivet<QAction>(&m, "FileOpen")->trigger();
    Topenfilform *f = m.filhaandtering()->openfilform();
    QVERIFY(f->isVisible());
    QCOMPARE(f->windowTitle(), QStringLiteral("Åben dokument"));
    // visMappe fills the browser list and selects the first entry. Here that is side.html, and its
    // name without the folder shows in EditSti.
    f->visMappe(d.path());
    QCOMPARE(f->funk->FFilnavn, fil);   // the first entry, a file, is selected
    QCOMPARE(navngivet<QLineEdit>(f, "EditSti")->text(), QStringLiteral("side.html"));
    navngivet<QPushButton>(f, "redigerKnap")->click();
    Twinform *w = m.aktivWin();
    QVERIFY(w);
    QCOMPARE(w->Filnavn, fil);
    QVERIFY(f->isVisible());   // modeless: it stays open

    // "Gem som": the browser in save mode, the name typed, "Gem".
    navngivet<QAction>(&m, "FileSaveAs")->trigger();
    QCOMPARE(f->windowTitle(), QStringLiteral("Gem dokument"));
    QCOMPARE(navngivet<QLineEdit>(f, "EditFilnavn")->text(), QStringLiteral("side.html"));
    // "ny" is typed without an extension, and the save goes to ny.html in the shown folder.
    navngivet<QLineEdit>(f, "EditFilnavn")->setText(QStringLiteral("ny"));
    navngivet<QPushButton>(f, "gemKnap")->click();
    const QString ny = d.filePath(QStringLiteral("ny.html"));
    QCOMPARE(w->Filnavn, ny);
    QFile saved(ny);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved bytes match the source exactly, CRLF included.
    QCOMPARE(saved.readAll(), QByteArray("<p>hej</p>\r\n"));
    // Two rows, side.html and the new ny.html, show that the list was refreshed after the save.
    QVERIFY(f->funk->model()->rowCount() == 2);   // the list shows the new file
    QVERIFY(spoergsmaal.isEmpty());
    QVERIFY2(bokse.isEmpty(), qPrintable(bokse.join(u'|')));
    // A typed name in a folder that does not exist is refused, nothing written.
    navngivet<QLineEdit>(f, "EditFilnavn")->setText(QStringLiteral("ingen/ud.html"));
    // A name inside a folder that does not exist gives exactly one info box, and no folder is
    // created for it.
    navngivet<QPushButton>(f, "gemKnap")->click();
    QCOMPARE(bokse.size(), 1);
    QVERIFY(!QFile::exists(d.filePath(QStringLiteral("ingen"))));
    // The handlers are reset to empty so later tests get the program's own boxes and questions
    // again.
    Tspmform::setTestHandler({});
    platform::setInfoBoxHandler({});
    // Marking the document unmodified keeps close from asking whether to save it.
    w->setModified(false);
    m.close();
}

void TestFiler::filePanelCopyKeepsExistingFiles()
{
    TestProgramFolder folder;
    QTemporaryDir d;
    skriv(d.filePath(QStringLiteral("a.html")), "a");
    skriv(d.filePath(QStringLiteral("a.jpeg")), "j");
    Tmainform m;
    TFilPanel *p = m.filhaandtering()->filpanel();
    p->setMappe(d.path());
    p->filBoks->setCurrentRow(0);
    QCOMPARE(m.filPanelFil(), d.filePath(QStringLiteral("a.html")));
    QCOMPARE(m.filPanelMappe(), d.path() + u'/');
    QVERIFY(filemanager::filFakta(d.filePath(QStringLiteral("a.jpeg"))).contains(QStringLiteral("Dokumenttype: Ikke registreret")));
    QCOMPARE(filemanager::dokumentType(QStringLiteral(".gif")), QStringLiteral("Billedfil"));

    // The dialog shows the panel's folder and drive; a folder chosen in its list becomes the
    // destination.
    QDir(d.path()).mkpath(QStringLiteral("ud"));
    QTimer::singleShot(0, [&] {
        auto *k = qobject_cast<Tkopiform *>(QApplication::activeModalWidget());
        QVERIFY(k);
        QCOMPARE(k->DriveBox->currentData().toString(), platform::drevFor(d.path()).rod);
        QCOMPARE(k->Dirbox->currentItem()->data(Qt::UserRole).toString(), d.path());
        const auto ud = k->Dirbox->findItems(QStringLiteral("ud"), Qt::MatchEndsWith);
        QCOMPARE(ud.size(), 1);
        emit k->Dirbox->itemActivated(ud.first());
        QCOMPARE(k->mappeEdit->text(), d.filePath(QStringLiteral("ud/")));
        QCOMPARE(k->Dirbox->currentItem()->data(Qt::UserRole).toString(), d.filePath(QStringLiteral("ud")));
        k->accept();
    });
    p->ACopy->trigger();
    QVERIFY(QFile::exists(d.filePath(QStringLiteral("ud/a.html"))));
    p->filBoks->setCurrentItem(p->filBoks->findItems(QStringLiteral("a.html"), Qt::MatchExactly).constFirst());

    for (int i = 1; i <= 2; ++i) {
        QTimer::singleShot(0, [&] {
            auto *k = qobject_cast<Tkopiform *>(QApplication::activeModalWidget());
            QVERIFY(k);
            k->accept();
        });
        p->ACopy->trigger();
        QFile c(d.filePath(QStringLiteral("a kopi%1.html").arg(i)));
        QVERIFY2(c.open(QIODevice::ReadOnly), qPrintable(c.fileName()));
        QCOMPARE(c.readAll(), QByteArray("a"));
        p->filBoks->setCurrentItem(p->filBoks->findItems(QStringLiteral("a.html"), Qt::MatchExactly).constFirst());
    }

    // "Klichemappe" in the "Opdater" menu shows the templates' folder.
    QAction *kliche = nullptr;
    for (QAction *a : p->PUfilboksen->actions())
        if (a->objectName() == QLatin1String("mKlichemappe"))
            kliche = a;
    QVERIFY(kliche);
    QCOMPARE(kliche->text(), QStringLiteral("Klichemappe"));
    kliche->trigger();
    QCOMPARE(p->mappe(), QDir::cleanPath(folder.path("Klicheer")));
    m.close();
}

void TestFiler::keyboardInTheBrowser()
{
    TestProgramFolder folder;
    QTemporaryDir d, panel;
    QDir(d.path()).mkpath(QStringLiteral("mappe"));
    skriv(d.filePath(QStringLiteral("app.js")), "js");
    skriv(d.filePath(QStringLiteral("b.html")), "<p>b</p>");
    QStringList spoergsmaal;
    // Questions are answered Nej, so an overwrite question refuses and leaves files as they are.
    Tspmform::setTestHandler([&](const QString &q) { spoergsmaal << q; return Tspmform::Nej; });
    QStringList bokse;
    platform::setInfoBoxHandler([&](const QString &t) { bokse << t; });
    Tmainform m;
    m.show();
    // The file panel is moved to an empty folder of its own, away from the folder the browser
    // shows.
    m.filhaandtering()->filpanel()->setMappe(panel.path());
    // The new document has no file name yet, which is why the save field offers "IkkeNavngivet".
    QVERIFY(m.nytDokument(QStringLiteral(".html"), QStringLiteral("<p>ny</p>")));
    Twinform *w = m.aktivWin();
    bokse.clear();

    // "Gem som": the keyboard is in the name field, which keeps the document's name when the
    // list moves to a folder that starts with a script.
    navngivet<QAction>(&m, "FileSaveAs")->trigger();
    Topenfilform *f = m.filhaandtering()->openfilform();
    auto *navn = navngivet<QLineEdit>(f, "EditFilnavn");
    auto *liste = navngivet<QListView>(f, "openbox");
    f->visMappe(d.path());
    QTRY_COMPARE(QApplication::focusWidget(), navn);
    QCOMPARE(navn->text(), QStringLiteral("IkkeNavngivet"));

    // Enter on a folder opens it and saves nothing.
    liste->setFocus();
    // Home puts the cursor on the first entry, the folder "mappe", since folders are listed before
    // the script and the pages.
    QTest::keyClick(liste, Qt::Key_Home);
    QTest::keyClick(liste, Qt::Key_Return);
    QCOMPARE(f->funk->FGrundmappe, d.filePath(QStringLiteral("mappe")));
    QVERIFY(w->Filnavn.isEmpty());
    QVERIFY(QDir(d.filePath(QStringLiteral("mappe"))).isEmpty());

    // One Enter in the name field is one save, and the field keeps the saved name.
    f->visMappe(d.path());
    navn->setFocus();
    navn->selectAll();
    QTest::keyClicks(navn, QStringLiteral("ny"));
    // The typed "ny" becomes ny.html in the shown folder. No file of that name existed, so no
    // overwrite question comes.
    QTest::keyClick(navn, Qt::Key_Return);
    QCOMPARE(w->Filnavn, d.filePath(QStringLiteral("ny.html")));
    QVERIFY2(spoergsmaal.isEmpty(), qPrintable(spoergsmaal.join(u'|')));
    QCOMPARE(navn->text(), QStringLiteral("ny.html"));
    // So a second Enter is about that file, not about the first one in the list.
    QTest::keyClick(navn, Qt::Key_Return);
    // The question names ny.html, the file just saved, and uses "\r" as its line break. The Nej
    // answer leaves the list in the same folder.
    QCOMPARE(spoergsmaal, QStringList{QStringLiteral("Filen ny.html eksisterer allerede!\rSkal den overskrives?")});
    QCOMPARE(f->funk->FGrundmappe, d.path());

    // "Åben": the keyboard is in the list; Enter opens the file under the cursor and the list
    // stays where it is. "Gem funktion" takes the browser back to saving.
    auto *gemFunk = navngivet<QAction>(&m, "aGemFunk");
    // "Gem funktion" is off while the browser is saving and comes on once it is switched to
    // opening.
    QVERIFY(!gemFunk->isEnabled());
    navngivet<QAction>(&m, "FileOpen")->trigger();
    QTRY_COMPARE(QApplication::focusWidget(), liste);
    QVERIFY(gemFunk->isEnabled());
    QTest::keyClick(liste, Qt::Key_End);   // mappe, app.js, b.html, ny.html
    // End then Up moves from ny.html, the last entry, to b.html just above it.
    QTest::keyClick(liste, Qt::Key_Up);
    QTest::keyClick(liste, Qt::Key_Return);
    QCOMPARE(m.aktivWin()->Filnavn, d.filePath(QStringLiteral("b.html")));
    QCOMPARE(f->funk->FGrundmappe, d.path());
    QVERIFY2(bokse.isEmpty(), qPrintable(bokse.join(u'|')));
    Tspmform::setTestHandler({});
    platform::setInfoBoxHandler({});
    // Every open document is marked unmodified so closing the main form asks no questions.
    for (Twinform *x : m.dokumenter())
        x->setModified(false);
    m.close();
}

void TestFiler::typedPathsInTheBrowser_data()
{
    // "@" stands for the shown folder, "~" for the home folder.
    QTest::addColumn<bool>("gem");
    QTest::addColumn<QString>("skrevet");
    QTest::addColumn<QString>("fil");      // saved or opened; empty: none
    QTest::addColumn<QString>("mappe");    // shown afterwards
    QTest::addColumn<QString>("besked");   // the message given; empty: none
    const QString ingen;
    QTest::newRow("gem navn") << true << "ny" << "@/ny.html" << "@" << ingen;
    QTest::newRow("gem relativ sti") << true << "mappe/ny.htm" << "@/mappe/ny.htm" << "@/mappe" << ingen;
    // An absolute path without an extension is saved with ".html" added, and the list moves to
    // that file's folder.
    QTest::newRow("gem absolut sti") << true << "@/mappe/abs" << "@/mappe/abs.html" << "@/mappe" << ingen;
    QTest::newRow("gem i hjemmet") << true << "~/hjem.html" << "~/hjem.html" << "~" << ingen;
    // A typed folder name saves nothing and only shows that folder.
    QTest::newRow("gem mappe") << true << "mappe" << ingen << "@/mappe" << ingen;
    QTest::newRow("gem hjemmet") << true << "~" << ingen << "~" << ingen;
    // ".." shows the parent folder. After cleanPath the expected folder is the folder that holds
    // d.
    QTest::newRow("gem op") << true << ".." << ingen << "@/.." << ingen;
    QTest::newRow("gem manglende mappe") << true << "ingen/x.html" << ingen << "@" << "Mappen @/ingen findes ikke.";
    QTest::newRow("gem mappe der mangler") << true << "ingen/" << ingen << "@" << "Mappen @/ingen findes ikke.";
    // A name of 256 characters is refused with a message that quotes the whole name.
    QTest::newRow("gem for langt navn") << true << QString(256, u'x') << ingen << "@"
                                         << "Navnet \"" + QString(256, u'x') + "\" kan ikke bruges som filnavn.";
    QTest::newRow("åben relativ fil") << false << "mappe/inde.html" << "@/mappe/inde.html" << "@" << ingen;
    // Opening a file elsewhere does not move the list; it stays in the shown folder.
    QTest::newRow("åben i hjemmet") << false << "~/h.html" << "~/h.html" << "@" << ingen;
    QTest::newRow("åben mappe") << false << "@/mappe" << ingen << "@/mappe" << ingen;
    QTest::newRow("åben manglende fil") << false << "ingen.html" << ingen << "@" << "Filen @/ingen.html findes ikke.";
}

void TestFiler::typedPathsInTheBrowser()
{
    QFETCH(bool, gem);
    QFETCH(QString, skrevet);
    QFETCH(QString, fil);
    QFETCH(QString, mappe);
    QFETCH(QString, besked);
    TestProgramFolder folder;
    QTemporaryDir d, hjem;
    // HOME is pointed at a temporary folder so "~" stands for a folder the test owns. The old
    // value is put back at the end.
    const QByteArray gammeltHjem = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(hjem.path()));
    // udfyld swaps "@" and "~" for the real folders and cleans the result. For example "@/.."
    // becomes the parent of d, and "@/mappe/abs.html" becomes d/mappe/abs.html. t is a copy, so
    // fil, mappe and besked stay unchanged.
    auto udfyld = [&](QString t) {
        return QDir::cleanPath(t.replace(u'@', d.path()).replace(u'~', hjem.path()));
    };
    QDir(d.path()).mkpath(QStringLiteral("mappe"));
    skriv(d.filePath(QStringLiteral("mappe/inde.html")), "<p>inde</p>");
    skriv(hjem.filePath(QStringLiteral("h.html")), "<p>h</p>");
    QStringList bokse;
    platform::setInfoBoxHandler([&](const QString &t) { bokse << t; });
    Tspmform::setTestHandler([](const QString &) { return Tspmform::Nej; });
    {
        // The main form lives in an inner scope, so it is destroyed before the handlers are reset
        // and HOME is restored.
        Tmainform m;
        m.show();
        if (gem) {
            QVERIFY(m.nytDokument(QStringLiteral(".html"), QStringLiteral("<p>ny</p>")));
            navngivet<QAction>(&m, "FileSaveAs")->trigger();
        } else {
            navngivet<QAction>(&m, "FileOpen")->trigger();
        }
        Topenfilform *f = m.filhaandtering()->openfilform();
        f->visMappe(d.path());
        // Any info box raised at start or by visMappe is dropped, so only the message caused by
        // the typed text is compared.
        bokse.clear();
        auto *felt = navngivet<QLineEdit>(f, gem ? "EditFilnavn" : "EditSti");
        felt->setFocus();
        felt->selectAll();
        // replace changes skrevet itself. The later check of the field text therefore compares
        // against the typed text with "@" already turned into the real folder.
        QTest::keyClicks(felt, skrevet.replace(u'@', d.path()));
        QTest::keyClick(felt, Qt::Key_Return);

        Twinform *w = m.aktivWin();
        // In open mode with no file opened there is no window, so null stands for an empty name.
        // In save mode the new document exists and keeps an empty Filnavn until a save succeeds.
        QCOMPARE(w ? w->Filnavn : QString(), fil.isEmpty() ? QString() : udfyld(fil));
        if (!fil.isEmpty())
            QVERIFY(QFile::exists(udfyld(fil)));
        QCOMPARE(f->funk->FGrundmappe, udfyld(mappe));
        QCOMPARE(bokse, besked.isEmpty() ? QStringList() : QStringList{udfyld(besked)});
        // A shown folder leaves the document's default name in the field. A refused name stays in
        // the field as typed.
        if (gem && fil.isEmpty())   // a folder shown or a name refused: the name stays to be saved
            QCOMPARE(navngivet<QLineEdit>(f, "EditFilnavn")->text(),
                     besked.isEmpty() ? QStringLiteral("IkkeNavngivet") : skrevet);
        for (Twinform *x : m.dokumenter())
            x->setModified(false);
        m.close();
    }
    platform::setInfoBoxHandler({});
    Tspmform::setTestHandler({});
    qputenv("HOME", gammeltHjem);
}

void TestFiler::enterInADestructiveQuestionKeepsTheFiles_data()
{
    QTest::addColumn<QString>("hvor");
    // Titles appear in the order the questions were asked. Pasting over a file asks about the copy
    // first and then the general question.
    QTest::addColumn<QStringList>("titler");   // of the windows that asked
    const QString spm = QStringLiteral("Spørgemål");
    QTest::newRow("Ctrl+D i listen") << "ctrl+d" << QStringList{QStringLiteral("Sletning af elementer")};
    QTest::newRow("Delete i listen") << "del" << QStringList{QStringLiteral("Sletning af elementer")};
    QTest::newRow("Shift+Delete i listen") << "shift+del" << QStringList{QStringLiteral("Sletning af elementer")};
    QTest::newRow("indsæt over en fil") << "indsaet" << QStringList{QStringLiteral("Kopiering af elementer"), spm};
    QTest::newRow("gem over en fil") << "gem" << QStringList{spm};
    QTest::newRow("tøm papirkurven") << "papirkurv" << QStringList{spm};
    QTest::newRow("slet i filpanelet") << "filpanel" << QStringList{spm};
}

void TestFiler::enterInADestructiveQuestionKeepsTheFiles()
{
    QFETCH(QString, hvor);
    QFETCH(QStringList, titler);
    // The start-up note about the missing data files of a bare program folder.
    platform::setInfoBoxHandler([](const QString &) {});
    auto gendan = qScopeGuard([] { platform::setInfoBoxHandler({}); });
    TestProgramFolder folder;
    QTemporaryDir d;
    const QString fil = d.filePath(QStringLiteral("a.html"));
    // a.html holds "gammel". Each route threatens it: by deleting it, by pasting kilde/a.html over
    // it, or by saving a new document under its name.
    skriv(fil, "gammel");
    QDir(d.path()).mkpath(QStringLiteral("kilde"));
    skriv(d.filePath(QStringLiteral("kilde/a.html")), "ny");
    // The trash folder is taken from XDG_DATA_HOME. It is seeded with a file that emptying the
    // trash would remove.
    const QString kurv = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files/");
    QDir().mkpath(kurv);
    skriv(kurv + QStringLiteral("smidt.html"), "smidt");
    Tmainform m;
    m.show();
    Topenfilform *f = m.filhaandtering()->openfilform();
    auto *liste = navngivet<QListView>(f, "openbox");
    {
        // While svar exists, the window title of every question asked is collected in svar.titler.
        // The checks after the scope require that each question's default answer kept the files.
        EnterSvar svar;
        if (hvor == QLatin1String("filpanel")) {
            TFilPanel *p = m.filhaandtering()->filpanel();
            p->setMappe(d.path());
            p->filBoks->setCurrentRow(0);
            p->AsletFil->trigger();
        } else if (hvor == QLatin1String("gem")) {
            QVERIFY(m.nytDokument(QStringLiteral(".html"), QStringLiteral("<p>ny</p>")));
            navngivet<QAction>(&m, "FileSaveAs")->trigger();
            f->visMappe(d.path());
            auto *navn = navngivet<QLineEdit>(f, "EditFilnavn");
            navn->selectAll();
            QTest::keyClicks(navn, QStringLiteral("a.html"));
            QTest::keyClick(navn, Qt::Key_Return);
            // Marking the document unmodified keeps close from asking about it.
            m.aktivWin()->setModified(false);
        } else {
            navngivet<QAction>(&m, "FileOpen")->trigger();
            QTRY_COMPARE(QApplication::focusWidget(), liste);
            if (hvor == QLatin1String("indsaet")) {
                f->visMappe(d.filePath(QStringLiteral("kilde")));
                QTest::keyClick(liste, Qt::Key_C, Qt::ControlModifier);
                f->visMappe(d.path());
                // With nothing selected, the paste goes into the shown folder, on top of a.html,
                // not into a selected subfolder.
                QTest::keyClick(liste, Qt::Key_I, Qt::ControlModifier);   // "Marker ingen": into the shown folder
                QTest::keyClick(liste, Qt::Key_V, Qt::ControlModifier);
            } else if (hvor == QLatin1String("papirkurv")) {
                navngivet<QAction>(f, "aEmptyRB")->trigger();
            } else {
                f->visMappe(d.path());
                // End selects a.html, the last of the two entries, so the delete keys act on it.
                QTest::keyClick(liste, Qt::Key_End);   // kilde, a.html
                if (hvor == QLatin1String("ctrl+d"))
                    QTest::keyClick(liste, Qt::Key_D, Qt::ControlModifier);
                else
                    QTest::keyClick(liste, Qt::Key_Delete, hvor == QLatin1String("del") ? Qt::NoModifier : Qt::ShiftModifier);
            }
        }
        QCOMPARE(svar.titler, titler);
    }
    // The file still holds "gammel", and the trashed file is still there, whatever route was
    // taken.
    QFile a(fil);
    QVERIFY(a.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), QByteArray("gammel"));
    QVERIFY(QFile::exists(kurv + QStringLiteral("smidt.html")));
    m.close();
}

void TestFiler::knownFoldersAndTheFirstFolder()
{
    // The start-up note about the missing data files of a bare program folder.
    platform::setInfoBoxHandler([](const QString &) {});
    auto gendan = qScopeGuard([] { platform::setInfoBoxHandler({}); });
    TestProgramFolder folder;
    QTemporaryDir d;
    skriv(d.filePath(QStringLiteral("side.html")), "<p>");
    Tmainform m;
    m.show();
    QVERIFY(m.openwin(d.filePath(QStringLiteral("side.html")), QStringLiteral(".html")));
    // The first showing starts in the active document's folder.
    navngivet<QAction>(&m, "FileOpen")->trigger();
    Topenfilform *f = m.filhaandtering()->openfilform();
    // Because a document from d is active, the browser's first showing starts in d, not in a
    // default folder.
    QCOMPARE(f->funk->FGrundmappe, d.path());
    // The arrows beside "Kendte" and "Delte" open their menus.
    for (const auto &[knap, menu] : {std::pair{"kendteKnap", "PUkendte"}, std::pair{"delteKnap", "PUdelte"}}) {
        auto *b = navngivet<QToolButton>(f, knap);
        QMenu *forventet = navngivet<QMenu>(f, menu);
        QWidget *aaben = nullptr;
        // Opening the menu runs its own event loop, so a timer takes the active popup, records it
        // and closes it. That lets the click return.
        QTimer::singleShot(50, [&] {
            aaben = QApplication::activePopupWidget();
            if (aaben)
                aaben->close();
        });
        // The click lands 4 pixels from the button's right edge, on the arrow part, not on the
        // main button.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 4, b->height() / 2));
        QTRY_VERIFY(aaben);
        QCOMPARE(aaben, forventet);
        // Each menu must hold at least four entries once opened.
        QVERIFY(forventet->actions().size() >= 4);
    }
    m.close();
}

void TestFiler::mouseClickInThePanelEnablesItsCommands()
{
    // The start-up note about the missing data files of a bare program folder.
    platform::setInfoBoxHandler([](const QString &) {});
    auto gendan = qScopeGuard([] { platform::setInfoBoxHandler({}); });
    TestProgramFolder folder;
    QTemporaryDir d;
    skriv(d.filePath(QStringLiteral("a.html")));
    skriv(d.filePath(QStringLiteral("b.html")));
    Tmainform m;
    // The upload command is shown only with FTP functions switched on and the FTP buttons made
    // visible.
    m.mainOpt().visFtpFunktioner = true;   // the upload button shows
    m.ftp()->visFtpKnapper();
    m.show();
    TFilPanel *p = m.filhaandtering()->filpanel();
    p->setMappe(d.path());
    auto *filBoks = navngivet<QListWidget>(&m, "filBoks");
    const QList<QAction *> kommandoer{navngivet<QAction>(&m, "AuploadFile"), p->Agogo, p->ACopy, p->ARename, p->AsletFil};
    // With no file chosen, all five file commands start disabled.
    for (QAction *a : kommandoer)
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    // A real mouse click on the second item, b.html, goes through the same path as the user. It
    // must set the panel's file and enable every command.
    QTest::mouseClick(filBoks->viewport(), Qt::LeftButton, {}, filBoks->visualItemRect(filBoks->item(1)).center());
    QCOMPARE(m.filPanelFil(), d.filePath(QStringLiteral("b.html")));
    for (QAction *a : kommandoer)
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    m.close();
}

void TestFiler::unreadableFolderSaysSo()
{
    // The start-up note about the missing data files of a bare program folder.
    platform::setInfoBoxHandler([](const QString &) {});
    auto gendan = qScopeGuard([] { platform::setInfoBoxHandler({}); });
    TestProgramFolder folder;
    QTemporaryDir d;
    QDir(d.path()).mkpath(QStringLiteral("laast"));
    skriv(d.filePath(QStringLiteral("laast/inde.html")), "<p>");
    // The reason is two lines joined by "\r". The status bar shows it as one line with a space,
    // and the properties label shows it through platform::displayText.
    const QString grund = QStringLiteral("Mappen kan ikke læses.\rDu har ikke adgang til filen eller mappen.");
    Tmainform m;
    m.show();
    navngivet<QAction>(&m, "FileOpen")->trigger();
    Topenfilform *f = m.filhaandtering()->openfilform();
    // The folder is made unreadable for as long as laast exists. If that cannot be done, ok() is
    // false and the test stops.
    UlaeseligMappe laast(d.filePath(QStringLiteral("laast")));
    QVERIFY(laast.ok());
    f->visMappe(d.filePath(QStringLiteral("laast")));
    // The empty list shows the reason as its placeholder text, not as entries.
    QCOMPARE(navngivet<TFilListe>(f, "openbox")->tomTekst(), grund);
    QCOMPARE(navngivet<QStatusBar>(f, "infobar")->currentMessage(),
             QStringLiteral("Mappen kan ikke læses. Du har ikke adgang til filen eller mappen."));
    // The file panel says it too, in a line that cannot be chosen as a file.
    m.filhaandtering()->filpanel()->setMappe(d.filePath(QStringLiteral("laast")));
    auto *filBoks = navngivet<QListWidget>(&m, "filBoks");
    // The file panel shows a single line with the reason. Its NoItemFlags make it unselectable, so
    // clicking it leaves no panel file chosen.
    QCOMPARE(filBoks->count(), 1);
    QCOMPARE(filBoks->item(0)->text(), QStringLiteral("Mappen kan ikke læses. Du har ikke adgang til filen eller mappen."));
    QCOMPARE(filBoks->item(0)->flags(), Qt::NoItemFlags);
    QTest::mouseClick(filBoks->viewport(), Qt::LeftButton, {}, filBoks->visualItemRect(filBoks->item(0)).center());
    QVERIFY(m.filPanelFil().isEmpty());
    // Its properties say the same, not "0 filer, 0 mapper".
    f->visMappe(d.path());
    auto *liste = navngivet<QListView>(f, "openbox");
    liste->setFocus();
    // Home selects "laast", the first entry of d, so the properties command describes the
    // unreadable folder.
    QTest::keyClick(liste, Qt::Key_Home);
    navngivet<QAction>(f, "aEleEgenskaber")->trigger();
    QTRY_COMPARE(navngivet<QLabel>(f, "LabelMappeIndhold")->text(), platform::displayText(grund));
    m.close();
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp and not in a header.
QTEST_MAIN(TestFiler)
#include "tst_filer.moc"

void TestFiler::nameThatIsNoTextIsRefused()
{
    // A file whose name is not UTF-8 reaches the program with replacement characters: it is
    // refused with the true reason, never opened as an empty document that would be saved
    // under another name.
    TestProgramFolder folder;
    QTemporaryDir d;
    // The path is built as raw bytes and created with fopen, so the name on disk never passes
    // through Qt's decoding.
    const QByteArray bytes = QFile::encodeName(d.path()) + "/bad\xff\xfe.html";
    {
        FILE *fp = fopen(bytes.constData(), "w");
        QVERIFY(fp);
        fputs("<p>", fp);
        fclose(fp);
    }
    // Decoding those bytes puts replacement characters into the name. The QString therefore no
    // longer refers to the file on disk.
    const QString navn = QFile::decodeName(bytes);
    QVERIFY(navn.contains(QChar::ReplacementCharacter));
    QStringList bokse;
    platform::setInfoBoxHandler([&](const QString &t) { bokse << t; });
    Tmainform m;
    // Boxes raised at start are dropped so only the refusal is counted.
    bokse.clear();
    // Opening fails with one box that names the undecodable characters, and no empty document is
    // left open.
    QVERIFY(!m.openwin(navn, QStringLiteral(".html")));
    QCOMPARE(bokse.size(), 1);
    QVERIFY(bokse.first().contains(QStringLiteral("Filnavnet indeholder tegn, der ikke kan læses som tekst.")));
    QVERIFY(m.dokumenter().isEmpty());
    QString grund;
    // Moving it to the trash is refused with the same reason, handed back through grund.
    QVERIFY(!platform::tilPapirkurv(navn, &grund));
    QCOMPARE(grund, QStringLiteral("Filnavnet indeholder tegn, der ikke kan læses som tekst."));
    // access on the raw bytes shows the real file is untouched, while the decoded name still names
    // no file.
    QCOMPARE(::access(bytes.constData(), F_OK), 0);   // the file stays
    QVERIFY(!QFile::exists(navn));                    // and nothing was written under the other name
    platform::setInfoBoxHandler({});
}
