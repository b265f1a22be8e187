// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling in the page's text, with the real Hunspell dictionaries on a real edit control:
// which words are underlined (text, alt/title/placeholder values; not tags, other values,
// script, style, comments, character references or server blocks), the page's language, the
// personal word list across a restart and with the user's own bytes kept, "Ignorer", the
// suggestions, the switch, and that only the lines in view and the lines being typed are
// checked.

#include "core/taglist.h"
#include "editor/editor.h"
#include "platform/infobox.h"
#include "stavning/ordbog.h"
#include "stavning/stavekontrol.h"
#include "testsupport/testenv.h"

#include <QAction>
#include <QDir>
#include <QProcess>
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

// Words as understregede writes them.
QString liste(const QStringList &ord)
{
    return ord.join(u", ");
}

// The line of each underlined word.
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

// A shown edit control of a fixed size holding text.
void vis(TEditor &edit, const QString &text, const QString &ext = QStringLiteral(".html"))
{
    edit.resize(700, 600);
    edit.setSprog(ext);
    edit.setText(text);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
}

// A document with a spelling check of its own: a new one is a new start of the program (it
// reads the personal word list again).
struct Dokument {
    TEditor edit;
    TStavekontrol stav;

    Dokument(const TagList &nosluttag, const QString &text, const QString &ext = QStringLiteral(".html"))
        : stav(nosluttag)
    {
        vis(edit, text, ext);
        stav.tilknyt(&edit);
    }
    // Checks every line now; the underlined words.
    QString kontroller()
    {
        stav.kontrollerLinjer(&edit, 0, edit.lineCount() - 1);
        return understregede(edit);
    }
    QList<QAction *> menu(qsizetype pos, QObject *parent) { return stav.menupunkter(&edit, pos, parent); }
};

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
    void ordlistensBytesBevares_data();
    void ordlistensBytesBevares();
    void ordlisteDerIkkeKanSkrives();
    void ignorerGaelderKoerslen();
    void forslagErstatterOrdet();
    void slaaetFra();
    void ingenOrdbog();
    void kunSynligeLinjer();
    void ordetVedMarkoeren();

private:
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
    Dokument d(m_nosluttag, text, ext);
    QCOMPARE(d.kontroller(), liste(fejl));
}

void TestStavning::fixtureSide()
{
    TestProgramFolder folder;
    QFile f(fixturePath("stavning/forening.html"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    Dokument d(m_nosluttag, QString::fromUtf8(f.readAll()));
    // The page is checked once the view has come to rest after the load.
    QTRY_COMPARE(understregede(d.edit), liste({"forsde", "tuur", "solnedgangg", "smukk", "infomation", "Teskt"}));
}

void TestStavning::sidensSprog_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("fejl");

    const QString tekst = QStringLiteral(">\n<p>Welcome to our website. This sentence has a mispelled word.</p>\n<p>fejll</p>");
    const QStringList engelsk{"mispelled", "fejll"};
    QTest::newRow("en") << "<html lang=\"en\"" + tekst << engelsk;
    QTest::newRow("en-GB") << "<HTML LANG='en-GB'" + tekst << engelsk;
    QTest::newRow("en-US, after a doctype") << "<!DOCTYPE html>\n<html class=\"x\" lang=en-US" + tekst << engelsk;
    QTest::newRow("da") << "<html lang=\"da\"" + tekst << kDanskeFejl;
    QTest::newRow("no lang: Danish") << "<html" + tekst << kDanskeFejl;
    QTest::newRow("no dictionary: Danish") << "<html lang=\"xx-YY\"" + tekst << kDanskeFejl;
    QTest::newRow("a path is no language") << "<html lang=\"../../en\"" + tekst << kDanskeFejl;
}

void TestStavning::sidensSprog()
{
    QFETCH(QString, html);
    QFETCH(QStringList, fejl);
    if (stavning::ordbogTil(QStringLiteral("en"), stavning::systemetsOrdbogsmapper()).endsWith(u"da_DK"))
        QSKIP("Den engelske ordbog (hunspell-en-us) mangler.");
    TestProgramFolder folder;
    Dokument d(m_nosluttag, html);
    QCOMPARE(d.kontroller(), liste(fejl));
    // A change of language takes the marks made with the other dictionary away.
    d.edit.replaceRange(0, 0, QStringLiteral("<html lang=\"da\">"));
    QCOMPARE(d.kontroller(), liste(kDanskeFejl));
}

void TestStavning::personligOrdlisteEfterGenstart()
{
    TestProgramFolder folder;
    const QString side = QStringLiteral("<html lang=\"da\">\n<p>Tavlevirkke og æblegrød og ølbrikk</p>");
    {
        Dokument d(m_nosluttag, side);
        QCOMPARE(d.kontroller(), liste({"Tavlevirkke", "ølbrikk"}));
        // "Tilføj til ordbog" on the word under the mouse.
        const QList<QAction *> punkter = d.menu(side.indexOf(u"virkke"), this);
        QVERIFY(punkt(punkter, QStringLiteral("stavTilfoej")));
        punkt(punkter, QStringLiteral("stavTilfoej"))->trigger();
        qDeleteAll(punkter);
        QVERIFY(d.stav.tilfoejOrd(QStringLiteral("ølbrikk")).ok);
        QCOMPARE(understregede(d.edit), QString());
    }
    QStringList linjer;
    QVERIFY(core::readLines(folder.path("Egenskaber/ordbog.txt"), linjer).ok);
    QCOMPARE(linjer, (QStringList{"Tavlevirkke", "ølbrikk"}));
    // UTF-8 without a mark, CR LF.
    QCOMPARE(folder.readFile("Egenskaber/ordbog.txt"), QByteArray("Tavlevirkke\r\n\xC3\xB8lbrikk\r\n"));

    // A new start reads the list.
    Dokument d(m_nosluttag, side + QStringLiteral(" Tavlevirkke fejll"));
    QCOMPARE(d.kontroller(), QStringLiteral("fejll"));
}

void TestStavning::ordlistensBytesBevares_data()
{
    // A list holding a word in UTF-8 and one in Windows-1252 (as lists were once written):
    // both are words of the list, and adding a word writes the file's bytes back untouched
    // with one line more.
    QTest::addColumn<QByteArray>("foer");
    QTest::addColumn<QByteArray>("undervejs");   // another program appends after the list was read
    QTest::addColumn<QByteArray>("efter");
    const QByteArray linjer("r\xC3\xB8" "dgr\xC3\xB8" "d\r\ncaf\xE9\r\ntavlevirk\xC3\xB8\r\nbl\xE5tskr\xE6p\r\n");
    const QByteArray nyt("\xC3\xB8lbrikk");
    QTest::newRow("CR LF") << linjer << QByteArray() << linjer + nyt + "\r\n";
    QByteArray lf = linjer;
    lf.replace("\r\n", "\n");
    QTest::newRow("LF") << lf << QByteArray() << lf + nyt + "\n";
    QTest::newRow("no break after the last line") << linjer.chopped(2) << QByteArray() << linjer + nyt + "\r\n";
    QTest::newRow("mark skipped") << "\xEF\xBB\xBF" + linjer << QByteArray() << linjer + nyt + "\r\n";
    QTest::newRow("duplicates and blank lines kept") << "  caf\xE9 \r\n\r\n" + linjer + "caf\xE9\r\n" << QByteArray()
                                                     << "  caf\xE9 \r\n\r\n" + linjer + "caf\xE9\r\n" + nyt + "\r\n";
    QTest::newRow("another program's line kept") << linjer << QByteArray("andet\xF8rd\r\n")
                                                  << linjer + "andet\xF8rd\r\n" + nyt + "\r\n";
}

void TestStavning::ordlistensBytesBevares()
{
    QFETCH(QByteArray, foer);
    QFETCH(QByteArray, undervejs);
    QFETCH(QByteArray, efter);
    TestProgramFolder folder;
    folder.writeFile("Egenskaber/ordbog.txt", foer);
    const QString fil = folder.path("Egenskaber/ordbog.txt");
    const QString side = QStringLiteral("<html lang=\"da\">\n<p>tavlevirkø og blåtskræp og ølbrikk</p>");
    {
        Dokument d(m_nosluttag, side);
        QCOMPARE(d.kontroller(), QStringLiteral("ølbrikk"));
        if (!undervejs.isEmpty()) {
            QProcess p;
            p.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat >> \"$1\""), QStringLiteral("sh"), fil});
            QVERIFY(p.waitForStarted());
            p.write(undervejs);
            p.closeWriteChannel();
            QVERIFY(p.waitForFinished());
            QCOMPARE(p.exitCode(), 0);
        }
        const QList<QAction *> punkter = d.menu(side.indexOf(u"ølbrikk") + 1, this);
        QVERIFY(punkt(punkter, QStringLiteral("stavTilfoej")));
        punkt(punkter, QStringLiteral("stavTilfoej"))->trigger();
        qDeleteAll(punkter);
        QCOMPARE(understregede(d.edit), QString());
    }
    QCOMPARE(folder.readFile("Egenskaber/ordbog.txt"), efter);

    // A new start reads every word back, each line in its own encoding.
    Dokument d(m_nosluttag, side + QStringLiteral(" café rødgrød fejll"));
    QCOMPARE(d.kontroller(), QStringLiteral("fejll"));
}

void TestStavning::ordlisteDerIkkeKanSkrives()
{
    TestProgramFolder folder;
    // A folder where the list should be: no file can be written there.
    QVERIFY(QDir().mkpath(folder.path("Egenskaber/ordbog.txt")));
    Dokument d(m_nosluttag, QStringLiteral("<html lang=\"da\">\n<p>en fejll</p>"));
    QCOMPARE(d.kontroller(), QStringLiteral("fejll"));
    QStringList sagt;
    platform::setInfoBoxHandler([&](const QString &t) { sagt << t; });
    const QList<QAction *> punkter = d.menu(d.edit.text().indexOf(u"fejll") + 1, this);
    QVERIFY(punkt(punkter, QStringLiteral("stavTilfoej")));
    punkt(punkter, QStringLiteral("stavTilfoej"))->trigger();
    platform::setInfoBoxHandler({});
    qDeleteAll(punkter);
    QCOMPARE(sagt.size(), 1);
    QVERIFY2(sagt[0].startsWith(u"Ordet fejll kunne ikke føjes til ordbogen."), qPrintable(sagt[0]));
    // Nothing changed: the word is still wrong.
    QCOMPARE(understregede(d.edit), QStringLiteral("fejll"));
    QCOMPARE(d.kontroller(), QStringLiteral("fejll"));
    QVERIFY(QFileInfo(folder.path("Egenskaber/ordbog.txt")).isDir());
}

void TestStavning::ignorerGaelderKoerslen()
{
    TestProgramFolder folder;
    const QString side = QStringLiteral("<html lang=\"da\">\n<p>fejll og fejlb</p>\n<p>fejll igen</p>");
    {
        Dokument d(m_nosluttag, side);
        TEditor andet;
        vis(andet, side);
        d.stav.tilknyt(&andet);
        QCOMPARE(d.kontroller(), liste({"fejll", "fejlb", "fejll"}));
        d.stav.kontrollerSynlige(&andet);
        const QList<QAction *> punkter = d.menu(side.indexOf(u"fejll"), this);
        QVERIFY(punkt(punkter, QStringLiteral("stavIgnorer")));
        punkt(punkter, QStringLiteral("stavIgnorer"))->trigger();
        qDeleteAll(punkter);
        // Everywhere, in every document, and still after a new check.
        QCOMPARE(understregede(d.edit), QStringLiteral("fejlb"));
        QCOMPARE(understregede(andet), QStringLiteral("fejlb"));
        QCOMPARE(d.kontroller(), QStringLiteral("fejlb"));
    }
    // Not written down: a new start underlines it again.
    QVERIFY(!QFileInfo::exists(folder.path("Egenskaber/ordbog.txt")));
    Dokument d(m_nosluttag, side);
    QCOMPARE(d.kontroller(), liste({"fejll", "fejlb", "fejll"}));
}

void TestStavning::forslagErstatterOrdet()
{
    TestProgramFolder folder;
    const QString side = QStringLiteral("<html lang=\"da\">\n<p>Velkommen til vores hjemmesidee.</p>");
    Dokument d(m_nosluttag, side);
    QCOMPARE(d.kontroller(), QStringLiteral("hjemmesidee"));
    const qsizetype pos = side.indexOf(u"hjemmesidee");
    // At the word's last character and at its end (a click on the right half of it).
    for (const qsizetype at : {pos + 10, pos + 11}) {
        const std::optional<TStavekontrol::Forslag> f = d.stav.forslag(&d.edit, at);
        QVERIFY(f);
        QCOMPARE(f->ord, QStringLiteral("hjemmesidee"));
        QVERIFY(f->forslag.size() <= 5);
        QVERIFY2(f->forslag.contains(u"hjemmeside"), qPrintable(f->forslag.join(u' ')));
    }
    QVERIFY(!d.stav.forslag(&d.edit, side.indexOf(u"vores")));
    QVERIFY(d.menu(side.indexOf(u"vores"), this).isEmpty());

    const QList<QAction *> punkter = d.menu(pos, this);
    QAction *valgt = nullptr;
    for (QAction *a : punkter)
        if (a->objectName() == u"stavForslag" && a->text() == u"hjemmeside")
            valgt = a;
    QVERIFY(valgt);
    valgt->trigger();
    qDeleteAll(punkter);
    QCOMPARE(d.edit.text(), QStringLiteral("<html lang=\"da\">\n<p>Velkommen til vores hjemmeside.</p>"));
    QCOMPARE(d.kontroller(), QString());
    // One undo step.
    d.edit.undo();
    QCOMPARE(d.edit.text(), side);
}

void TestStavning::slaaetFra()
{
    TestProgramFolder folder;
    Dokument d(m_nosluttag, QStringLiteral("<html lang=\"da\">\n<p>fejll og fejlb</p>"));
    QCOMPARE(d.kontroller(), QStringLiteral("fejll, fejlb"));
    d.stav.setAktiv(false);
    QCOMPARE(understregede(d.edit), QString());
    QCOMPARE(d.kontroller(), QString());
    d.edit.setCaretPos(d.edit.length());
    QTest::keyClicks(taster(d.edit), " fejlc fejld ");
    QTest::qWait(TStavekontrol::kEfterTast * 2);
    QCOMPARE(understregede(d.edit), QString());
    QVERIFY(d.menu(20, this).isEmpty());
    // On again: the view is checked once it has come to rest.
    d.stav.setAktiv(true);
    QTRY_COMPARE(understregede(d.edit), liste({"fejll", "fejlb", "fejlc", "fejld"}));
}

void TestStavning::ingenOrdbog()
{
    TestProgramFolder folder;
    const QString side = QStringLiteral("<html lang=\"da\">\n<p>fejll</p>");
    {
        Dokument d(m_nosluttag, side);
        d.stav.setOrdbogsmapper({folder.programDir()});
        QCOMPARE(d.kontroller(), QString());
        QCOMPARE(d.stav.ordbogsfejl(), QStringLiteral("Stavekontrollen har ingen dansk ordbog (pakken hunspell-da)."));
        QVERIFY(!d.stav.forslag(&d.edit, 20));
    }
    // A word list without words is no dictionary either (it would underline every word).
    folder.writeFile("da_DK.aff", "SET UTF-8\n");
    folder.writeFile("da_DK.dic", "");
    Dokument d(m_nosluttag, side);
    d.stav.setOrdbogsmapper({folder.programDir()});
    QCOMPARE(d.kontroller(), QString());
    QVERIFY(d.stav.ordbogsfejl().startsWith(u"Ordbogen "));
}

void TestStavning::kunSynligeLinjer()
{
    TestProgramFolder folder;
    QString side = QStringLiteral("<html lang=\"da\">\n<body>\n");
    const int linjer = 50000;
    for (int i = 0; i < linjer; ++i)
        side += QStringLiteral("<p class=\"k\">Linje med en fejll og <b>mere</b> tekst</p>\n");
    side += QStringLiteral("</body>\n</html>\n");
    Dokument d(m_nosluttag, side);
    TEditor &edit = d.edit;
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
    Dokument d(m_nosluttag, QStringLiteral("<html lang=\"da\">\n<p>Her skrives </p>"));
    QTRY_COMPARE(understregede(d.edit), QString());
    d.edit.setCaretPos(d.edit.text().indexOf(u"</p>"));
    QTest::keyClicks(taster(d.edit), "enn fejll");
    // Typing stopped: the finished word is underlined, the one at the caret waits.
    QTRY_COMPARE(understregede(d.edit), QStringLiteral("enn"));
    QTest::qWait(TStavekontrol::kEfterTast * 2);
    QCOMPARE(understregede(d.edit), QStringLiteral("enn"));
    // Back into it: still being written.
    QTest::keyClick(taster(d.edit), Qt::Key_Left);
    QTest::qWait(TStavekontrol::kEfterTast * 2);
    QCOMPARE(understregede(d.edit), QStringLiteral("enn"));
    // The caret leaves it.
    QTest::keyClick(taster(d.edit), Qt::Key_Home);
    QTRY_COMPARE(understregede(d.edit), liste({"enn", "fejll"}));
    // A word finished with a blank leaves nothing waiting: a word the caret is put into later
    // is no word being typed.
    QTest::keyClick(taster(d.edit), Qt::Key_End);
    QTest::keyClicks(taster(d.edit), " ok ");
    QTest::qWait(TStavekontrol::kEfterTast * 2);
    d.edit.setCaretPos(d.edit.text().indexOf(u"enn") + 1);
    d.stav.kontrollerSynlige(&d.edit);
    QCOMPARE(understregede(d.edit), liste({"enn", "fejll"}));
}

QTEST_MAIN(TestStavning)
#include "tst_stavning.moc"
