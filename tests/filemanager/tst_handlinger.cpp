// SPDX-License-Identifier: GPL-3.0-or-later
// The file manager's operations on temporary folders: registration, paste, conflicts,
// names, rename, deletion, the listing, folders that cannot be read, and the size texts.

#include "core/filkopi.h"
#include "core/stoerrelse.h"
#include "filemanager/filinfo.h"
#include "filemanager/filnavne.h"
#include "filemanager/handlinger.h"
#include "testsupport/testenv.h"
#include "testsupport/widgets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace filemanager;

namespace {
// Records every message, question and confirmation that the THandlinger under test shows, and
// answers from preset fields. Each test can then steer the choices and also check the exact texts
// afterwards. init() assigns a fresh one before each test, so nothing carries over between tests.
struct FakeDialoger : TFilDialoger {
    QStringList infos, fejlene, spoergsmaal;
    QStringList nejForvalgt;     // the questions asked with "Nej" as the Enter answer
    QList<bool> svar;            // answers to spoergJa, "Ja" when empty
    // The answer bekraeft gives: true lets the operation go ahead, false cancels it without
    // changing any file.
    bool bekraeftSvar = true;
    int handling = 0;            // the choice of "Hvad skal der gøres"
    // The names last passed to filerFindes, that is, the entries that already exist at the
    // destination.
    QStringList findesNavne;
    // A copy of the last confirmation. Tests read its caption, file and folder lists, source,
    // destination and question.
    Bekraeftelse sidste;
    void info(const QString &t) override { infos << t; }
    void fejl(const QString &t) override { fejlene << t; }
    // Every question is logged. Answers are taken from the front of svar, so a test lists them in
    // the order the questions will come; once svar runs out, every later question gets "Ja".
    bool spoergJa(const QString &q) override
    {
        spoergsmaal << q;
        return svar.isEmpty() ? true : svar.takeFirst();
    }
    // Logs the question here and then passes it on to spoergJa. The question therefore also lands
    // in spoergsmaal and uses up the same queue of answers.
    bool spoergJaNejForvalgt(const QString &q) override
    {
        nejForvalgt << q;
        return spoergJa(q);
    }
    bool bekraeft(const Bekraeftelse &b) override { sidste = b; return bekraeftSvar; }
    // Returns the same preset choice on every call. The value -1 is used for a dialog that was
    // closed without a choice.
    int filerFindes(const QStringList &n) override { findesNavne = n; return handling; }
    // Progress is neither shown nor recorded, so the operations run straight through.
    void visFremskridt(bool, JobStatus *) override {}
    void lukFremskridt() override {}
};

// Creates the parent folders first, so a nested path such as "k/m/b.txt" needs one call. The
// default content is the single byte "x". If the open fails, QVERIFY marks the test failed and
// returns from this helper.
void skriv(const QString &path, const QByteArray &data = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray laes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as "<mangler>". A comparison against expected content
    // then fails with a readable value instead of matching an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mangler>");
}

// Gives the names in model order, so a comparison checks the sorting as well as the contents.
QStringList navne(const THandlinger &h)
{
    QStringList n;
    for (const StrukturRec &r : h.model()->entries())
        n << r.navn;
    return n;
}

// Returns the index of the first entry with this name, or -1 when there is none.
int raekke(const THandlinger &h, const QString &navn)
{
    const auto &e = h.model()->entries();
    for (int i = 0; i < e.size(); ++i)
        if (e[i].navn == navn)
            return i;
    return -1;
}

// Clears the selection, then adds each named row. A name that is not listed fails the test with
// that name as the message. infoStruktur2 is called once the whole selection is in place.
void vaelg(THandlinger &h, const QStringList &names)
{
    h.selection()->clearSelection();
    for (const QString &n : names) {
        const int r = raekke(h, n);
        QVERIFY2(r >= 0, qPrintable(n));
        h.vaelg(r, false);
    }
    h.infoStruktur2();
}

// Lists the entries in the Trash/files folder under XDG_DATA_HOME, so the tests can check by name
// what went to the trash.
QStringList papirkurv()
{
    return QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// Hidden files whose names start with ".tavlevirke-". Failed or cancelled copies must leave none
// of them behind in the destination.
QStringList rester(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".tavlevirke-*")}, QDir::Files | QDir::Hidden);
}
}

// Each slot builds its files in a fresh temporary folder and drives a fresh THandlinger through
// FakeDialoger.
class TestHandlinger : public QObject {
    Q_OBJECT
private slots:
    // The Danish locale makes the size texts use "," for decimals and "." for grouping. The dialog
    // object is reset before the new handler is built on its address.
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
        m_prog.reset(new TestProgramFolder);
        m_tmp.reset(new QTemporaryDir);
        m_root = m_tmp->path();
        m_dlg = FakeDialoger();
        m_h.reset(new THandlinger(&m_dlg));
    }
    // The handler goes first because it holds a pointer to m_dlg and works in the temporary
    // folder. The folder is removed next, and the program folder last.
    void cleanup() { m_h.reset(); m_tmp.reset(); m_prog.reset(); }

    void listingShowsVisibleFoldersFirst();
    void registrationTakesTheSelection();
    void pasteIntoTheSameFolderIsRefused();
    void pasteIntoItsOwnFolderMakesCopies();
    void pasteIntoSubAndOtherFolder();
    void folderIntoItselfIsRefused();
    void conflictChoices_data();
    void conflictChoices();
    void moveWhoseCopyFailsKeepsTheSource();
    void uniqueNames_data();
    void uniqueNames();
    void renameRules_data();
    void renameRules();
    void newFolderTwice();
    void deleteToTrashAndPermanently();
    void permanentDeleteNeverFollowsALink();
    void cancelledCopyLeavesNoPartialFile();
    void sizeTexts_data();
    void sizeTexts();
    void typedPaths_data();
    void typedPaths();
    void unreadableFolderSaysWhy();

private:
    QScopedPointer<TestProgramFolder> m_prog;
    QScopedPointer<QTemporaryDir> m_tmp;
    QString m_root;
    FakeDialoger m_dlg;
    // Declared after m_dlg, so on destruction the handler goes before the dialog object it points
    // to.
    QScopedPointer<THandlinger> m_h;
};

// Hidden entries and the broken link are left out of the listing. Folders come before files, and
// files sort without regard to case, which puts "A.html" before "b.txt".
void TestHandlinger::listingShowsVisibleFoldersFirst()
{
    skriv(m_root + "/b.txt");
    skriv(m_root + "/A.html");
    skriv(m_root + "/.skjult");
    QDir(m_root).mkpath("zmappe");
    QDir(m_root).mkpath(".skjultmappe");
    QVERIFY(QFile::link(m_root + "/findes-ikke", m_root + "/brudt"));
    QVERIFY(m_h->makeStruktur2(m_root));
    QCOMPARE(navne(*m_h), (QStringList{"zmappe", "A.html", "b.txt"}));
    // With files the first entry is selected; being a folder, no file is taken.
    QCOMPARE(m_h->valgteRaekker(), QList<int>{0});
    QVERIFY(m_h->FFilnavn.isEmpty());

    // Only folders: nothing selected.
    QVERIFY(m_h->makeStruktur2(m_root + "/zmappe/.."));
    QDir(m_root).mkpath("kun/u1");
    QVERIFY(m_h->makeStruktur2(m_root + "/kun"));
    QVERIFY(m_h->valgteRaekker().isEmpty());
    // A file or a missing folder changes nothing.
    QVERIFY(!m_h->makeStruktur2(m_root + "/b.txt"));
    QVERIFY(!m_h->makeStruktur2(m_root + "/ingen"));
    QCOMPARE(m_h->FGrundmappe, m_root + "/kun");
}

void TestHandlinger::registrationTakesTheSelection()
{
    skriv(m_root + "/a.txt");
    QDir(m_root).mkpath("m");
    m_h->makeStruktur2(m_root);
    m_h->selection()->clearSelection();
    // With nothing selected, nothing is registered and the user is told why.
    QCOMPARE(m_h->CopyElementer(), 0);
    QCOMPARE(m_dlg.infos, QStringList{"Der er ikke valgt elementer til kopiering."});
    vaelg(*m_h, {"m", "a.txt"});
    // Folders are registered in FCopyListe1 as full paths and files in FCopyListe2 as bare names,
    // with the shown folder as SourceMappe.
    QCOMPARE(m_h->CopyElementer(), 2);
    QCOMPARE(m_h->FCopyListe1, QStringList{m_root + "/m"});
    QCOMPARE(m_h->FCopyListe2, QStringList{"a.txt"});
    QCOMPARE(m_h->SourceMappe, m_root);

    // From the desktop: the last dropped path decides the source folder.
    m_h->InitRegister();
    QVERIFY(m_h->RegisterElements(m_root + "/a.txt"));
    // A missing path returns false and leaves the registration from the previous call as it was.
    QVERIFY(!m_h->RegisterElements(m_root + "/ingen.txt"));
    QCOMPARE(m_h->FCopyListe2, QStringList{"a.txt"});
    QCOMPARE(m_h->SourceMappe, m_root);
}

void TestHandlinger::pasteIntoTheSameFolderIsRefused()
{
    skriv(m_root + "/a.txt");
    m_h->makeStruktur2(m_root);
    vaelg(*m_h, {"a.txt"});
    QCOMPARE(m_h->CopyElementer(), 1);
    // Pasting into the source folder itself copies nothing and returns 0, and the listing is
    // unchanged.
    QCOMPARE(m_h->PasteElementer(false), 0);
    QCOMPARE(m_dlg.infos.last(), QString("Kildemappe og destignationsmappe er samme mappe."));
    QCOMPARE(navne(*m_h), QStringList{"a.txt"});
}

void TestHandlinger::pasteIntoItsOwnFolderMakesCopies()
{
    skriv(m_root + "/m/inde.txt", "inde");
    skriv(m_root + "/a.txt", "a");
    skriv(m_root + "/b.txt", "b");
    m_h->makeStruktur2(m_root);
    vaelg(*m_h, {"m"});
    m_h->CopyElementer();
    // Sets the file list by hand, so the registration holds the folder m and two files.
    m_h->FCopyListe2 = QStringList{"a.txt", "b.txt"};   // as if they were selected too
    vaelg(*m_h, {"a.txt"});
    m_dlg.handling = 3;   // "Opret kopier"
    // The count of 3 is the folder plus both files. The first question asked is about the source
    // being a subfolder. The folder copy gets " (1)" after its whole name, while the file copies
    // get " Kopi (1)" before their extension.
    QCOMPARE(m_h->PasteElementer(true), 3);
    QCOMPARE(m_dlg.spoergsmaal.first(), QString("Kildemappe er undermappe til destignationsmappen.\rSkal der oprettes en kopi?"));
    // A copy into the own folder is never a move.
    QCOMPARE(m_dlg.sidste.caption, QString("Kopiering af elementer"));
    QCOMPARE(laes(m_root + "/m (1)/inde.txt"), QByteArray("inde"));
    QCOMPARE(laes(m_root + "/a Kopi (1).txt"), QByteArray("a"));
    QCOMPARE(laes(m_root + "/b Kopi (1).txt"), QByteArray("b"));
    QVERIFY(QFile::exists(m_root + "/a.txt"));
    QVERIFY(QFile::exists(m_root + "/m/inde.txt"));
}

void TestHandlinger::pasteIntoSubAndOtherFolder()
{
    skriv(m_root + "/kilde/a.txt", "a");
    skriv(m_root + "/kilde/m/inde.txt", "inde");
    QDir(m_root).mkpath("kilde/under");
    QDir(m_root).mkpath("andet");
    m_h->makeStruktur2(m_root + "/kilde");
    vaelg(*m_h, {"a.txt"});
    m_h->CopyElementer();
    // Into a subfolder: the selected folder entry is the destination.
    vaelg(*m_h, {"under"});
    // A selected folder entry becomes the destination. The confirmation lists the file and names
    // that folder.
    QCOMPARE(m_h->PasteElementer(false), 1);
    QCOMPARE(laes(m_root + "/kilde/under/a.txt"), QByteArray("a"));
    QCOMPARE(m_dlg.sidste.filer, QStringList{"a.txt"});
    QCOMPARE(m_dlg.sidste.destination, m_root + "/kilde/under");

    // A cut folder and file into another folder: copies arrive, sources go to the trash.
    vaelg(*m_h, {"a.txt", "m"});
    // Registers a.txt and m from kilde; the listing then switches to andet and nothing is selected
    // there.
    m_h->CopyElementer();
    m_h->makeStruktur2(m_root + "/andet");
    m_h->selection()->clearSelection();
    // A move: the confirmation names the folders apart from the files, the copies arrive, and the
    // sources go to the trash. The registration is then used up, and the refreshed listing shows
    // the folder first.
    QCOMPARE(m_h->PasteElementer(true), 2);
    QCOMPARE(m_dlg.sidste.caption, QString("Flytning af elementer"));
    QCOMPARE(m_dlg.sidste.mapper, QStringList{"m"});
    QCOMPARE(laes(m_root + "/andet/m/inde.txt"), QByteArray("inde"));
    QCOMPARE(laes(m_root + "/andet/a.txt"), QByteArray("a"));
    QVERIFY(!QFile::exists(m_root + "/kilde/a.txt"));
    QVERIFY(!QFile::exists(m_root + "/kilde/m"));
    QVERIFY(papirkurv().contains("a.txt"));
    QVERIFY(papirkurv().contains("m"));
    QVERIFY(!m_h->harRegistrering());
    QCOMPARE(navne(*m_h), (QStringList{"m", "a.txt"}));
}

void TestHandlinger::folderIntoItselfIsRefused()
{
    skriv(m_root + "/m/u/inde.txt");
    m_h->makeStruktur2(m_root);
    vaelg(*m_h, {"m"});
    m_h->CopyElementer();
    m_h->makeStruktur2(m_root + "/m");
    vaelg(*m_h, {"u"});
    // The destination u lies inside the registered folder m, so pasting is refused with an info,
    // and no copy of m appears inside u.
    QCOMPARE(m_h->PasteElementer(false), 0);
    QVERIFY(m_dlg.infos.last().contains("ind i sig selv"));
    QVERIFY(!QFile::exists(m_root + "/m/u/m"));
}

// Each row gives the choice returned by filerFindes and the answers to the per-file questions. It
// also gives the expected contents of the two clashing files, the copy names made, and the sources
// left behind.
void TestHandlinger::conflictChoices_data()
{
    QTest::addColumn<int>("handling");
    QTest::addColumn<QList<bool>>("svar");
    QTest::addColumn<QStringList>("forventet");   // contents of a.txt, b.txt at the destination
    QTest::addColumn<QStringList>("kopier");      // extra files made
    QTest::addColumn<QStringList>("kildeTilbage");
    // Choices 0 to 3 are overwrite none, overwrite all, ask per file (here "Ja" for a.txt and
    // "Nej" for b.txt) and make copies. The choice -1 leaves files as with overwrite none.
    QTest::newRow("Overskriv ingen") << 0 << QList<bool>{} << QStringList{"gammel a", "gammel b"} << QStringList{} << QStringList{"a.txt", "b.txt"};
    QTest::newRow("Overskriv alle") << 1 << QList<bool>{} << QStringList{"ny a", "ny b"} << QStringList{} << QStringList{};
    QTest::newRow("Spørg hver gang") << 2 << QList<bool>{true, false} << QStringList{"ny a", "gammel b"} << QStringList{} << QStringList{"b.txt"};
    QTest::newRow("Opret kopier") << 3 << QList<bool>{} << QStringList{"gammel a", "gammel b"} << QStringList{"a Kopi (1).txt", "b Kopi (1).txt"} << QStringList{};
    QTest::newRow("lukket") << -1 << QList<bool>{} << QStringList{"gammel a", "gammel b"} << QStringList{} << QStringList{"a.txt", "b.txt"};
}

// Three files are moved into a folder where two of them already exist. A source stays in k only
// when its copy was skipped.
void TestHandlinger::conflictChoices()
{
    QFETCH(int, handling);
    QFETCH(QList<bool>, svar);
    QFETCH(QStringList, forventet);
    QFETCH(QStringList, kopier);
    QFETCH(QStringList, kildeTilbage);
    skriv(m_root + "/k/a.txt", "ny a");
    skriv(m_root + "/k/b.txt", "ny b");
    skriv(m_root + "/k/c.txt", "ny c");
    skriv(m_root + "/d/a.txt", "gammel a");
    skriv(m_root + "/d/b.txt", "gammel b");
    m_h->makeStruktur2(m_root + "/k");
    vaelg(*m_h, {"a.txt", "b.txt", "c.txt"});
    m_h->CopyElementer();
    m_h->makeStruktur2(m_root + "/d");
    m_h->selection()->clearSelection();
    m_dlg.handling = handling;
    m_dlg.svar = svar;
    // c.txt has no clash, so at least one element always moves and the result is positive.
    QVERIFY(m_h->PasteElementer(true) > 0);   // a move: c.txt is always new
    // Only the clashing names reach the choice, in listing order.
    QCOMPARE(m_dlg.findesNavne, (QStringList{"a.txt", "b.txt"}));
    QCOMPARE((QStringList{laes(m_root + "/d/a.txt"), laes(m_root + "/d/b.txt")}), forventet);
    QCOMPARE(laes(m_root + "/d/c.txt"), QByteArray("ny c"));
    for (const QString &k : kopier)
        QVERIFY2(laes(m_root + "/d/" + k).startsWith("ny"), qPrintable(k));
    if (handling == 2)
        QCOMPARE(m_dlg.spoergsmaal, (QStringList{"Skal filen \ra.txt\roverskrives?", "Skal filen \rb.txt\roverskrives?"}));
    // Sources whose copy was skipped stay; the others went to the trash.
    QCOMPARE(QDir(m_root + "/k").entryList(QDir::Files), kildeTilbage);
}

// Two moves whose copies cannot be written: one is a file onto a folder of the same name, the
// other a folder onto a plain file.
void TestHandlinger::moveWhoseCopyFailsKeepsTheSource()
{
    skriv(m_root + "/k/a.txt", "a");
    skriv(m_root + "/k/m/b.txt", "b");
    // At the destination "a.txt" is a folder: the file cannot replace it.
    QDir(m_root).mkpath("d/a.txt/fyld");
    // And the folder m cannot be written into at all: a file stands where it should be.
    skriv(m_root + "/d/m", "fil");
    m_h->makeStruktur2(m_root + "/k");
    vaelg(*m_h, {"a.txt"});
    m_h->CopyElementer();
    m_h->makeStruktur2(m_root + "/d");
    m_h->selection()->clearSelection();
    // The result -1 marks failure. There is exactly one error and it names a.txt, the source keeps
    // its content, no temporary file is left, and the registration survives for another try.
    QCOMPARE(m_h->PasteElementer(true), -1);
    QCOMPARE(m_dlg.fejlene.size(), 1);
    QVERIFY2(m_dlg.fejlene.first().contains("a.txt"), qPrintable(m_dlg.fejlene.first()));
    QCOMPARE(laes(m_root + "/k/a.txt"), QByteArray("a"));
    QVERIFY(rester(m_root + "/d").isEmpty());
    QVERIFY(m_h->harRegistrering());   // a failed move keeps its registration

    m_h->makeStruktur2(m_root + "/k");
    vaelg(*m_h, {"m"});
    m_h->CopyElementer();
    m_h->makeStruktur2(m_root + "/d");
    m_h->selection()->clearSelection();
    m_dlg.svar = {true};   // "Mappen eksisterer": overwrite
    // Even after "Ja" to overwriting, the folder cannot take the place of the plain file m. The
    // source b.txt and the file both stay as they were.
    QCOMPARE(m_h->PasteElementer(true), -1);
    QCOMPARE(laes(m_root + "/k/m/b.txt"), QByteArray("b"));
    QCOMPARE(laes(m_root + "/d/m"), QByteArray("fil"));
}

// Three naming schemes. unikMappenavn appends " (n)" after the whole name, unikFilnavn puts the
// suffix and " (n)" before the last extension, and kopiNavn puts "kopi" and n there. When the (1)
// names are taken, every scheme moves on to 2.
void TestHandlinger::uniqueNames_data()
{
    QTest::addColumn<QStringList>("findes");
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QString>("mappe");
    QTest::addColumn<QString>("fil");
    QTest::addColumn<QString>("kopi");
    QTest::newRow("fri") << QStringList{} << "a.txt" << "a.txt" << "a.txt" << "a.txt";
    QTest::newRow("optaget") << QStringList{"a.txt"} << "a.txt" << "a.txt (1)" << "a Kopi (1).txt" << "a kopi1.txt";
    QTest::newRow("to optaget") << QStringList{"a.txt", "a.txt (1)", "a Kopi (1).txt", "a kopi1.txt"} << "a.txt"
                                << "a.txt (2)" << "a Kopi (2).txt" << "a kopi2.txt";
    QTest::newRow("uden efternavn") << QStringList{"README"} << "README" << "README (1)" << "README Kopi (1)" << "README kopi1";
    // skriv makes "v1.2" a folder by creating v1.2/x inside it. The file schemes still treat ".2"
    // as the extension.
    QTest::newRow("punktum i mappenavn") << QStringList{"v1.2/x"} << "v1.2" << "v1.2 (1)" << "v1 Kopi (1).2" << "v1 kopi1.2";
}

void TestHandlinger::uniqueNames()
{
    QFETCH(QStringList, findes);
    QFETCH(QString, navn);
    QFETCH(QString, mappe);
    QFETCH(QString, fil);
    QFETCH(QString, kopi);
    for (const QString &f : findes)
        skriv(m_root + u'/' + f);
    const QString p = m_root + u'/' + navn;
    QCOMPARE(unikMappenavn(p), m_root + u'/' + mappe);
    QCOMPARE(unikFilnavn(p, " Kopi"), m_root + u'/' + fil);
    QCOMPARE(kopiNavn(p), m_root + u'/' + kopi);
}

// Each row gives the old name, the typed name, the name shown afterwards, and the folder listing
// afterwards.
void TestHandlinger::renameRules_data()
{
    QTest::addColumn<QString>("gammel");
    QTest::addColumn<QString>("ny");
    QTest::addColumn<QString>("vist");
    QTest::addColumn<QStringList>("bagefter");
    // A name typed without an extension keeps ".html". A taken name gets " (1)" before the
    // extension. A change of case alone is accepted.
    QTest::newRow("beholder efternavn") << "side.html" << "forside" << "forside.html" << QStringList{"andet.html", "forside.html", "mappe"};
    QTest::newRow("optaget navn") << "side.html" << "andet.html" << "andet (1).html" << QStringList{"andet (1).html", "andet.html", "mappe"};
    QTest::newRow("store bogstaver") << "side.html" << "Side.html" << "Side.html" << QStringList{"andet.html", "mappe", "Side.html"};
    // A slash, an empty name and a name over 300 characters are refused, and the old name stays.
    QTest::newRow("skråstreg afvist") << "side.html" << "../ud.html" << "side.html" << QStringList{"andet.html", "mappe", "side.html"};
    QTest::newRow("tomt afvist") << "side.html" << "" << "side.html" << QStringList{"andet.html", "mappe", "side.html"};
    // For a folder the dot is part of the name. A folder renamed onto a file's name gets " (1)"
    // after the whole name.
    QTest::newRow("mappe") << "mappe" << "ny.mappe" << "ny.mappe" << QStringList{"andet.html", "ny.mappe", "side.html"};
    QTest::newRow("mappe på fil") << "mappe" << "andet.html" << "andet.html (1)" << QStringList{"andet.html", "andet.html (1)", "side.html"};
    QTest::newRow("for langt") << "side.html" << QString(300, u'x') + ".html" << "side.html" << QStringList{"andet.html", "mappe", "side.html"};
}

void TestHandlinger::renameRules()
{
    QFETCH(QString, gammel);
    QFETCH(QString, ny);
    QFETCH(QString, vist);
    QFETCH(QStringList, bagefter);
    skriv(m_root + "/side.html", "s");
    skriv(m_root + "/andet.html", "a");
    QDir(m_root).mkpath("mappe");
    m_h->makeStruktur2(m_root);
    const int row = raekke(*m_h, gammel);
    // RenameNode returns the name shown, and the model entry in the same row carries it.
    QCOMPARE(m_h->RenameNode(row, gammel, ny, false), vist);
    QCOMPARE(m_h->model()->entries().at(row).navn, vist);
    QStringList e = QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Sorting without regard to case fixes the order of the expected lists, which puts "Side.html"
    // after "mappe".
    std::sort(e.begin(), e.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(e, bagefter);
    // A refused name says why.
    if (vist == gammel)
        QCOMPARE(m_dlg.infos.size(), 1);
    else
        QCOMPARE(laes(m_root + "/andet.html"), QByteArray("a"));
}

void TestHandlinger::newFolderTwice()
{
    m_h->makeStruktur2(m_root);
    // Two calls give "Ny mappe" and "Ny mappe (1)". The newest is selected as row 1 and becomes
    // FBibmappe.
    QVERIFY(m_h->NyMappe(m_root));
    QVERIFY(m_h->NyMappe(m_root));
    QCOMPARE(navne(*m_h), (QStringList{"Ny mappe", "Ny mappe (1)"}));
    QCOMPARE(m_h->valgteRaekker(), QList<int>{1});
    QCOMPARE(m_h->FBibmappe, m_root + "/Ny mappe (1)");

    // New text files beside them: empty, never over one that is there, the new one selected.
    skriv(m_root + "/Ny tekstfil.txt", "behold");
    QVERIFY(m_h->NyTekstfil(m_root));
    // " (1)" sorts before ".txt" because a space comes before a dot, so the new file is listed
    // first. It is empty, and the existing file keeps its content.
    QCOMPARE(navne(*m_h), (QStringList{"Ny mappe", "Ny mappe (1)", "Ny tekstfil (1).txt", "Ny tekstfil.txt"}));
    QCOMPARE(laes(m_root + "/Ny tekstfil.txt"), QByteArray("behold"));
    QCOMPARE(laes(m_root + "/Ny tekstfil (1).txt"), QByteArray());
    QCOMPARE(m_h->FFilnavn, m_root + "/Ny tekstfil (1).txt");
    // A folder that cannot be written says why.
    QVERIFY(!m_h->NyTekstfil(m_root + "/findes-ikke"));
    QVERIFY(m_dlg.infos.last().startsWith(QStringLiteral("Der kunne ikke oprettes en ny tekstfil.")));
}

void TestHandlinger::deleteToTrashAndPermanently()
{
    skriv(m_root + "/a.txt");
    skriv(m_root + "/b.txt");
    skriv(m_root + "/m/c.txt");
    m_h->makeStruktur2(m_root);
    m_h->selection()->clearSelection();
    // With nothing selected, nothing is deleted and an info says why.
    QCOMPARE(m_h->DeleteElementer(true), 0);
    QCOMPARE(m_dlg.infos.last(), QString("Der er ikke valgt elementer til sletning."));

    vaelg(*m_h, {"m", "a.txt"});
    // A refused confirmation deletes nothing. The confirmation still gave the question,
    // "Papirkurv" as destination, and the shown folder as source.
    m_dlg.bekraeftSvar = false;
    QCOMPARE(m_h->DeleteElementer(true), 0);
    QVERIFY(QFile::exists(m_root + "/a.txt"));
    QCOMPARE(m_dlg.sidste.spoergsmaal, QString("Skal valgte elementer Slettes?"));
    QCOMPARE(m_dlg.sidste.destination, QString("Papirkurv"));
    QCOMPARE(m_dlg.sidste.kilde, m_root);

    m_dlg.bekraeftSvar = true;
    // Both selected entries go to the trash, and the listing is refreshed to the one that is left.
    QCOMPARE(m_h->DeleteElementer(true), 2);
    QCOMPARE(navne(*m_h), QStringList{"b.txt"});
    QVERIFY(papirkurv().contains("a.txt"));
    QVERIFY(papirkurv().contains("m"));

    vaelg(*m_h, {"b.txt"});
    // A permanent delete names no trash as its destination, and the file does not turn up there.
    QCOMPARE(m_h->DeleteElementer(false), 1);
    QCOMPARE(m_dlg.sidste.destination, QString("Ingen: Elementerne slettes permanent."));
    QVERIFY(!papirkurv().contains("b.txt"));
    QVERIFY(navne(*m_h).isEmpty());
}

void TestHandlinger::permanentDeleteNeverFollowsALink()
{
    skriv(m_root + "/ude/vigtig.txt", "vigtig");
    skriv(m_root + "/m/a.txt");
    // A link inside m points at a folder outside it. Deleting m removes the link, while the folder
    // it points at keeps its file and content.
    QVERIFY(QFile::link(m_root + "/ude", m_root + "/m/link"));
    m_h->makeStruktur2(m_root);
    vaelg(*m_h, {"m"});
    QCOMPARE(m_h->DeleteElementer(false), 1);
    QVERIFY(!QFileInfo::exists(m_root + "/m"));
    QCOMPARE(laes(m_root + "/ude/vigtig.txt"), QByteArray("vigtig"));
}

void TestHandlinger::cancelledCopyLeavesNoPartialFile()
{
    // 8 << 20 is 8,388,608 bytes. A progress callback that always returns false cancels the copy.
    skriv(m_root + "/stor.bin", QByteArray(8 << 20, 'x'));
    skriv(m_root + "/d/stor.bin", "gammel");
    int err = 0;
    const core::Result r = core::kopierFilAtomisk(m_root + "/stor.bin", m_root + "/d/stor.bin", true,
                                                      [](qint64, qint64) { return false; }, &err);
    QVERIFY(!r.ok);
    // The cancel is reported as ECANCELED, and the old target and the folder are left exactly as
    // before.
    QCOMPARE(err, ECANCELED);
    QCOMPARE(laes(m_root + "/d/stor.bin"), QByteArray("gammel"));
    QVERIFY(rester(m_root + "/d").isEmpty());
    // Without overwriting an existing target stays; a free one gets the whole file.
    QVERIFY(!core::kopierFilAtomisk(m_root + "/stor.bin", m_root + "/d/stor.bin", false).ok);
    QVERIFY(core::kopierFilAtomisk(m_root + "/stor.bin", m_root + "/d/ny.bin", false).ok);
    QCOMPARE(QFileInfo(m_root + "/d/ny.bin").size(), qint64(8 << 20));
    QVERIFY(rester(m_root + "/d").isEmpty());
}

// The short text divides by 1024 and shows two decimals: 1000 / 1024 = 0.977 shows as "0,98 KB",
// and 1536 / 1024 = 1.5 shows as "1,50 KB". The long text adds the exact count with "." grouping.
void TestHandlinger::sizeTexts_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("kort");
    QTest::addColumn<QString>("lang");
    QTest::newRow("0") << qint64(0) << "0 bytes" << "0 bytes (0 bytes)";
    QTest::newRow("999") << qint64(999) << "999 bytes" << "999 bytes (999 bytes)";
    QTest::newRow("1000") << qint64(1000) << "0,98 KB" << "0,98 KB (1.000 bytes)";
    QTest::newRow("1536") << qint64(1536) << "1,50 KB" << "1,50 KB (1.536 bytes)";
    QTest::newRow("MB") << qint64(5 * 1024 * 1024) << "5,00 MB" << "5,00 MB (5.242.880 bytes)";
    // 3 << 40 bytes is 3072 GB. The short text stops at GB and shows "3.072,00 GB", while the long
    // text goes on to "3,00 TB".
    QTest::newRow("TB") << (qint64(3) << 40) << "3.072,00 GB" << "3,00 TB (3.298.534.883.328 bytes)";
}

void TestHandlinger::sizeTexts()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, kort);
    QFETCH(QString, lang);
    QCOMPARE(core::stoerrelsesTekst(bytes), kort);
    QCOMPARE(core::formatStoerrelse(bytes), lang);
}

void TestHandlinger::typedPaths_data()
{
    QTest::addColumn<QString>("skrevet");
    QTest::addColumn<QString>("sti");   // "%" the home folder, "@" the shown folder
    QTest::newRow("navn") << "side.html" << "@/side.html";
    QTest::newRow("undermappe") << "mappe/side.html" << "@/mappe/side.html";
    // Relative paths are taken from the shown folder, so two ".." steps end one level above it.
    QTest::newRow("op og ned") << "mappe/../../side.html" << "@/../side.html";
    QTest::newRow("absolut") << "/tmp//a/./b.html" << "/tmp/a/b.html";
    QTest::newRow("hjem") << "~/Dokumenter/x.html" << "%/Dokumenter/x.html";
    QTest::newRow("kun hjem") << "~" << "%";
    // A tilde is expanded only when it stands alone or before a slash.
    QTest::newRow("tilde i navn") << "~x.html" << "@/~x.html";
    QTest::newRow("mappe med skråstreg") << "mappe/" << "@/mappe";
}

void TestHandlinger::typedPaths()
{
    QFETCH(QString, skrevet);
    QFETCH(QString, sti);
    const QString vist = m_root + "/vist";
    sti.replace(u'%', QDir::homePath()).replace(u'@', vist);
    // The placeholders are filled in and the expected path is cleaned, so both sides are compared
    // in normal form.
    QCOMPARE(skrevetSti(skrevet, vist), QDir::cleanPath(sti));
}

void TestHandlinger::unreadableFolderSaysWhy()
{
    skriv(m_root + "/laast/inde.txt");
    skriv(m_root + "/aaben/a.txt", "abc");
    skriv(m_root + "/aaben/laast/b.txt");
    // The flag is never set, so taelMappe counts each folder to the end.
    const std::atomic<bool> stop(false);
    {
        // The inner block sets how long both folders stay unreadable. After it, the same calls see
        // their contents again.
        UlaeseligMappe laast(m_root + "/laast");
        UlaeseligMappe dybt(m_root + "/aaben/laast");
        QVERIFY(laast.ok() && dybt.ok());
        // The list is empty and says why; the properties say the same instead of "0 filer".
        QVERIFY(m_h->makeStruktur2(m_root + "/laast"));
        QVERIFY(navne(*m_h).isEmpty());
        QCOMPARE(m_h->FLaesefejl, QString("Du har ikke adgang til filen eller mappen."));
        const MappeIndhold top = taelMappe(m_root + "/laast", stop);
        QCOMPARE(indholdTekst(top), QString("Mappen kan ikke læses.\rDu har ikke adgang til filen eller mappen."));
        // A subfolder that cannot be read is not counted as empty.
        const MappeIndhold under = taelMappe(m_root + "/aaben", stop);
        QCOMPARE(under.filer, 1);
        QCOMPARE(under.mapper, 1);
        QCOMPARE(under.stoerrelse, 3);
        QCOMPARE(indholdTekst(under), QString("1 filer, 1 mapper\r1 undermappe kunne ikke læses og er ikke talt med."));
    }
    // With read access back, inde.txt is listed, the reason is cleared, and the count includes
    // b.txt.
    QVERIFY(m_h->makeStruktur2(m_root + "/laast"));
    QCOMPARE(navne(*m_h), QStringList{"inde.txt"});
    QVERIFY(m_h->FLaesefejl.isEmpty());
    QCOMPARE(indholdTekst(taelMappe(m_root + "/aaben", stop)), QString("2 filer, 1 mapper"));
}

// Builds a QCoreApplication and runs every private slot, with init and cleanup around each test
// and each data row.
QTEST_GUILESS_MAIN(TestHandlinger)
#include "tst_handlinger.moc"
