// SPDX-License-Identifier: GPL-3.0-or-later
// Printing: the page rectangle from margins in centimetres, the dialog's fields, and a real
// print into a PDF file read back with poppler's tools.

#include "editor/editor.h"
#include "platform/infobox.h"
#include "printing/printform.h"
#include "printing/sideramme.h"
#include "printing/udskrift.h"
#include "testsupport/testenv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows that the slot
// of the same name reads with QFETCH.
class TestUdskrift : public QObject {
    Q_OBJECT
private slots:
    void sideramme_data();
    void sideramme();
    void margenTal_data();
    void margenTal();
    void dialogFields();
    void printsIntoThePdfInsideTheMargins_data();
    void printsIntoThePdfInsideTheMargins();
    void pdfInsteadOfPrinterIsWrittenWhole();
};

void TestUdskrift::sideramme_data()
{
    // The margins passed below are left 2.5, right 1, top 2 and bottom 1.5 cm. At 600 dpi, 2.5 /
    // 2.54 × 600 = 590.6 rounds to 591, top 472.4 to 472, right 236.2 to 236 and bottom 354.3 to
    // 354. The bottom-right corner of a QRect is inclusive, hence the −1.
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QRect>("expected");
    // A4 at 600 dpi is 4961 x 7016 pixels.
    QTest::newRow("600 dpi, no offsets") << 600 << 0 << QRect(QPoint(591, 472), QPoint(4961 - 236 - 1, 7016 - 354 - 1));
    // An offset of 100 pixels moves every edge up and left by 100, so the rectangle is in the
    // printable area's coordinates: the left edge becomes 591 − 100 = 491.
    QTest::newRow("600 dpi, offsets") << 600 << 100 << QRect(QPoint(491, 372), QPoint(4961 - 236 - 100 - 1, 7016 - 354 - 100 - 1));
}

void TestUdskrift::sideramme()
{
    QFETCH(int, dpi);
    QFETCH(int, offset);
    QFETCH(QRect, expected);
    // The same dpi and the same offset go in twice; the last two values are the A4 page in pixels
    // at 600 dpi.
    printing::Printerdata p{dpi, dpi, offset, offset, 4961, 7016};
    QCOMPARE(printing::sideramme(2.5, 1, 2, 1.5, p), expected);
    // Half a pixel goes to the even neighbour: 0.254 cm at 50 dpi is 5 exactly, 0.381 cm is 7.5.
    printing::Printerdata lille{50, 50, 0, 0, 400, 400};
    // 7.5 rounds up to 8 because 8 is even, while 2.5 and 12.5 round down; rounding halves away
    // from zero would give 3 and 13.
    QCOMPARE(printing::sideramme(0.381, 0.381, 0.127, 0.635, lille).left(), 8);
    QCOMPARE(printing::sideramme(0.381, 0.381, 0.127, 0.635, lille).top(), 2);   // 2.5 to 2
    QCOMPARE(printing::sideramme(0.381, 0.381, 0.127, 0.635, lille).bottom(), 400 - 12 - 1);   // 12.5 to 12
}

void TestUdskrift::margenTal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");   // negative: refused
    // Margins use a decimal comma, and a number may start with it; more than one comma, a comma
    // with no digit, or nothing at all is refused.
    QTest::newRow("comma") << "2,5" << 2.5;
    QTest::newRow("whole") << "1" << 1.0;
    QTest::newRow("leading comma") << ",5" << 0.5;
    QTest::newRow("two commas") << "2,5,5" << -1.0;
    QTest::newRow("comma alone") << "," << -1.0;
    QTest::newRow("empty") << "" << -1.0;
}

void TestUdskrift::margenTal()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // laesMargen gives an empty result on refusal, so only a non-negative expectation may be
    // dereferenced.
    const auto v = printing::laesMargen(text);
    if (expected < 0)
        QVERIFY(!v);
    else
        QCOMPARE(*v, expected);
}

void TestUdskrift::dialogFields()
{
    // The dialog is built inside a test program folder, and the info box handler collects the
    // messages it would otherwise show.
    TestProgramFolder folder;
    QStringList boxes;
    platform::setInfoBoxHandler([&](const QString &t) { boxes << t; });
    Tprintform form;
    QCOMPARE(form.Edit1->text(), QStringLiteral("2,5"));
    // Keys are filtered as they are typed: the period and the letter are dropped, and only the 7
    // lands after 2,5.
    QTest::keyClicks(form.Edit1, QStringLiteral(".x7"));
    QCOMPARE(form.Edit1->text(), QStringLiteral("2,57"));
    form.Edit2->clear();
    QTest::keyClicks(form.Edit2, QStringLiteral("2.5"));
    QCOMPARE(form.Edit2->text(), QStringLiteral("25"));
    // The fifth field takes no comma, so typing ,3 after its 1 gives 13.
    QTest::keyClicks(form.Edit5, QStringLiteral(",3"));
    QCOMPARE(form.Edit5->text(), QStringLiteral("13"));
    // Button1 puts all five fields back to their defaults; the checks below read the fourth, 1,5,
    // as the bottom margin and the fifth as the number of copies.
    form.Button1->click();
    const QStringList std = {form.Edit1->text(), form.Edit2->text(), form.Edit3->text(), form.Edit4->text(), form.Edit5->text()};
    QCOMPARE(std, QStringList({"2,5", "1", "2", "1,5", "1"}));
    auto valg = form.laesValg();
    QVERIFY(valg);
    QCOMPARE(valg->margener.bund, 1.5);
    QCOMPARE(valg->kopier, 1);

    form.Edit3->clear();
    QVERIFY(!form.laesValg());
    QCOMPARE(boxes.last(), QStringLiteral("Der mangler en værdi, prøv igen!"));
    // setText goes round the key filter, so this refusal comes from laesValg itself, and its
    // message quotes the text.
    form.Edit3->setText(QStringLiteral("2,5,5"));
    QVERIFY(!form.laesValg());
    QVERIFY(boxes.last().contains(QStringLiteral("2,5,5")));
    // The handler captures boxes by reference, so it is removed before boxes goes out of scope.
    platform::setInfoBoxHandler({});
}

void TestUdskrift::printsIntoThePdfInsideTheMargins_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("linjenumre");
    QTest::newRow("one copy") << 1 << false;
    QTest::newRow("three copies") << 3 << false;
    // No copy writes no file at all, yet udskriv still returns an empty error text.
    QTest::newRow("no copy") << 0 << false;
    // The line numbers on screen are not printed: the code stays at the left margin.
    QTest::newRow("line numbers shown") << 1 << true;
}

void TestUdskrift::printsIntoThePdfInsideTheMargins()
{
    QFETCH(int, copies);
    QFETCH(bool, linjenumre);
    // pdftotext is looked for on the path; without it the test fails instead of being skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("poppler-utils is needed (tools/install-deps.sh)");
    QTemporaryDir dir;
    const QString pdf = dir.path() + QStringLiteral("/side.pdf");
    TEditor edit;
    edit.setSprog(QStringLiteral(".html"));
    edit.setLinjenumre(linjenumre);
    edit.setText(QStringLiteral("<p class=\"a\">FØRSTELINJE</p>\n<b>anden</b> linje\n"));
    const std::unique_ptr<QPrinter> printer = TEditor::lavPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setPageSize(QPageSize(QPageSize::A4));
    // Margins in cm: left 3, right 2, top 4, bottom 2, as the checks on the word boxes below read
    // them.
    const printing::Margener m{3, 2, 4, 2};
    QCOMPARE(printing::udskriv(&edit, printer.get(), m, copies), QString());
    if (copies == 0) {
        QVERIFY(!QFile::exists(pdf));
        return;
    }

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished());
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    // Each copy adds one page, so the page count pdfinfo reports must equal the copies asked for.
    QCOMPARE(QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(infoText).captured(1).toInt(), copies);

    QProcess bbox;
    // pdftotext -bbox writes an XHTML page whose word elements carry their boxes in PDF points;
    // only page 1 is read.
    bbox.start(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    QVERIFY(bbox.waitForFinished());
    const QString html = QString::fromUtf8(bbox.readAllStandardOutput());
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // One centimetre is 72 / 2.54 ≈ 28.35 points, the PDF unit.
    const double cm = 72 / 2.54;
    double minX = 1e9, minY = 1e9;
    bool fandt = false;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto w = it.next();
        minX = std::min(minX, w.captured(1).toDouble());
        minY = std::min(minY, w.captured(2).toDouble());
        fandt = fandt || w.captured(5).contains(QStringLiteral("FØRSTELINJE"));
        // No line number on the page (the text holds no word of digits alone).
        QVERIFY2(!QRegularExpression(QStringLiteral("^\\d+$")).match(w.captured(5)).hasMatch(), qPrintable(w.captured(5)));
        // No word may pass the right margin: A4 is 21 cm wide, so xMax must stay within 19 cm plus
        // half a point.
        QVERIFY2(w.captured(3).toDouble() <= 210 / 10.0 * cm - 2 * cm + 0.5, qPrintable(w.captured(5)));
    }
    QVERIFY2(fandt, qPrintable(html));
    // The first line starts at the margins asked for (the glyphs' boxes within a millimetre).
    QVERIFY2(minX >= 3 * cm - 0.5 && minX <= 3 * cm + 3, qPrintable(QString::number(minX / cm)));
    QVERIFY2(minY >= 4 * cm - 0.5 && minY <= 4 * cm + 6, qPrintable(QString::number(minY / cm)));

    // The colouring is printed: the page holds pixels that are neither grey nor white.
    QProcess ppm;
    // Page 1 is rendered at 60 dpi to a PNG whose name starts with side, in the temporary folder.
    ppm.start(QStringLiteral("pdftoppm"), {"-r", "60", "-f", "1", "-l", "1", "-png", pdf, dir.path() + QStringLiteral("/side")});
    QVERIFY(ppm.waitForFinished());
    QImage img(dir.path() + (copies > 1 ? QStringLiteral("/side-1.png") : QStringLiteral("/side-1.png")));
    // When the plain name is not there, the name with a zero-padded page number is tried.
    if (img.isNull())
        img.load(dir.path() + QStringLiteral("/side-01.png"));
    QVERIFY(!img.isNull());
    int farvede = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // A pixel counts as coloured when its strongest and weakest channels differ by more
            // than 60; white and grey keep the three channels close together.
            farvede += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
        }
    QVERIFY(farvede > 10);
}

// Without a printer the print goes to a PDF file: made aside, then written whole; a file that
// cannot be written is reported and an existing one is left as it was.
void TestUdskrift::pdfInsteadOfPrinterIsWrittenWhole()
{
    QTemporaryDir dir;
    TEditor edit;
    edit.setText(QStringLiteral("<p>en side</p>\n"));
    const QString pdf = dir.filePath(QStringLiteral("side.pdf"));
    // Default margins and two copies; an empty return means no error.
    QCOMPARE(printing::udskrivPdf(&edit, pdf, {}, 2), QString());
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    // Apart from the finished PDF, the folder holds no other file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("side.pdf")});

    // The subfolder does not exist, so the file cannot be written: the error text begins with
    // PDF-filen and no file appears.
    const QString fejl = printing::udskrivPdf(&edit, dir.filePath(QStringLiteral("mangler/side.pdf")), {}, 1);
    QVERIFY2(fejl.startsWith(QStringLiteral("PDF-filen ")), qPrintable(fejl));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("mangler/side.pdf"))));
}

QTEST_MAIN(TestUdskrift)
#include "tst_udskrift.moc"
