// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/structure.h"
#include "analysis/structuremodel.h"
#include "codewriting/taginfo.h"
#include "editor/editor.h"
#include "naivestructure.h"
#include "testsupport/testenv.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Loads the five tag lists from the fixture directory. A failed QVERIFY in this helper records the
// failure and returns from the helper only, so the caller goes on with whatever lists did load.
void loadLists(Tinfotag &taginf)
{
    const QString dir = fixturePath("taglister/");
    QVERIFY(taginf.LoadNosluttagliste(dir + "UdenSlutkode.txt").ok);
    QVERIFY(taginf.LoadTagliste(dir + "MedSlutkode.txt").ok);
    QVERIFY(taginf.LoadAlletagliste(dir + "AlleKoder.txt").ok);
    QVERIFY(taginf.LoadUAttributliste(dir + "_undtagelser.txt").ok);
    QVERIFY(taginf.LoadExcludeliste(dir + "Ekskluderet.txt").ok);
}

// One line per node, indented by depth; "*" marks an open node, "!" a surplus end tag.
void dump(const StructureTree &tree, int id, int depth, QStringList &out)
{
    // Prints node id and then its children, depth first in stored order. The expected strings show
    // that an element's matching end tag appears as the element's sibling right after it, for
    // example "<p></p>" prints " p" and then " /p".
    const StructureNode &n = tree.node(id);
    QString line = QString(depth, u' ') + n.text;
    // Any TagEnd value other than 0 or 3 adds no mark, so a properly closed element and its end
    // tag both print bare.
    if (n.data.TagEnd == 0)
        line += u'*';
    else if (n.data.TagEnd == 3)
        line += u'!';
    out << line;
    for (int child : n.children)
        dump(tree, child, depth + 1, out);
}

// An empty tree dumps as an empty string. Otherwise the dump starts at node 0, the root, which the
// expected data shows as "Hjemmeside".
QString dump(const StructureTree &tree)
{
    QStringList out;
    if (!tree.isEmpty())
        dump(tree, 0, 0, out);
    return out.join(u'\n');
}

} // namespace

// initTestCase loads m_taginf once, and every slot that calls read() shares those lists. The
// editor-based slots build and load their own Tinfotag instead.
class TestStructure : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { loadLists(m_taginf); }
    void shape_data();
    void shape();
    void attributeNames_data();
    void attributeNames();
    void indexPointsAtTheTagInCrLfText();
    void agreesWithNodeByNodeReading();
    void readsEditorWithProgress();
    void gotoTagSelectsTheName();
    void visAttributterRelabels();

private:
    // The lists are passed as exclude list, no-end-tag list, then list of tags with end tags. The
    // same order is used for the lists built in agreesWithNodeByNodeReading.
    StructureTree read(const QString &text)
    {
        return readStructure(text, {m_taginf.Excludeliste(), m_taginf.Nosluttagliste(), m_taginf.Tagliste()});
    }
    Tinfotag m_taginf;
};

void TestStructure::shape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");

    // Each row pairs a text with the dump() of its tree: one node per line, with leading blanks
    // for depth.
    QTest::newRow("nesting") << "<html><body><p>tekst</p></body></html>"
                             << "Hjemmeside\n html\n  body\n   p\n   /p\n  /body\n /html";
    // </div> closes div while p inside it is still open. p keeps its "*", the later <b> becomes
    // p's child, and /div is placed under div after p.
    QTest::newRow("end tag closes outer element, inner stays parent")
        << "<div><p></div><b>" << "Hjemmeside\n div\n  p*\n   b*\n  /div";
    // The tree matches end tags by exact case, so </p> does not close P. P stays open and /p is
    // kept as its surplus child.
    QTest::newRow("end tag matches case exactly") << "<P></p>" << "Hjemmeside\n P*\n  /p!";
    QTest::newRow("surplus end tag") << "<div></p></div>" << "Hjemmeside\n div\n  /p!\n /div";
    QTest::newRow("after last close, children of the closed element")
        << "<p></p><div>" << "Hjemmeside\n p\n  div*\n /p";
    QTest::newRow("leaves") << "<p>a<br>b<br/>c</br></p>" << "Hjemmeside\n p\n  br\n  br\n  br\n /p";
    QTest::newRow("comment and declarations make no node, nor does a comment's content")
        << "<!-- <b> --><!DOCTYPE html><?xml?><% x %>< p" << "Hjemmeside";
    QTest::newRow("script content is text") << "<script>if (a<n) x<b></script>"
                                            << "Hjemmeside\n script\n /script";
    // Text that only looks like a tag.
    QTest::newRow("< in a quoted value") << "<img alt=\"a<b\"><p>x</p>" << "Hjemmeside\n img\n p\n /p";
    QTest::newRow("tags in a quoted value") << "<span title='<p>x</p>'>y</span>"
                                            << "Hjemmeside\n span\n /span";
    QTest::newRow("> in a quoted value") << "<a title=\"a>b\" href=x>y</a>" << "Hjemmeside\n a\n /a";
    QTest::newRow("< in an unquoted value") << "<a href=a<b class=c>x</a>" << "Hjemmeside\n a\n /a";
    QTest::newRow("comparison in text") << "<p>a <= b, 1<2</p>" << "Hjemmeside\n p\n /p";
    QTest::newRow("comment with tags") << "<p><!-- <div> <b> --></p>" << "Hjemmeside\n p\n /p";
    QTest::newRow("comment never closed") << "<p></p><!-- <div>" << "Hjemmeside\n p\n /p";
    QTest::newRow("style content") << "<style>a>b{x:1}</style>" << "Hjemmeside\n style\n /style";
    QTest::newRow("textarea content") << "<textarea><p>x</b></textarea><p>" << "Hjemmeside\n textarea\n  p*\n /textarea";
    QTest::newRow("title content") << "<title>a<b>c</title>" << "Hjemmeside\n title\n /title";
    // The script content ends at </Script> even though the case differs. In the tree, however,
    // /Script does not match SCRIPT, so SCRIPT stays open, the surplus end tag hangs under it, and
    // the following p becomes its child.
    QTest::newRow("script end tag in capitals") << "<SCRIPT>x<b></Script><p></p>"
                                                << "Hjemmeside\n SCRIPT*\n  /Script!\n  p\n  /p";
    QTest::newRow("script end tag needs its whole name") << "<script>\"</scripts>\"</script>"
                                                         << "Hjemmeside\n script\n /script";
    QTest::newRow("script never closed") << "<script>x<p>y</p>" << "Hjemmeside\n script*";
    QTest::newRow("quote never closed") << "<p title=\"x>y</p>" << "Hjemmeside\n p\n /p";
    QTest::newRow("unknown names open outside script") << "<foo>x</foo>" << "Hjemmeside\n foo\n /foo";
    // tbody and /tbody give no node here, so tr sits directly under table.
    QTest::newRow("excluded names") << "<table><tbody><tr></tr></tbody></table>"
                                    << "Hjemmeside\n table\n  tr\n  /tr\n /table";
    QTest::newRow("name broken by a line break") << "<p\n>x</p\n>" << "Hjemmeside\n p\n /p";
    QTest::newRow("attributes on the next line") << "<div\nclass=\"a\"></div>" << "Hjemmeside\n div\n /div";
    // A second <li> opens inside the first, since neither is closed. </ul> then closes ul while
    // both items stay open, and the later <p> nests under the inner li.
    QTest::newRow("unclosed list items nest and close with the list")
        << "<ul><li>a<li>b</ul><p>" << "Hjemmeside\n ul\n  li*\n   li*\n   /ul\n   p*";
    QTest::newRow("< at the very end") << "<p></p><" << "Hjemmeside\n p\n /p";
    QTest::newRow("empty") << "" << "Hjemmeside";
}

void TestStructure::shape()
{
    QFETCH(QString, text);
    // QTEST fetches the row's "tree" column and compares it with the dump of the read text.
    QTEST(dump(read(text)), "tree");
}

void TestStructure::attributeNames_data()
{
    QTest::addColumn<QString>("text");
    // The expected attribute lists join the names with blanks, and the number of trailing blanks
    // varies with what follows the last name. For example, "<input disabled>" gives "disabled "
    // but "<input disabled/>" gives "disabled  ".
    QTest::addColumn<QString>("attrListe");

    QTest::newRow("quoted values") << "<a href=\"x y\" class=\"b\">" << "href class  ";
    QTest::newRow("bare attribute") << "<input disabled>" << "disabled ";
    QTest::newRow("self-closing") << "<input disabled/>" << "disabled  ";
    QTest::newRow("next line") << "<a href=\"x\"\n\tclass=\"b\">" << "href  class  ";
    QTest::newRow("single quotes quote") << "<a title='a b'>" << "title  ";
    QTest::newRow("none") << "<p>" << "";
    QTest::newRow("unterminated tag stops at next tag") << "<a href=\"x\" <b>" << "href ";
    // A value is a value whatever it holds; "/" separates names only outside one.
    QTest::newRow("URL in single quotes")
        << "<link href='https://fonts.googleapis.com/css?family=Lobster|Raleway' rel='stylesheet' type='text/css'>"
        << "href rel type  ";
    QTest::newRow("unquoted path") << "<a href=/docs/page.html>" << "href  ";
    QTest::newRow("unquoted values, then names") << "<td colspan=2 class=x/y title=a<b>" << "colspan class title  ";
    QTest::newRow("unquoted value ends in a slash") << "<br clear=all/>" << "clear  ";
    QTest::newRow("self-closing after a value") << "<meta charset=\"utf-8\" />" << "charset   ";
    QTest::newRow("spaces around =") << "<a href = \"x\" id=y>" << "href  id  ";
    QTest::newRow("other quote inside a value") << "<a title=\"it's\" alt='say \"hi\"' href=x>" << "title alt href  ";
    QTest::newRow("name right after a value") << "<a href=\"x\"class=\"y\">" << "href class  ";
    // A quoted value ends only at its own quote: "<" and ">" in a media query are text.
    QTest::newRow("< in a quoted value") << "<img sizes=\"(width <= 600px) 100vw\" src=\"a.png\" alt=\"\">"
                                         << "sizes src alt  ";
    QTest::newRow("< and > in quoted values")
        << "<source media=\"(width < 800px)\" srcset=\"a.jpg\"><source media='(width >= 800px)' srcset=\"b.jpg\">"
        << "media srcset  ";
}

void TestStructure::attributeNames()
{
    QFETCH(QString, text);
    const StructureTree tree = read(text);
    // Checked first so that a text producing no tag node fails here instead of reading node 1 out
    // of range.
    QVERIFY(tree.count() > 1);
    QTEST(tree.node(1).data.AttrListe, "attrListe");
}

void TestStructure::indexPointsAtTheTagInCrLfText()
{
    QString text;
    // Each block yields five nodes: div, p, br, /p and /div. The trailing surplus "</p>" adds one
    // more node, and the root adds another, which gives the count checked below.
    for (int i = 0; i < 200; ++i)
        text += QString("<div id=\"d%1\">\n  <p>a<br>\nb</p>\n</div>\n").arg(i);
    text += "</p>";
    QString crlf = text;
    // The tree is read from the LF text, but every Index is looked up in the CRLF copy. This only
    // lines up if Index counts each earlier line break as two characters.
    crlf.replace("\n", "\r\n");
    const StructureTree tree = read(text);
    QCOMPARE(tree.count(), 1 + 200 * 5 + 1);
    for (int id : tree.depthFirst()) {
        const StructureNode &n = tree.node(id);
        const QString name = n.text.startsWith(u'/') ? n.text.mid(1) : n.text;
        // Taking name.size() + 2 characters is enough to hold "</" plus the name of an end tag, or
        // "<" plus the name of a start tag.
        const QString at = crlf.mid(n.data.Index, name.size() + 2);
        QVERIFY2(at.startsWith("<" + name) || at.startsWith("</" + name), qPrintable(at));
    }
}

void TestStructure::agreesWithNodeByNodeReading()
{
    // Random tag soup: unclosed, surplus, misnested and mixed-case tags, comments, scripts.
    const QStringList pieces = {"<div>", "</div>", "<p>", "</p>", "<P>", "<li>", "</li>", "<ul>", "</ul>",
                                "<b>", "</b>", "<br>", "</br>", "<foo>", "</foo>", "<script>", "</script>",
                                "x<y", "<!--", "-->", "\n", "<tbody>", "<span class=\"a\">", "</span>"};
    // The fixed seed makes every run produce the same documents, so a failure can be repeated.
    QRandomGenerator rng(4711);
    const StructureLists lists{m_taginf.Excludeliste(), m_taginf.Nosluttagliste(), m_taginf.Tagliste()};
    // Many short documents, and a few long ones where nodes are often added between others.
    // Each reading takes over the storage of the one before, as the check window's do.
    StructureTree previous;
    for (int doc = 0; doc < 410; ++doc) {
        QString text;
        // rng.bounded(1, 120) excludes its upper bound, so the 400 short documents hold 1 to 119
        // pieces each. The last 10 documents hold 5000 pieces each.
        const int n = doc < 400 ? int(rng.bounded(1, 120)) : 5000;
        for (int i = 0; i < n; ++i)
            text += pieces[rng.bounded(pieces.size())];
        // The tree from the previous round is moved in as storage. Comparing the result with the
        // node-by-node naive reading checks that reused storage leaves nothing stale behind.
        StructureTree tree = readStructure(text, lists, {}, std::move(previous));
        QVERIFY2(naive::sameTree(tree, naive::readStructure(text, lists)), qPrintable(text));
        previous = std::move(tree);
    }
}

void TestStructure::readsEditorWithProgress()
{
    TEditor edit;
    Tinfotag taginf;
    loadLists(taginf);
    QSignalSpy progress(&taginf, &Tinfotag::OnProgress);

    // With no editor set, the spy still sees two reports. The tree stays empty.
    taginf.ReadStructure();  // nothing attached: only the start and the end are reported
    QCOMPARE(progress.size(), 2);
    QVERIFY(taginf.TreeModel()->tree().isEmpty());

    progress.clear();
    edit.setText("<p>\n<b>\u00a0x</b>\n</p>\n");
    taginf.SetEditor(&edit);
    // The tester checks that the model keeps Qt's item-model rules while ReadStructure replaces
    // its content, and it reports breaches as QtTest failures.
    QAbstractItemModelTester tester(taginf.TreeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    taginf.ReadStructure();
    QList<int> values;
    for (const QList<QVariant> &args : progress)
        values << args.at(0).toInt();
    // The first argument of each progress signal is collected. The four values seen for this
    // four-line text are 0, 25, 50 and 100.
    QCOMPARE(values, QList<int>({0, 25, 50, 100}));
    QCOMPARE(dump(taginf.TreeModel()->tree()), QString("Hjemmeside\n p\n  b\n  /b\n /p"));
    QCOMPARE(taginf.TreeModel()->data(taginf.TreeModel()->index(0, 0)).toString(), QString("Hjemmeside"));
}

void TestStructure::gotoTagSelectsTheName()
{
    TEditor edit;
    // The surplus /p ends up under P because the tree matches end tags by exact case. The model
    // indexes below rely on that nesting.
    edit.setText("<html>\n<body>\n<P class=\"x\">a\n</p>\n</body>\n</div>\n");
    Tinfotag taginf;
    loadLists(taginf);
    taginf.SetEditor(&edit);
    taginf.ReadStructure();
    StructureModel *model = taginf.TreeModel();
    const QModelIndex root = model->index(0, 0);
    const QModelIndex html = model->index(0, 0, root);
    const QModelIndex body = model->index(0, 0, html);
    const QModelIndex p = model->index(0, 0, body);
    const QModelIndex surplusP = model->index(0, 0, p);
    const QModelIndex surplusDiv = model->index(1, 0, html);
    QCOMPARE(model->data(surplusP).toString(), QString("/p"));
    QCOMPARE(model->data(surplusDiv).toString(), QString("/div"));

    taginf.GotoTag(p);
    QCOMPARE(edit.SelText(), QString("P"));
    // "<html>\n" and "<body>\n" take 7 characters each, so "<" of <P> is at 14. Selection of the
    // name starts at 15, just past the "<".
    QCOMPARE(edit.SelStart(), 15);
    taginf.GotoTag(surplusP);
    QCOMPARE(edit.SelText(), QString("/p"));
    taginf.GotoTag(surplusDiv);
    QCOMPARE(edit.SelText(), QString("/div"));
    // This test only shows that mode 4 shortens the selection to two characters.
    taginf.SetKontrolMode(4);  // the surplus view selects two characters
    taginf.GotoTag(surplusDiv);
    QCOMPARE(edit.SelText(), QString("/d"));
    // GotoTag on the root moves the caret to 0 and selects nothing.
    taginf.GotoTag(root);
    QCOMPARE(edit.caretPos(), 0);
    QVERIFY(!edit.hasSelection());
}

void TestStructure::visAttributterRelabels()
{
    TEditor edit;
    Tinfotag taginf;
    loadLists(taginf);
    taginf.SetEditor(&edit);
    // The value -1 is returned while no structure has been read.
    QCOMPARE(taginf.VisAttributter(), -1);  // nothing read yet

    edit.setText("<a href=\"x\" class=\"y\">t</a><p>x</p><input disabled>");
    taginf.ReadStructure();
    QSignalSpy changed(taginf.TreeModel(), &QAbstractItemModel::dataChanged);
    QAbstractItemModelTester tester(taginf.TreeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(taginf.VisAttributter(), 2);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.size(), 1);   // one notice for the whole tree, not one per parent
    QCOMPARE(dump(taginf.TreeModel()->tree()),
             QString("Hjemmeside\n a href class  \n  p\n   input disabled \n  /p\n /a"));
    QCOMPARE(taginf.VisAttributter(), 2);  // again: the same labels, not appended twice
    QCOMPARE(taginf.TreeModel()->tree().node(1).text, QString("a href class  "));
    // GetNodeTag keeps only the text before the first blank, so "a href class  " gives "a". A
    // label with no blank, such as "p", comes back whole.
    QCOMPARE(Tinfotag::GetNodeTag("a href class  "), QString("a"));
    QCOMPARE(Tinfotag::GetNodeTag("p"), QString("p"));
}

QTEST_MAIN(TestStructure)
#include "tst_structure.moc"
