// SPDX-License-Identifier: GPL-3.0-or-later
// Validation with the W3C checker and the accessibility check with axe-core, both run for
// real: the checker as the program starts it (Java, loopback port), axe-core inside the
// preview's engine on fixture pages with known faults.

#include "core/programfolder.h"
#include "core/textfile.h"
#include "editor/editor.h"
#include "testsupport/falskvaert.h"
#include "testsupport/testenv.h"
#include "validering/axe.h"
#include "validering/fund.h"
#include "validering/valideringsform.h"
#include "validering/vnu.h"
#include "visning/visningsrude.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using validering::Alvor;
using validering::Fund;

Q_DECLARE_METATYPE(validering::Alvor)

namespace {

QString laes(const QString &fil)
{
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString fixtur(const char *navn)
{
    return laes(fixturePath(QStringLiteral("validering/") + QLatin1String(navn)));
}

// The finding at line whose message holds del, or nullptr.
const Fund *fundVed(const QList<Fund> &fund, int linje, const QString &del)
{
    for (const Fund &f : fund)
        if (f.linje == linje && f.meddelelse.contains(del))
            return &f;
    return nullptr;
}

QString beskriv(const QList<Fund> &fund)
{
    QStringList l;
    for (const Fund &f : fund)
        l << QStringLiteral("%1 %2:%3 %4 [%5]").arg(validering::alvorTekst(f.alvor)).arg(f.linje).arg(f.kolonne).arg(f.meddelelse, f.regel);
    return l.join(u'\n');
}

// Runs the form's command and waits for the run to end.
bool koer(Tvalideringsform &form, void (Tvalideringsform::*kommando)(), int ms = 150000)
{
    QSignalSpy slut(&form, &Tvalideringsform::koerselSlut);
    (form.*kommando)();
    return slut.count() > 0 || slut.wait(ms);
}

} // namespace

class TestValidering : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void meddelelser_data();
    void meddelelser();
    void danskeTabeller();
    void markeringer();
    void validatorFinderKendteFejl();
    void validatorNaegter();
    void validatorSvarerKunProgrammet();
    void validatorSerDeGemteBytes();
    void dokumentLukkes();
    void tilgaengelighedIMotoren();

private:
    bool m_harValidator = false;
};

void TestValidering::initTestCase()
{
    m_harValidator = !validering::javaProgram().isEmpty() && !validering::vnuJar().isEmpty();
}

// The key of a message and its Danish text, from a small table.
void TestValidering::meddelelser_data()
{
    QTest::addColumn<QString>("engelsk");
    QTest::addColumn<QString>("noegle");
    QTest::addColumn<QString>("dansk");
    QTest::newRow("two quoted")
        << QStringLiteral("Element “div” not allowed as child of element “span” in this context.")
        << QStringLiteral("Element {1} not allowed as child of element {2} in this context.")
        << QStringLiteral("Elementet “div” må ikke stå i elementet “span” her.");
    QTest::newRow("order changes")
        << QStringLiteral("The “align” attribute on the “td” element is obsolete.")
        << QStringLiteral("The {1} attribute on the {2} element is obsolete.")
        << QStringLiteral("Elementet “td”: attributten “align” er forældet.");
    QTest::newRow("rest kept")
        << QStringLiteral("Bad value “a b” for attribute “href” on element “a”: Illegal character in path segment: space is not allowed.")
        << QStringLiteral("Bad value {1} for attribute {2} on element {3}: Illegal character in path segment: space is not allowed.")
        << QStringLiteral("Ugyldig værdi “a b” for “href” på “a”: Illegal character in path segment: space is not allowed.");
    QTest::newRow("unknown stays English")
        << QStringLiteral("Something “new” happened.")
        << QStringLiteral("Something {1} happened.")
        << QStringLiteral("Something “new” happened.");
    QTest::newRow("unclosed quote")
        << QStringLiteral("Saw “<” and “ then nothing")
        << QStringLiteral("Saw {1} and “ then nothing")
        << QStringLiteral("Saw “<” and “ then nothing");
}

void TestValidering::meddelelser()
{
    QFETCH(QString, engelsk);
    QFETCH(QString, noegle);
    QFETCH(QString, dansk);
    validering::Oversaetter o;
    o.tilfoej(QStringLiteral("Element {1} not allowed as child of element {2} in this context."),
              QStringLiteral("Elementet {1} må ikke stå i elementet {2} her."));
    o.tilfoej(QStringLiteral("The {1} attribute on the {2} element is obsolete."),
              QStringLiteral("Elementet {2}: attributten {1} er forældet."));
    o.tilfoej(QStringLiteral("Bad value {1} for attribute {2} on element {3}: {*}"),
              QStringLiteral("Ugyldig værdi {1} for {2} på {3}: {*}"));
    QCOMPARE(validering::Oversaetter::noegle(engelsk, nullptr), noegle);
    QCOMPARE(o.oversaet(engelsk), dansk);
}

// The installed tables read, and they say what the checks mean.
void TestValidering::danskeTabeller()
{
    const QString dir = core::ProgramFolder::installedDataDir() + QStringLiteral("Kontrol/");
    validering::Oversaetter o;
    QVERIFY(o.laes(dir + QStringLiteral("vnu-meddelelser.txt")));
    QVERIFY(o.antal() > 50);
    for (const char *engelsk : {"Duplicate ID “top”.", "Element “div” not allowed as child of element “span” in this context. "
                                                        "(Suppressing further errors from this subtree.)"}) {
        const QString m = QString::fromUtf8(engelsk);
        QVERIFY2(o.oversaet(m) != m, engelsk);
        QVERIFY(o.oversaet(m).contains(QStringLiteral("“top”")) || o.oversaet(m).contains(QStringLiteral("“div”")));
    }
    validering::Kriterier k;
    QVERIFY(k.laes(dir + QStringLiteral("wcag-kriterier.txt")));
    QCOMPARE(k.navn(QStringLiteral("wcag111")), QStringLiteral("1.1.1 Ikke-tekstbaseret indhold"));
    QVERIFY(k.navn(QStringLiteral("wcag1411")).startsWith(QStringLiteral("1.4.11 ")));
    QVERIFY(k.navn(QStringLiteral("wcag2aa")).isEmpty());
    QVERIFY(k.navn(QStringLiteral("best-practice")).isEmpty());
}

// Findings underlined in the text by severity, with their tips; the marks move with edits
// and the list's click finds a finding where its mark went.
void TestValidering::markeringer()
{
    TEditor edit;
    edit.setSprog(QStringLiteral(".html"));
    edit.setText(QStringLiteral("<p>\n<span><div>x</div></span>\n<img src=a>\n"));
    QList<Fund> fund(3);
    fund[0].alvor = Alvor::Fejl;   // "<div>" on line 2, columns 7 to 11
    fund[0].meddelelse = QStringLiteral("div i span");
    fund[0].linje = fund[0].slutLinje = 2;
    fund[0].kolonne = 7;
    fund[0].slutKolonne = 11;
    fund[1].alvor = Alvor::Advarsel;   // the img element, by its offset
    fund[1].meddelelse = QStringLiteral("mangler alt");
    fund[1].element = edit.text().indexOf(QStringLiteral("<img"));
    fund[1].kriterier = {QStringLiteral("1.1.1 Ikke-tekstbaseret indhold")};
    fund[2].alvor = Alvor::Info;   // the end of the text: the character before it
    fund[2].meddelelse = QStringLiteral("slut");
    fund[2].linje = 4;
    fund[2].kolonne = 1;
    validering::markerFund(&edit, fund);
    const QString t = edit.text();
    const auto fejl = edit.markeringer(TEditor::Markering::Fejl);
    QCOMPARE(fejl.size(), 1);
    QCOMPARE(t.mid(fejl[0].fra, fejl[0].til - fejl[0].fra), QStringLiteral("<div>"));
    QCOMPARE(fejl[0].tip, QStringLiteral("div i span"));
    const auto adv = edit.markeringer(TEditor::Markering::Advarsel);
    QCOMPARE(adv.size(), 1);
    QCOMPARE(t.mid(adv[0].fra, adv[0].til - adv[0].fra), QStringLiteral("<img src=a>"));
    QVERIFY(adv[0].tip.contains(QStringLiteral("1.1.1")));
    QCOMPARE(edit.markeringer(TEditor::Markering::Info).size(), 1);
    QCOMPARE(edit.tipVed(fejl[0].fra + 1), QStringLiteral("div i span"));

    // Typing before the findings moves them; the form goes to where they went.
    edit.replaceRange(0, 0, QStringLiteral("<!-- ny -->\n"));
    FalskVaert vaert;
    vaert.dokumenter = {&edit};
    const auto flyttet = edit.markering(TEditor::Markering::Fejl, fund[0].maerke);
    QVERIFY(flyttet);
    QCOMPARE(edit.text().mid(flyttet->fra, flyttet->til - flyttet->fra), QStringLiteral("<div>"));

    // A new run clears them all.
    QList<Fund> ingen;
    validering::markerFund(&edit, ingen);
    QVERIFY(edit.markeringer(TEditor::Markering::Fejl).isEmpty());
    QVERIFY(edit.markeringer(TEditor::Markering::Advarsel).isEmpty());
    QVERIFY(edit.markeringer(TEditor::Markering::Info).isEmpty());
    QVERIFY(edit.tipVed(2).isEmpty());
}

// The real checker on a page with a div in a span, a duplicate id and an obsolete
// attribute: each at its line, in Danish, underlined; a clean page has none; the second
// run reuses the warm checker.
void TestValidering::validatorFinderKendteFejl()
{
    if (!m_harValidator)
        QSKIP("No Java or no vnu.jar (tools/install-deps.sh fetches it): the validator cannot run.");
    TEditor edit;
    edit.setSprog(QStringLiteral(".html"));
    edit.setText(fixtur("fejl.html"));
    FalskVaert vaert;
    vaert.dokumenter = {&edit};
    Tvalideringsform form(&vaert, {}, nullptr);
    QVERIFY(koer(form, &Tvalideringsform::validerExecute));
    const QList<Fund> &fund = form.fund();
    const Fund *div = fundVed(fund, 8, QStringLiteral("“div”"));
    QVERIFY2(div, qPrintable(beskriv(fund)));
    QCOMPARE(div->alvor, Alvor::Fejl);
    QCOMPARE(div->kolonne, 7);
    QVERIFY2(div->meddelelse.contains(QStringLiteral("må ikke")), qPrintable(div->meddelelse));
    const Fund *id = fundVed(fund, 10, QStringLiteral("“top”"));
    QVERIFY2(id && id->alvor == Alvor::Fejl, qPrintable(beskriv(fund)));
    const Fund *align = fundVed(fund, 11, QStringLiteral("“align”"));
    QVERIFY2(align && align->alvor == Alvor::Advarsel, qPrintable(beskriv(fund)));
    QVERIFY2(align->meddelelse.contains(QStringLiteral("forældet")), qPrintable(align->meddelelse));
    // Underlined: the div's start tag in red.
    const auto fejl = edit.markeringer(TEditor::Markering::Fejl);
    QVERIFY(!fejl.isEmpty());
    QCOMPARE(edit.text().mid(fejl[0].fra, fejl[0].til - fejl[0].fra), QStringLiteral("<div>"));
    auto *liste = form.findChild<QTreeWidget *>(QStringLiteral("fundListe"));
    QCOMPARE(liste->topLevelItemCount(), fund.size());

    // A click on a finding puts the caret on it.
    form.gaaTilFund(int(div - fund.constData()));
    QCOMPARE(edit.caretPos(), edit.lineStart(7) + 6);

    // Warm: the same process answers the next page.
    QVERIFY(form.validator()->checkerKoerer());
    edit.setText(fixtur("ren.html"));
    QElapsedTimer tid;
    tid.start();
    QVERIFY(koer(form, &Tvalideringsform::validerExecute));
    qInfo("warm validation of a small page: %lld ms", tid.elapsed());
    QVERIFY2(form.fund().isEmpty(), qPrintable(beskriv(form.fund())));
    QVERIFY(form.info().startsWith(QStringLiteral("Ingen fund")));
    QVERIFY(edit.markeringer(TEditor::Markering::Fejl).isEmpty());

    // Stopped, a run reports nothing more, and the next one works.
    edit.setText(fixtur("fejl.html"));
    QSignalSpy faerdig(form.validator(), &validering::TValidator::faerdig);
    form.validerExecute();
    form.stopExecute();
    QVERIFY(!form.koerer());
    QTest::qWait(1500);
    QCOMPARE(faerdig.count(), 0);
    QCOMPARE(form.info(), QStringLiteral("Kørslen er stoppet."));
    QVERIFY(koer(form, &Tvalideringsform::validerExecute));
    QVERIFY(fundVed(form.fund(), 8, QStringLiteral("“div”")));

    // The checker reads no address it is given: asked for a page on a server here, it
    // refuses, and the server hears nothing.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int forbindelser = 0;
    connect(&server, &QTcpServer::newConnection, &server, [&] { ++forbindelser; });
    QNetworkAccessManager net;
    QNetworkRequest hent(QUrl(QStringLiteral("http://127.0.0.1:%1/?out=json&doc=http://127.0.0.1:%2/side.html")
                                  .arg(form.validator()->port())
                                  .arg(server.serverPort())));
    hent.setRawHeader("X-Tavlevirke-Noegle", form.validator()->noegle());
    QNetworkReply *svar = net.get(hent);
    QVERIFY(QTest::qWaitFor([&] { return svar->isFinished(); }, 30000));
    QVERIFY2(svar->readAll().contains("prohibited"), "the checker fetched an address");
    QTest::qWait(300);
    QCOMPARE(forbindelser, 0);
    delete svar;

    form.validator()->afslut();
    QVERIFY(!form.validator()->checkerKoerer());
}

// The checker gets the bytes a save would write, in their real encoding: a page that
// declares UTF-8 but would be written in Windows-1252 gets the checker's own error, and the
// same page in UTF-8 none.
void TestValidering::validatorSerDeGemteBytes()
{
    if (!m_harValidator)
        QSKIP("No Java or no vnu.jar (tools/install-deps.sh fetches it): the validator cannot run.");
    const QString side = QStringLiteral("<!DOCTYPE html>\n<html lang=\"da\">\n<head>\n<meta charset=\"utf-8\">\n"
                                        "<title>Om os</title>\n</head>\n<body>\n<p>Vi bor på Østerbro.</p>\n</body>\n</html>\n");
    TEditor edit;
    edit.setSprog(QStringLiteral(".html"));
    edit.setText(side);
    FalskVaert vaert;
    vaert.dokumenter = {&edit};
    vaert.gemte = TDokumentVaert::GemteBytes{core::encodeText(side, core::Encoding::Ansi), QStringLiteral("windows-1252")};
    Tvalideringsform form(&vaert, {}, nullptr);
    QVERIFY(koer(form, &Tvalideringsform::validerExecute));
    bool tegnsaetFejl = false;
    for (const Fund &f : form.fund())
        tegnsaetFejl = tegnsaetFejl || (f.alvor == Alvor::Fejl && f.meddelelse.contains(QStringLiteral("windows-1252"), Qt::CaseInsensitive));
    QVERIFY2(tegnsaetFejl, qPrintable(beskriv(form.fund())));

    vaert.gemte = TDokumentVaert::GemteBytes{side.toUtf8(), QStringLiteral("utf-8")};
    QVERIFY(koer(form, &Tvalideringsform::validerExecute));
    QVERIFY2(form.fund().isEmpty(), qPrintable(beskriv(form.fund())));
    form.validator()->afslut();
}

// Closing the checked document clears the list; a run in progress ends.
void TestValidering::dokumentLukkes()
{
    auto *edit = new TEditor;
    edit->setSprog(QStringLiteral(".html"));
    edit->setText(fixtur("fejl.html"));
    FalskVaert vaert;
    vaert.dokumenter = {edit};
    Tvalideringsform form(&vaert, {}, nullptr);
    qputenv("TAVLEVIRKE_JAVA", "/findes/ikke/java");
    QVERIFY(koer(form, &Tvalideringsform::validerExecute));
    qunsetenv("TAVLEVIRKE_JAVA");
    QSignalSpy slut(&form, &Tvalideringsform::koerselSlut);
    if (m_harValidator)
        form.validerExecute();   // starting the checker: still running when the document goes
    vaert.dokumenter.clear();
    delete edit;
    QVERIFY(!form.koerer());
    QCOMPARE(form.info(), QStringLiteral("Det kontrollerede dokument er lukket."));
    QVERIFY(form.fund().isEmpty());
    QCOMPARE(slut.count(), m_harValidator ? 1 : 0);
    form.validator()->afslut();
}

// What the validator will not do says so in Danish and leaves the text alone: no Java, a
// page over the limit.
void TestValidering::validatorNaegter()
{
    TEditor edit;
    edit.setSprog(QStringLiteral(".html"));
    edit.setText(QStringLiteral("<p>hej</p>"));
    FalskVaert vaert;
    vaert.dokumenter = {&edit};
    Tvalideringsform form(&vaert, {}, nullptr);
    qputenv("TAVLEVIRKE_JAVA", "/findes/ikke/java");
    QVERIFY(koer(form, &Tvalideringsform::validerExecute));
    qunsetenv("TAVLEVIRKE_JAVA");
    QVERIFY2(form.info().startsWith(QStringLiteral("Java mangler")), qPrintable(form.info()));
    QVERIFY(form.info().contains(QStringLiteral("apt install default-jre-headless")));
    QVERIFY(!form.validator()->checkerKoerer());
    QCOMPARE(edit.text(), QStringLiteral("<p>hej</p>"));

    edit.setText(QStringLiteral("<p>") + QString(validering::TValidator::kMaksStoerrelse, u'x'));
    QVERIFY(koer(form, &Tvalideringsform::validerExecute));
    QVERIFY2(form.info().startsWith(QStringLiteral("Siden er for stor til validering")), qPrintable(form.info()));
    QVERIFY(!form.validator()->checkerKoerer());

    // The accessibility check runs on HTML only.
    edit.setSprog(QStringLiteral(".css"));
    edit.setText(QStringLiteral("p { color: red }"));
    QVERIFY(koer(form, &Tvalideringsform::tilgaengelighedExecute));
    QVERIFY2(form.info().contains(QStringLiteral("html-dokumenter")), qPrintable(form.info()));
}

// The checker's port is open to every process here, a browser's pages too. Only the program's
// own requests, with this checker's key and no page's origin, get an answer; everything else
// gets an empty 403, and no answer carries a header that would let a page read it.
void TestValidering::validatorSvarerKunProgrammet()
{
    if (!m_harValidator)
        QSKIP("No Java or no vnu.jar (tools/install-deps.sh fetches it): the validator cannot run.");
    TEditor edit;
    edit.setSprog(QStringLiteral(".html"));
    edit.setText(fixtur("fejl.html"));
    FalskVaert vaert;
    vaert.dokumenter = {&edit};
    Tvalideringsform form(&vaert, {}, nullptr);
    QVERIFY(koer(form, &Tvalideringsform::validerExecute));
    QVERIFY2(fundVed(form.fund(), 8, QStringLiteral("“div”")), qPrintable(beskriv(form.fund())));
    const QByteArray noegle = form.validator()->noegle();
    QCOMPARE(noegle.size(), 64);

    struct Tilfaelde {
        const char *navn;
        QByteArray metode, noegle, origin;
        int status;
    };
    QByteArray forkert = noegle;
    forkert[0] = forkert[0] == 'a' ? 'b' : 'a';
    const QByteArray side = "http://fjendtlig.example";
    const Tilfaelde tilfaelde[] = {
        {"uden nøgle", "POST", {}, {}, 403},
        {"forkert nøgle", "POST", forkert, {}, 403},
        {"fra en side", "POST", {}, side, 403},
        {"fra en side, der kender nøglen", "POST", noegle, side, 403},
        {"en sides forespørgsel først", "OPTIONS", {}, side, 403},
        {"en adresse uden nøgle", "GET", {}, {}, 403},
        {"programmet", "POST", noegle, {}, 200},
    };
    QNetworkAccessManager net;
    for (const Tilfaelde &t : tilfaelde) {
        QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1/?out=json").arg(form.validator()->port())));
        req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/html; charset=utf-8"));
        if (!t.noegle.isEmpty())
            req.setRawHeader("X-Tavlevirke-Noegle", t.noegle);
        if (!t.origin.isEmpty()) {
            req.setRawHeader("Origin", t.origin);
            req.setRawHeader("Access-Control-Request-Method", "POST");
        }
        QNetworkReply *svar = net.sendCustomRequest(req, t.metode, t.metode == "GET" ? QByteArray() : QByteArray("<p>hej"));
        QVERIFY2(QTest::qWaitFor([&] { return svar->isFinished(); }, 60000), t.navn);
        const QByteArray krop = svar->readAll();
        const int status = svar->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QVERIFY2(status == t.status, qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(t.navn)).arg(status)));
        for (const QByteArray &hoved : svar->rawHeaderList())
            QVERIFY2(!hoved.toLower().startsWith("access-control-"), t.navn);
        if (t.status == 200)
            QVERIFY2(krop.contains("\"messages\""), t.navn);
        else
            QVERIFY2(krop.isEmpty(), t.navn);
        delete svar;
    }
    // The key is no part of the command line, which every user on the machine can read.
    const QProcess *checker = form.validator()->findChild<QProcess *>();
    QVERIFY(checker);
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(checker->processId()));
    QVERIFY(cmdline.open(QIODevice::ReadOnly));
    const QByteArray linje = cmdline.readAll();
    QVERIFY(linje.contains("vnustarter.java"));
    QVERIFY(!linje.contains(noegle));
    form.validator()->afslut();
}

// axe-core in the preview's engine: a page missing alt, a label, contrast and lang gives
// those rules with their Danish texts and WCAG criteria, placed at their tags; a clean page
// gives none.
void TestValidering::tilgaengelighedIMotoren()
{
    TestProgramFolder folder;
    QTemporaryDir sider;
    const QString sti = sider.filePath(QStringLiteral("side.html"));
    TEditor edit;
    edit.setSprog(QStringLiteral(".html"));
    edit.setText(fixtur("tilgaengelighed.html"));
    FalskVaert vaert;
    vaert.dokumenter = {&edit};
    TVisningsrude rude;
    rude.resize(800, 600);
    Tvalideringsform form(&vaert, [&]() -> TVisningsrude * {
        rude.folg(vaert.aktivEditor(), sti);
        rude.show();
        return &rude;
    }, nullptr);
    auto *axe = form.findChild<validering::TTilgaengelighed *>();
    QVERIFY(axe);
    QSignalSpy delvis(axe, &validering::TTilgaengelighed::delvis);
    QVERIFY(koer(form, &Tvalideringsform::tilgaengelighedExecute));
    if (!rude.motor())
        QSKIP(qPrintable("The browser engine could not start: " + rude.fejl()));
    const QList<Fund> fund = form.fund();
    // The quick rules' findings come first, the colours behind the text after them.
    QCOMPARE(delvis.count(), 1);
    const auto foerst = delvis.at(0).at(0).value<QList<Fund>>();
    const auto har = [](const QList<Fund> &l, const char *regel) {
        return std::any_of(l.begin(), l.end(), [&](const Fund &f) { return f.regel == QLatin1String(regel); });
    };
    QVERIFY(har(foerst, "image-alt") && !har(foerst, "color-contrast"));
    QVERIFY2(!fund.isEmpty(), qPrintable(form.info()));
    QJsonObject da = QJsonDocument::fromJson(laes(core::ProgramFolder::installedDataDir()
                                                  + QStringLiteral("Kontrol/axe-da.json")).toUtf8())
                         .object()
                         .value(u"rules")
                         .toObject();
    const QString tekst = edit.text();
    struct Forventet {
        const char *regel, *kriterium, *tag;
    };
    for (const Forventet &e : {Forventet{"image-alt", "1.1.1 ", "<img"}, Forventet{"label", "", "<input"},
                               Forventet{"color-contrast", "1.4.3 ", "<p class=\"svag\""},
                               Forventet{"html-has-lang", "3.1.1 ", "<html"}}) {
        const QString regel = QLatin1String(e.regel);
        const auto it = std::find_if(fund.begin(), fund.end(), [&](const Fund &f) { return f.regel == regel; });
        QVERIFY2(it != fund.end(), qPrintable(regel + u'\n' + beskriv(fund)));
        QVERIFY2(it->alvor != Alvor::Info, e.regel);
        QCOMPARE(it->meddelelse, da.value(regel).toObject().value(u"help").toString());
        if (*e.kriterium)
            QVERIFY2(!it->kriterier.filter(QLatin1String(e.kriterium)).isEmpty(), qPrintable(it->kriterier.join(u',')));
        QCOMPARE(it->element, tekst.indexOf(QLatin1String(e.tag)));
        QVERIFY(it->hjaelp.isValid());
    }
    // Underlined at the tags.
    const auto marks = edit.markeringer(TEditor::Markering::Fejl) + edit.markeringer(TEditor::Markering::Advarsel);
    QVERIFY(std::any_of(marks.begin(), marks.end(), [&](const TEditor::Omraade &o) {
        return tekst.mid(o.fra, o.til - o.fra) == QStringLiteral("<img src=\"billede.png\" width=\"40\" height=\"40\">");
    }));

    edit.setText(fixtur("ren.html"));
    QVERIFY(koer(form, &Tvalideringsform::tilgaengelighedExecute));
    QVERIFY2(form.fund().isEmpty(), qPrintable(beskriv(form.fund()) + form.info()));
    QVERIFY(form.info().startsWith(QStringLiteral("Ingen fund")));
}

QTEST_MAIN(TestValidering)
#include "tst_validering.moc"
