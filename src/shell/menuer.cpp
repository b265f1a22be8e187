// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menuer.h"

#include "core/licens.h"
#include "editor/editor.h"
#include "information/findinfoform.h"
#include "information/informationform.h"
#include "information/strukturform.h"
#include "platform/infobox.h"
#include "platform/shellopen.h"
#include "search/finddialog.h"
#include "search/findform.h"
#include "shell/dokumentfaner.h"
#include "shell/egenskaber.h"
#include "shell/filhaandtering.h"
#include "shell/ftpstyring.h"
#include "shell/informationstyring.h"
#include "shell/kodekontrol.h"
#include "shell/kodepaneler.h"
#include "shell/mainform.h"
#include "shell/nyedokumenter.h"
#include "shell/seneste.h"
#include "shell/winform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>

// The main window is the QObject parent, so TMenuer is deleted with it. The created actions are
// stored into m_k, which comes from main->kommandoer().
TMenuer::TMenuer(Tmainform *main)
    : QObject(main)
    , m_main(main)
    , m_k(main->kommandoer())
{
}

// Uses the main window's lavAction, so each action is a child of the main window. A hint
// "short|long" gives the tool tip before the bar and the status text after it, and a hint without
// a bar gives both.
QAction *TMenuer::lavAction(const char *name, const QString &caption, const QString &hint,
                            const QKeySequence &shortcut, const char *icon)
{
    return m_main->lavAction(name, caption, hint, shortcut, icon);
}

// The order matters: Aprograminfo is created here but connected in lavInfoActions, which therefore
// runs after it. Returns a selection of the created actions to the caller.
QList<QAction *> TMenuer::lavActions()
{
    lavFilActions();
    lavRedigerActions();
    lavVisActions();
    lavVindueActions();
    // Information
    m_k.Aprograminfo = lavAction("Aprograminfo", QStringLiteral("Program information..."), QStringLiteral("Program information: F1"),
                             QKeySequence(QStringLiteral("F1")), "help-contents");
    m_k.AversionsInfo = lavAction("AversionsInfo", QStringLiteral("Versions information..."), QStringLiteral("Versions information"), {}, "help-about");
    connect(m_k.AversionsInfo, &QAction::triggered, this, &TMenuer::visVersionsInfo);
    lavDokumentActions();
    lavInfoActions();

    return {m_k.FileSave, m_k.FileSaveAs, m_k.EditUndo, m_k.EditRedo, m_k.EditCut, m_k.EditCopy, m_k.EditPaste, m_k.pasteFromInfo, m_k.EditSelectAll,
                         m_k.EditDelete, m_k.WindowCascade, m_k.WindowTileHorizontal, m_k.WindowTileVertical,
                         m_k.WindowMinimizeAll, m_k.WindowArrange, m_k.FileClose, m_k.Ago, m_k.AfindHtml, m_k.AfindCss, m_k.Akontrol};
}

// The File menu's commands.
void TMenuer::lavFilActions()
{
    // Nyt dokument opens a window with neither name nor extension.
    m_k.FileNew = lavAction("FileNew", QStringLiteral("Nyt dokument"), QStringLiteral("Åben et nyt ukendt dokument: Ctrl+N"),
                        QKeySequence(QStringLiteral("Ctrl+N")), "document-new");
    connect(m_k.FileNew, &QAction::triggered, this, [this] { m_main->openwin({}, {}); });
    m_k.AnewHtml = lavAction("AnewHtml", QStringLiteral("Nyt html dokument"), QStringLiteral("Nyt dokument med grundkode: Ctrl+H"),
                         QKeySequence(QStringLiteral("Ctrl+H")), "text-html");
    connect(m_k.AnewHtml, &QAction::triggered, m_main->nyeDokumenter(), &TNyeDokumenter::nytHtml);
    m_k.AnewDokument = lavAction("AnewDokument", QStringLiteral("Nyt dokument..."), QStringLiteral("Vælg nyt dokument: Ctrl+D"),
                             QKeySequence(QStringLiteral("Ctrl+D")), "document-new-from-template");
    connect(m_k.AnewDokument, &QAction::triggered, m_main->nyeDokumenter(), &TNyeDokumenter::AnewDokumentExecute);
    m_k.mFraKliche = lavAction("mFraKliche", QStringLiteral("Fra kliche..."), QStringLiteral("Nyt dokument ud fra filtype med/uden klichee"),
                           {}, "text-x-generic-template");
    connect(m_k.mFraKliche, &QAction::triggered, m_main->nyeDokumenter(), &TNyeDokumenter::mKlicheDokumentClick);
    m_k.FileOpen = lavAction("FileOpen", QStringLiteral("Åben dokument..."), QStringLiteral("Åben et eksisterende dokument: Ctrl+O"),
                         QKeySequence(QStringLiteral("Ctrl+O")), "document-open");
    connect(m_k.FileOpen, &QAction::triggered, m_main->nyeDokumenter(), &TNyeDokumenter::FileOpenExecute);
    m_k.mFiltyper = lavAction("mFiltyper", QStringLiteral("Bestem filtyper..."), QStringLiteral("Bestem filtyper til filtypebokse"));
    connect(m_k.mFiltyper, &QAction::triggered, m_main->nyeDokumenter(), &TNyeDokumenter::visFiltyper);
    // Switches the visible file browser to saving.
    m_k.aGemFunk = lavAction("aGemFunk", QStringLiteral("Gem funktion"), QStringLiteral("Aktiver gemfunktion"), {}, "document-save");
    m_k.aGemFunk->setEnabled(false);
    connect(m_k.aGemFunk, &QAction::triggered, m_main->filhaandtering(), &TFilhaandtering::aGemFunkExecute);
    m_k.FileSave = lavAction("FileSave", QStringLiteral("Gem"), QStringLiteral("Gem aktuelle dokument: Ctrl+S"),
                         QKeySequence(QStringLiteral("Ctrl+S")), "document-save");
    // Acts only on an active window, and infoSideGemt is told only when Gem returns true.
    connect(m_k.FileSave, &QAction::triggered, this, [this] {
        Twinform *w = m_main->aktivWin();
        if (w && m_main->Gem(w))
            m_main->information()->infoSideGemt(w);
    });
    m_k.FileSaveAs = lavAction("FileSaveAs", QStringLiteral("Gem som..."), QStringLiteral("Gem aktuelle dokument med et nyt navn: Ctrl+Alt+S"),
                           QKeySequence(QStringLiteral("Ctrl+Alt+S")), "document-save-as");
    connect(m_k.FileSaveAs, &QAction::triggered, this, [this] { if (auto *w = m_main->aktivWin()) m_main->GemSomDokument(w); });
    m_k.FileExit = lavAction("FileExit", QStringLiteral("Luk program"), QStringLiteral("Luk program: Ctrl+Q"),
                         QKeySequence(QStringLiteral("Ctrl+Q")), "application-exit");
    // Closes the main window through QWidget::close, so its normal close handling runs.
    connect(m_k.FileExit, &QAction::triggered, m_main, &QWidget::close);
}

// The Edit menu's commands: they act on the focused edit control.
void TMenuer::lavRedigerActions()
{
    // Hints carry a short tool tip and a long status text split at the bar.
    m_k.EditUndo = lavAction("EditUndo", QStringLiteral("Annuller"), QStringLiteral("Annuller|Annuller seneste ændring: Ctrl+Z"),
                         QKeySequence(QStringLiteral("Ctrl+Z")), "edit-undo");
    m_k.EditRedo = lavAction("EditRedo", QStringLiteral("Fortryd igen"),
                         QStringLiteral("Fortryd igen|Gør den seneste annullering om: Ctrl+Y"),
                         QKeySequence(QStringLiteral("Ctrl+Y")), "edit-redo");
    m_k.EditCut = lavAction("EditCut", QStringLiteral("Klip"), QStringLiteral("Klip|Klip valgte tekst: Ctrl+X"),
                        QKeySequence(QStringLiteral("Ctrl+X")), "edit-cut");
    m_k.EditCopy = lavAction("EditCopy", QStringLiteral("Kopier"), QStringLiteral("Kopier|Kopier valgte tekst: Ctrl+C"),
                         QKeySequence(QStringLiteral("Ctrl+C")), "edit-copy");
    m_k.EditPaste = lavAction("EditPaste", QStringLiteral("Sæt ind"), QStringLiteral("Sæt ind|Sæt tekst ind fra udklipsholderen: Ctrl+V"),
                          QKeySequence(QStringLiteral("Ctrl+V")), "edit-paste");
    m_k.EditSelectAll = lavAction("EditSelectAll", QStringLiteral("Vælg alt"), QStringLiteral("Vælg alt|Vælg hele teksten: Ctrl+A"),
                              QKeySequence(QStringLiteral("Ctrl+A")), "edit-select-all");
    m_k.EditDelete = lavAction("EditDelete", QStringLiteral("Slet"), QStringLiteral("Slet|Slet valgte tekst: Del"),
                           QKeySequence(QStringLiteral("Del")), "edit-delete");
    // The edit control handles these keys itself; the shortcuts only label the menu.
    for (QAction *a : {m_k.EditUndo, m_k.EditRedo, m_k.EditCut, m_k.EditCopy, m_k.EditPaste, m_k.EditSelectAll, m_k.EditDelete})
        a->setShortcutContext(Qt::WidgetShortcut);
    // Each command works on the editor that fokusEdit finds and does nothing when there is none.
    connect(m_k.EditUndo, &QAction::triggered, this, [this] { if (auto *e = fokusEdit()) e->undo(); });
    connect(m_k.EditRedo, &QAction::triggered, this, [this] { if (auto *e = fokusEdit()) e->redo(); });
    connect(m_k.EditCut, &QAction::triggered, this, [this] { if (auto *e = fokusEdit()) e->cut(); });
    connect(m_k.EditCopy, &QAction::triggered, this, [this] { if (auto *e = fokusEdit()) e->copy(); });
    connect(m_k.EditPaste, &QAction::triggered, this, [this] { if (auto *e = fokusEdit()) e->paste(); });
    connect(m_k.EditSelectAll, &QAction::triggered, this, [this] { if (auto *e = fokusEdit()) e->selectAll(); });
    // Delete removes forward from the caret through deleteForward.
    connect(m_k.EditDelete, &QAction::triggered, this, [this] { if (auto *e = fokusEdit()) e->deleteForward(); });
    // Text copied from an information page arrives as plain text at the caret.
    m_k.pasteFromInfo = lavAction("pasteFromInfo", QStringLiteral("Indsæt fra information"),
                              QStringLiteral("Indsætter tekst, der er kopieret i en informationsfil"),
                              QKeySequence(QStringLiteral("Ctrl+W")), "insert-text");
    connect(m_k.pasteFromInfo, &QAction::triggered, this, [this] {
        if (auto *e = m_main->aktivEditor()) {
            e->replaceSelection(QApplication::clipboard()->text());
            e->setFocus();
            m_main->winInfo();
        }
    });
}

// The View menu's commands.
void TMenuer::lavVisActions()
{
    m_k.Akodepanel = lavAction("Akodepanel", QStringLiteral("Kodepanel"), QStringLiteral("Vis/Skjul kodepanelet"), {}, "view-list-details");
    m_k.Aattributpanel = lavAction("Aattributpanel", QStringLiteral("Attributpanel"), QStringLiteral("Vis/Skjul attributpanelet"), {}, "view-list-text");
    m_k.Akodebog = lavAction("Akodebog", QStringLiteral("Kodebogen"), QStringLiteral("Vis/Skjul kodebogen"), {}, "bookmarks");
    m_k.AcssBoks = lavAction("AcssBoks", QStringLiteral("CSS boksen..."), QStringLiteral("Vis CSS boksen"), {}, "text-css");
    // Starts disabled. The View menu's CSSboksen1 follows its enabled state.
    m_k.AcssBoks->setEnabled(false);
    m_k.Afilpanel = lavAction("Afilpanel", QStringLiteral("Filpanel"), QStringLiteral("Vis/Skjul filpanelet"), {}, "folder");
    for (QAction *a : {m_k.Akodepanel, m_k.Aattributpanel, m_k.Akodebog, m_k.Afilpanel})
        a->setCheckable(true);
    connect(m_k.Afilpanel, &QAction::triggered, m_main->filhaandtering(), &TFilhaandtering::AfilpanelExecute);
    // Checked from the start. triggered carries the new checked state to setLinjenumre.
    m_k.AlinjeNumre = lavAction("AlinjeNumre", QStringLiteral("Linjenumre"), QStringLiteral("Vis/Skjul linjenumre i dokumenterne"));
    m_k.AlinjeNumre->setCheckable(true);
    m_k.AlinjeNumre->setChecked(true);
    connect(m_k.AlinjeNumre, &QAction::triggered, m_main, &Tmainform::setLinjenumre);
}

// The Window menu's commands.
void TMenuer::lavVindueActions()
{
    m_k.WindowCascade = lavAction("WindowCascade", QStringLiteral("Kaskade"), QStringLiteral("Kaskade|Læg vinduerne over hinanden"), {}, "window-duplicate");
    m_k.WindowTileHorizontal = lavAction("WindowTileHorizontal", QStringLiteral("Arranger horizontalt"),
                                     QStringLiteral("Arranger horizontalt|Vinduerne under hinanden"), {}, "view-split-top-bottom");
    m_k.WindowTileVertical = lavAction("WindowTileVertical", QStringLiteral("Arranger vertikalt"),
                                   QStringLiteral("Arranger vertikalt|Vinduerne ved siden af hinanden"), {}, "view-split-left-right");
    m_k.WindowMinimizeAll = lavAction("WindowMinimizeAll", QStringLiteral("Minimer alle"), QStringLiteral("Minimer alle vinduer"), {}, "window-minimize");
    m_k.WindowArrange = lavAction("WindowArrange", QStringLiteral("Arranger alle"), QStringLiteral("Arranger de minimerede vinduer"), {}, "view-grid");
    // Cascading goes straight to the QMdiArea, while tiling and arranging go through
    // TDokumentFaner.
    connect(m_k.WindowCascade, &QAction::triggered, m_main->faner()->omraade(), &QMdiArea::cascadeSubWindows);
    connect(m_k.WindowTileHorizontal, &QAction::triggered, m_main->faner(), &TDokumentFaner::tileHorizontally);
    connect(m_k.WindowTileVertical, &QAction::triggered, m_main->faner(), &TDokumentFaner::tileVertically);
    // Minimises each document window in turn.
    connect(m_k.WindowMinimizeAll, &QAction::triggered, this, [this] {
        for (Twinform *w : m_main->dokumenter()) w->showMinimized();
    });
    connect(m_k.WindowArrange, &QAction::triggered, m_main->faner(), &TDokumentFaner::arrangeIcons);
    m_k.FileClose = lavAction("FileClose", QStringLiteral("Luk dokument"), QStringLiteral("Luk aktuelle dokument: Ctrl+L"),
                          QKeySequence(QStringLiteral("Ctrl+L")), "document-close");
    // LukProgram is set on the main window before the active document is closed, so the close runs
    // with it true.
    connect(m_k.FileClose, &QAction::triggered, this, [this] {
        if (auto *w = m_main->aktivWin()) {
            m_main->LukProgram = true;
            w->close();
        }
    });
    m_k.ALukAlleDoc = lavAction("ALukAlleDoc", QStringLiteral("Luk alle dokumenter"), QStringLiteral("Lukker alle åbne dokumenter"), {}, "window-close");
    connect(m_k.ALukAlleDoc, &QAction::triggered, m_main, &Tmainform::lukAlleDokumenter);
}

// Document commands carried by the document windows' tool bars.
void TMenuer::lavDokumentActions()
{
    // An unnamed document is first saved with Save As and a changed one is saved. A document that
    // still has no name, as when Save As is cancelled, gets an info box instead of being opened by
    // the system.
    m_k.Ago = lavAction("Ago", QStringLiteral("Aktiver scriptet"), QStringLiteral("Aktiver scriptet: F9"),
                    QKeySequence(QStringLiteral("F9")), "system-run");
    connect(m_k.Ago, &QAction::triggered, this, [this] {
        Twinform *w = m_main->aktivWin();
        if (!w) return;
        if (w->Filnavn.isEmpty())
            m_main->GemSomDokument(w);
        else if (w->isModified())
            m_main->Gem(w);
        if (!w->Filnavn.isEmpty())
            platform::shellOpen(w->Filnavn);
        else
            platform::infoBox(m_main, QStringLiteral("Scriptet kan ikke køres.\rDer mangler et filnavn!"));
    });
    m_k.Aslutkode = lavAction("Aslutkode", QStringLiteral("Indsæt slutkode"), QStringLiteral("Indsæt slutkode til aktuelle kode: Ctrl+K"),
                          QKeySequence(QStringLiteral("Ctrl+K")), "format-text-code");
    m_k.Akontrol = lavAction("Akontrol", QStringLiteral("Kontroller html-siden"),
                         QStringLiteral("Kontroller siden for koder og attributter: Ctrl+Alt+K"),
                         QKeySequence(QStringLiteral("Ctrl+Alt+K")), "tools-check-spelling");
    connect(m_k.Akontrol, &QAction::triggered, m_main->kodekontrol(), &TKodekontrol::AkontrolExecute);
    m_k.AfindHtml = lavAction("AfindHtml", QStringLiteral("Vis html-kode"), QStringLiteral("Vis aktuelle html-kode i kodepanelet: Ctrl+Ins"),
                          QKeySequence(QStringLiteral("Ctrl+Ins")), "code-context");
    m_k.AfindCss = lavAction("AfindCss", QStringLiteral("Vis CSS-egenskab"), QStringLiteral("Vis aktuelle css-egenskab i css-boksen: Alt+Ins"),
                         QKeySequence(QStringLiteral("Alt+Ins")), "code-class");
    // Quick attributes into the start tag at the caret.
    const std::tuple<QAction **, const char *, const char *, const char *, const char *, const char *> hurtige[] = {
        {&m_k.AclassAttribut, "AclassAttribut", "Indsæt class-attribut", "Ctrl+Alt+A", "class", "code-class"},
        {&m_k.AidAttribut, "AidAttribut", "Indsæt id-attribut", "Ctrl+Alt+B", "id", "code-variable"},
        {&m_k.AstyleAttribut, "AstyleAttribut", "Indsæt style-attribut", "Ctrl+Alt+C", "style", "format-stroke-color"},
        {&m_k.AonclickEvent, "AonclickEvent", "Indsæt onclick-event", "Ctrl+Alt+D", "onclick", "input-mouse"}};
    for (const auto &[action, name, caption, key, attribut, ikon] : hurtige) {
        const QString tekst = QString::fromUtf8(caption);
        *action = lavAction(name, tekst, tekst + QStringLiteral(" i aktuelle kode: ") + QString::fromLatin1(key),
                            QKeySequence(QString::fromLatin1(key)), ikon);
        const QString a = QString::fromLatin1(attribut);
        // The attribute name is captured by value for hurtigAttribut.
        connect(*action, &QAction::triggered, this, [this, a] { m_main->kodepaneler()->hurtigAttribut(a); });
    }
    // Added to the main window so their shortcuts work while it is active, though no menu or tool
    // bar in this method holds them.
    m_main->addActions({m_k.Ago, m_k.Aslutkode, m_k.Akontrol, m_k.AfindHtml, m_k.AfindCss, m_k.AclassAttribut, m_k.AidAttribut, m_k.AstyleAttribut, m_k.AonclickEvent});
}

// Expects lavActions to have run, as it adds the actions from m_k. The object names "mVis" and
// "mInformation" are looked up later to add the preview action and to insert the Kontrol menu
// before Information.
void TMenuer::lavMenuer()
{
    QMenuBar *bar = m_main->menuBar();

    QMenu *fil = bar->addMenu(QStringLiteral("&Fil"));
    fil->setObjectName(QStringLiteral("mFil"));
    QMenu *nyt = fil->addMenu(QIcon::fromTheme(QStringLiteral("document-new")), QStringLiteral("Nyt dokument"));
    nyt->setObjectName(QStringLiteral("mNytDokument"));
    nyt->addAction(m_k.AnewHtml);
    // Each row holds an object name, a caption and an extension. Each one opens an empty unnamed
    // window of that extension.
    const std::pair<const char *, std::pair<const char *, const char *>> typer[] = {
        {"Mcss", {"Stylesheet", ".css"}}, {"Mjs", {"Javascript", ".js"}}, {"Masp", {"Asp", ".asp"}},
        {"Minc", {"Includefile", ".inc"}}, {"Mtxt", {"Tekstdokument", ".txt"}}};
    for (const auto &[name, t] : typer) {
        QAction *a = nyt->addAction(QString::fromUtf8(t.first));
        a->setObjectName(QString::fromLatin1(name));
        const QString ext = QString::fromLatin1(t.second);
        connect(a, &QAction::triggered, this, [this, ext] { m_main->openwin({}, ext); });
    }
    nyt->addAction(m_k.FileNew);
    fil->addAction(m_k.mFraKliche);
    fil->addAction(m_k.AnewDokument);
    fil->addAction(m_k.FileOpen);
    fil->addSeparator();
    // The recent files go between the two separators.
    m_main->filhaandtering()->seneste()->lavMenuer(fil);
    fil->addSeparator();
    fil->addAction(m_k.FileSave);
    fil->addAction(m_k.FileSaveAs);
    fil->addSeparator();
    // Adds printing and properties, and creates the upload actions without putting them in this
    // menu.
    lavFilMenuEkstra(fil);
    fil->addAction(m_k.mFiltyper);
    fil->addSeparator();
    fil->addAction(m_k.FileExit);

    QMenu *rediger = bar->addMenu(QStringLiteral("&Rediger"));
    rediger->setObjectName(QStringLiteral("mRediger"));
    rediger->addActions({m_k.EditUndo, m_k.EditRedo, m_k.EditCut, m_k.EditCopy, m_k.EditPaste, m_k.pasteFromInfo, m_k.EditSelectAll, m_k.EditDelete});

    QMenu *soeg = bar->addMenu(QStringLiteral("&Søg"));
    soeg->setObjectName(QStringLiteral("mSoeg"));
    lavSoegMenu(soeg);

    QMenu *vis = bar->addMenu(QStringLiteral("&Vis"));
    vis->setObjectName(QStringLiteral("mVis"));
    vis->addActions({m_k.Akodepanel, m_k.Aattributpanel, m_k.Akodebog});
    // The menu's own item for the CSS box, beside the tool bar's button.
    auto *CSSboksen1 = vis->addAction(m_k.AcssBoks->icon(), m_k.AcssBoks->text());
    CSSboksen1->setObjectName(QStringLiteral("CSSboksen1"));
    CSSboksen1->setStatusTip(QStringLiteral("Vis CSS egenskaber og værdier"));
    CSSboksen1->setToolTip(CSSboksen1->statusTip());
    connect(CSSboksen1, &QAction::triggered, m_k.AcssBoks, &QAction::trigger);
    connect(m_k.AcssBoks, &QAction::enabledChanged, CSSboksen1, &QAction::setEnabled);
    CSSboksen1->setEnabled(m_k.AcssBoks->isEnabled());
    vis->addAction(m_k.Afilpanel);
    vis->addSeparator();
    vis->addAction(m_k.AlinjeNumre);

    QMenu *vindue = bar->addMenu(QStringLiteral("Vi&ndue"));
    vindue->setObjectName(QStringLiteral("mVindue"));
    vindue->addActions({m_k.WindowCascade, m_k.WindowTileHorizontal, m_k.WindowTileVertical, m_k.WindowMinimizeAll, m_k.WindowArrange});
    vindue->addSeparator();
    vindue->addActions({m_k.FileClose, m_k.ALukAlleDoc});

    // Left empty here; lavInfoMenuer adds the structure builder.
    QMenu *struktur = bar->addMenu(QStringLiteral("S&truktur"));
    struktur->setObjectName(QStringLiteral("mStruktur"));

    QMenu *info = bar->addMenu(QStringLiteral("&Information"));
    info->setObjectName(QStringLiteral("mInformation"));
    info->addAction(m_k.Aprograminfo);
    QMenu *infoSub = info->addMenu(QStringLiteral("Information"));
    infoSub->setObjectName(QStringLiteral("mInformationSub"));
    // Parented to the Information menu but inserted by lavInfoMenuer, so it appears after
    // "Eksempler...".
    QMenu *komp = new QMenu(QStringLiteral("Komponenter"), info);
    komp->setObjectName(QStringLiteral("mKomponenter"));
    lavInfoMenuer(soeg, struktur, info, infoSub, komp);
    info->addSeparator();
    info->addAction(m_k.AversionsInfo);
}

// The bar's object name "toolbar" is what startVisning looks up to add the preview action.
void TMenuer::lavToolbar()
{
    QToolBar *toolbar = m_main->addToolBar(QStringLiteral("Værktøjslinie"));
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setMovable(false);
    toolbar->setIconSize(QSize(20, 20));

    auto *infoKnap = new QToolButton;
    infoKnap->setObjectName(QStringLiteral("infoKnap"));
    // The button takes its text, icon and click from AversionsInfo.
    infoKnap->setDefaultAction(m_k.AversionsInfo);
    toolbar->addWidget(infoKnap);
    QAction *infRedskabslinien = toolbar->addAction(QIcon::fromTheme(QStringLiteral("help-contents")), QStringLiteral("Information"));
    infRedskabslinien->setObjectName(QStringLiteral("infRedskabslinien"));
    infRedskabslinien->setToolTip(QStringLiteral("Information om redskabslinien"));
    connect(infRedskabslinien, &QAction::triggered, this, [this] { m_main->HelpInfo(QStringLiteral("Programmet.txt"), QStringLiteral("Redskabslinien")); });
    toolbar->addSeparator();

    // m_k.FileNew with the text types, m_k.AnewHtml with the HTML types.
    auto *fileNewKnap = new QToolButton;
    fileNewKnap->setObjectName(QStringLiteral("fileNewKnap"));
    fileNewKnap->setDefaultAction(m_k.FileNew);
    fileNewKnap->setPopupMode(QToolButton::MenuButtonPopup);
    auto *fileNewMenu = new QMenu(fileNewKnap);
    const std::pair<const char *, std::pair<const char *, const char *>> tekstTyper[] = {
        {"MpuTxt", {"Tekstfil", ".txt"}}, {"MpuBat", {"Batch fil", ".bat"}},
        {"MpuPs1", {"Power Shell fil", ".ps1"}}, {"MpuVbs", {"VB script fil", ".vbs"}}};
    for (const auto &[name, t] : tekstTyper) {
        QAction *a = fileNewMenu->addAction(QString::fromUtf8(t.first));
        a->setObjectName(QString::fromLatin1(name));
        const QString ext = QString::fromLatin1(t.second);
        connect(a, &QAction::triggered, this, [this, ext] { m_main->openwin({}, ext); });
    }
    m_k.MpuWsf = fileNewMenu->addAction(QStringLiteral("Window script fil"));
    m_k.MpuWsf->setObjectName(QStringLiteral("MpuWsf"));
    connect(m_k.MpuWsf, &QAction::triggered, m_main->nyeDokumenter(), &TNyeDokumenter::nytWsf);
    fileNewKnap->setMenu(fileNewMenu);
    toolbar->addWidget(fileNewKnap);

    auto *newHtmlKnap = new QToolButton;
    newHtmlKnap->setObjectName(QStringLiteral("newHtmlKnap"));
    newHtmlKnap->setDefaultAction(m_k.AnewHtml);
    newHtmlKnap->setPopupMode(QToolButton::MenuButtonPopup);
    // Same scheme for HTML: the face runs AnewHtml. Asp and the global asa file get skeletons,
    // while the other entries open empty windows.
    auto *htmlMenu = new QMenu(newHtmlKnap);
    const std::pair<const char *, std::pair<const char *, const char *>> htmlTyper[] = {
        {"MpuHtml", {"Html dokument", ".html"}}, {"MpuCss", {"Stylesheet", ".css"}},
        {"MpuJs", {"Javascript", ".js"}}, {"MpuInc", {"Includefile", ".inc"}}};
    for (const auto &[name, t] : htmlTyper) {
        QAction *a = htmlMenu->addAction(QString::fromUtf8(t.first));
        a->setObjectName(QString::fromLatin1(name));
        const QString ext = QString::fromLatin1(t.second);
        connect(a, &QAction::triggered, this, [this, ext] { m_main->openwin({}, ext); });
    }
    m_k.MpuAsp = htmlMenu->addAction(QStringLiteral("Asp"));
    m_k.MpuAsp->setObjectName(QStringLiteral("MpuAsp"));
    connect(m_k.MpuAsp, &QAction::triggered, m_main->nyeDokumenter(), &TNyeDokumenter::nytAsp);
    m_k.MpuAsa = htmlMenu->addAction(QStringLiteral("Global asa fil"));
    m_k.MpuAsa->setObjectName(QStringLiteral("MpuAsa"));
    connect(m_k.MpuAsa, &QAction::triggered, m_main->nyeDokumenter(), &TNyeDokumenter::nytAsa);
    newHtmlKnap->setMenu(htmlMenu);
    toolbar->addWidget(newHtmlKnap);

    auto *fraKlicheKnap = new QToolButton;
    fraKlicheKnap->setObjectName(QStringLiteral("fraKlicheKnap"));
    fraKlicheKnap->setDefaultAction(m_k.mFraKliche);
    toolbar->addWidget(fraKlicheKnap);
    toolbar->addActions({m_k.AnewDokument, m_k.FileOpen, m_k.FileSave, m_k.FileSaveAs});
    toolbar->addSeparator();
    toolbar->addActions({m_k.EditUndo, m_k.EditCut, m_k.EditCopy, m_k.EditPaste, m_k.pasteFromInfo});
    toolbar->addSeparator();
    toolbar->addActions({m_k.Akodepanel, m_k.Aattributpanel, m_k.Akodebog});
    auto *cssBoksKnappen = new QToolButton;
    cssBoksKnappen->setObjectName(QStringLiteral("cssBoksKnappen"));
    cssBoksKnappen->setDefaultAction(m_k.AcssBoks);
    toolbar->addWidget(cssBoksKnappen);
    toolbar->addAction(m_k.Afilpanel);
    toolbar->addSeparator();
    toolbar->addActions({m_k.WindowCascade, m_k.WindowTileHorizontal, m_k.WindowTileVertical, m_k.FileClose, m_k.ALukAlleDoc});
    toolbar->addSeparator();
    toolbar->addAction(m_k.Aprograminfo);
}

// A modal box: the version comes from TAVLEVIRKE_VERSION at build time and the icon is the window
// icon at 64×64. The credits and the full licence sit in the detailed text.
void TMenuer::visVersionsInfo()
{
    QMessageBox box(m_main);
    box.setObjectName(QStringLiteral("Information"));
    box.setWindowTitle(QStringLiteral("Information"));
    box.setIconPixmap(m_main->windowIcon().pixmap(64, 64));
    box.setText(QStringLiteral("<b>Tavlevirke %1</b>").arg(QStringLiteral(TAVLEVIRKE_VERSION)));
    box.setInformativeText(QStringLiteral(
        "Versionshistorie:\n"
        "0.1: Hovedvindue, dokumentvinduer med faneblade, indlæsning og gemning i filens egen "
        "tegnkodning, spørgevindue og programmappe.\n\n") + core::licensKort());
    // The parts from others and the whole licence, behind "Vis detaljer...".
    box.setDetailedText(QStringLiteral("Dele fra andre:\n") + core::andresDele() + u'\n' + core::licensTekst());
    box.exec();
}

void TMenuer::lavInfoActions()
{
    // F1 opens the help topic "Programmet" with no title.
    connect(m_k.Aprograminfo, &QAction::triggered, this, [this] { m_main->HelpInfo(QStringLiteral("Programmet"), {}); });
    m_k.Ainformation = lavAction("Ainformation", QStringLiteral("HTML information..."), QStringLiteral("Html kode information: Ctrl+I"),
                             QKeySequence(QStringLiteral("Ctrl+I")), "help-contextual");
    m_k.AcssInformation = lavAction("AcssInformation", QStringLiteral("CSS information..."), QStringLiteral("CSS information: Ctrl+Alt+I"),
                                QKeySequence(QStringLiteral("Ctrl+Alt+I")), "text-css");
    m_k.AjsInformation = lavAction("AjsInformation", QStringLiteral("JavaScript information..."), QStringLiteral("JavaScript information: Ctrl+J"),
                               QKeySequence(QStringLiteral("Ctrl+J")), "text-x-javascript");
    m_k.AvbsInformation = lavAction("AvbsInformation", QStringLiteral("Vbs information..."), QStringLiteral("Scribt information: Ctrl+Alt+V"),
                                QKeySequence(QStringLiteral("Ctrl+Alt+V")), "text-x-script");
    connect(m_k.Ainformation, &QAction::triggered, m_main->information(), &TInformationStyring::AinformationExecute);
    connect(m_k.AcssInformation, &QAction::triggered, m_main->information(), &TInformationStyring::AcssInformationExecute);
    connect(m_k.AjsInformation, &QAction::triggered, m_main->information(), &TInformationStyring::AjsInformationExecute);
    connect(m_k.AvbsInformation, &QAction::triggered, m_main->information(), &TInformationStyring::AvbsInformationExecute);
    // Added to the main window so their shortcuts work outside the menus.
    m_main->addActions({m_k.Ainformation, m_k.AcssInformation, m_k.AjsInformation, m_k.AvbsInformation});
    // With an empty hint, lavAction sets both tool tip and status text to empty.
    m_k.mStrukturKon = lavAction("mStrukturKon", QStringLiteral("Strukturkonstruktøren..."), QString());
    connect(m_k.mStrukturKon, &QAction::triggered, this, [this] {
        Tstrukturform *f = m_main->information()->strukturform();
        f->show();
        f->raise();
        f->activateWindow();
    });
    m_k.mFindIInformation = lavAction("mFindIInformation", QStringLiteral("Find i information..."), QStringLiteral("Søg i informationsfiler"));
    // Opens the search window of the information browser without a modal loop and brings it to the
    // front.
    connect(m_k.mFindIInformation, &QAction::triggered, this, [this] {
        Tfindinfoform *f = m_main->information()->infoform()->findinfoform();
        f->show();
        f->raise();
        f->activateWindow();
    });
}

// Each help entry made by punkt calls HelpInfo with a file and a title. The Komponenter submenu is
// attached after "Eksempler...", which has an empty title.
void TMenuer::lavInfoMenuer(QMenu *soeg, QMenu *struktur, QMenu *info, QMenu *infoSub, QMenu *komp)
{
    soeg->addAction(m_k.mFindIInformation);
    struktur->addAction(m_k.mStrukturKon);
    auto punkt = [this](QMenu *menu, const char *navn, const char *tekst, const char *s, const char *titel) {
        QAction *a = menu->addAction(QString::fromUtf8(tekst));
        a->setObjectName(QString::fromLatin1(navn));
        const QString st = QString::fromLatin1(s), t = QString::fromUtf8(titel);
        connect(a, &QAction::triggered, this, [this, st, t] { m_main->HelpInfo(st, t); });
    };
    punkt(infoSub, "infMgenvejstaster", "Genvejstaster...", "Programmet.txt", "Genvejstaster");
    punkt(infoSub, "infMhovedmenu", "Hovedmenuen...", "Programmet.txt", "Hovedmenuen");
    punkt(infoSub, "infMkodeskrivning", "Kodeskrivning...", "Programmet.txt", "Kodeskrivning");
    // The four information actions go between the Information submenu and "Eksempler...".
    info->addActions({m_k.Ainformation, m_k.AcssInformation, m_k.AjsInformation, m_k.AvbsInformation});
    punkt(info, "infEksempler", "Eksempler...", "Eksempler.txt", "");
    info->addMenu(komp);
    punkt(komp, "infKdato", "Dato og klokken...", "Eksempler.txt", "Dato komponenter");
    punkt(komp, "infKknapper", "Knapper...", "Eksempler.txt", "Knapper");
    punkt(komp, "infKmenulinjer", "Menulinjer...", "Eksempler.txt", "Menulinier");
    punkt(komp, "infKmenuspalter", "Menuspalter...", "Eksempler.txt", "Menuspalter");
}

// Find and replace are registered with dokumentKommando. Find in documents is only added to the
// main window, and all three go into the Søg menu.
void TMenuer::lavSoegMenu(QMenu *soeg)
{
    auto *find = lavAction("mFindIDokument", QStringLiteral("Find i dokument..."),
                           QStringLiteral("Find tekst i aktuelle dokument"), QKeySequence(QStringLiteral("Ctrl+F")),
                           "edit-find");
    auto *erstat = lavAction("mErstatIDokument", QStringLiteral("Erstat i dokument..."),
                             QStringLiteral("Find og erstat tekst i aktuelle dokument"), {}, "edit-find-replace");
    auto *findAlle = lavAction("mFindIDokumenter", QStringLiteral("Find i dokumenter..."),
                               QStringLiteral("Søg i åbne dokumenter eller i en mappes filer: F10"),
                               QKeySequence(Qt::Key_F10), "system-search");
    // The same findDialog factory gives the plain search with false and the replace dialog with
    // true.
    connect(find, &QAction::triggered, this, [this] { m_main->findDialog(false)->vis(); });
    connect(erstat, &QAction::triggered, this, [this] { m_main->findDialog(true)->vis(); });
    connect(findAlle, &QAction::triggered, this, [this] { m_main->findform()->vis(); });
    m_main->dokumentKommando(find);
    m_main->dokumentKommando(erstat);
    m_main->addAction(findAlle);
    soeg->addActions({find, erstat, findAlle});
}

// The two upload actions go into no menu here. Aupload is registered with dokumentKommando, and
// AuploadFile is added to the main window disabled.
void TMenuer::lavFilMenuEkstra(QMenu *fil)
{
    m_k.AprintDokument = lavAction("AprintDokument", QStringLiteral("Udskriv dokument..."),
                               QStringLiteral("Udskriv aktuelle dokument"), {}, "document-print");
    connect(m_k.AprintDokument, &QAction::triggered, m_main, &Tmainform::AprintDokumentExecute);
    m_main->dokumentKommando(m_k.AprintDokument);
    m_k.mEgenskaber = lavAction("mEgenskaber", QStringLiteral("Egenskaber..."),
                            QStringLiteral("Programmets egenskaber"), {}, "preferences-system");
    connect(m_k.mEgenskaber, &QAction::triggered, m_main->egenskaber(), &TEgenskaber::mEgenskaberClick);
    fil->addAction(m_k.AprintDokument);
    fil->addAction(m_k.mEgenskaber);

    m_k.Aupload = lavAction("Aupload", QStringLiteral("Upload fil til server"),
                        QStringLiteral("Upload fil til FTP server: Anvender aktuelle forbindelse"), {}, "go-up");
    connect(m_k.Aupload, &QAction::triggered, m_main->ftp(), &TFtpStyring::AuploadExecute);
    m_main->dokumentKommando(m_k.Aupload);
    m_k.AuploadFile = lavAction("AuploadFile", QStringLiteral("Upload fil til server"),
                            QStringLiteral("Upload valgte fil til FTP server: Anvender aktuelle forbindelse"), {}, "go-up");
    connect(m_k.AuploadFile, &QAction::triggered, m_main->ftp(), &TFtpStyring::AuploadFileExecute);
    m_main->addAction(m_k.AuploadFile);
    m_k.AuploadFile->setEnabled(false);   // until a file is chosen in the file panel
}

// Walks from the focused widget up through its parents to the first TEditor, so a focus inside an
// editor's child widget still finds it. With no focus, or a focus outside any editor, it falls
// back to the active document's editor, which may be null.
TEditor *TMenuer::fokusEdit() const
{
    for (QWidget *f = QApplication::focusWidget(); f; f = f->parentWidget())
        if (auto *e = qobject_cast<TEditor *>(f))
            return e;
    return m_main->aktivEditor();
}
