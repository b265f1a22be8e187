// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog, the editor font and the registration of file types with the desktop.

#include "editor/editor.h"
#include "platform/filregistrering.h"
#include "platform/infobox.h"
#include "filemanager/filpanel.h"
#include "shell/editfontform.h"
#include "shell/egenskabsform.h"
#include "shell/filhaandtering.h"
#include "shell/egenskaber.h"
#include "shell/mainform.h"
#include "shell/spmform.h"
#include "shell/winform.h"
#include "testsupport/testenv.h"
#include "testsupport/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Spy routes info boxes and questions to recorders for as long as it lives: each box text goes to
// boxes, each question to questions, and queued answers are handed out in order. Tests that show
// dialogs create a Spy first so no modal window blocks the run.
struct Spy {
    QStringList boxes, questions;
    QList<Tspmform::Svar> answers;
    Spy()
    {
        // Both lambdas capture this, so they must be replaced before the Spy is destroyed, which
        // the destructor does.
        platform::setInfoBoxHandler([this](const QString &t) { boxes << t; });
        Tspmform::setTestHandler([this](const QString &q) {
            questions << q;
            // Answers are taken from the front of the queue; once it is empty every further
            // question gets Annuller. With answers = {Annuller} and two questions, both are
            // answered Annuller.
            return answers.isEmpty() ? Tspmform::Annuller : answers.takeFirst();
        });
    }
    ~Spy()
    {
        // Replaces the handlers that hold this with empty ones, so no later test calls into a
        // destroyed Spy.
        platform::setInfoBoxHandler({});
        Tspmform::setTestHandler({});
    }
};

// Reads the whole file as UTF-8; a missing or unopenable file gives an empty string, so later
// contains checks fail instead of crashing.
QString laes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Finds the type list row whose first column equals ext exactly, for example ".php"; returns
// nullptr when there is none.
QTreeWidgetItem *raekke(Tegenskabsform *e, const QString &ext)
{
    const auto hits = e->typeBox->findItems(ext, Qt::MatchExactly, 0);
    return hits.isEmpty() ? nullptr : hits.first();
}

// A click on the row of ext.
void velg(Tegenskabsform *e, const QString &ext)
{
    // The current row is set first and then the click slot is called directly, standing in for
    // both halves of a mouse click.
    e->typeBox->setCurrentItem(raekke(e, ext));
    e->typeBoxClick();
}
} // namespace

// Each slot builds its own TestProgramFolder, so no test depends on files or settings left by
// another.
class TestEgenskaber : public QObject {
    Q_OBJECT
private slots:
    void desktopEntryValidates();
    void mimeappsKeepsOtherDefaults();
    void earlierEntryNameMoves();
    void unknownExtensionGetsItsOwnType();
    void typeListInDialog();
    void fontStoredOnlyWithGem();
    void ftpButtonsFollowTheCheckBox();
    void newDocumentsLineBreaks();
    void styleChangeRefusedWhileADocumentStays();
};

// Registers two types with a program path holding a blank and a quote. The desktop file must list
// both MIME types in call order, name the icon and pass desktop-file-validate. Its Exec line must
// wrap the path in double quotes, with the quote written as two backslashes and a quote.
void TestEgenskaber::desktopEntryValidates()
{
    TestProgramFolder folder;
    // Each registration is expected to return an empty string, the result when nothing went wrong.
    QCOMPARE(platform::registrerFiltype(QStringLiteral(".html"), QStringLiteral("Åbnes med Tavlevirke"),
                                        QStringLiteral("/opt/tavle virke/bin/tavle\"virke")),
             QString());
    QCOMPARE(platform::registrerFiltype(QStringLiteral(".css"), {}, QStringLiteral("/opt/tavle virke/bin/tavle\"virke")), QString());
    const QString entry = laes(platform::desktopFil());
    // text/html comes before text/css because .html was registered first.
    QVERIFY(entry.contains(QStringLiteral("MimeType=text/html;text/css;")));
    QVERIFY(entry.contains(QStringLiteral("Icon=tavlevirke")));
    QVERIFY(QFile::exists(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/icons/hicolor/scalable/apps/tavlevirke.svg")));
    // A missing validator makes the test fail rather than be skipped, so the check cannot pass
    // unseen.
    if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
        QFAIL("desktop-file-utils is needed (tools/install-deps.sh)");
    QProcess v;
    v.start(QStringLiteral("desktop-file-validate"), {platform::desktopFil()});
    QVERIFY(v.waitForFinished());
    // Both streams are joined, so a line containing "error" on either one fails the check even
    // when the exit code is 0; the text is printed on failure.
    const QString out = QString::fromUtf8(v.readAllStandardOutput() + v.readAllStandardError());
    QVERIFY2(v.exitCode() == 0 && !out.contains(QStringLiteral("error")), qPrintable(out));
    // The entry installed with the program validates too.
    v.start(QStringLiteral("desktop-file-validate"), {QStringLiteral(TAVLEVIRKE_FIXTURES "/../../dist/dk.tavlevirke.Tavlevirke.desktop")});
    QVERIFY(v.waitForFinished());
    QCOMPARE(v.exitCode(), 0);
    // The icon file must hold SVG text, not merely exist.
    QVERIFY(laes(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/icons/hicolor/scalable/apps/tavlevirke.svg")).startsWith(QStringLiteral("<svg")));
    // The Exec line keeps the blank and the quote of the program path.
    QVERIFY2(entry.contains(QStringLiteral("Exec=\"/opt/tavle virke/bin/tavle\\\\\"virke\" %F")), qPrintable(entry));
}

// Seeds mimeapps.list with other programs' defaults and a removed association. It then checks that
// registering puts this program first without dropping them, that repeating the call changes
// nothing, and that removal restores the earlier state.
void TestEgenskaber::mimeappsKeepsOtherDefaults()
{
    TestProgramFolder folder;
    const QString mimeapps = platform::mimeappsFil();
    // The parent directory must exist before QFile can create the file.
    QDir().mkpath(QFileInfo(mimeapps).path());
    {
        // The inner scope closes the file, flushing the seeded text before registrerFiltype reads
        // it.
        QFile f(mimeapps);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Default Applications]\ntext/html=firefox.desktop;\nimage/png=gimp.desktop;\n\n[Removed Associations]\ntext/plain=kate.desktop;\n");
    }
    QCOMPARE(platform::registrerFiltype(QStringLiteral(".html"), {}, QStringLiteral("/usr/bin/tavlevirke")), QString());
    QString text = laes(mimeapps);
    // The program's entry is put in front of firefox.desktop on the same line; the image/png line
    // that follows is left as it was.
    QVERIFY2(text.contains(QStringLiteral("[Default Applications]\ntext/html=dk.tavlevirke.Tavlevirke.desktop;firefox.desktop;\nimage/png=gimp.desktop;\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("[Added Associations]\ntext/html=dk.tavlevirke.Tavlevirke.desktop;")));
    QVERIFY(text.contains(QStringLiteral("[Removed Associations]\ntext/plain=kate.desktop;")));
    // Registering twice changes nothing.
    QCOMPARE(platform::registrerFiltype(QStringLiteral(".html"), {}, QStringLiteral("/usr/bin/tavlevirke")), QString());
    QCOMPARE(laes(mimeapps), text);

    // After removal firefox.desktop is the sole default again, and the desktop entry's MimeType
    // line no longer holds text/html.
    QCOMPARE(platform::fjernFiltype(QStringLiteral(".html")), QString());
    text = laes(mimeapps);
    QVERIFY2(text.contains(QStringLiteral("text/html=firefox.desktop;\nimage/png=gimp.desktop;")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Tavlevirke.desktop")));
    QVERIFY(!laes(platform::desktopFil()).contains(QStringLiteral("text/html")));
}

// An entry registered under the name earlier versions used hands its types and associations to
// the present name, so the menus show the program once.
void TestEgenskaber::earlierEntryNameMoves()
{
    // Seeds an entry under the earlier name that holds text/css and is first in the text/css
    // defaults, then registers .html.
    TestProgramFolder folder;
    const QString apps = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications/");
    QDir().mkpath(apps);
    QDir().mkpath(QFileInfo(platform::mimeappsFil()).path());
    {
        QFile e(apps + QStringLiteral("tavlevirke.desktop"));
        QVERIFY(e.open(QIODevice::WriteOnly));
        // desktopEntry builds the entry text from the program path, an empty description and the
        // list of MIME types.
        e.write(platform::desktopEntry(QStringLiteral("/usr/bin/tavlevirke"), {}, {QStringLiteral("text/css")}).toUtf8());
        QFile m(platform::mimeappsFil());
        QVERIFY(m.open(QIODevice::WriteOnly));
        m.write("[Default Applications]\ntext/css=tavlevirke.desktop;kate.desktop;\nimage/png=mytavlevirke.desktop;\n");
    }
    QCOMPARE(platform::registrerFiltype(QStringLiteral(".html"), {}, QStringLiteral("/usr/bin/tavlevirke")), QString());
    // The entry under the earlier name is deleted once its content has moved to the present name.
    QVERIFY(!QFile::exists(apps + QStringLiteral("tavlevirke.desktop")));
    QCOMPARE(platform::desktopFil(), apps + QStringLiteral("dk.tavlevirke.Tavlevirke.desktop"));
    // Types from the earlier entry come first and the newly registered one follows:
    // text/css;text/html;.
    QVERIFY(laes(platform::desktopFil()).contains(QStringLiteral("MimeType=text/css;text/html;")));
    // The earlier name is replaced where it stands, so kate.desktop keeps second place.
    // mytavlevirke.desktop, which merely ends with the earlier name, must stay untouched.
    const QString text = laes(platform::mimeappsFil());
    QVERIFY2(text.contains(QStringLiteral("text/css=dk.tavlevirke.Tavlevirke.desktop;kate.desktop;\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("image/png=mytavlevirke.desktop;")), qPrintable(text));   // another program's
}

// An extension with no known MIME type gets application/x-tavlevirke- followed by the extension
// without its dot. Registering it also writes a shared MIME package file with a glob for the
// extension.
void TestEgenskaber::unknownExtensionGetsItsOwnType()
{
    TestProgramFolder folder;
    QCOMPARE(platform::mimeTypeForExtension(QStringLiteral(".qzx")), QStringLiteral("application/x-tavlevirke-qzx"));
    QCOMPARE(platform::registrerFiltype(QStringLiteral(".qzx"), {}, QStringLiteral("/usr/bin/tavlevirke")), QString());
    const QString pkg = laes(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/mime/packages/x-tavlevirke-qzx.xml"));
    QVERIFY(pkg.contains(QStringLiteral("<glob pattern=\"*.qzx\"/>")));
    QVERIFY(laes(platform::mimeappsFil()).contains(QStringLiteral("application/x-tavlevirke-qzx=dk.tavlevirke.Tavlevirke.desktop;")));
}

// Works through the type list in the dialog. The list starts with six fixed types, rejects a
// duplicate insert and writes every change to filtyper.txt. It refuses to delete a registered row
// or a fixed one.
void TestEgenskaber::typeListInDialog()
{
    TestProgramFolder folder(true);
    Spy spy;
    Tmainform m;
    Tegenskabsform *e = m.egenskaber()->egenskabsform();
    // Delete starts disabled, since no row is selected.
    QCOMPARE(e->typer().size(), 6);
    QVERIFY(!e->Adelete->isEnabled());
    e->insertEdit->setText(QStringLiteral(".html"));
    e->AinsertExecute();
    QCOMPARE(spy.boxes.last(), QStringLiteral("Filtypen er allerede indført."));
    e->insertEdit->setText(QStringLiteral(".php"));
    QVERIFY(e->Ainsert->isEnabled());
    e->AinsertExecute();
    QCOMPARE(e->typer().size(), 7);
    QVERIFY(e->Adelete->isEnabled());
    // Each type is stored as two CRLF-ended lines: the extension, then Ja or Nej for whether it is
    // registered.
    QVERIFY(folder.readFile("Egenskaber/filtyper.txt").endsWith(".php\r\nNej\r\n"));

    // Registering the row.
    velg(e, ".php");
    QCOMPARE(e->registerEdit->text(), QStringLiteral(".php"));
    // For an unregistered row only registration is offered, not removal.
    QVERIFY(e->Aregistrer->isEnabled() && !e->Afjern->isEnabled());
    e->AregistrerExecute();
    QCOMPARE(spy.boxes.last(), QStringLiteral("Filtypen er registreret!"));
    QCOMPARE(raekke(e, ".php")->text(1), QStringLiteral("Ja"));
    QVERIFY(folder.readFile("Egenskaber/filtyper.txt").endsWith(".php\r\nJa\r\n"));
    QVERIFY(laes(platform::mimeappsFil()).contains(QStringLiteral("=dk.tavlevirke.Tavlevirke.desktop;")));

    // A registered row stays until it is removed; the first six always stay.
    velg(e, ".php");
    // A registered row cannot be deleted; the info box asks for removal from the registration
    // first and the count stays 7.
    e->AdeleteExecute();
    QCOMPARE(spy.boxes.last(), QStringLiteral("Filtypen skal fjernes fra registreringen først."));
    QCOMPARE(e->typer().size(), 7);
    velg(e, ".php");
    QCOMPARE(e->fjernEdit->text(), QStringLiteral(".php"));
    e->AfjernExecute();
    QCOMPARE(spy.boxes.last(), QStringLiteral("Filtypen er fjernet fra registreringen!"));
    // .html is one of the six fixed types, so deleting it leaves the count at 7.
    velg(e, ".html");
    e->AdeleteExecute();
    QCOMPARE(e->typer().size(), 7);
    velg(e, ".php");
    e->AdeleteExecute();
    QCOMPARE(e->typer().size(), 6);
    QVERIFY(!folder.readFile("Egenskaber/filtyper.txt").contains(".php"));

    // A list written by the dialog reads back the same, a repeated type once.
    folder.writeFile("Egenskaber/filtyper.txt", ".a\r\nJa\r\n.b\r\nNej\r\n.a\r\nNej\r\n");
    // The first occurrence of a repeated type wins: .a Ja is kept, .b Nej follows and the later .a
    // Nej is dropped.
    const QList<shell::RegType> expected = {{".a", true}, {".b", false}};
    QCOMPARE(shell::hentRegTyper(folder.path("Egenskaber/filtyper.txt")), expected);
}

// Shows that font edits take effect only through Gem. Luk throws them away and leaves no file. Gem
// writes editfont.txt and applies the font to open documents, and Gendan resets to Courier New at
// 10 points.
void TestEgenskaber::fontStoredOnlyWithGem()
{
    TestProgramFolder folder(true);
    Spy spy;
    Tmainform m;
    Twinform *w = m.openwin({}, QStringLiteral(".html"));
    Tegenskabsform *e = m.egenskaber()->egenskabsform();
    Teditfontform *font = m.egenskaber()->editfontform();
    // Courier New is the default family when no font file exists.
    QCOMPARE(font->fontNavn, QStringLiteral("Courier New"));

    // A font picked and then "Luk": nothing changes.
    font->fontNavn = QStringLiteral("DejaVu Sans Mono");
    font->fontDim = 14;
    e->navnEdit->setText(font->fontNavn);
    e->dimEdit->setText(QStringLiteral("14"));
    e->lukKnapClick();
    QCOMPARE(font->fontNavn, QStringLiteral("Courier New"));
    QCOMPARE(e->navnEdit->text(), QStringLiteral("Courier New"));
    QVERIFY(!QFile::exists(folder.path("Egenskaber/editfont.txt")));
    // 10 points is the default size, still in force after Luk.
    QCOMPARE(m.egenskaber()->editorFont().pointSize(), 10);

    // "Gem" stores it and every document takes it.
    e->navnEdit->setText(QStringLiteral("DejaVu Sans Mono"));
    e->dimEdit->setText(QStringLiteral("14"));
    e->gemKnapClick();
    // Splitting on '\n' leaves the '\r' of each CRLF ending. mid(4, 2) takes the fifth and sixth
    // lines, which hold the name and the size.
    const QList<QByteArray> lines = folder.readFile("Egenskaber/editfont.txt").split('\n').mid(4, 2);
    QCOMPARE(lines, QList<QByteArray>({"DejaVu Sans Mono\r", "14\r"}));
    QCOMPARE(m.egenskaber()->editorFont().family(), QStringLiteral("DejaVu Sans Mono"));
    // Only a positive point size is checked for the open document's editor.
    QCOMPARE(w->Edit->font().pointSize() > 0, true);
    // A new start reads it back.
    QCOMPARE(shell::EditFont::hent(folder.path("Egenskaber/editfont.txt")).dim, 14);
    // "Gendan" goes back to the default.
    font->gendanKnapClick();
    QCOMPARE(font->fontNavn, QStringLiteral("Courier New"));
    QCOMPARE(font->fontDim, 10);

    // A font the system lacks: the editor and the dialog's example both show a fixed-pitch
    // face, the same one, in the chosen size; the name stays the user's.
    font->fontNavn = QStringLiteral("Findes Ikke Mono");
    font->fontDim = 12;
    font->show();
    // The chosen family is not installed, so the check is only that the shown face is fixed-pitch,
    // not which face it is.
    QVERIFY(QFontInfo(font->Memo->font()).fixedPitch());
    // The example text uses exactly the dialog's resolved font, which keeps the requested 12
    // points.
    QCOMPARE(font->Memo->font(), font->font());
    QCOMPARE(font->font().pointSize(), 12);
    QCOMPARE(font->fontNavn, QStringLiteral("Findes Ikke Mono"));
    font->hide();
}

// New documents are saved with LF unless Egenskaber says CR LF; the choice is kept for the
// next start, and a file that was opened keeps its own line breaks whatever it says.
void TestEgenskaber::newDocumentsLineBreaks()
{
    // A window opened before the change gets Lf. After linjeskiftBox is set to index 1 (CrLf) and
    // Gem is pressed, a new document is saved with CRLF, while lf.html keeps Lf.
    TestProgramFolder folder(true);
    Spy spy;
    folder.writeFile("lf.html", "<p>a</p>\n");
    Tmainform m;
    Twinform *foer = m.openwin({}, QStringLiteral(".html"));
    QCOMPARE(foer->linjeskift, core::Linjeskift::Lf);
    Tegenskabsform *e = m.egenskaber()->egenskabsform();
    // The combo box is found by its object name, not through a member.
    e->findChild<QComboBox *>(QStringLiteral("linjeskiftBox"))->setCurrentIndex(1);
    e->gemKnapClick();
    QCOMPARE(shell::EditFont::hent(folder.path("Egenskaber/editfont.txt")).nyeLinjeskift, core::Linjeskift::CrLf);
    Twinform *ny = m.openwin({}, QStringLiteral(".html"));
    ny->Edit->setText(QStringLiteral("<p>\nny</p>\n"));
    ny->setModified(true);
    QVERIFY(m.GemSom(ny, folder.path("ny.html")));
    // Each "\n" typed into the new document is written as "\r\n".
    QCOMPARE(folder.readFile("ny.html"), QByteArray("<p>\r\nny</p>\r\n"));
    Twinform *fil = m.openwin(folder.path("lf.html"), {});
    QCOMPARE(fil->linjeskift, core::Linjeskift::Lf);
    // No question was asked while saving or opening, so neither step was interrupted by a prompt.
    QVERIFY(spy.questions.isEmpty());
}

void TestEgenskaber::ftpButtonsFollowTheCheckBox()
{
    // FTP tools start hidden in both the document tool bar and the file panel. Checking ftpCheck
    // and pressing Gem sets visFtpFunktioner and shows them in existing and later windows alike.
    TestProgramFolder folder(true);
    Spy spy;
    Tmainform m;
    m.show();
    Twinform *w = m.openwin({}, QStringLiteral(".html"));
    QVERIFY(!w->toolbarFtp->isVisibleTo(w));
    // The file panel's buttons, shown and hidden through their tool bar actions.
    QToolBar *filBar = m.filhaandtering()->filpanel()->filBar;
    // Visibility is read from the tool bar action, which is what shows or hides the button. The
    // lambda returns false when no widget has the name, so existence is checked separately first.
    auto panelKnapVises = [filBar](const char *navn) {
        for (QAction *a : filBar->actions())
            if (QWidget *b = filBar->widgetForAction(a); b && b->objectName() == QLatin1String(navn))
                return a->isVisible();
        return false;
    };
    QVERIFY(m.findChild<QWidget *>(QStringLiteral("ftpKnap")) && m.findChild<QWidget *>(QStringLiteral("ftpPropKnap")));
    QVERIFY(!panelKnapVises("ftpKnap") && !panelKnapVises("ftpPropKnap"));
    Tegenskabsform *e = m.egenskaber()->egenskabsform();
    e->ftpCheck->setChecked(true);
    // Changing the check box is enough to enable Gem.
    QVERIFY(e->gemKnap->isEnabled());
    e->gemKnapClick();
    QVERIFY(m.mainOpt().visFtpFunktioner);
    QVERIFY(w->toolbarFtp->isVisibleTo(w));
    QVERIFY(w->toolbarFtp->findChild<QWidget *>(QStringLiteral("ftpPropKnapHtml")));
    QVERIFY(panelKnapVises("ftpKnap") && panelKnapVises("ftpPropKnap"));
    // Upload stays disabled even with FTP shown, since no file is chosen in the panel.
    QVERIFY(!navngivet<QAction>(&m, "AuploadFile")->isEnabled());   // no file chosen in the panel yet
    Twinform *ny = m.openwin({}, QStringLiteral(".css"));
    QVERIFY(ny->toolbarFtp->isVisibleTo(ny));
    QVERIFY(spy.questions.isEmpty());
}

// A modified document blocks a style change. After the question is answered Annuller, an info box
// asks to close all documents, and the style and open documents stay as they were. Once nothing is
// modified, the change goes through.
void TestEgenskaber::styleChangeRefusedWhileADocumentStays()
{
    TestProgramFolder folder(true);
    Spy spy;
    Tmainform m;
    m.show();
    Twinform *w = m.openwin({}, QStringLiteral(".html"));
    w->Edit->setText(QStringLiteral("<p>"));
    w->setModified(true);
    const QString before = m.mainOpt().designName;
    Tegenskabsform *e = m.egenskaber()->egenskabsform();
    // MatchFixedString compares case-insensitively. If the present style is at index 0 the test
    // picks 1, otherwise 0, so the choice always differs.
    const int other = e->designBox->findText(before, Qt::MatchFixedString) == 0 ? 1 : 0;
    e->designBox->setCurrentIndex(other);
    spy.answers = {Tspmform::Annuller};
    e->testKnapClick();
    QCOMPARE(spy.questions.size(), 1);
    QCOMPARE(spy.boxes.last(), QStringLiteral("Luk alle dokumenter og prøv igen!"));
    QCOMPARE(m.mainOpt().designName, before);
    QCOMPARE(m.dokumenter().size(), 1);
    // Without documents the style changes.
    w->setModified(false);
    // With no modified document the chosen style takes effect.
    e->testKnapClick();
    QCOMPARE(m.mainOpt().designName, e->designBox->currentText());
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestEgenskaber)
#include "tst_egenskaber.moc"
