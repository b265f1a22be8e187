// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/winform.h"

#include "core/programfolder.h"
#include "core/sidekodning.h"
#include "editor/editor.h"
#include "platform/infobox.h"
#include "shell/dokumentfaner.h"
#include "shell/dokumentnavne.h"
#include "shell/editfontform.h"
#include "shell/egenskaber.h"
#include "shell/filvagt.h"
#include "shell/ftpstyring.h"
#include "shell/gendanstyring.h"
#include "shell/informationstyring.h"
#include "shell/kodepaneler.h"
#include "shell/mainform.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the window's body from top to bottom: a row of tool bars by type, the splitter with the
// structure panes and the editor, a hidden upload log, and the status bar. The file name and
// number are copied from newDocFilename and newCount when the window is constructed, so the main
// window must set them first. The text, caption and tab come only from InfoCap, which has to be
// called afterwards.
Twinform::Twinform(Tmainform *main)
    : QMdiSubWindow(nullptr), m_main(main)
{
    setObjectName(QStringLiteral("Twinform"));
    // The window object is deleted once a close is accepted, and closeEvent calls dokumentLukker
    // before it accepts.
    setAttribute(Qt::WA_DeleteOnClose);
    // The first FormActivate after construction skips SetTCindex and clears this flag. Every later
    // activation selects the tab.
    opstart = true;
    Filnavn = main->newDocFilename;
    docNo = main->newCount;

    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Tool bars by type; all hidden until the document's type is known.
    auto *bars = new QHBoxLayout;
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setSpacing(0);
    // Each call makes a hidden bar. When it is given a member's address, it also stores a new
    // search field there. The fields are only created here and are put on their bars later by the
    // fyld*Bar functions. AspObjToolbar and toolbarFtp get no field.
    toolbarHtml = lavToolbar(QStringLiteral("toolbarHtml"), &infoEditHtml, QStringLiteral("infoEditHtml"));
    toolbarCss = lavToolbar(QStringLiteral("toolbarCss"), &infoEditCss, QStringLiteral("infoEditCss"));
    toolbarScript = lavToolbar(QStringLiteral("toolbarScript"), &findEdit, QStringLiteral("findEdit"));
    toolbarAsp = lavToolbar(QStringLiteral("toolbarAsp"), &infoEditAsp, QStringLiteral("infoEditAsp"));
    AspObjToolbar = lavToolbar(QStringLiteral("AspObjToolbar"), nullptr, {});
    toolbarJs = lavToolbar(QStringLiteral("toolbarJs"), &infoEditJs, QStringLiteral("infoEditJs"));
    toolbarAndet = lavToolbar(QStringLiteral("toolbarAndet"), &findEditAndet, QStringLiteral("findEditAndet"));
    toolbarFtp = lavToolbar(QStringLiteral("toolbarFtp"), nullptr, {});

    // This order sets the bars' places from left to right. visRedskabslinie shows one type's bar,
    // or the two ASP bars together. The FTP bar sits after the stretch, at the right edge.
    for (QToolBar *bar : {toolbarHtml, toolbarCss, toolbarScript, toolbarAsp, AspObjToolbar, toolbarJs, toolbarAndet})
        bars->addWidget(bar);
    bars->addStretch(1);
    bars->addWidget(toolbarFtp);
    layout->addLayout(bars);

    // The editor must exist before lavObjektPanel, which puts it into the splitter as its third
    // widget.
    Edit = new TEditor;
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->setEditorFont(main->egenskaber()->editorFont());
    Edit->setLinjenumre(main->linjenumre());
    // Ctrl+K, Ctrl+L, Ctrl+T … mean something to the edit control too; the program's
    // commands take them.
    Edit->setProgramGenvej([main](const QKeyEvent *key) { return main->erProgramGenvej(key); });
    connect(Edit, &TEditor::kontekstmenu, main, &Tmainform::visEditMenu);
    // A caret move or a change in line count refreshes only the status fields.
    connect(Edit, &TEditor::caretMoved, this, &Twinform::XYinfo);
    connect(Edit, &TEditor::linesChanged, this, &Twinform::XYinfo);
    connect(Edit, &TEditor::modificationChanged, main, [main] { main->opdaterActions(); });
    // The code panels (getKode) are refreshed only when a key or the mouse is released, not on
    // every caret move.
    connect(Edit, &TEditor::tastSluppet, this, &Twinform::afterCaretMove);
    connect(Edit, &TEditor::museSluppet, this, &Twinform::afterCaretMove);
    connect(Edit, &TEditor::museTrykket, main, [main] { main->information()->infoS.clear(); });
    connect(Edit, &TEditor::filerSluppet, main, &Tmainform::aabnDroppedeFiler);
    // strukturSplitter is created by lavObjektPanel, so that call must come before the splitter is
    // added to the layout.
    lavObjektPanel();
    layout->addWidget(strukturSplitter, 1);
    // Fills the bars with the search fields that lavToolbar made above.
    fyldRedskaber();

    uploadInfo = new QPlainTextEdit;
    uploadInfo->setObjectName(QStringLiteral("uploadInfo"));
    uploadInfo->setReadOnly(true);
    uploadInfo->setMaximumHeight(100);
    // The upload log takes at most 100 pixels and stays hidden until something shows it.
    uploadInfo->hide();
    layout->addWidget(uploadInfo);

    Info = new QStatusBar;
    Info->setObjectName(QStringLiteral("Info"));
    Info->setSizeGripEnabled(false);
    // There are five labels. Fields 0 and 2 are fixed captions, field 1 holds the line count,
    // field 3 the caret position, and field 4 the file path. Only field 4 has stretch 1, so it
    // takes the spare width. The encoding label is permanent and sits at the right.
    for (int i = 0; i < 5; ++i) {
        infoFelt[i] = new QLabel;
        infoFelt[i]->setObjectName(QStringLiteral("Info%1").arg(i));
        infoFelt[i]->setContentsMargins(4, 0, 4, 0);
        Info->addWidget(infoFelt[i], i == 4 ? 1 : 0);
    }
    infoFelt[0]->setText(QStringLiteral("Linier"));
    infoFelt[2]->setText(QStringLiteral("Pos"));
    infoFelt[1]->setMinimumWidth(60);
    infoFelt[3]->setMinimumWidth(80);
    kodningFelt = new QLabel;
    kodningFelt->setObjectName(QStringLiteral("kodningFelt"));
    kodningFelt->setContentsMargins(4, 0, 4, 0);
    Info->addPermanentWidget(kodningFelt);
    layout->addWidget(Info);

    setWidget(body);
    // The window's own menu would close it on Ctrl+W and Ctrl+F4; those keys are the
    // program's (Ctrl+W pastes from information). Only "Luk dokument" closes a document.
    if (QMenu *menu = systemMenu())
        for (QAction *a : menu->actions())
            a->setShortcuts({});
    main->ftp()->fyldFtpBar(this);
    resize(640, 440);
}

// The bar cannot float or move and starts hidden. searchName is used only when search is non-null,
// and the new 140-pixel field with a clear button is written through that pointer.
QToolBar *Twinform::lavToolbar(const QString &name, QLineEdit **search, const QString &searchName)
{
    auto *bar = new QToolBar;
    bar->setObjectName(name);
    bar->setIconSize(QSize(16, 16));
    bar->setFloatable(false);
    bar->setMovable(false);
    if (search) {
        *search = new QLineEdit;
        (*search)->setObjectName(searchName);
        (*search)->setFixedWidth(140);
        (*search)->setClearButtonEnabled(true);
    }
    bar->hide();
    return bar;
}

// docExt is taken from the file name only when there is one; otherwise the value docExt already
// holds is kept. The steps run in a fixed order: caption, language, text, unmodified flag, file
// watch, status, tool bar, tab.
void Twinform::InfoCap()
{
    if (!Filnavn.isEmpty())
        docExt = shell::extensionOf(Filnavn);
    capNavn = shell::capNavnFor(docNo, Filnavn, docExt);
    setWindowTitle(capNavn);
    Edit->setSprog(docExt);   // before the text: colouring a large page twice costs seconds
    indlaesFil();
    // The loaded text counts as unchanged, and this also applies to a restored text.
    setModified(false);
    // The file watch is updated after indlaesFil has set stempel.
    m_main->filVagt()->opdaterOvervaagning();
    infoFilnavn(Filnavn);
    visKodning();
    visRedskabslinie();
    // The tab is inserted under capNavn, the same caption skiftNavn later passes to RenameTab as
    // the old name.
    m_main->faner()->InsertTab(capNavn);
    m_main->faner()->SetTCindex();
    XYinfo();
}

void Twinform::indlaesFil()
{
    // A new document is UTF-8 with the line breaks chosen in Egenskaber.
    encoding = core::Encoding::Utf8;
    linjeskift = m_main->egenskaber()->editfontform()->nyeLinjeskift;
    // A restored text wins over the file. laerLinjeskift is not run on it, so it keeps the line
    // breaks from Egenskaber, while stempel is still taken from the file on disk.
    if (const QString *gendannet = m_main->gendan()->gendannetTekst()) {
        Edit->setText(*gendannet);   // a restored text: the file on disk is left as it is
        stempel = core::FilStempel::afFil(Filnavn);
        return;
    }
    // With no name, or a path that is not a regular file, the editor stays empty and no message is
    // shown.
    if (Filnavn.isEmpty() || !QFileInfo(Filnavn).isFile())
        return;
    QString text;
    // readSide fills the text and stempel, and receives encoding through a pointer.
    const core::Result r = core::readSide(Filnavn, text, &encoding, &stempel);
    // On failure the editor stays empty after the message.
    if (!r.ok) {
        platform::errorBox(m_main, QStringLiteral("Filen %1 kan ikke læses.\r%2").arg(Filnavn, r.error));
        return;
    }
    // The edit control holds LF line breaks; saving writes the file's own again.
    laerLinjeskift(text);
    Edit->setText(text);
}

// linjeskift changes only when hyppigsteLinjeskift yields a kind; otherwise the earlier value
// stays. The address of blandedeLinjeskift is passed so that the call can report mixed line
// breaks.
void Twinform::laerLinjeskift(QStringView text)
{
    if (const auto ls = core::hyppigsteLinjeskift(text, &blandedeLinjeskift))
        linjeskift = *ls;
}

// The result depends on the encoding and linjeskift that indlaesFil, genindlaes and laerLinjeskift
// left behind.
QByteArray Twinform::gemteBytes() const
{
    return core::dokumentBytes(text(), encoding, linjeskift);
}

bool Twinform::genindlaes()
{
    QString text;
    // The file is read into local variables first, so a failed read leaves the text, encoding and
    // stempel as they were. The current encoding is passed in as enc's starting value.
    core::Encoding enc = encoding;
    core::FilStempel nyt;
    const core::Result r = core::readSide(Filnavn, text, &enc, &nyt);
    if (!r.ok) {
        platform::errorBox(m_main, QStringLiteral("Filen %1 kan ikke læses.\r%2").arg(Filnavn, r.error));
        return false;
    }
    // The caret line is saved before setText replaces the text.
    const int linje = Edit->caretLine();
    Edit->setText(text);
    encoding = enc;
    laerLinjeskift(text);
    visKodning();
    stempel = nyt;
    // The text now matches the disk, so an earlier choice to keep one's own version is dropped.
    fremmedStempel = {};
    Edit->setCaretPos(Edit->lineStart(std::min(linje, Edit->lineCount() - 1)));
    setModified(false);
    XYinfo();
    return true;
}

void Twinform::skiftNavn()
{
    // The old caption is kept because RenameTab looks up the tab by it.
    const QString old = capNavn;
    capNavn = shell::lavCapNavn(docNo, Filnavn);
    m_main->faner()->RenameTab(old, capNavn);
    // Unlike InfoCap, the window title here is only the file name, not capNavn.
    setWindowTitle(QFileInfo(Filnavn).fileName());
    // docExt is taken again from the new name, so the language, tool bar and structure follow a
    // changed extension.
    docExt = shell::extensionOf(Filnavn);
    infoFilnavn(Filnavn);
    visRedskabslinie();
    m_main->filVagt()->opdaterOvervaagning();
}

void Twinform::XYinfo()
{
    // The caret is taken at the end of the selection.
    infoFelt[1]->setText(QString::number(Edit->lineCount()));
    // The line number is shown one-based and the column as caretColumn returns it. For example,
    // column 5 on the third line reads "5,3".
    infoFelt[3]->setText(QStringLiteral("%1,%2").arg(Edit->caretColumn()).arg(Edit->caretLine() + 1));
}

void Twinform::infoFilnavn(const QString &text)
{
    infoFelt[4]->setText(text);
    Info->setToolTip(text);
}

void Twinform::visKodning()
{
    // The label reads the encoding name, three spaces, then the line-break name. When the file
    // mixed line breaks, the tooltip names the kind a save will write.
    const QString skift = core::linjeskiftNavn(linjeskift);
    kodningFelt->setText(core::encodingName(encoding) + QStringLiteral("   ") + skift);
    kodningFelt->setToolTip(blandedeLinjeskift
                                ? QStringLiteral("Tegnkodning og linjeskift; filen har blandede linjeskift, "
                                                 "dokumentet gemmes med %1").arg(skift)
                                : QStringLiteral("Tegnkodning og linjeskift"));
}

void Twinform::visRedskabslinie()
{
    // Also called from skiftNavn, so the language is set again here.
    Edit->setSprog(docExt);
    setWindowIcon(QIcon::fromTheme(docExt == QLatin1String(".html") ? QStringLiteral("text-html")
                                   : docExt == QLatin1String(".css") ? QStringLiteral("text-css")
                                   : docExt == QLatin1String(".js") ? QStringLiteral("application-javascript")
                                   : QStringLiteral("text-plain")));
    // Only one type's tool bar shows at a time, also after a change of extension.
    for (QToolBar *bar : {toolbarHtml, toolbarCss, toolbarJs, toolbarAsp, AspObjToolbar, toolbarScript, toolbarAndet})
        bar->hide();
    // Extensions are compared exactly, dot included. The three ASP extensions show two bars, and
    // anything not listed shows toolbarAndet.
    const QString e = docExt;
    if (e == QLatin1String(".html")) {
        toolbarHtml->show();
    } else if (e == QLatin1String(".css")) {
        toolbarCss->show();
    } else if (e == QLatin1String(".js")) {
        toolbarJs->show();
    } else if (e == QLatin1String(".asp") || e == QLatin1String(".inc") || e == QLatin1String(".asa")) {
        toolbarAsp->show();
        AspObjToolbar->show();
    } else if (e == QLatin1String(".vbs") || e == QLatin1String(".wsf")) {
        toolbarScript->show();
    } else {
        toolbarAndet->show();
    }
    // Loads the structure that belongs to the new type into the pane.
    indlaesObjektStruktur();
}

namespace {
// The search fields are checked in the order Html, Css, Script, Asp, Js, Andet. Because
// visRedskabslinie leaves at most one of these bars visible, the first one found is the only one.
// isHidden reads the explicit hide flag, so this works before the window is on screen. It returns
// null when every bar is hidden, as before the first visRedskabslinie.
QLineEdit *firstVisibleSearch(const Twinform *w)
{
    const std::pair<QToolBar *, QLineEdit *> order[] = {
        {w->toolbarHtml, w->infoEditHtml}, {w->toolbarCss, w->infoEditCss},
        {w->toolbarScript, w->findEdit},   {w->toolbarAsp, w->infoEditAsp},
        {w->toolbarJs, w->infoEditJs},     {w->toolbarAndet, w->findEditAndet}};
    for (const auto &[bar, edit] : order)
        if (!bar->isHidden())
            return edit;
    return nullptr;
}
}

// Returns an empty string when no search field is visible.
QString Twinform::getTekst() const
{
    const QLineEdit *e = firstVisibleSearch(this);
    return e ? e->text() : QString();
}

void Twinform::setTekst(const QString &text)
{
    if (QLineEdit *e = firstVisibleSearch(this))
        e->setText(text);
}

// The result is also stored in editFocus, and it is false when no field is visible.
bool Twinform::getFokus()
{
    const QLineEdit *e = firstVisibleSearch(this);
    editFocus = e && e->hasFocus();
    return editFocus;
}

void Twinform::setFokus()
{
    if (QLineEdit *e = firstVisibleSearch(this))
        e->setFocus();
}

// The modified state lives only in the editor.
bool Twinform::isModified() const { return Edit->isModified(); }

void Twinform::setModified(bool modified) { Edit->setModified(modified); }

QString Twinform::text() const { return Edit->text(); }

void Twinform::FormActivate()
{
    XYinfo();
    infoFilnavn(Filnavn);
    // The first activation leaves tab selection to InfoCap. Later ones select this window's tab.
    if (opstart)
        opstart = false;
    else
        m_main->faner()->SetTCindex();
    // The editor is handed to the main window before getKode reads code for the panels.
    m_main->attachEditor(Edit);
    m_main->kodepaneler()->getKode();
    // Typing goes to the page as soon as its window is the active one.
    Edit->setFocus();
}

void Twinform::afterCaretMove()
{
    XYinfo();
    m_main->kodepaneler()->getKode();
}

void Twinform::resizeEvent(QResizeEvent *event)
{
    QMdiSubWindow::resizeEvent(event);
    // Edit is null until the constructor creates it, so the status is refreshed only after that.
    if (Edit)
        XYinfo();
}

void Twinform::closeEvent(QCloseEvent *event)
{
    if (isModified()) {
        // An unnamed document is named by its caption.
        const QString navn = Filnavn.isEmpty() ? capNavn : QFileInfo(Filnavn).fileName();
        const auto svar = m_main->spoerg(QStringLiteral("Filen ") + navn
                                         + QStringLiteral(" er modificeret!\rSkal den gemmes?"));
        // With "Annuller", the close is refused and LukProgram is cleared, so the program does not
        // go on to exit.
        if (svar == Tspmform::Annuller) {
            m_main->LukProgram = false;
            event->ignore();
            return;
        }
        // Any answer other than "Annuller" or "Ja" skips saving and closes the window.
        if (svar == Tspmform::Ja && !m_main->Gem(this)) {
            // Not saved (dialog cancelled or the write failed): the window and its text stay,
            // and a running exit or close-all stops as it would on "Annuller".
            m_main->LukProgram = false;
            event->ignore();
            return;
        }
    }
    // The main window is told before the close is accepted, because after the close the window is
    // deleted.
    m_main->dokumentLukker(this);
    event->accept();
    QMdiSubWindow::closeEvent(event);
}
