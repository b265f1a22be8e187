// SPDX-License-Identifier: GPL-3.0-or-later
// The structure tree and its two files; the lookup by title, the visited pages and the
// searches over page files.

#include "information/infosoeg.h"
#include "information/navigation.h"
#include "information/struktur.h"
#include "testsupport/testenv.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace information;

namespace {

// The tree as "depth:text" lines in depth-first order.
QStringList form(const TStruktur &t)
{
    // Walks up the parent chain to count the depth, so a node under B under A gives "2:C";
    // alleNoder is taken to be in depth-first order, which the expected lists below rely on.
    QStringList ud;
    for (QTreeWidgetItem *n : t.alleNoder()) {
        int d = 0;
        for (auto *p = n->parent(); p; p = p->parent())
            ++d;
        ud << QString::number(d) + u':' + n->text(0);
    }
    return ud;
}

// Returns the first node in depth-first order whose column-0 text matches exactly, or nullptr when
// none does; with duplicate titles the earlier one wins.
QTreeWidgetItem *node(const TStruktur &t, const QString &text)
{
    for (QTreeWidgetItem *n : t.alleNoder())
        if (n->text(0) == text)
            return n;
    return nullptr;
}

// Each test gets a fresh program folder. The page folder keeps its trailing slash because the
// tests append file names straight onto it (Infomappe + "a.html").
struct Fixture {
    TestProgramFolder folder;
    TStruktur tree;
    Fixture()
    {
        tree.Strukturfile = folder.path(QStringLiteral("S/struktur.txt"));
        tree.Datafile = folder.path(QStringLiteral("S/data.txt"));
        tree.Infomappe = folder.path(QStringLiteral("S/tekstfiler/"));
        tree.DataOn = true;
        // The page folder must exist before the tests write page files into it.
        QDir().mkpath(tree.Infomappe);
    }
    // A null QByteArray (the {} the tests pass) writes no data file at all. This differs from an
    // empty "" literal, which would write an empty file.
    void files(const QByteArray &struktur, const QByteArray &data)
    {
        folder.writeFile(QStringLiteral("S/struktur.txt"), struktur);
        if (!data.isNull())
            folder.writeFile(QStringLiteral("S/data.txt"), data);
    }
    // Builds the path of the freedesktop.org trash folder under XDG_DATA_HOME, where deleted pages
    // are expected to end up.
    QString trash(const QString &name) const
    {
        return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Trash/files/") + name;
    }
};

} // namespace

class TestStruktur : public QObject {
    Q_OBJECT
private slots:
    void roundTrip()
    {
        Fixture f;
        // Structure lines are tab-indented, and each data line is a one-digit icon index followed
        // by the data text. "3abc" gives B icon 3 and data "abc", and a bare "0" gives D no data.
        f.files("A\r\n\tB\r\n\t\tC\r\n\tD\r\nE\r\n", "0a\r\n3abc\r\n1c\r\n0\r\n9e\r\n");
        QVERIFY(f.tree.HentStruktur());
        QCOMPARE(form(f.tree), (QStringList{"0:A", "1:B", "2:C", "1:D", "0:E"}));
        QCOMPARE(TStruktur::ikonIndex(node(f.tree, "B")), 3);
        f.tree.setCurrentItem(node(f.tree, "B"));
        QCOMPARE(f.tree.SelectedData(), QStringLiteral("abc"));
        f.tree.setCurrentItem(node(f.tree, "D"));
        QCOMPARE(f.tree.SelectedData(), QString());
        // Loading a structure does not mark it as changed.
        QVERIFY(!f.tree.Modified);
        // A node made without data is written as "0".
        f.tree.DataOn = false;
        f.tree.setCurrentItem(node(f.tree, "E"));
        // With E current, F lands after E at the top level. The icon 5 and the data "x" are
        // dropped because DataOn is off.
        f.tree.NyNode(QStringLiteral("F"), QStringLiteral("x"), 5, false, false);
        f.tree.DataOn = true;
        QVERIFY(f.tree.GemStruktur());
        QCOMPARE(f.folder.readFile("S/struktur.txt"), QByteArray("A\r\n\tB\r\n\t\tC\r\n\tD\r\nE\r\nF\r\n"));
        // Every line, including the last, ends in CRLF in both files.
        QCOMPARE(f.folder.readFile("S/data.txt"), QByteArray("0a\r\n3abc\r\n1c\r\n0\r\n9e\r\n0\r\n"));
    }

    void levels_data()
    {
        QTest::addColumn<QByteArray>("struktur");
        QTest::addColumn<QStringList>("expected");   // empty: an error
        // Leading spaces count one level per space, just as tabs do.
        QTest::newRow("spaces") << QByteArray("A\r\n B\r\n  C\r\n D\r\n") << QStringList{"0:A", "1:B", "2:C", "1:D"};
        // A tab followed by a space means two levels, and jumping two levels deep is refused.
        QTest::newRow("tab and space are two levels") << QByteArray("A\r\n\t B\r\n") << QStringList{};
        // Bare LF line ends are accepted, and a line may step back more than one level at once.
        QTest::newRow("back two levels") << QByteArray("A\n\tB\n\t\tC\nD\n") << QStringList{"0:A", "1:B", "2:C", "0:D"};
        QTest::newRow("blank lines") << QByteArray("A\r\n\r\n\tB\r\n") << QStringList{"0:A", "1:B"};
        // A line may only go one level deeper than the line before it.
        QTest::newRow("jump") << QByteArray("A\r\n\t\tB\r\n") << QStringList{};
        QTest::newRow("first line deep") << QByteArray("\tA\r\n") << QStringList{};
    }
    void levels()
    {
        QFETCH(QByteArray, struktur);
        QFETCH(QStringList, expected);
        Fixture f;
        // With DataOn off, only the structure file is read, so no data file is needed.
        f.tree.DataOn = false;
        // What was shown before stays when the file is damaged.
        f.tree.NyNode(QStringLiteral("før"), {}, 0, false, false);
        // A null data array means no data file is written.
        f.files(struktur, {});
        const bool ok = f.tree.HentStruktur();
        QCOMPARE(ok, !expected.isEmpty());
        if (expected.isEmpty()) {
            QCOMPARE(form(f.tree), QStringList{"0:før"});
            // On refusal the error text starts with a fixed message, and the old tree from before
            // the load stays.
            QVERIFY(f.tree.fejl().startsWith(QStringLiteral("Strukturfilen er beskadiget")));
        } else {
            QCOMPARE(form(f.tree), expected);
        }
    }

    void missingAndShortFiles()
    {
        Fixture f;
        // No structure file: an empty tree and false, and no file made.
        f.tree.NyNode(QStringLiteral("x"), {}, 0, false, false);
        QVERIFY(!f.tree.HentStruktur());
        QCOMPARE(f.tree.topLevelItemCount(), 0);
        QVERIFY(!QFile::exists(f.tree.Strukturfile));
        // No data file: the texts without data, and false.
        f.files("A\r\n\tB\r\n", {});
        // The texts are loaded anyway, but the call returns false because data is missing.
        QVERIFY(!f.tree.HentStruktur());
        QCOMPARE(form(f.tree), (QStringList{"0:A", "1:B"}));
        // A node read without data reports icon index -1.
        QCOMPARE(TStruktur::ikonIndex(node(f.tree, "B")), -1);
        // A data file shorter than the tree: an error, the tree as it was.
        f.files("A\r\n\tB\r\nC\r\n", "1a\r\n2b\r\n");
        QVERIFY(!f.tree.HentStruktur());
        QVERIFY(f.tree.fejl().startsWith(QStringLiteral("Datafilen er beskadiget")));
        // The tree still holds A and B from the load before, not the three-line structure.
        QCOMPARE(form(f.tree), (QStringList{"0:A", "1:B"}));
    }

    void writingNeedsNames()
    {
        TestProgramFolder folder;
        TStruktur t;
        t.NyNode(QStringLiteral("A"), {}, 0, false, false);
        // No structure file name is set, so nothing can be written.
        QVERIFY(!t.GemStruktur());
        t.Strukturfile = folder.path(QStringLiteral("s.txt"));
        t.DataOn = true;
        QVERIFY(!t.GemStruktur());   // data on, no data file: nothing at all written
        QVERIFY(!QFile::exists(t.Strukturfile));
        t.DataOn = false;
        // With DataOn off, the structure file alone is enough.
        QVERIFY(t.GemStruktur());
        QCOMPARE(folder.readFile("s.txt"), QByteArray("A\r\n"));
    }

    void encodings()
    {
        Fixture f;
        // A file with a mark is written back with it.
        f.files("\xEF\xBB\xBF" "Æble\r\n\tπ\r\n", "0\r\n0\r\n");
        QVERIFY(f.tree.HentStruktur());
        QCOMPARE(form(f.tree), (QStringList{"0:Æble", "1:π"}));
        QVERIFY(f.tree.GemStruktur());
        // The UTF-8 byte-order mark survives a load and save unchanged.
        QCOMPARE(f.folder.readFile("S/struktur.txt"), QByteArray("\xEF\xBB\xBF" "Æble\r\n\tπ\r\n"));
        // A new structure is written in Windows-1252 ...
        TStruktur ny;
        ny.Strukturfile = f.folder.path(QStringLiteral("ny.txt"));
        ny.NyNode(QStringLiteral("Øl"), {}, 0, false, true);
        // Passing true as the last NyNode argument writes the file at once, without GemStruktur. Ø
        // becomes the single Windows-1252 byte 0xD8.
        QCOMPARE(f.folder.readFile("ny.txt"), QByteArray("\xD8l\r\n"));
        // ... unless a title cannot be held there: then nothing is lost.
        ny.NyNode(QStringLiteral("∑"), {}, 0, false, true);
        // Reloading gives both titles back, so the second write switched to an encoding that can
        // hold ∑.
        QVERIFY(ny.HentStruktur());
        QCOMPARE(form(ny), (QStringList{"0:Øl", "0:∑"}));
    }

    void flytmode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("moved");
        // Target: B in  A( B(C) D ) E; then D moves onto B by the same mode.
        QTest::newRow("naAdd") << int(naAdd) << QStringList{"0:A", "1:B", "2:C", "1:D", "1:N", "0:E"}
                               << QStringList{"0:A", "1:B", "2:C", "1:N", "1:D", "0:E"};
        // naAddFirst puts the node before the first sibling, so the moved D ends up ahead of N.
        QTest::newRow("naAddFirst") << int(naAddFirst) << QStringList{"0:A", "1:N", "1:B", "2:C", "1:D", "0:E"}
                                    << QStringList{"0:A", "1:D", "1:N", "1:B", "2:C", "0:E"};
        // naAddChild appends the node as the target's last child.
        QTest::newRow("naAddChild") << int(naAddChild) << QStringList{"0:A", "1:B", "2:C", "2:N", "1:D", "0:E"}
                                    << QStringList{"0:A", "1:B", "2:C", "2:N", "2:D", "0:E"};
        // naAddChildFirst makes the node the target's first child.
        QTest::newRow("naAddChildFirst") << int(naAddChildFirst) << QStringList{"0:A", "1:B", "2:N", "2:C", "1:D", "0:E"}
                                         << QStringList{"0:A", "1:B", "2:D", "2:N", "2:C", "0:E"};
        // naInsert puts the node just before the target. This matches naAddFirst for the new N,
        // but the moved D lands between N and B rather than first.
        QTest::newRow("naInsert") << int(naInsert) << QStringList{"0:A", "1:N", "1:B", "2:C", "1:D", "0:E"}
                                  << QStringList{"0:A", "1:N", "1:D", "1:B", "2:C", "0:E"};
    }
    void flytmode()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, moved);
        Fixture f;
        f.files("A\r\n\tB\r\n\t\tC\r\n\tD\r\nE\r\n", "0\r\n0\r\n0\r\n0\r\n0\r\n");
        QVERIFY(f.tree.HentStruktur());
        f.tree.Flytmode = TNodeAttachMode(mode);
        f.tree.setCurrentItem(node(f.tree, "B"));
        f.tree.NyNode(QStringLiteral("N"), QStringLiteral("n"), 4, false, false);
        QCOMPARE(form(f.tree), expected);
        // dataStreng joins the icon digit and the data text in the same form as a data-file line:
        // icon 4 and "n" give "4n".
        QCOMPARE(TStruktur::dataStreng(node(f.tree, "N")), QStringLiteral("4n"));
        QVERIFY(f.tree.Modified);

        // The same mode moves D with the mouse onto B; a release on D itself changes nothing.
        f.tree.resize(300, 400);
        f.tree.expandAll();
        f.tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.tree));
        const QPoint d = f.tree.visualItemRect(node(f.tree, "D")).center();
        const QPoint b = f.tree.visualItemRect(node(f.tree, "B")).center();
        const QStringList before = form(f.tree);
        // Modified is cleared so the test can tell whether the no-op release sets it again.
        f.tree.Modified = false;
        f.tree.MusDown(d.x(), d.y());
        f.tree.MusUp(d.x(), d.y(), false);
        QCOMPARE(form(f.tree), before);
        QVERIFY(!f.tree.Modified);
        // D is pressed, then released over B, so it moves by the same Flytmode that placed N.
        f.tree.MusDown(d.x(), d.y());
        f.tree.MusUp(b.x(), b.y(), false);
        QVERIFY(f.tree.Modified);
        QCOMPARE(form(f.tree), moved);
    }

    void newNodeEdges()
    {
        // On an empty tree, every mode puts the first node at the top level.
        for (int mode : {int(naAdd), int(naAddChild), int(naInsert)}) {
            TStruktur t;
            t.Flytmode = TNodeAttachMode(mode);
            t.NyNode(QStringLiteral("A"), {}, 0, false, false);
            QCOMPARE(form(t), QStringList{"0:A"});
            // Although icon 0 was passed, ikonIndex gives -1 for this node.
            QCOMPARE(TStruktur::ikonIndex(t.forsteNode()), -1);
        }
        TStruktur t;
        t.NyNode(QStringLiteral("A"), {}, 0, false, false);
        t.NyNode(QString(), {}, 0, false, false);   // no text: nothing
        t.Flytmode = naInsert;
        t.setCurrentItem(nullptr);
        t.NyNode(QStringLiteral("B"), {}, 0, false, false);
        // naInsert with no current item puts B before the first top-level node.
        QCOMPARE(form(t), (QStringList{"0:B", "0:A"}));
        // Sorting orders every level, capitals ignored.
        t.setCurrentItem(node(t, "A"));
        t.Flytmode = naAddChild;
        t.NyNode(QStringLiteral("z"), {}, 0, false, false);
        t.NyNode(QStringLiteral("Y"), {}, 0, false, false);
        // Modified is cleared so the check below shows that RedigerNode itself sets it.
        t.Modified = false;
        t.setCurrentItem(node(t, "B"));
        // B is renamed to "c", and the fourth argument true sorts the tree. A's children become Y
        // before z because capitals are ignored.
        t.RedigerNode(QStringLiteral("c"), {}, 0, true, false);
        QCOMPARE(form(t), (QStringList{"0:A", "1:Y", "1:z", "0:c"}));
        QVERIFY(t.Modified);
    }

    void mouseMoveRules()
    {
        TStruktur t;
        // All three nodes go to the top level one after another.
        for (const char *s : {"A", "B", "C"})
            t.NyNode(QString::fromLatin1(s), {}, 0, false, false);
        t.resize(200, 200);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        // Positions are looked up anew on every call because each move shifts the rows.
        auto at = [&t](const char *s) { return t.visualItemRect(node(t, QString::fromLatin1(s))).center(); };
        // Never from the first node.
        t.MusDown(at("A").x(), at("A").y());
        QVERIFY(!t.flytIgang());
        // Pressing again while moving cancels.
        t.MusDown(at("C").x(), at("C").y());
        QVERIFY(t.flytIgang());
        t.MusDown(at("C").x(), at("C").y());
        QVERIFY(!t.flytIgang());
        // After the cancel, this release moves nothing.
        t.MusUp(at("A").x(), at("A").y(), false);
        QCOMPARE(form(t), (QStringList{"0:A", "0:B", "0:C"}));
        // As root node: before the first one.
        t.MusDown(at("C").x(), at("C").y());
        // The third argument true makes C a top-level node before the first one, whatever node it
        // is dropped on.
        t.MusUp(at("B").x(), at("B").y(), true);
        QCOMPARE(form(t), (QStringList{"0:C", "0:A", "0:B"}));
        // Never into its own subtree.
        t.setCurrentItem(node(t, "A"));
        t.Flytmode = naAddChild;
        t.NyNode(QStringLiteral("A1"), {}, 0, false, false);
        t.expandAll();
        t.MusDown(at("A").x(), at("A").y());
        // Dropping A onto its own child A1 is refused, and the tree keeps its order.
        t.MusUp(at("A1").x(), at("A1").y(), false);
        QCOMPARE(form(t), (QStringList{"0:C", "0:A", "1:A1", "0:B"}));
    }

    void deleteSendsPagesToTrash()
    {
        Fixture f;
        // E's data "../ude" points out of the page folder at S/ude.html, and D has no page.
        f.files("A\r\n\tB\r\n\t\tC\r\n\tD\r\nE\r\n", "0a\r\n0b\r\n0c\r\n0\r\n0../ude\r\n");
        for (const char *p : {"a", "b", "c"})
            f.folder.writeFile(QStringLiteral("S/tekstfiler/%1.html").arg(QLatin1String(p)), "x");
        f.folder.writeFile(QStringLiteral("S/ude.html"), "keep");
        QVERIFY(f.tree.HentStruktur());
        f.tree.setCurrentItem(node(f.tree, "A"));
        // Deleting A takes its whole subtree from the tree. Only the pages of A and its direct
        // child B are moved to the trash.
        f.tree.SletNode();
        QCOMPARE(form(f.tree), QStringList{"0:E"});
        QVERIFY(f.tree.Modified);
        QVERIFY(!QFile::exists(f.tree.Infomappe + "a.html"));
        QVERIFY(!QFile::exists(f.tree.Infomappe + "b.html"));
        QVERIFY(QFile::exists(f.trash("a.html")));
        QVERIFY(QFile::exists(f.trash("b.html")));
        QVERIFY(QFile::exists(f.tree.Infomappe + "c.html"));   // a grandchild's page stays
        // A data text leading out of the page folder never sends that file anywhere.
        f.tree.setCurrentItem(node(f.tree, "E"));
        f.tree.SletNode();
        QCOMPARE(f.tree.topLevelItemCount(), 0);
        // The page outside the folder still exists after E is deleted.
        QVERIFY(QFile::exists(f.folder.path("S/ude.html")));
        // FileDeleteRB returns false for a file that does not exist.
        QVERIFY(!TStruktur::FileDeleteRB(f.folder.path("S/findes-ikke.html")));
    }

    void findTitel_data()
    {
        QTest::addColumn<QStringList>("titler");
        QTest::addColumn<int>("valgt");
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("expected");
        const QStringList t{"a", "table", "b", "TABLE", "c"};
        // With no selection (-1), the search starts at the top.
        QTest::newRow("none selected") << t << -1 << "table" << 1;
        // The search starts after the selected index and ignores case, so "table" finds "TABLE" at
        // index 3.
        QTest::newRow("after the first") << t << 1 << "table" << 3;
        // The search wraps past the end back to index 1.
        QTest::newRow("wraps around") << t << 3 << "table" << 1;
        QTest::newRow("last selected: from the top") << t << 4 << "a" << 0;
        // When the only match is the selected entry, that entry itself is returned.
        QTest::newRow("only itself") << t << 0 << "A" << 0;
        QTest::newRow("missing") << t << 2 << "tr" << -1;
        // An empty list gives -1.
        QTest::newRow("empty") << QStringList{} << -1 << "a" << -1;
    }
    void findTitel()
    {
        QFETCH(QStringList, titler);
        QFETCH(int, valgt);
        QFETCH(QString, s);
        QFETCH(int, expected);
        QCOMPARE(information::findTitel(titler, valgt, s), expected);
    }

    void visitedPages()
    {
        TBesoegteSider v;
        for (const char *s : {"A", "B", "C"})
            v.besoegt(QString::fromLatin1(s));
        // Right after the third visit, the index is on the last entry, so only the back and first
        // moves are possible.
        QVERIFY(v.kanTilbage() && v.kanFoerste() && !v.kanFrem() && !v.kanSidste());
        v.urlIndex = 0;   // back twice
        // A visit made while back in the list is inserted after the current entry. The later
        // entries are kept, and the index moves to the new entry.
        v.besoegt(QStringLiteral("D"));
        QCOMPARE(v.liste, (QStringList{"A", "D", "B", "C"}));
        QCOMPARE(v.urlIndex, 1);
        // The same page twice in a row is one entry.
        v.urlIndex = 3;
        // "c" counts as the same as "C", so the case is ignored when comparing with the current
        // entry.
        v.besoegt(QStringLiteral("c"));
        QCOMPARE(v.liste, (QStringList{"A", "D", "B", "C"}));
        QCOMPARE(v.urlIndex, 3);

        TBesoegteSider r;
        r.liste = {"A", "B", "a", "C"};
        r.urlIndex = 2;
        // rens drops the later "a" as a duplicate of "A" and returns the count removed. The index,
        // which pointed at the removed "a", moves to the kept "A" at 0.
        QCOMPARE(r.rens(), 1);
        QCOMPARE(r.liste, (QStringList{"A", "B", "C"}));
        QCOMPARE(r.urlIndex, 0);
        QCOMPARE(r.rens(), 0);
        // The message picks singular or plural from the count, with its own text for zero.
        QCOMPARE(rensBesked(0), QStringLiteral("Der var ingen dobbeltgængere"));
        QCOMPARE(rensBesked(1), QStringLiteral("Der blev slettet 1 dobbeltgænger"));
        QCOMPARE(rensBesked(3), QStringLiteral("Der blev slettet 3 dobbeltgængere"));
        r.slet();
        // slet empties the list and sets the index to -1, so no move is possible.
        QVERIFY(r.liste.isEmpty() && r.urlIndex == -1 && !r.kanFrem() && !r.kanTilbage());
    }

    void searchTab()
    {
        TestProgramFolder folder;
        folder.writeFile("p/en.html", "<p>Brug TABLE her</p>");
        folder.writeFile("p/to.html", "<table>\r\n</table><p>tablet</p>");
        folder.writeFile("p/tre.txt", "table,");
        folder.writeFile("p/fire.html", "\x93table\x94 i Windows-1252");
        folder.writeFile("p/sub/fem.html", "table");
        // Names come back without extension and in alphabetical order. Matching ignores case, .txt
        // pages are searched, and the subfolder p/sub is not.
        QCOMPARE(soegSider(folder.path("p"), "table"), (QStringList{"en", "fire", "to", "tre"}));
        QCOMPARE(soegSider(folder.path("p"), "tablet"), QStringList{"to"});
        // "abl", which lies inside "table", finds no page.
        QCOMPARE(soegSider(folder.path("p"), "abl"), QStringList{});
        // Text after the Windows-1252 quote bytes is still searched.
        QCOMPARE(soegSider(folder.path("p"), "Windows-1252"), QStringList{"fire"});
    }

    void searchLines_data()
    {
        QTest::addColumn<QString>("kilde");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("heleOrd");
        QTest::addColumn<bool>("storSmaa");
        QTest::addColumn<QStringList>("expected");
        // Text found only inside a tag gives no hit.
        QTest::newRow("inside a tag only") << "<p class=\"farve\">x</p>" << "class" << false << false << QStringList{};
        // Each tag becomes one space, and a line with two hits gives one entry.
        QTest::newRow("twice in a line") << "<b>farve</b> og farve" << "farve" << false << false << QStringList{" farve  og farve"};
        // The second line strips to the same " farve " as the first, so it is left out.
        QTest::newRow("same text next line") << "<i>farve</i>\n<b>farve</b>\nny farve" << "farve" << false << false
                                             << QStringList{" farve ", "ny farve"};
        // &lt; and &gt; are decoded in the shown line, and &amp; stays as written.
        QTest::newRow("entities") << "Skriv &lt;p&gt; for farve &amp; form" << "farve" << false << false
                                  << QStringList{"Skriv <p> for farve &amp; form"};
        QTest::newRow("match case") << "Farve\nfarve" << "farve" << false << true << QStringList{"farve"};
        // With heleOrd, "farver" does not match, while "farve." does.
        QTest::newRow("whole word") << "farver\nen farve." << "farve" << true << false << QStringList{"en farve."};
        // Only a line whose stripped text equals the line before it is skipped, so the third line
        // is kept.
        QTest::newRow("repeated lines") << "<b>farve</b> farve\n<b>farve</b> farve\nfarve <i>farve</i> to" << "farve" << false << false
                                        << QStringList{" farve  farve", "farve  farve  to"};
        // An unclosed tag at the end of the line is also replaced by a single space.
        QTest::newRow("unclosed tag") << "farve <a href=" << "farve" << false << false << QStringList{"farve  "};
    }
    void searchLines()
    {
        QFETCH(QString, kilde);
        QFETCH(QString, tekst);
        QFETCH(bool, heleOrd);
        QFETCH(bool, storSmaa);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const Fund &f : soegSide(QStringLiteral("s"), kilde, tekst, heleOrd, storSmaa))
            got << f.tekst;
        QCOMPARE(got, expected);
    }

    void searchFolder()
    {
        TestProgramFolder folder;
        folder.writeFile("p/b.html", "<p>margin og padding</p>\r\n<p>MARGIN</p>");
        folder.writeFile("p/a.HTML", "<div style=\"margin:0\">ingen</div>");
        folder.writeFile("p/c.txt", "margin");
        // c.txt holds the word yet adds no hit, and the only tagged match in a.HTML is skipped.
        // That leaves b.html's two lines.
        const QList<Fund> f = soegMappe(folder.path("p"), "margin", true, false);
        QCOMPARE(f.size(), 2);
        QCOMPARE(f[0].side, QStringLiteral("b"));
        QCOMPARE(f[1].tekst, QStringLiteral(" MARGIN "));
        // With case matched, only the lowercase line of b.html is found.
        QCOMPARE(soegMappe(folder.path("p"), "MARGIN", true, true).size(), 1);
    }
};

QTEST_MAIN(TestStruktur)
#include "tst_struktur.moc"
