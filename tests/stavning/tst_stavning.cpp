// Spelling in the page's text, with the real Hunspell dictionaries on a real edit control:
// which words are underlined (text, alt/title/placeholder values; not tags, other values,
// script, style, comments, character references or server blocks), the page's language, the
// personal word list across a restart, "Ignorer", the suggestions, the switch, and that only
// the lines in view and the lines being typed are checked.

#include "codewriting/taglist.h"
#include "editor/editor.h"
#include "platform/infobox.h"
#include "stavning/ordbog.h"
#include "stavning/stavekontrol.h"
#include "testsupport/testenv.h"

#include <QAction>
#include <QDir>
#include <QtTest>

namespace {

constexpr auto kStavefejl = TEditor::Markering::Stavefejl;

bool harDansk()
{
    return !stavning::ordbogTil(QStringLiteral("da"), stavning::systemetsOrdbogsmapper()).isEmpty();
}

// The underlined words, in order, as one text: a failed comparison shows both lists.
QString understregede(const TEditor &edit)
{
    QStringList ord;
    for (const TEditor::Omraade &m : edit.markeringer(kStavefejl))
        ord << edit.textRange(m.fra, m.til);
    return ord.join(u", ");
}

QString liste(const QStringList &ord)
{
    return ord.join(u", ");
}

// Lines 0.. of a page whose text holds an underlined word, and whether the line holds one.
QList<int> linjerMedFejl(const TEditor &edit)
{
    QList<int> linjer;
    for (const TEditor::Omraade &m : edit.markeringer(kStavefejl))
        linjer << edit.lineOf(m.fra);
    return linjer;
}

// The page of the language test read as Danish.
const QStringList kDanskeFejl{"Welcome", "our", "sentence", "word", "fejll"};

// The widget that takes the keys of an edit control.
QWidget *taster(TEditor &edit)
{
    return edit.findChild<QWidget *>(QStringLiteral("scintilla"));
}

QAction *punkt(const QList<QAction *> &punkter, const QString &navn)
{
    for (QAction *a : punkter)
        if (a->objectName() == navn)
            return a;
    return nullptr;
}

} // namespace

class TestStavning : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void tekstensOrd_data();
    void tekstensOrd();
    void fixtureSide();
    void sidensSprog_data();
    void sidensSprog();
    void personligOrdlisteEfterGenstart();
    void ordlisteDerIkkeKanSkrives();
    void ignorerGaelderKoerslen();
    void forslagErstatterOrdet();
    void slaaetFra();
    void ingenOrdbog();
    void kunSynligeLinjer();
    void ordetVedMarkoeren();

private:
    // A shown control of a fixed size holding text, with a spelling check attached.
    void vis(TEditor &edit, const QString &text, const QString &ext = QStringLiteral(".html"));

    TagList m_nosluttag;
};

void TestStavning::initTestCase()
{
    QVERIFY(m_nosluttag.load(fixturePath("taglister/UdenSlutkode.txt")).ok);
}

void TestStavning::init()
{
    if (!harDansk())
        QSKIP("Den danske ordbog (hunspell-da) mangler; tools/install-deps.sh installerer den.");
}

void TestStavning::vis(TEditor &edit, const QString &text, const QString &ext)
{
    edit.resize(700, 600);
    edit.setSprog(ext);
    edit.setText(text);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
}

void TestStavning::tekstensOrd_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fejl");

    const QString html = QStringLiteral("<html lang=\"da\">\n<body>\n");
    QTest::newRow("between tags") << ".html" << html + "<p>en fejll her og <b>enn</b> til</p>" << QStringList{"fejll", "enn"};
    QTest::newRow("alt, title, placeholder") << ".html"
        << html + "<img alt=\"et billde\"><a title='en titell'>x</a><input placeholder=\"dit navnn\">"
        << QStringList{"billde", "titell", "navnn"};
    QTest::newRow("other values") << ".html"
        << html + "<a href=\"fejll.html\" class=\"fejll\" data-x=fejll name=\"fejll\">ok</a>" << QStringList{};
    QTest::newRow("tag and attribute names") << ".html" << html + "<fejll fejlla=\"x\" alt>ok</fejll>"
                                             << QStringList{};
    QTest::newRow("value holding > and a tag") << ".html" << html + "<img title=\"a > <b>\" alt=\"fejll\">ok"
                                               << QStringList{"fejll"};
    QTest::newRow("script and style") << ".html"
        << html + "<script>\nvar fejll = 'fejll';\n</script>\n<style>\n.fejll { fejll: 0 }\n</style>\nok"
        << QStringList{};
    QTest::newRow("comment over lines") << ".html" << html + "<!-- fejll\nfejll\n-->tekst fejlb" << QStringList{"fejlb"};
    QTest::newRow("title and textarea are text") << ".html"
        << html + "<title>en titell</title><textarea>\nskrivv\n</textarea>" << QStringList{"titell", "skrivv"};
    QTest::newRow("character references") << ".html"
        << html + "N&aelig;ste m&#248;de fejll&nbsp;fejlb &amp; &#230;blr" << QStringList{"fejll", "fejlb"};
    QTest::newRow("server blocks") << ".html"
        << html + "<% fejll %> ok <?php fejlb ?>\n<%\nfejll\n%> fejlc <img alt=\"<%= fejll %> fejld\">"
        << QStringList{"fejlc", "fejld"};
    QTest::newRow("digits, capitals, addresses") << ".html"
        << html + "<p>fejl2 FEJLL mig@fejll.dk https://fejll.dk/x www.fejll.dk fejl_b</p>" << QStringList{};
    QTest::newRow("abbreviations and compounds") << ".html"
        << html + "<p>f.eks. bl.a. kr. e-mail HTML-koden it-afdelingen</p>" << QStringList{};
    QTest::newRow("tag over lines") << ".html" << html + "<img\n  src=\"fejll.png\"\n  alt=\"en smukk\n  udsigtt\">"
                                    << QStringList{"smukk", "udsigtt"};
    QTest::newRow("declaration") << ".html" << "<!DOCTYPE html>\n<html lang=\"da\">ok" << QStringList{};
    QTest::newRow("plain text is checked whole") << ".txt" << "en fejll <b>fejlb</b>" << QStringList{"fejll", "fejlb"};
    QTest::newRow("style sheet is not checked") << ".css" << "/* fejll */ .fejll { }" << QStringList{};
    QTest::newRow("script is not checked") << ".js" << "// fejll\nvar fejll;" << QStringList{};
}

void TestStavning::tekstensOrd()
{
    QFETCH(QString, ext);
    QFETCH(QString, text);
    QFETCH(QStringList, fejl);
    TestProgramFolder folder;
    TEditor edit;
    vis(edit, text, ext);
    TStavekontrol stav(m_nosluttag);
    stav.tilknyt(&edit);
    stav.kontrollerLinjer(&edit, 0, edit.lineCount() - 1);
    QCOMPARE(understregede(edit), liste(fejl));
}

void TestStavning::fixtureSide()
{
    TestProgramFolder folder;
    QFile f(fixturePath("stavning/forening.html"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    TEditor edit;
    vis(edit, QString::fromUtf8(f.readAll()));
    TStavekontrol stav(m_nosluttag);
    stav.tilknyt(&edit);
    // The page is checked once the view has come to rest after the load.
    QTRY_COMPARE(understregede(edit), liste((QStringList{"forsde", "tuur", "solnedgangg", "smukk", "infomation", "Teskt"})));
}

void TestStavning::sidensSprog_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("fejl");

    const QString tekst = QStringLiteral(">\n<p>Welcome to our website. This sentence has a mispelled word.</p>\n<p>fejll</p>");
    const QStringList engelsk{"mispelled", "fejll"};
    const QStringList dansk = kDanskeFejl;
    QTest::newRow("en") << "<html lang=\"en\"" + tekst << engelsk;
    QTest::newRow("en-GB") << "<HTML LANG='en-GB'" + tekst << engelsk;
    QTest::newRow("en-US, after a doctype") << "<!DOCTYPE html>\n<html class=\"x\" lang=en-US" + tekst << engelsk;
    QTest::newRow("da") << "<html lang=\"da\"" + tekst << dansk;
    QTest::newRow("no lang: Danish") << "<html" + tekst << dansk;
    QTest::newRow("no dictionary: Danish") << "<html lang=\"xx-YY\"" + tekst << dansk;
    QTest::newRow("a path is no language") << "<html lang=\"../../en\"" + tekst << dansk;
}

void TestStavning::sidensSprog()
{
    QFETCH(QString, html);
    QFETCH(QStringList, fejl);
    if (stavning::ordbogTil(QStringLiteral("en"), stavning::systemetsOrdbogsmapper()).endsWith(u"da_DK"))
        QSKIP("Den engelske ordbog (hunspell-en-us) mangler.");
    TestProgramFolder folder;
    TEditor edit;
    vis(edit, html);
    TStavekontrol stav(m_nosluttag);
    stav.tilknyt(&edit);
    stav.kontrollerLinjer(&edit, 0, edit.lineCount() - 1);
    QCOMPARE(understregede(edit), liste(fejl));

    // A change of language takes the marks made with the other dictionary away.
    if (!html.contains(u"lang=\"da\"")) {
        edit.replaceRange(0, 0, QStringLiteral("<html lang=\"da\">"));
        stav.kontrollerLinjer(&edit, 0, edit.lineCount() - 1);
        QCOMPARE(understregede(edit), liste(kDanskeFejl));
    }
}

void TestStavning::personligOrdlisteEfterGenstart()
{
    TestProgramFolder folder;
    const QString side = QStringLiteral("<html lang=\"da\">\n<p>Tavlevirkke og æblegrød og ølbrikk</p>");
    {
        TEditor edit;
        vis(edit, side);
        TStavekontrol stav(m_nosluttag);
        stav.tilknyt(&edit);
        stav.kontrollerSynlige(&edit);
        QCOMPARE(understregede(edit), liste((QStringList{"Tavlevirkke", "ølbrikk"})));
        // "Tilføj til ordbog" on the word under the mouse.
        const QList<QAction *> punkter = stav.menupunkter(&edit, side.indexOf(u"virkke"), this);
        QAction *tilfoej = punkt(punkter, QStringLiteral("stavTilfoej"));
        QVERIFY(tilfoej);
        tilfoej->trigger();
        QVERIFY(stav.tilfoejOrd(QStringLiteral("ølbrikk")).ok);
        QCOMPARE(understregede(edit), liste(QStringList{}));
        qDeleteAll(punkter);
    }
    QStringList linjer;
    QVERIFY(core::readLines(folder.path("Egenskaber/ordbog.txt"), linjer).ok);
    QCOMPARE(linjer, (QStringList{"Tavlevirkke", "ølbrikk"}));

    // A new start reads the list.
    TEditor edit;
    vis(edit, side + QStringLiteral(" Tavlevirkke fejll"));
    TStavekontrol stav(m_nosluttag);
    stav.tilknyt(&edit);
    stav.kontrollerSynlige(&edit);
    QCOMPARE(understregede(edit), liste(QStringList{"fejll"}));
}

void TestStavning::ordlisteDerIkkeKanSkrives()
{
    TestProgramFolder folder;
    // A folder where the list should be: no file can be written there.
    QVERIFY(QDir().mkpath(folder.path("Egenskaber/ordbog.txt")));
    TEditor edit;
    vis(edit, QStringLiteral("<html lang=\"da\">\n<p>en fejll</p>"));
    TStavekontrol stav(m_nosluttag);
    stav.tilknyt(&edit);
    stav.kontrollerSynlige(&edit);
    QStringList sagt;
    platform::setInfoBoxHandler([&](const QString &t) { sagt << t; });
    const QList<QAction *> punkter = stav.menupunkter(&edit, edit.text().indexOf(u"fejll") + 1, this);
    QVERIFY(punkt(punkter, QStringLiteral("stavTilfoej")));
    punkt(punkter, QStringLiteral("stavTilfoej"))->trigger();
    platform::setInfoBoxHandler({});
    qDeleteAll(punkter);
    QCOMPARE(sagt.size(), 1);
    QVERIFY2(sagt[0].startsWith(u"Ordet fejll kunne ikke føjes til ordbogen."), qPrintable(sagt[0]));
    // Nothing changed: the word is still wrong, now and after a restart.
    QCOMPARE(understregede(edit), liste(QStringList{"fejll"}));
    stav.kontrollerSynlige(&edit);
    QCOMPARE(understregede(edit), liste(QStringList{"fejll"}));
    QVERIFY(QFileInfo(folder.path("Egenskaber/ordbog.txt")).isDir());
}

void TestStavning::ignorerGaelderKoerslen()
{
    TestProgramFolder folder;
    const QString side = QStringLiteral("<html lang=\"da\">\n<p>fejll og fejlb</p>\n<p>fejll igen</p>");
    {
        TEditor edit, andet;
        vis(edit, side);
        vis(andet, side);
        TStavekontrol stav(m_nosluttag);
        stav.tilknyt(&edit);
        stav.tilknyt(&andet);
        stav.kontrollerSynlige(&edit);
        stav.kontrollerSynlige(&andet);
        QCOMPARE(understregede(edit), liste((QStringList{"fejll", "fejlb", "fejll"})));
        const QList<QAction *> punkter = stav.menupunkter(&edit, side.indexOf(u"fejll"), this);
        QVERIFY(punkt(punkter, QStringLiteral("stavIgnorer")));
        punkt(punkter, QStringLiteral("stavIgnorer"))->trigger();
        qDeleteAll(punkter);
        // Everywhere, in every document, and still after a new check.
        QCOMPARE(understregede(edit), liste(QStringList{"fejlb"}));
        QCOMPARE(understregede(andet), liste(QStringList{"fejlb"}));
        stav.kontrollerSynlige(&edit);
        QCOMPARE(understregede(edit), liste(QStringList{"fejlb"}));
    }
    QVERIFY(!QFileInfo::exists(folder.path("Egenskaber/ordbog.txt")));
    TEditor edit;
    vis(edit, side);
    TStavekontrol stav(m_nosluttag);
    stav.tilknyt(&edit);
    stav.kontrollerSynlige(&edit);
    QCOMPARE(understregede(edit), liste((QStringList{"fejll", "fejlb", "fejll"})));
}

void TestStavning::forslagErstatterOrdet()
{
    TestProgramFolder folder;
    const QString side = QStringLiteral("<html lang=\"da\">\n<p>Velkommen til vores hjemmesidee.</p>");
    TEditor edit;
    vis(edit, side);
    TStavekontrol stav(m_nosluttag);
    stav.tilknyt(&edit);
    stav.kontrollerSynlige(&edit);
    const qsizetype pos = side.indexOf(u"hjemmesidee");
    // At the word's last character and at its end (a click on the right half of it).
    for (const qsizetype at : {pos + 10, pos + 11}) {
        const std::optional<TStavekontrol::Forslag> f = stav.forslag(&edit, at);
        QVERIFY(f);
        QCOMPARE(f->ord, QStringLiteral("hjemmesidee"));
        QVERIFY(f->forslag.size() <= 5);
        QVERIFY2(f->forslag.contains(u"hjemmeside"), qPrintable(f->forslag.join(u' ')));
    }
    QVERIFY(!stav.forslag(&edit, side.indexOf(u"vores")));
    QVERIFY(stav.menupunkter(&edit, side.indexOf(u"vores"), this).isEmpty());

    const QList<QAction *> punkter = stav.menupunkter(&edit, pos, this);
    QAction *valgt = nullptr;
    for (QAction *a : punkter)
        if (a->objectName() == u"stavForslag" && a->text() == u"hjemmeside")
            valgt = a;
    QVERIFY(valgt);
    valgt->trigger();
    qDeleteAll(punkter);
    QCOMPARE(edit.text(), QStringLiteral("<html lang=\"da\">\n<p>Velkommen til vores hjemmeside.</p>"));
    stav.kontrollerSynlige(&edit);
    QCOMPARE(understregede(edit), liste(QStringList{}));
    edit.undo();
    QCOMPARE(edit.text(), side);
}

void TestStavning::slaaetFra()
{
    TestProgramFolder folder;
    TEditor edit;
    vis(edit, QStringLiteral("<html lang=\"da\">\n<p>fejll og fejlb</p>"));
    TStavekontrol stav(m_nosluttag);
    stav.tilknyt(&edit);
    stav.kontrollerSynlige(&edit);
    QCOMPARE(understregede(edit), QStringLiteral("fejll, fejlb"));
    stav.setAktiv(false);
    QCOMPARE(understregede(edit), liste(QStringList{}));
    stav.kontrollerSynlige(&edit);
    edit.setCaretPos(edit.length());
    QTest::keyClicks(taster(edit), " fejlc fejld ");
    QTest::qWait(TStavekontrol::kEfterTast * 2);
    QCOMPARE(understregede(edit), liste(QStringList{}));
    QVERIFY(stav.menupunkter(&edit, 20, this).isEmpty());
    // On again: the view is checked once it has come to rest.
    stav.setAktiv(true);
    QTRY_COMPARE(understregede(edit), liste((QStringList{"fejll", "fejlb", "fejlc", "fejld"})));
}

void TestStavning::ingenOrdbog()
{
    TestProgramFolder folder;
    TEditor edit;
    vis(edit, QStringLiteral("<html lang=\"da\">\n<p>fejll</p>"));
    TStavekontrol stav(m_nosluttag);
    stav.setOrdbogsmapper({folder.programDir()});
    stav.tilknyt(&edit);
    stav.kontrollerSynlige(&edit);
    QCOMPARE(understregede(edit), liste(QStringList{}));
    QCOMPARE(stav.ordbogsfejl(), QStringLiteral("Stavekontrollen har ingen dansk ordbog (pakken hunspell-da)."));
    QVERIFY(!stav.forslag(&edit, 20));

    // A dictionary that cannot be read is said so too, and checks nothing.
    folder.writeFile("da_DK.aff", "SET UTF-8\n");
    folder.writeFile("da_DK.dic", "");
    TStavekontrol stav2(m_nosluttag);
    stav2.setOrdbogsmapper({folder.programDir()});
    stav2.tilknyt(&edit);
    stav2.kontrollerSynlige(&edit);
    QCOMPARE(understregede(edit), liste(QStringList{}));
}

void TestStavning::kunSynligeLinjer()
{
    TestProgramFolder folder;
    QString side = QStringLiteral("<html lang=\"da\">\n<body>\n");
    const int linjer = 50000;
    for (int i = 0; i < linjer; ++i)
        side += QStringLiteral("<p class=\"k\">Linje med en fejll og <b>mere</b> tekst</p>\n");
    side += QStringLiteral("</body>\n</html>\n");
    TEditor edit;
    TStavekontrol stav(m_nosluttag);
    stav.tilknyt(&edit);
    vis(edit, side);
    // After the load: the lines in view, and nothing far below.
    QTRY_VERIFY(!linjerMedFejl(edit).isEmpty());
    QTest::qWait(TStavekontrol::kEfterTast * 2);
    const QList<int> foer = linjerMedFejl(edit);
    QCOMPARE(foer.first(), 2);
    QVERIFY2(foer.last() <= edit.sidsteSynligeLinje() && foer.size() < 200, qPrintable(QString::number(foer.size())));
    const int sidste = linjer + 1;
    QVERIFY(!linjerMedFejl(edit).contains(sidste));

    // Scrolled to the end, the end is checked.
    edit.setCaretPos(edit.length());
    QTRY_VERIFY(linjerMedFejl(edit).contains(sidste));
    const QList<int> efter = linjerMedFejl(edit);
    QVERIFY(efter.size() < 2 * foer.size() + 10);
    QVERIFY(efter.contains(2));   // the marks made before stay where they were

    // An edit far up (a replacement in lines out of view) is not checked until seen.
    edit.replaceRange(edit.lineStart(1000), edit.lineStart(1000), QStringLiteral("<p>fejlb</p>"));
    QTest::qWait(TStavekontrol::kEfterTast * 2);
    QVERIFY(!understregede(edit).contains(u"fejlb"));
    edit.setCaretPos(edit.lineStart(1000));
    QTRY_VERIFY(understregede(edit).contains(u"fejlb"));
}

void TestStavning::ordetVedMarkoeren()
{
    TestProgramFolder folder;
    TEditor edit;
    vis(edit, QStringLiteral("<html lang=\"da\">\n<p>Her skrives </p>"));
    TStavekontrol stav(m_nosluttag);
    stav.tilknyt(&edit);
    QTRY_COMPARE(understregede(edit), liste(QStringList{}));
    edit.setCaretPos(edit.text().indexOf(u"</p>"));
    QTest::keyClicks(taster(edit), "enn fejll");
    // Typing stopped: the finished word is underlined, the one at the caret waits.
    QTRY_COMPARE(understregede(edit), liste(QStringList{"enn"}));
    QTest::qWait(TStavekontrol::kEfterTast * 2);
    QCOMPARE(understregede(edit), liste(QStringList{"enn"}));
    // Back into it and on: still being written.
    QTest::keyClick(taster(edit), Qt::Key_Left);
    QTest::qWait(TStavekontrol::kEfterTast * 2);
    QCOMPARE(understregede(edit), liste(QStringList{"enn"}));
    // The caret leaves it.
    QTest::keyClick(taster(edit), Qt::Key_Home);
    QTRY_COMPARE(understregede(edit), liste((QStringList{"enn", "fejll"})));
}

QTEST_MAIN(TestStavning)
#include "tst_stavning.moc"
