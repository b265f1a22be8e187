// SPDX-License-Identifier: GPL-3.0-or-later
// Text files with their encodings, option files, the program folder, and the stamp that
// notices another program's write.

#include "core/kommandolinie.h"
#include "core/fejltekst.h"
#include "core/filstempel.h"
#include "core/optionfile.h"
#include "core/programfolder.h"
#include "core/sidekodning.h"
#include "core/textfile.h"
#include "testsupport/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using core::Encoding;

// QtTest runs each slot that has a matching `_data` slot once for every row that slot adds, with
// QFETCH reading the row's columns by name. Renaming a column in one half and not the other fails
// at run time, not at compile time.
class TestCore : public QObject {
    Q_OBJECT
private slots:
    void failedWritesSayWhy_data();
    void failedWritesSayWhy();
    void reasonsInDanish();
    void decodeByMark_data();
    void decodeByMark();
    void pageEncodingAsBrowsersFindIt_data();
    void pageEncodingAsBrowsersFindIt();
    void declarationCorrected_data();
    void declarationCorrected();
    void roundTripIsByteExact_data();
    void roundTripIsByteExact();
    void splitLines_data();
    void splitLines();
    void lineBreaksToLf_data();
    void lineBreaksToLf();
    void lineBreaksNamed_data();
    void lineBreaksNamed();
    void newListsAreAnsiWithCrLf();
    void ansiCannotHoldEverything();
    void failedWriteKeepsOldFile();
    void stampSeesAnotherProgramsWrite_data();
    void stampSeesAnotherProgramsWrite();
    void optionReader_data();
    void optionReader();
    void optionWriterKeepsCharactersOutsideAnsi();
    void installNeverOverwrites();
    void safeNamesAndCaseInsensitiveLookup_data();
    void safeNamesAndCaseInsensitiveLookup();
    void commandLine_data();
    void commandLine();
};

// decodeText picks UTF-8 or UTF-16 from a byte order mark. Without a mark, well-formed UTF-8 that
// holds any non-ASCII byte counts as Utf8. Everything else is Ansi, read byte by byte as
// windows-1252: plain ASCII, truncated or overlong sequences, and empty input.
void TestCore::decodeByMark_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF\xC3\xA6\xE2\x82\xAC") << int(Encoding::Utf8Bom) << QStringLiteral("æ€");
    // The length is given because the bytes hold zeros, and the bytes before the first zero are
    // all a plain literal would give.
    QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE\xE6\x00\xAC\x20", 6) << int(Encoding::Utf16LE) << QStringLiteral("æ€");
    QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\x00\xE6\x20\xAC", 6) << int(Encoding::Utf16BE) << QStringLiteral("æ€");
    QTest::newRow("windows-1252") << QByteArray("\xE6\xF8\xE5\x80") << int(Encoding::Ansi) << QStringLiteral("æøå€");
    QTest::newRow("plain ascii is ansi") << QByteArray("<p>") << int(Encoding::Ansi) << QStringLiteral("<p>");
    QTest::newRow("utf-8 without bom") << QByteArray("\xC3\xA6<p>") << int(Encoding::Utf8) << QStringLiteral("æ<p>");
    // A lead byte followed by '<' is not UTF-8, so each byte is mapped through windows-1252 on its
    // own, giving the two characters shown.
    QTest::newRow("broken utf-8 is ansi") << QByteArray("\xC3<p>") << int(Encoding::Ansi) << QStringLiteral("Ã<p>");
    // An overlong form is refused as UTF-8 even though its bit pattern fits, so the two bytes come
    // back as two windows-1252 characters.
    QTest::newRow("overlong utf-8 is ansi") << QByteArray("\xC0\xAF") << int(Encoding::Ansi) << QStringLiteral("À¯");
    QTest::newRow("empty") << QByteArray() << int(Encoding::Ansi) << QString();
}

void TestCore::decodeByMark()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, text);
    // Left unset here; decodeText fills it through the pointer before it is compared.
    Encoding found;
    QCOMPARE(core::decodeText(bytes, &found), text);
    QCOMPARE(int(found), encoding);
}

// decodeSide differs from decodeText in two ways. It reads pure ASCII as Utf8, and it honours
// charset declarations in the page, in the cases these rows cover.
void TestCore::pageEncodingAsBrowsersFindIt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    // 1100 spaces push the declaration that follows past the part of the page decodeSide searches
    // for one.
    const QByteArray lang(1100, ' ');
    QTest::newRow("pure ascii is utf-8") << QByteArray("<p>a</p>\n") << int(Encoding::Utf8);
    QTest::newRow("legacy bytes are windows-1252") << QByteArray("<p>\xE6</p>") << int(Encoding::Ansi);
    QTest::newRow("a mark wins over a declaration")
        << QByteArray("\xEF\xBB\xBF<meta charset=windows-1252>") << int(Encoding::Utf8Bom);
    // The bytes after the declaration would pass as UTF-8, but the latin1 declaration decides, so
    // the result is Ansi.
    QTest::newRow("meta charset, single quotes") << QByteArray("<meta charset='latin1'><p>\xC3\xA6") << int(Encoding::Ansi);
    QTest::newRow("http-equiv") << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=ISO-8859-1\">\xC3\xA6")
                                << int(Encoding::Ansi);
    // With the commented-out declaration ignored, the valid UTF-8 bytes decide.
    QTest::newRow("a declaration in a comment does not count")
        << QByteArray("<!-- <meta charset=\"windows-1252\"> --><p>\xC3\xA6") << int(Encoding::Utf8);
    QTest::newRow("too far down does not count") << QByteArray(lang + "<meta charset=\"windows-1252\">\xC3\xA6")
                                                << int(Encoding::Utf8);
    // A declaration naming an encoding the program cannot write is skipped, and the next
    // declaration is used instead.
    QTest::newRow("an encoding not written is passed over")
        << QByteArray("<meta charset=\"shift_jis\"><meta charset=\"windows-1252\">\xC3\xA6") << int(Encoding::Ansi);
    // The declaration says utf-8, but a lone 0xE6 is not UTF-8. Ansi is chosen so that writing
    // back reproduces the byte.
    QTest::newRow("says utf-8 but is not: kept byte for byte") << QByteArray("<meta charset=utf-8>\xE6") << int(Encoding::Ansi);
    QTest::newRow("meta utf-16 means utf-8") << QByteArray("<meta charset=\"utf-16\">\xC3\xA6") << int(Encoding::Utf8);
    QTest::newRow("asp code page") << QByteArray("<%@ LANGUAGE=\"VBSCRIPT\" CODEPAGE=\"1252\" %>\xC3\xA6") << int(Encoding::Ansi);
    QTest::newRow("css @charset") << QByteArray("@charset \"windows-1252\";\xC3\xA6") << int(Encoding::Ansi);
    QTest::newRow("xml declaration") << QByteArray("<?xml version='1.0' encoding='UTF-8'?><a/>") << int(Encoding::Utf8);
    // The tag name must end after "meta", so `<metadata ...>` is no declaration and the bytes
    // decide.
    QTest::newRow("metadata is not meta") << QByteArray("<metadata charset=\"windows-1252\">\xC3\xA6") << int(Encoding::Utf8);
}

void TestCore::pageEncodingAsBrowsersFindIt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    Encoding found;
    // Decoding and then encoding with the found encoding must give the input bytes in every row,
    // which is why invalid UTF-8 always falls back to Ansi.
    const QString text = core::decodeSide(bytes, &found);
    QCOMPARE(int(found), encoding);
    // Whatever was chosen, writing the text back gives the same bytes.
    QCOMPARE(core::encodeText(text, found), bytes);
}

// retErklaering rewrites any declaration that disagrees with the target encoding. It keeps the
// declaration's letter case, leaves agreeing declarations alone and never adds one.
void TestCore::declarationCorrected_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("corrected");
    QTest::newRow("meta to utf-8") << "<meta charset=\"iso-8859-1\">" << int(Encoding::Utf8) << "<meta charset=\"utf-8\">";
    QTest::newRow("upper case kept") << "<meta charset=\"UTF-8\">" << int(Encoding::Ansi) << "<meta charset=\"WINDOWS-1252\">";
    // Utf8Bom is declared as plain utf-8, since the mark is not part of the name.
    QTest::newRow("http-equiv") << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
                                << int(Encoding::Utf8Bom)
                                << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
    // Both the ASP code page and the meta tag are rewritten in one pass. The code page becomes its
    // numeric form, 65001.
    QTest::newRow("asp code page and meta")
        << "<%@ CODEPAGE=\"1252\" %>\n<meta charset=\"windows-1252\">" << int(Encoding::Utf8)
        << "<%@ CODEPAGE=\"65001\" %>\n<meta charset=\"utf-8\">";
    // latin1 already agrees with Ansi, so it is not renamed to windows-1252.
    QTest::newRow("agreeing ones stay") << "<meta charset=\"latin1\">" << int(Encoding::Ansi) << "<meta charset=\"latin1\">";
    QTest::newRow("none, nothing added") << "<p>æ</p>" << int(Encoding::Utf8) << "<p>æ</p>";
}

void TestCore::declarationCorrected()
{
    QFETCH(QString, text);
    QFETCH(int, encoding);
    QFETCH(QString, corrected);
    const QString ud = core::retErklaering(text, Encoding(encoding));
    QCOMPARE(ud, corrected);
    // findErklaering returns an optional. The check runs only when the corrected text still holds
    // a declaration, so the last row skips it.
    if (const auto e = core::findErklaering(ud))
        QVERIFY(core::erklaeringPasser(*e, Encoding(encoding)));
}

void TestCore::roundTripIsByteExact_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ansi æøå") << QByteArray("<p>\xE6\xF8\xE5</p>\r\n\r\nslut\r\n");
    // Every byte from 0x80 to 0xFF must survive the round trip as Ansi, including those
    // windows-1252 leaves unassigned.
    QTest::newRow("ansi every byte 0x80-0xff") << [] {
        QByteArray b;
        for (int i = 0x80; i <= 0xFF; ++i) b.append(char(i));
        return b + "\r\n";
    }();
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF<p>\xC3\xA6 \xF0\x9F\x98\x80</p>\r\n");
    QTest::newRow("utf-8 no bom") << QByteArray("<p>\xC3\xA6\xC3\xB8</p>\r\n");
    // Explicit length of 12 because the UTF-16 bytes contain zeros.
    QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE<\x00p\x00>\x00\r\x00\n\x00", 12);
    QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\x00<\x00p\x00>\x00\r\x00\n", 12);
}

// The file is read, its line breaks become LF, and it is written back with its most frequent break
// kind and its found encoding. The result must equal the original bytes.
void TestCore::roundTripIsByteExact()
{
    QFETCH(QByteArray, bytes);
    TestProgramFolder folder;
    folder.writeFile(QStringLiteral("doc.html"), bytes);
    const QString path = folder.path(QStringLiteral("doc.html"));
    QString text;
    Encoding enc;
    QVERIFY(core::readSide(path, text, &enc).ok);
    // hyppigsteLinjeskift gives no value for text with no break at all; LF is then used, which
    // writes nothing extra for such text.
    const core::Linjeskift ls = core::hyppigsteLinjeskift(text).value_or(core::Linjeskift::Lf);
    QVERIFY(core::writeDocument(path, core::medLfLinieskift(text), enc, ls).ok);
    QCOMPARE(folder.readFile(QStringLiteral("doc.html")), bytes);
}

// splitLines breaks on CR LF, LF or CR. A final break ends the last line without starting an empty
// one, trailing blanks stay, and empty text gives no lines.
void TestCore::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lf and cr") << QStringLiteral("a\nb\rc") << QStringList{"a", "b", "c"};
    // "a\r\n\r\n" holds two breaks, so the empty line between them is kept, but nothing follows
    // the last break.
    QTest::newRow("empty lines kept") << QStringLiteral("a\r\n\r\n") << QStringList{"a", ""};
    QTest::newRow("trailing blank kept") << QStringLiteral("br \r\n") << QStringList{"br "};
    QTest::newRow("nothing") << QString() << QStringList{};
}

void TestCore::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(core::splitLines(text), lines);
}

// medLfLinieskift treats CR LF as one break. A lone CR or a lone LF is a break each, so "\r\r\n"
// becomes two breaks and "\n\r" also becomes two, not one reversed pair.
void TestCore::lineBreaksToLf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lf");
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringLiteral("a\nb\n");
    QTest::newRow("lone cr, also last") << QStringLiteral("a\rb\r") << QStringLiteral("a\nb\n");
    QTest::newRow("cr cr lf is two breaks") << QStringLiteral("a\r\r\nb") << QStringLiteral("a\n\nb");
    QTest::newRow("lf cr is two breaks") << QStringLiteral("a\n\rb") << QStringLiteral("a\n\nb");
    QTest::newRow("mixed") << QStringLiteral("x\ny\r\nz") << QStringLiteral("x\ny\nz");
    QTest::newRow("none") << QStringLiteral("abc") << QStringLiteral("abc");
}

void TestCore::lineBreaksToLf()
{
    QFETCH(QString, text);
    QFETCH(QString, lf);
    QCOMPARE(core::medLfLinieskift(text), lf);
}

// linjeskiftNavn names the single break kind found. It gives "Blandede" when kinds mix and an
// empty string when there is no break.
void TestCore::lineBreaksNamed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringLiteral("CR LF");
    QTest::newRow("lf") << QStringLiteral("a\nb") << QStringLiteral("LF");
    QTest::newRow("cr") << QStringLiteral("a\rb\r") << QStringLiteral("CR");
    QTest::newRow("crlf then lf") << QStringLiteral("a\r\nb\nc") << QStringLiteral("Blandede");
    // A CR at the very end after CR LF lines counts as its own kind, so the text is mixed.
    QTest::newRow("cr at the end after crlf") << QStringLiteral("a\r\nb\r") << QStringLiteral("Blandede");
    QTest::newRow("one line") << QStringLiteral("abc") << QString();
}

void TestCore::lineBreaksNamed()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(core::linjeskiftNavn(text), name);
}

// writeLines writes windows-1252 with CR LF after every line, the last one too. readLines must
// give back the same lines, the empty one included, and report Ansi.
void TestCore::newListsAreAnsiWithCrLf()
{
    TestProgramFolder folder;
    const QString path = folder.path(QStringLiteral("liste.txt"));
    QVERIFY(core::writeLines(path, {QStringLiteral("æ"), QString(), QStringLiteral("€")}).ok);
    QCOMPARE(folder.readFile(QStringLiteral("liste.txt")), QByteArray("\xE6\r\n\r\n\x80\r\n"));
    QStringList back;
    Encoding enc;
    QVERIFY(core::readLines(path, back, &enc).ok);
    QCOMPARE(back, (QStringList{QStringLiteral("æ"), QString(), QStringLiteral("€")}));
    QCOMPARE(enc, Encoding::Ansi);
}

// canEncode holds for Ansi only when every character has a windows-1252 byte. Greek and emoji do
// not, while Utf8Bom takes them all.
void TestCore::ansiCannotHoldEverything()
{
    QVERIFY(core::canEncode(QStringLiteral("æøå€ŠŽ"), Encoding::Ansi));
    QVERIFY(!core::canEncode(QStringLiteral("α"), Encoding::Ansi));
    QVERIFY(!core::canEncode(QStringLiteral("😀"), Encoding::Ansi));
    QVERIFY(core::canEncode(QStringLiteral("α😀"), Encoding::Utf8Bom));
}

void TestCore::failedWriteKeepsOldFile()
{
    TestProgramFolder folder;
    folder.writeFile(QStringLiteral("ro/gammel.txt"), "gammel\r\n");
    // A folder in place of the file's folder fails for every user.
    const core::Result impossible = core::writeLines(folder.path(QStringLiteral("ro/gammel.txt/x.txt")), {QStringLiteral("ny")});
    QVERIFY(!impossible.ok);
    QVERIFY(!impossible.error.isEmpty());

    const QString dir = folder.path(QStringLiteral("ro"));
    // Without the write bit on its folder, no new file (temporary or replacement) can be created
    // next to gammel.txt.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
    const core::Result r = core::writeLines(dir + QStringLiteral("/gammel.txt"), {QStringLiteral("ny")});
    // Rights come back before any check, so a failing check cannot leave the folder undeletable
    // for cleanup.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Root ignores folder permissions, so the write succeeds and the case cannot be tested.
    if (r.ok)
        QSKIP("running with rights that ignore folder permissions");
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(folder.readFile(QStringLiteral("ro/gammel.txt")), QByteArray("gammel\r\n"));
    // Only the old file remains: the failed write left no temporary file.
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("gammel.txt")});
}

// Each row changes the saved file from outside, then filTilstand is asked what it sees. A changed
// size, or a changed content at the same size and time, must show as Aendret. A removed file shows
// as Slettet.
void TestCore::stampSeesAnotherProgramsWrite_data()
{
    // The file holds "gammel\r\n" as the program wrote it; then another program acts.
    QTest::addColumn<QString>("script");   // run by sh with the file as $1; empty: see below
    QTest::addColumn<int>("tilstand");
    // Writes and puts the contents' old time back, as `touch -d` does.
    const QString tidTilbage = QStringLiteral("t=$(stat -c %.9Y \"$1\") && %1 && touch -d \"@$t\" \"$1\"");
    const int aendret = int(core::FilTilstand::Aendret), uaendret = int(core::FilTilstand::Uaendret);
    QTest::newRow("same size, time put back") << tidTilbage.arg("printf 'GAMMEL\\r\\n' > \"$1\"") << aendret;
    QTest::newRow("same size, time put back, in the tick of the save") << QString() << aendret;
    // Replacing by rename gives a new file object with the same size and restored time.
    QTest::newRow("same size and time, file replaced")
        << tidTilbage.arg("printf 'GAMMEL\\r\\n' > \"$1.ny\" && mv \"$1.ny\" \"$1\"")
        << aendret;
    QTest::newRow("other size") << QStringLiteral("printf 'ny\\r\\n' > \"$1\"") << aendret;
    QTest::newRow("removed") << QStringLiteral("rm \"$1\"") << int(core::FilTilstand::Slettet);
    QTest::newRow("same contents written again") << tidTilbage.arg("printf 'gammel\\r\\n' > \"$1\"") << uaendret;
    // Only the time changes here, and the result is Uaendret, so a new time alone is not taken as
    // a change.
    QTest::newRow("only touched") << QStringLiteral("touch -d '2001-01-01' \"$1\"") << uaendret;
}

void TestCore::stampSeesAnotherProgramsWrite()
{
    QFETCH(QString, script);
    QFETCH(int, tilstand);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("side.html"));
    core::FilStempel stempel;
    // The write fills stempel with the file's state as saved, which is what filTilstand compares
    // against.
    QVERIFY(core::writeDocument(path, QStringLiteral("gammel\n"), Encoding::Utf8, core::Linjeskift::CrLf, &stempel).ok);
    if (script.isEmpty()) {
        // Rewritten in place at once, before the system's clock has moved on from the save.
        const QByteArray navn = QFile::encodeName(path);
        struct stat foer {};
        QCOMPARE(::stat(navn.constData(), &foer), 0);
        // Six bytes are overwritten at offset 0, keeping the size. futimens then leaves the access
        // time (UTIME_OMIT) and sets the modification time back to the one read before.
        const int fd = ::open(navn.constData(), O_WRONLY);
        QVERIFY(fd >= 0);
        const bool skrevet = ::pwrite(fd, "GAMMEL", 6, 0) == 6;
        const struct timespec tider[2] = {{0, UTIME_OMIT}, foer.st_mtim};
        const bool tidSat = ::futimens(fd, tider) == 0;
        ::close(fd);
        QVERIFY(skrevet && tidSat);
    } else {
        // `sh` fills `$0` from the word after the script, so the path lands in `$1` as the scripts
        // expect.
        QCOMPARE(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), path}), 0);
    }
    QCOMPARE(int(core::filTilstand(path, stempel)), tilstand);
    // Nothing changed but the record: the stamp is the file's as it is now.
    if (tilstand == int(core::FilTilstand::Uaendret))
        QVERIFY(stempel == core::FilStempel::afFil(path));
}

// An option file holds one value per line. An integer may carry blanks around it and a boolean
// must be 0 or 1. A short file, letters, another boolean digit, an empty file or binary bytes each
// make the reader not ok.
void TestCore::optionReader_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");
    QTest::newRow("good") << QByteArray("12\r\n1\r\ntekst\r\n") << true;
    QTest::newRow("blanks around number") << QByteArray(" 12 \r\n0\r\ntekst\r\n") << true;
    QTest::newRow("short") << QByteArray("12\r\n1\r\n") << false;
    QTest::newRow("letters for a number") << QByteArray("1x\r\n1\r\ntekst\r\n") << false;
    QTest::newRow("bad boolean") << QByteArray("12\r\n2\r\ntekst\r\n") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("binary garbage") << QByteArray("\x00\xFF\x01", 3) << false;
}

void TestCore::optionReader()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    TestProgramFolder folder;
    folder.writeFile(QStringLiteral("opt.txt"), content);
    // The 3 is the number of lines the reader expects. The short file has only 2 and must fail.
    core::OptionReader r(folder.path(QStringLiteral("opt.txt")), 3);
    const int n = r.integer(0);
    const bool b = r.boolean(1);
    const QString t = r.text(2);
    // ok() is read only after all three reads, so a failure from the file or from any single read
    // makes it false.
    QCOMPARE(r.ok(), ok);
    if (ok) {
        QCOMPARE(n, 12);
        QCOMPARE(t, QStringLiteral("tekst"));
        // The boolean's value is not compared; only its validity matters, as in the "bad boolean"
        // row.
        Q_UNUSED(b);
    }
    // exists() tells a missing file apart from one that is present but bad.
    QVERIFY(!core::OptionReader(folder.path(QStringLiteral("mangler.txt")), 1).exists());
}

void TestCore::optionWriterKeepsCharactersOutsideAnsi()
{
    TestProgramFolder folder;
    const QString path = folder.path(QStringLiteral("opt.txt"));
    core::OptionWriter w;
    // add returns the writer, so the values chain in line order. α has no windows-1252 byte, yet
    // the text must come back unchanged.
    w.add(5).add(true).add(QStringLiteral("/home/α/Dokumenter"));
    QVERIFY(w.write(path).ok);
    core::OptionReader r(path, 3);
    QCOMPARE(r.integer(0), 5);
    QCOMPARE(r.boolean(1), true);
    QCOMPARE(r.text(2), QStringLiteral("/home/α/Dokumenter"));
    QVERIFY(r.ok());
}

// install copies the source tree into the program folder and never replaces a file already there.
// The user's AlleKoder.txt stays, while MedSlutkode.txt beside it is copied. An empty error list
// means success.
void TestCore::installNeverOverwrites()
{
    TestProgramFolder folder;
    QTemporaryDir source;
    QDir(source.path()).mkpath(QStringLiteral("Dir/Html"));
    // QVERIFY in this lambda returns from the lambda only; a failure is still recorded for the
    // test.
    auto put = [](const QString &p, const QByteArray &b) {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(b);
    };
    put(source.filePath(QStringLiteral("Dir/Html/AlleKoder.txt")), "p\r\n");
    put(source.filePath(QStringLiteral("Dir/Html/MedSlutkode.txt")), "p\r\n");
    QDir(source.path()).mkpath(QStringLiteral("Dir/Css/Egenskaber"));
    put(source.filePath(QStringLiteral("Dir/Css/Egenskaber/color.txt")), "red\r\n");
    put(source.filePath(QStringLiteral("top.txt")), "t\r\n");
    folder.writeFile(QStringLiteral("Dir/Html/AlleKoder.txt"), "brugerens\r\n");

    QVERIFY(core::ProgramFolder::install(source.path(), folder.programDir()).isEmpty());
    QCOMPARE(folder.readFile(QStringLiteral("Dir/Css/Egenskaber/color.txt")), QByteArray("red\r\n"));
    QCOMPARE(folder.readFile(QStringLiteral("top.txt")), QByteArray("t\r\n"));
    QCOMPARE(folder.readFile(QStringLiteral("Dir/Html/AlleKoder.txt")), QByteArray("brugerens\r\n"));
    QCOMPARE(folder.readFile(QStringLiteral("Dir/Html/MedSlutkode.txt")), QByteArray("p\r\n"));
    // These folders have no source files, yet install must create them.
    for (const char *d : {"Egenskaber/Spaltedesign", "Egenskaber/Kolonne layout", "Egenskaber/Kontainer",
                          "Egenskaber/Flex layout", "Egenskaber/ftpmappe", "Dokumenter"})
        QVERIFY2(QFileInfo(folder.path(QString::fromUtf8(d))).isDir(), d);
    QCOMPARE(core::ProgramFolder::programDir(), folder.programDir());
}

// findFileNoCase finds a file whatever the case of the name and returns its name as stored. A safe
// name that is missing comes back as given, joined to the folder. A name with a slash, backslash,
// "..", a NUL or nothing at all gives an empty string.
void TestCore::safeNamesAndCaseInsensitiveLookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact") << QStringLiteral("div.txt") << QStringLiteral("div.txt");
    QTest::newRow("other case") << QStringLiteral("DIV.txt") << QStringLiteral("div.txt");
    QTest::newRow("missing") << QStringLiteral("span.txt") << QStringLiteral("span.txt");
    QTest::newRow("slash") << QStringLiteral("../div.txt") << QString();
    QTest::newRow("backslash") << QStringLiteral("a\\b.txt") << QString();
    QTest::newRow("dots") << QStringLiteral("..") << QString();
    // QStringLiteral takes its length from the literal, so the NUL stays inside the name.
    QTest::newRow("nul") << QStringLiteral("div\0.txt") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestCore::safeNamesAndCaseInsensitiveLookup()
{
    QFETCH(QString, name);
    QFETCH(QString, found);
    TestProgramFolder folder;
    folder.writeFile(QStringLiteral("Attributes/div.txt"), "id\r\n");
    const QString dir = folder.path(QStringLiteral("Attributes"));
    const QString got = core::ProgramFolder::findFileNoCase(dir, name);
    // The expected value is the folder, a slash and the name as stored, or empty for a refused
    // name.
    QCOMPARE(got, found.isEmpty() ? QString() : dir + QStringLiteral("/") + found);
}

// Each path fails for its own reason, and writeFileAtomic must report the matching Danish text.
void TestCore::failedWritesSayWhy_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "mangler/side.html" << "Mappen findes ikke.";
    QTest::newRow("a file as folder") << "fil/side.html" << "En del af stien er ikke en mappe.";
    // 300 characters exceed the usual 255-byte limit for one name on Linux file systems.
    QTest::newRow("name too long") << QString(300, u'a') + ".html" << "Navnet er for langt.";
    QTest::newRow("a folder as file") << "mappe" << "Navnet er en mappe.";
}

// The atomic writer fails with the reason in Danish and leaves nothing behind.
void TestCore::failedWritesSayWhy()
{
    QFETCH(QString, relative);
    TestProgramFolder folder;
    // "fil" serves as a file used as a folder, and "mappe" as a folder used as a file.
    folder.writeFile(QStringLiteral("fil"), "x");
    QVERIFY(QDir().mkpath(folder.path(QStringLiteral("mappe"))));
    const core::Result r = core::writeFileAtomic(folder.path(relative), "<p>x</p>");
    QVERIFY(!r.ok);
    QTEST(r.error, "reason");
    // Listing files only leaves out "mappe"; "fil" must be the only file, so no temporary copy
    // remains.
    QCOMPARE(QDir(folder.programDir()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"fil"});
}

// fejlGrund gives Danish text for the errno values shown. Any other value, 0 included, gets the
// system's message in parentheses.
void TestCore::reasonsInDanish()
{
    QCOMPARE(core::fejlGrund(ENOSPC, "No space left on device"), QStringLiteral("Der er ikke plads på disken."));
    QCOMPARE(core::fejlGrund(EROFS, "Read-only file system"), QStringLiteral("Drevet kan kun læses, ikke skrives på."));
    QCOMPARE(core::fejlGrund(EACCES, "Permission denied"), QStringLiteral("Du har ikke adgang til filen eller mappen."));
    QCOMPARE(core::fejlGrund(EDQUOT, "Disk quota exceeded"), QStringLiteral("Din plads på disken er brugt op."));
    // Anything else keeps the system's own words.
    QCOMPARE(core::fejlGrund(0, "Unknown error"), QStringLiteral("(Unknown error)"));
    QCOMPARE(core::fejlGrund(ETXTBSY, "Text file busy"), QStringLiteral("(Text file busy)"));
}

// fortolkKommandolinie sorts words into files and options. --help wins over anything, and Qt's own
// options (with the value that follows them) are dropped. Everything after "--" and a lone "-" are
// files, and an unknown word or a malformed Qt option gives Fejl.
void TestCore::commandLine_data()
{
    using H = core::Kommandolinie::Handling;
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("handling");
    QTest::addColumn<QStringList>("filer");
    QTest::newRow("files in order") << QStringList{"a.html", "b c.css"} << int(H::Start) << QStringList{"a.html", "b c.css"};
    QTest::newRow("help wins wherever it stands") << QStringList{"a.html", "--help", "--bogus"} << int(H::Hjaelp) << QStringList{};
    QTest::newRow("short version") << QStringList{"-v"} << int(H::Version) << QStringList{};
    // Qt's options and their values are Qt's, not files; the desktop's session restore uses one.
    QTest::newRow("qt options with values") << QStringList{"-platform", "offscreen", "--style=fusion", "-session", "1a2b", "x.html"}
                                            << int(H::Start) << QStringList{"x.html"};
    QTest::newRow("qt option alone") << QStringList{"-reverse", "x.html"} << int(H::Start) << QStringList{"x.html"};
    QTest::newRow("after -- everything is a file") << QStringList{"--", "-side.html", "--help"} << int(H::Start)
                                                   << QStringList{"-side.html", "--help"};
    QTest::newRow("a lone dash is a file") << QStringList{"-"} << int(H::Start) << QStringList{"-"};
    QTest::newRow("unknown option") << QStringList{"a.html", "--ukendt"} << int(H::Fejl) << QStringList{"a.html"};
    QTest::newRow("unknown short option") << QStringList{"-x"} << int(H::Fejl) << QStringList{};
    // -style needs a value and has none, so this is an error rather than a file.
    QTest::newRow("qt option without its value") << QStringList{"-style"} << int(H::Fejl) << QStringList{};
    // -reverse takes no value, so attaching one makes the word unknown.
    QTest::newRow("a value on a lone option") << QStringList{"-reverse=1"} << int(H::Fejl) << QStringList{};
}

void TestCore::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, handling);
    QFETCH(QStringList, filer);
    const core::Kommandolinie k = core::fortolkKommandolinie(args);
    QCOMPARE(int(k.handling), handling);
    // Files are compared only for Start; other results may hold a partial list.
    if (k.handling == core::Kommandolinie::Handling::Start)
        QCOMPARE(k.filer, filer);
    // An error names the word it did not understand.
    QCOMPARE(k.fejl.isEmpty(), handling != int(core::Kommandolinie::Handling::Fejl));
    // The offending word comes last in every Fejl row, so the message must contain the last
    // argument.
    if (!k.fejl.isEmpty())
        QVERIFY(k.fejl.contains(args.last()));
}

QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
