// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML check: reading a page into the check window's tree, the four checks with their
// status texts, and walking from a finding to its tag in the document.

#include "analysis/kontrol.h"
#include "analysis/kontrolform.h"
#include "analysis/structuremodel.h"
#include "analysis/structuretreeview.h"
#include "codewriting/taginfo.h"
#include "core/textfile.h"
#include "editor/editor.h"
#include "platform/infobox.h"
#include "shell/kodekontrol.h"
#include "shell/mainform.h"
#include "shell/spmform.h"
#include "shell/winform.h"
#include "testsupport/testenv.h"
#include "testsupport/widgets.h"

#include <QAction>
#include <QTreeView>
#include <QtTest>

namespace {

// Writes small tag and attribute lists into a program folder, opens one unsaved .html document
// holding page and runs the check once, so each test starts with the page's tree read.
struct Fixture {
    TestProgramFolder folder;
    std::unique_ptr<Tmainform> m;
    Twinform *w = nullptr;
    explicit Fixture(const QString &page)
    {
        // The tests below rely on these lists: foo and blink are in none of them, and div has no
        // attribute file of its own.
        folder.writeFile(QStringLiteral("Dir/Html/MedSlutkode.txt"), "html\r\nbody\r\np\r\ndiv\r\na\r\nul\r\nli\r\nscript\r\n");
        folder.writeFile(QStringLiteral("Dir/Html/UdenSlutkode.txt"), "br\r\nimg\r\nmeta\r\n");
        folder.writeFile(QStringLiteral("Dir/Html/AlleKoder.txt"), "html\r\nbody\r\np\r\ndiv\r\na\r\nul\r\nli\r\nscript\r\nbr\r\nimg\r\nmeta\r\n");
        folder.writeFile(QStringLiteral("Dir/Html/Ekskluderet.txt"), "");
        folder.writeFile(QStringLiteral("Dir/Attributes/_undtagelser.txt"), "hidden\r\n");
        folder.writeFile(QStringLiteral("Dir/Attributes/a.txt"), "href\r\nclass\r\nid\r\n");
        folder.writeFile(QStringLiteral("Dir/Attributes/p.txt"), "class\r\nid\r\n");
        // onchange is listed only here, and the onchange on the a tag in unknownAttributes is not
        // reported.
        folder.writeFile(QStringLiteral("Dir/Attributes/_formEvents.txt"), "onchange\r\n");
        // Info boxes are swallowed and every question is answered Nej, so no dialog stops the run.
        platform::setInfoBoxHandler([](const QString &) {});
        Tspmform::setTestHandler([](const QString &) { return Tspmform::Nej; });
        m = std::make_unique<Tmainform>();
        m->show();
        // An empty file name with the ".html" extension gives an unsaved HTML document.
        w = m->openwin({}, QStringLiteral(".html"));
        w->Edit->setText(page);
        m->kodekontrol()->AkontrolExecute();
    }
    ~Fixture()
    {
        // The main form goes first, while the test handlers still answer anything asked as it
        // closes; then the defaults come back for the next test.
        m.reset();
        platform::setInfoBoxHandler({});
        Tspmform::setTestHandler({});
    }
    // Node texts after the root in depth-first order.
    QStringList labels() const
    {
        QStringList out;
        const StructureTree &t = m->taginf->TreeModel()->tree();
        for (int id : t.depthFirst())
            out << t.node(id).text;
        return out;
    }
    QString info() const { return m->kodekontrol()->kontrolform()->info(); }
    // Clicks the first node whose text is `text` and returns what the document selects.
    QString klik(const QString &text)
    {
        StructureModel *model = m->taginf->TreeModel();
        const StructureTree &t = model->tree();
        // Searches by id, so of several nodes with the same text the lowest id is clicked.
        for (int id = 0; id < t.count(); ++id) {
            if (t.node(id).text == text) {
                m->kodekontrol()->kontrolform()->Tree->setCurrentIndex(model->indexOf(id));
                // Sets the current node and emits the signal the form sends on a click, without a
                // real mouse event.
                emit m->kodekontrol()->kontrolform()->gaaTilTag();
                return w->Edit->SelText();
            }
        }
        return QStringLiteral("(ingen knude)");
    }
};

} // namespace

class TestKontrol : public QObject {
    Q_OBJECT
private slots:
    void statusTexts_data();
    void statusTexts();
    void nothingRead();
    void missingEndTags();
    void surplusEndTags();
    void unknownTags();
    void unknownAttributes();
    void attributeView();
    void clickSelectsTheTag();
    void closingTheDocumentClearsTheTree();
    void realPage();
    void realPagesHaveNoUnknownAttributes_data();
    void realPagesHaveNoUnknownAttributes();
    void deepTreeUnfoldsWithinABound_data();
    void deepTreeUnfoldsWithinABound();
};

void TestKontrol::statusTexts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("antal");
    QTest::addColumn<QString>("tekst");
    using namespace kontrol;
    // A count of -1 means no structure was read; every mode then gives the same text.
    for (int mode : {ManglendeSlutkoder, ForMangeSlutkoder, UkendteKoder, UkendteAttributter, Struktur})
        QTest::addRow("mode %d, none read", mode) << mode << -1 << "Der er ikke indlæst struktur";
    // Counts 0, 1 and more cover the "no", singular and plural wordings of each mode.
    QTest::newRow("missing 0") << int(ManglendeSlutkoder) << 0 << "Der mangler ikke slutkoder";
    QTest::newRow("missing 1") << int(ManglendeSlutkoder) << 1 << "Der mangler 1 slutkode";
    QTest::newRow("missing 12") << int(ManglendeSlutkoder) << 12 << "Der mangler 12 slutkoder";
    QTest::newRow("surplus 0") << int(ForMangeSlutkoder) << 0 << "Der er ikke for mange slutkoder";
    QTest::newRow("surplus 1") << int(ForMangeSlutkoder) << 1 << "Der er 1 slutkode for meget";
    QTest::newRow("surplus 3") << int(ForMangeSlutkoder) << 3 << "Der er 3 slutkoder for meget";
    QTest::newRow("tags 0") << int(UkendteKoder) << 0 << "Ingen ukendte koder";
    QTest::newRow("tags 1") << int(UkendteKoder) << 1 << "1 ukendt kode";
    QTest::newRow("tags 2") << int(UkendteKoder) << 2 << "2 ukendte koder";
    QTest::newRow("attributes 0") << int(UkendteAttributter) << 0 << "Ingen ukendte attributter";
    QTest::newRow("attributes 1") << int(UkendteAttributter) << 1 << "1 ukendt attribut";
    QTest::newRow("attributes 40") << int(UkendteAttributter) << 40 << "40 ukendte attributter";
    QTest::newRow("view 0") << int(Struktur) << 0 << "Ingen koder med attributter";
    QTest::newRow("view 1") << int(Struktur) << 1 << "1 kode med attributter";
    QTest::newRow("view 5") << int(Struktur) << 5 << "5 koder med attributter";
}

void TestKontrol::statusTexts()
{
    QFETCH(int, mode);
    QFETCH(int, antal);
    QFETCH(QString, tekst);
    QCOMPARE(kontrol::statusTekst(kontrol::Mode(mode), antal), tekst);
}

void TestKontrol::nothingRead()
{
    TestProgramFolder folder;
    platform::setInfoBoxHandler([](const QString &) {});
    // No document is opened, so there is no structure, and each check can only report that.
    Tmainform m;
    // Pointers to the five checks, so each is called in turn on the same form.
    for (void (TKodekontrol::*check)() : {&TKodekontrol::kontrolMSlutkoder, &TKodekontrol::kontrolFmSlutkoder,
                                        &TKodekontrol::kontrolKoder, &TKodekontrol::kontrolAttributter,
                                        &TKodekontrol::visAttributter}) {
        (m.kodekontrol()->*check)();
        QCOMPARE(m.kodekontrol()->kontrolform()->info(), QStringLiteral("Der er ikke indlæst struktur"));
    }
    platform::setInfoBoxHandler({});
}

void TestKontrol::missingEndTags()
{
    // p is listed and never closed; foo is in no list, so it is marked unknown but not counted,
    // which leaves one missing end tag.
    Fixture f(QStringLiteral("<html>\n<body>\n<p>åben\n<foo>\n<div>lukket</div>\n</body>\n</html>\n"));
    f.m->kodekontrol()->kontrolMSlutkoder();
    QCOMPARE(f.info(), QStringLiteral("Der mangler 1 slutkode"));
    const QStringList labels = f.labels();
    QVERIFY(labels.contains(QStringLiteral("p Mangler slutkode")));
    QVERIFY(labels.contains(QStringLiteral("foo Ukendt kode")));   // in no list: not counted
    QVERIFY(labels.contains(QStringLiteral("div")));
    // The same result a second time.
    f.m->kodekontrol()->kontrolMSlutkoder();
    QCOMPARE(f.labels(), labels);
    QCOMPARE(f.info(), QStringLiteral("Der mangler 1 slutkode"));

    Fixture closed(QStringLiteral("<html><body><p>x</p><br></body></html>"));
    closed.m->kodekontrol()->kontrolMSlutkoder();
    QCOMPARE(closed.info(), QStringLiteral("Der mangler ikke slutkoder"));
    // br needs no end tag, and no label carries a note, since a note is added after a space.
    for (const QString &l : closed.labels())
        QVERIFY2(!l.contains(u' '), qPrintable(l));
}

void TestKontrol::surplusEndTags()
{
    // </p> has no open p before it, so it is the one surplus end tag.
    Fixture f(QStringLiteral("<html><body><div>x</div></p></body></html>"));
    f.m->kodekontrol()->kontrolFmSlutkoder();
    QCOMPARE(f.info(), QStringLiteral("Der er 1 slutkode for meget"));
    QVERIFY(f.labels().contains(QStringLiteral("/p Slutkode?")));
    // In this view a surplus end tag selects "/p": two characters.
    QCOMPARE(f.klik(QStringLiteral("/p Slutkode?")), QStringLiteral("/p"));
}

void TestKontrol::unknownTags()
{
    // blink is unknown as a start and as an end tag, giving 2; br is listed without end tag, so
    // its "</br>" is not counted.
    Fixture f(QStringLiteral("<html><body><blink>x</blink><br></br></body></html>"));
    f.m->kodekontrol()->kontrolKoder();
    QCOMPARE(f.info(), QStringLiteral("2 ukendte koder"));
    const QStringList labels = f.labels();
    QVERIFY(labels.contains(QStringLiteral("blink Ukendt kode")));
    QVERIFY(labels.contains(QStringLiteral("/blink Ukendt slutkode")));
    QVERIFY(labels.contains(QStringLiteral("br")));   // "</br>" of a tag without end tag is a leaf
    QVERIFY(labels.contains(QStringLiteral("/body")));
}

void TestKontrol::unknownAttributes()
{
    // a has three findings in the file's terms: data- and tull are reported, data-id is an
    // author's attribute and onchange comes from _formEvents; div has no file and counts once,
    // making 3.
    Fixture f(QStringLiteral("<html>\n<body>\n<a href=\"x\" class=\"y\" onchange=\"\" data-id=\"3\" data-=\"\" tull=\"1\">a</a>\n"
                             "<P ID=\"p\">p</P>\n<div class=\"x\" id=\"y\">d</div>\n</body>\n</html>\n"));
    f.m->kodekontrol()->kontrolAttributter();
    const QStringList labels = f.labels();
    // data-id is an author's attribute; a bare "data-" is not.
    QVERIFY2(labels.contains(QStringLiteral("a Ukendt: data- Ukendt: tull")), qPrintable(labels.join(u'|')));
    QVERIFY(labels.contains(QStringLiteral("P")));                 // the file is found without regard to case
    QVERIFY(labels.contains(QStringLiteral("div Ukendt")));        // no file: one finding for the tag
    QCOMPARE(f.info(), QStringLiteral("3 ukendte attributter"));
}

void TestKontrol::attributeView()
{
    // a and input carry attributes; the labels are compared exactly, trailing spaces included.
    Fixture f(QStringLiteral("<html>\n<body>\n<a href=\"x\" class=\"y\">a</a>\n<input disabled>\n</body>\n</html>\n"));
    f.m->kodekontrol()->visAttributter();
    QCOMPARE(f.info(), QStringLiteral("2 koder med attributter"));
    QVERIFY(f.labels().contains(QStringLiteral("a href class  ")));
    QVERIFY(f.labels().contains(QStringLiteral("input disabled ")));
}

void TestKontrol::clickSelectsTheTag()
{
    // "<html>\n<body>\n\n<p>x</p>\n<ul>\n" is 29 characters, so the li tag's "<" sits at 29 and
    // its name starts at 30.
    Fixture f(QStringLiteral("<html>\n<body>\n\n<p>x</p>\n<ul>\n<li>y</li>\n</ul>\n</body>\n</html>\n"));
    QCOMPARE(f.klik(QStringLiteral("li")), QStringLiteral("li"));
    QCOMPARE(f.w->Edit->SelStart(), 30);   // after "<" of the li start tag
    QCOMPARE(f.klik(QStringLiteral("/ul")), QStringLiteral("/ul"));
    // The root node takes the caret to the start of the document.
    f.klik(QStringLiteral("Hjemmeside"));
    QCOMPARE(f.w->Edit->caretPos(), 0);
    // Another window in front: the click brings the checked document back.
    Twinform *checked = f.w;
    // A .txt window opened after the check comes to the front; the click must bring back the
    // checked one.
    f.m->openwin({}, QStringLiteral(".txt"));
    QCOMPARE(f.klik(QStringLiteral("p")), QStringLiteral("p"));
    QCOMPARE(f.m->aktivWin(), checked);
}

void TestKontrol::closingTheDocumentClearsTheTree()
{
    Fixture f(QStringLiteral("<html><body></body></html>"));
    QVERIFY(f.m->taginf->TreeModel()->rowCount() > 0);
    // strukturNo holds the docNo of the document the tree was read from, and becomes -1 once that
    // document closes.
    QCOMPARE(f.m->kodekontrol()->strukturNo(), f.w->docNo);
    f.w->close();
    QCOMPARE(f.m->kodekontrol()->strukturNo(), -1);
    QCOMPARE(f.m->taginf->TreeModel()->rowCount(), 0);
    QVERIFY(!f.m->kodekontrol()->kontrolform()->isVisible());
    f.m->kodekontrol()->kontrolKoder();
    QCOMPARE(f.info(), QStringLiteral("Der er ikke indlæst struktur"));
}

void TestKontrol::realPage()
{
    // A page nobody here wrote, checked against the installed lists.
    TestProgramFolder folder(true);
    // Uses the installed tag and attribute lists, not the small ones the fixture writes.
    platform::setInfoBoxHandler([](const QString &) {});
    Tmainform m;
    m.show();
    const QString page = fixturePath(QStringLiteral("corpus/html/tables/advanced/nested-tables.html"));
    Twinform *w = m.openwin(page, {});
    QVERIFY(w);
    navngivet<QAction>(&m, "Akontrol")->trigger();
    QVERIFY(m.kodekontrol()->kontrolform()->isVisible());
    // Running the check from its action reads the whole page and reports "100%".
    QCOMPARE(m.kodekontrol()->kontrolform()->info(), QStringLiteral("100%"));
    m.kodekontrol()->kontrolMSlutkoder();
    QCOMPARE(m.kodekontrol()->kontrolform()->info(), QStringLiteral("Der mangler ikke slutkoder"));
    m.kodekontrol()->kontrolFmSlutkoder();
    QCOMPARE(m.kodekontrol()->kontrolform()->info(), QStringLiteral("Der er ikke for mange slutkoder"));
    m.kodekontrol()->kontrolKoder();
    QCOMPARE(m.kodekontrol()->kontrolform()->info(), QStringLiteral("Ingen ukendte koder"));
    m.kodekontrol()->kontrolAttributter();
    QCOMPARE(m.kodekontrol()->kontrolform()->info(), QStringLiteral("Ingen ukendte attributter"));

    // A finding to walk to: the page with one td left open.
    QString text = w->text();
    // Leaves exactly one td open; the structure is read again before the check sees the change.
    text.replace(QStringLiteral("<td>cell5</td>"), QStringLiteral("<td>cell5"));
    w->Edit->setText(text);
    m.kodekontrol()->ReadHtmlStruktur();
    m.kodekontrol()->kontrolMSlutkoder();
    QCOMPARE(m.kodekontrol()->kontrolform()->info(), QStringLiteral("Der mangler 1 slutkode"));
    StructureModel *model = m.taginf->TreeModel();
    const StructureTree &t = model->tree();
    int finding = -1;
    // Keeps the last matching node; only one is expected, which the check's own count above backs.
    for (int id = 0; id < t.count(); ++id)
        if (t.node(id).text.endsWith(QStringLiteral(" Mangler slutkode"))) finding = id;
    QVERIFY(finding > 0);
    m.kodekontrol()->kontrolform()->Tree->setCurrentIndex(model->indexOf(finding));
    m.kodekontrol()->KontrolGotoTag();
    QCOMPARE(w->Edit->SelText(), QStringLiteral("td"));
    // The selection starts after "<", so one character back is the tag start, with the line break
    // where "</td>" was removed.
    QVERIFY(w->text().mid(w->Edit->SelStart() - 1).startsWith(QStringLiteral("<td>cell5\n")));
    platform::setInfoBoxHandler({});
}

void TestKontrol::realPagesHaveNoUnknownAttributes_data()
{
    QTest::addColumn<QString>("page");
    // Single-quoted URLs with "/" in them, "<" and ">" in quoted media queries, "<meta ... >".
    QTest::newRow("google-font") << "corpus/css/styling-text/web-fonts/google-font.html";
    QTest::newRow("punk-bands") << "corpus/css/styling-boxes/styling-tables/punk-bands-complete.html";
    QTest::newRow("responsive") << "corpus/html/multimedia-and-embedding/responsive-images/responsive.html";
}

void TestKontrol::realPagesHaveNoUnknownAttributes()
{
    QFETCH(QString, page);
    TestProgramFolder folder(true);
    platform::setInfoBoxHandler([](const QString &) {});
    Tmainform m;
    m.show();
    QVERIFY(m.openwin(fixturePath(page), {}));
    m.kodekontrol()->AkontrolExecute();
    m.kodekontrol()->kontrolAttributter();
    // Every tag of the page is known and so is each of its attributes. (A "<=" inside a
    // quoted media query reads as a tag named "=", which has no attributes of its own.)
    QStringList findings;
    const StructureTree &t = m.taginf->TreeModel()->tree();
    // Only findings on tags in the full tag list count, so the "=" read from a quoted "<=" is
    // passed over.
    for (int id : t.depthFirst()) {
        const QString &text = t.node(id).text;
        if (text.contains(QStringLiteral(" Ukendt")) && m.taginf->AlleTagliste().contains(Tinfotag::GetNodeTag(text)))
            findings << text;
    }
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(u'|')));
    platform::setInfoBoxHandler({});
}

void TestKontrol::deepTreeUnfoldsWithinABound_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("minDepth");
    // Each "<li>" without its end tag nests in the one before, so the list reaches 100000 levels
    // below the root.
    QString items = QStringLiteral("<html><body><ul>\n");
    for (int i = 0; i < 100000; ++i)
        items += QStringLiteral("<li>punkt\n");
    QString misnested = QStringLiteral("<html><body>\n");
    for (int i = 0; i < 100000; ++i)
        misnested += QStringLiteral("<i><b></i>x\n");
    // Each item without its end tag nests in the one before.
    QTest::newRow("100 000 unclosed list items") << items << 100000;
    // The misnested pairs need only reach twice the view's unfold bound.
    QTest::newRow("misnested i and b") << misnested << 2 * StructureTreeView::kMaxLevel;
    QTest::newRow("shallow page") << QStringLiteral("<html><body><ul><li>a</li><li>b<b>c</b></li></ul></body></html>") << 4;
}

void TestKontrol::deepTreeUnfoldsWithinABound()
{
    QFETCH(QString, page);
    QFETCH(int, minDepth);
    Fixture f(page);
    Tkontrolform *form = f.m->kodekontrol()->kontrolform();
    StructureTreeView *tree = form->Tree;
    StructureModel *model = f.m->taginf->TreeModel();
    const StructureTree &t = model->tree();
    // The tree as read is kept whole, however deep.
    std::vector<int> level(size_t(t.count()), 0);
    int deepest = 0;
    for (int id = 1; id < t.count(); ++id) {
        level[size_t(id)] = level[size_t(t.node(id).parent)] + 1;
        // Strict ">" keeps the first node reaching the greatest depth.
        if (level[size_t(id)] > level[size_t(deepest)])
            deepest = id;
    }
    QVERIFY2(level[size_t(deepest)] >= minDepth, qPrintable(QString::number(level[size_t(deepest)])));
    // The message is expected only when the tree is deeper than the bound; otherwise info must
    // stay empty.
    const bool tooDeep = level[size_t(deepest)] > StructureTreeView::kMaxLevel;
    const QString message = tooDeep ? QStringLiteral("Træet er for dybt til at blive vist helt; det er foldet ud til niveau %1.")
                                          .arg(StructureTreeView::kMaxLevel)
                                    : QString();

    // Every ancestor of the deepest node down to the bound is expanded and laid out; below it all stays folded.
    auto checkUnfolded = [&] {
        // Walks from the deepest node's parent up to the root: nodes above the bound are expanded,
        // the one at the bound is not, and rows down to the bound have been laid out.
        for (int id = t.node(deepest).parent; id >= 0; id = t.node(id).parent) {
            const QModelIndex index = model->indexOf(id);
            const int l = level[size_t(id)];
            QVERIFY2(tree->isExpanded(index) == (l < StructureTreeView::kMaxLevel), qPrintable(QString::number(l)));
            // Laid out (deep rows have no width left after their indentation, but a height).
            if (l <= StructureTreeView::kMaxLevel)
                QVERIFY2(tree->visualRect(index).height() > 0, qPrintable(QString::number(l)));
        }
    };
    // Info is cleared first, so the comparison shows what the unfold itself wrote.
    form->setInfo(QString());
    form->treeUdfoldKnap->trigger();
    QCOMPARE(form->info(), message);
    checkUnfolded();

    // "*" on the root in the tree does the same.
    form->treeSammenfoldKnap->trigger();
    form->setInfo(QString());
    tree->setCurrentIndex(model->indexOf(0));
    QTest::keyClick(tree, Qt::Key_Asterisk);
    QCOMPARE(form->info(), message);
    checkUnfolded();

    // Making the deepest node current shows its ancestor at the bound instead of unfolding all.
    form->treeSammenfoldKnap->trigger();
    tree->setCurrentIndex(model->indexOf(deepest));
    // Lets the view handle the change of current row before checking that the deepest node is
    // still current and that going to its tag selects something.
    QCoreApplication::processEvents();
    QCOMPARE(tree->currentIndex(), model->indexOf(deepest));
    emit form->gaaTilTag();
    QVERIFY(!f.w->Edit->SelText().isEmpty());
}

QTEST_MAIN(TestKontrol)
#include "tst_kontrol.moc"
