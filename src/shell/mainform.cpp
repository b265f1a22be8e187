// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mainform.h"

#include "codewriting/snippets.h"
#include "codewriting/taginfo.h"
#include "core/fejltekst.h"
#include "core/optionfile.h"
#include "core/programfolder.h"
#include "core/textfile.h"
#include "editor/editor.h"
#include "filemanager/filpanel.h"
#include "gendan/gendanlager.h"
#include "gendan/gendanvagt.h"
#include "generators/generatorvinduer.h"
#include "platform/infobox.h"
#include "platform/saerfil.h"
#include "platform/shellopen.h"
#include "platform/username.h"
#include "platform/vinduesplads.h"
#include "search/findform.h"
#include "shell/dokumentfaner.h"
#include "shell/dokumentnavne.h"
#include "shell/egenskaber.h"
#include "shell/filhaandtering.h"
#include "shell/filvagt.h"
#include "shell/filvalg.h"
#include "shell/ftpstyring.h"
#include "shell/gendanstyring.h"
#include "shell/informationstyring.h"
#include "shell/kodebog.h"
#include "shell/kodekontrol.h"
#include "shell/kodepaneler.h"
#include "shell/menuer.h"
#include "shell/nyedokumenter.h"
#include "shell/valideringstyring.h"
#include "shell/visualstyles.h"
#include "shell/winform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cerrno>

namespace {
const int kMinWidth = 918;
const int kMinHeight = 600;

}

Tmainform::Tmainform(const QStringList &params, QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Tmainform"));
    // Names from the command line are relative to the folder the program was started in,
    // which the settings change before they are opened.
    for (const QString &p : params)
        m_params << QFileInfo(shell::fjernCitationstegn(p)).absoluteFilePath();
    FormCreate();
}

Tmainform::~Tmainform()
{
    // Document windows die with the area; nothing may react to that any more.
    QMdiArea *mdi = m_faner->omraade();
    disconnect(mdi, nullptr, this, nullptr);
    for (Twinform *w : dokumenter())
        w->disconnect(this);
    qApp->removeEventFilter(this);
    taginf->SetEditor(nullptr);
    delete mdi;
}

void Tmainform::FormCreate()
{
    const QString brugernavn = platform::userName();
    setWindowTitle(brugernavn.isEmpty() ? QStringLiteral("Tavlevirke") : brugernavn + QStringLiteral(": Tavlevirke"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("text-html")));
    m_opstart = true;
    newCount = 0;

    programdir = core::ProgramFolder::programDir();
    optdir = core::ProgramFolder::optDir();
    optfil = optdir + QStringLiteral("mainopt.txt");
    findCssFilename = programdir + QStringLiteral("Dir/alleCssProp.txt");
    htmllistedir = programdir + QStringLiteral("Dir/Html/");
    attributedir = programdir + QStringLiteral("Dir/Attributes/");
    betweendir = programdir + QStringLiteral("Dir/Betweentags/");
    valuedir = programdir + QStringLiteral("Dir/Values/");
    klichedir = programdir + QStringLiteral("Klicheer/");
    m_gendan = new TGendanStyring(this);
    m_kodekontrol = new TKodekontrol(this);
    m_info = new TInformationStyring(this);
    m_ftp = new TFtpStyring(this);
    m_nye = new TNyeDokumenter(this);
    m_filer = new TFilhaandtering(this);
    m_egenskaber = new TEgenskaber(this);
    m_filVagt = new TFilVagt(this, [this](Twinform *w) { skrivDokument(w, w->Filnavn); });

    setMinimumSize(kMinWidth, kMinHeight);
    m_faner = new TDokumentFaner(this);   // the actions connect to it
    connect(m_faner, &TDokumentFaner::faneKlikket, this, [this] { m_kodepaneler->slaaAutokodeFra(); });
    auto *menuer = new TMenuer(this);
    m_documentActions = menuer->lavActions();
    menuer->lavMenuer();
    menuer->lavToolbar();
    lavArbejdsflade();

    hentMainOpt();
    {
        // Line numbers: on unless the user switched them off.
        core::OptionReader r(optdir + QStringLiteral("linjenumre.txt"), 1);
        const bool on = r.boolean(0);
        m_linjenumre = r.ok() ? on : true;
        m_k.AlinjeNumre->setChecked(m_linjenumre);
    }

    // The tag lists. A missing one leaves an empty list and the program usable; the user
    // hears of it once, when the window shows.
    taginf = new Tinfotag(this);
    taginf->setObjectName(QStringLiteral("taginf"));
    const std::pair<core::Result (Tinfotag::*)(const QString &), QString> lister[] = {
        {&Tinfotag::LoadNosluttagliste, htmllistedir + QStringLiteral("UdenSlutkode.txt")},
        {&Tinfotag::LoadTagliste, htmllistedir + QStringLiteral("MedSlutkode.txt")},
        {&Tinfotag::LoadAlletagliste, htmllistedir + QStringLiteral("AlleKoder.txt")},
        {&Tinfotag::LoadUAttributliste, attributedir + QStringLiteral("_undtagelser.txt")},
        {&Tinfotag::LoadExcludeliste, htmllistedir + QStringLiteral("Ekskluderet.txt")}};
    for (const auto &[load, file] : lister)
        if (!(taginf->*load)(file).ok)
            m_manglendeFiler << file;

    // The panels start on the tag "a".
    m_kodepaneler->start();

    // The file type list feeds the file panel's filter.
    m_nye->hentTypeliste();

    m_filer->start();
    startVisning();
    m_validering = new TValideringStyring(this);
    setAcceptDrops(true);
    opdaterActions();
}

void Tmainform::lavArbejdsflade()
{
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    layout->addWidget(m_faner->faneraekke());

    m_kodebog = new TKodebog(this);
    layout->addWidget(m_kodebog->bog());

    m_arbejdsflade = new QSplitter(Qt::Horizontal);
    m_arbejdsflade->setObjectName(QStringLiteral("arbejdsflade"));
    m_arbejdsflade->setChildrenCollapsible(false);

    m_kodepaneler = new TKodepaneler(this);

    connect(m_faner->omraade(), &QMdiArea::subWindowActivated, this, &Tmainform::onSubWindowActivated);

    QWidget *filPanel = m_filer->lavFilPanel();

    m_arbejdsflade->addWidget(m_kodepaneler->kodePanel());
    m_arbejdsflade->addWidget(m_kodepaneler->attributPanel());
    m_arbejdsflade->addWidget(m_faner->omraade());
    m_arbejdsflade->addWidget(filPanel);
    m_arbejdsflade->handle(3)->setObjectName(QStringLiteral("filPanelSplitter"));
    for (int i = 0; i < 4; ++i)
        m_arbejdsflade->setStretchFactor(i, i == 2 ? 1 : 0);
    layout->addWidget(m_arbejdsflade, 1);
    setCentralWidget(central);

    auto *bar = new QStatusBar;
    bar->setObjectName(QStringLiteral("infobarStatus"));
    m_infobar = new QLabel;
    m_infobar->setObjectName(QStringLiteral("infobar"));
    bar->addWidget(m_infobar, 1);
    setStatusBar(bar);
}

// ---------------------------------------------------------------- settings

void Tmainform::hentMainOpt()
{
    anvendMainOpt(shell::MainOpt::hent(optfil));
}

void Tmainform::standardMainOpt()
{
    anvendMainOpt(shell::MainOpt::standard());
}

void Tmainform::anvendMainOpt(const shell::MainOpt &o)
{
    m_opt = o;
    shell::applyVisualStyle(m_opt.designName);
    if (QFileInfo(o.dirBoksFolder).isDir()) {
        QDir::setCurrent(o.dirBoksFolder);
        m_filer->filpanel()->setMappe(o.dirBoksFolder);
    }
    m_filer->filpanel()->setVisible(o.filPanelVisible);
    m_kodebog->bog()->setVisible(o.bogVisible);
    m_ftp->visFtpKnapper();
    m_kodepaneler->setListehoejder(o.betweenlisteHeight, o.valuelisteHeight);
    m_kodepaneler->anvendPlacering();
    // The minimum size wins over a smaller stored size.
    platform::placerIndre(this, QRect(o.left, o.top, qMax(o.width, kMinWidth), qMax(o.height, kMinHeight)));
    m_kodebog->lille();
    m_k.Akodebog->setChecked(!m_kodebog->bog()->isHidden());
    m_k.Afilpanel->setChecked(!m_filer->filpanel()->isHidden());
    const int panel = 170;
    m_arbejdsflade->setSizes({panel, panel, qMax(width() - 2 * panel - o.filPanelWidth, 300), o.filPanelWidth});
}

void Tmainform::gemMainOpt()
{
    shell::MainOpt o = m_opt;
    if (!m_filer->filpanel()->mappe().isEmpty())
        o.dirBoksFolder = m_filer->filpanel()->mappe();
    const QRect g = normalGeometry();
    o.top = g.top();
    o.left = g.left();
    o.width = g.width();
    o.height = g.height();
    o.filPanelVisible = !m_filer->filpanel()->isHidden();
    o.filPanelSplitterVisible = o.filPanelVisible;
    o.bogVisible = !m_kodebog->bog()->isHidden();
    if (o.filPanelVisible)
        o.filPanelWidth = m_filer->filpanel()->width();
    if (const int h = m_kodepaneler->betweenHoejde(); h > 0)
        o.betweenlisteHeight = h;
    if (const int h = m_kodepaneler->valueHoejde(); h > 0)
        o.valuelisteHeight = h;
    if (const core::Result r = o.gem(optfil); !r.ok)
        platform::errorBox(this, QStringLiteral("Indstillingerne kunne ikke gemmes i %1.\r%2").arg(optfil, r.error));
}

// ---------------------------------------------------------------- panels

// ---------------------------------------------------------------- showing and closing

void Tmainform::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_opstart)
        FormShow();
}

void Tmainform::FormShow()
{
    m_opstart = false;
    // Lay the window out first, so new document windows are placed in the area they get.
    centralWidget()->layout()->activate();
    // The window shows at once; the pages follow as soon as it is on the screen.
    QTimer::singleShot(0, this, [this] {
        for (const QString &name : std::as_const(m_params))
            openwin(name, shell::extensionOf(name));
        m_gendan->tilbyd();
    });
    if (!m_params.isEmpty()) {
        const QString last = QFileInfo(m_params.last()).absolutePath();
        m_opt.dirBoksFolder = last;
        QDir::setCurrent(last);
        m_filer->filpanel()->setMappe(last);
    }
    // The file panel always starts with its first filter.
    m_opt.filterIndex = 0;
    qApp->installEventFilter(this);
    if (!m_manglendeFiler.isEmpty()) {
        platform::infoBox(this, QStringLiteral("Disse datafiler mangler, og deres lister er tomme:\r")
                                    + m_manglendeFiler.join(QChar(u'\r')));
    }
}

bool Tmainform::eventFilter(QObject *watched, QEvent *event)
{
    // Hints of every window of the program end up in the status bar.
    if (event->type() == QEvent::StatusTip) {
        Info(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    if (watched == this && event->type() == QEvent::WinIdChange)
        QTimer::singleShot(0, this, [this] {
            // The window system's window of the main window was made anew (the preview's
            // engine needs another kind of surface). The tool windows showing still name the
            // old one as their owner, so nothing keeps them above the main window any more;
            // the owner is only told to a window as it is shown.
            bool vistIgen = false;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w == this || !w->isVisible() || !w->windowHandle() || !w->parentWidget()
                    || w->parentWidget()->window() != this || w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                    continue;
                const QRect sted = w->geometry();
                w->windowHandle()->setTransientParent(windowHandle());
                w->hide();
                w->setGeometry(sted);
                w->show();
                vistIgen = true;
            }
            if (vistIgen)   // the keyboard stays with the text
                activateWindow();
        });
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        if (auto *menu = qobject_cast<QMenu *>(watched); menu && menuBar()->actions().contains(menu->menuAction()))
            QTimer::singleShot(0, this, [this] {
                // Escape leaves the menu bar waiting for keys; the keys belong to the text.
                if (!menuBar()->hasFocus())
                    return;
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(menuBar(), &esc);
                if (TEditor *e = aktivEditor(); e && (!QApplication::focusWidget() || QApplication::focusWidget() == menuBar()))
                    e->setFocus();
            });
    return QMainWindow::eventFilter(watched, event);
}

void Tmainform::Info(const QString &hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    visInfo(bar < 0 ? hint : hint.mid(bar + 1));
}

void Tmainform::visInfo(const QString &text)
{
    m_infobar->setText(text);
}

void Tmainform::closeEvent(QCloseEvent *event)
{
    LukProgram = true;
    const QList<Twinform *> wins = dokumenter();
    for (qsizetype i = wins.size() - 1; i >= 0; --i) {
        wins[i]->close();
        if (!LukProgram) {
            event->ignore();
            return;
        }
    }
    m_ftp->stop();   // a stalled upload must not hold the program after its window is gone
    gemVedAfslutning();
    m_gendan->lager()->ryd();   // a normal exit leaves no recovery files
    event->accept();
}

void Tmainform::afslutUdenSpoergsmaal()
{
    // Nobody is there to answer a question: nothing is saved over a file, and the recovery
    // copies stay for the next start instead.
    m_ftp->stop();
    const QList<Twinform *> wins = dokumenter();
    for (Twinform *w : wins)
        if (w->gendanVagt)
            w->gendanVagt->skrivNu();
    m_gendan->lager()->vent();
    // The recent lists get the open documents, as when they close one by one at a normal exit.
    for (qsizetype i = wins.size() - 1; i >= 0; --i)
        m_filer->vedLuk(wins[i]);
    gemVedAfslutning();
    QCoreApplication::exit(0);
}

void Tmainform::gemVedAfslutning()
{
    m_kodekontrol->gemPosition();
    m_validering->lukValidering();
    m_info->lukInfoVinduer();
    m_filer->gem();
    gemMainOpt();
}

void Tmainform::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void Tmainform::dropEvent(QDropEvent *event)
{
    aabnDroppedeFiler(event->mimeData()->urls());
    event->acceptProposedAction();
}

void Tmainform::aabnDroppedeFiler(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls)
        if (url.isLocalFile())
            openwin(url.toLocalFile(), QString());
}

void Tmainform::aabnFraAndenStart(const QStringList &files)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (files.size() > Tfindform::kAabnUdenAtSpoerge && !spoergJa(Tfindform::aabnMangeSpoergsmaal(files.size())))
        return;
    // One file per turn: the window stays responsive, and a message about one file (or
    // another hand-over meanwhile) finds the list as it is.
    const bool igang = !m_overdragne.isEmpty();
    m_overdragne += files;
    if (!igang && !m_overdragne.isEmpty())
        QTimer::singleShot(0, this, &Tmainform::aabnNaesteOverdragne);
}

void Tmainform::aabnNaesteOverdragne()
{
    if (m_overdragne.isEmpty())
        return;
    const QString f = m_overdragne.first();
    openwin(f, shell::extensionOf(f));
    m_overdragne.removeFirst();
    if (!m_overdragne.isEmpty())
        QTimer::singleShot(0, this, &Tmainform::aabnNaesteOverdragne);
}

// ---------------------------------------------------------------- documents

QList<Twinform *> Tmainform::dokumenter() const
{
    return m_faner->dokumenter();
}

Twinform *Tmainform::aktivWin() const
{
    return m_faner->aktivWin();
}

Twinform *Tmainform::openwin(const QString &Name, const QString &aExt)
{
    newDocFilename = Name;
    if (Name.isEmpty()) {
        Twinform *w = nytVindue(aExt);
        w->setModified(false);
        return w;
    }

    switch (shell::routeFor(Name)) {
    case shell::OpenRoute::Shell:
        platform::shellOpen(Name);
        return nullptr;
    case shell::OpenRoute::Ignore:
        return nullptr;
    case shell::OpenRoute::Document:
        break;
    }
    // A name whose bytes are no text leads to no file: an empty document in its place would
    // be saved under another name.
    if (core::erUlaeseligtNavn(Name)) {
        platform::errorBox(this, QStringLiteral("Filen %1 kan ikke åbnes.\r%2").arg(Name, core::ulaeseligtNavnGrund()));
        return nullptr;
    }
    // A device, FIFO or kernel file could block the window for good when read.
    if (const QString grund = platform::saerfilGrund(Name); !grund.isEmpty()) {
        platform::errorBox(this, QStringLiteral("Filen %1 kan ikke åbnes.\r%2").arg(Name, grund));
        return nullptr;
    }
    for (Twinform *w : dokumenter()) {
        if (w->Filnavn == Name) {
            m_faner->aktiverDokument(w);
            return w;
        }
    }

    // A file that cannot be read or is not text gets a message and no window.
    const QFileInfo info(Name);
    if (info.exists()) {
        QFile f(Name);
        errno = 0;
        if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
            platform::errorBox(this, QStringLiteral("Filen %1 kan ikke åbnes.\r%2")
                                        .arg(Name, info.isDir() ? QStringLiteral("Det er en mappe.")
                                                                : core::fejlGrund(errno, f.errorString())));
            return nullptr;
        }
        const QByteArray head = f.read(8192);
        const bool utf16 = head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF");
        if (!utf16 && head.contains('\0')) {
            platform::infoBox(this, QStringLiteral("Filen %1 er ikke en tekstfil\rog kan ikke vises i editoren.").arg(Name));
            return nullptr;
        }
    }

    return nytVindue(QString());
}

Twinform *Tmainform::nytVindue(const QString &docExt)
{
    ++newCount;
    auto *w = new Twinform(this);
    w->docExt = docExt;
    QMdiArea *mdi = m_faner->omraade();
    mdi->addSubWindow(w);
    // A new window fits the free area, so its frame and caption can be seen.
    const QSize area = mdi->viewport()->size();
    if (area.width() > 200 && area.height() > 150)
        w->resize(qMin(w->width(), area.width() - 20), qMin(w->height(), area.height() - 20));
    w->show();
    if (w->x() < 0 || w->y() < 0)
        w->move(qMax(w->x(), 0), qMax(w->y(), 0));
    w->InfoCap();
    m_gendan->startVagt(w);
    emit m_haendelser.dokumentAabnet(w->Edit);
    m_kodepaneler->slaaAutokodeFra();
    // However it was made (a dialog may just have closed), the new document is the one the
    // user types into.
    m_faner->aktiverDokument(w);
    if (QWidget *aktiv = QApplication::activeWindow(); !aktiv || !aktiv->isVisible())
        activateWindow();   // the dialog that asked for it is gone
    opdaterActions();
    return w;
}

void Tmainform::lukAlleDokumenter()
{
    if (dokumenter().isEmpty())
        return;
    LukProgram = true;
    while (!dokumenter().isEmpty()) {
        Twinform *w = aktivWin();
        if (!w)
            w = dokumenter().last();
        const qsizetype before = dokumenter().size();
        w->close();
        QCoreApplication::processEvents();
        if (!LukProgram)
            break;
        if (dokumenter().size() >= before && dokumenter().contains(w))
            break;   // a window that neither closed nor cancelled: do not loop forever
    }
}

void Tmainform::dokumentLukker(Twinform *win)
{
    // Without the focus the closing page leaves the choice of the next active document to
    // the window history, not to whichever editor comes next in the focus chain.
    win->Edit->clearFocus();
    if (win->gendanVagt)
        win->gendanVagt->dokumentLukket();
    emit m_haendelser.dokumentLukket(win->Edit);
    m_kodekontrol->lukKontrol(win->docNo);
    m_filer->vedLuk(win);
    m_kodepaneler->slaaAutokodeFra();
    if (taginf->Editor() == win->Edit)
        attachEditor(nullptr);
    m_faner->CloseTab(win->capNavn);
    // The window leaves the list once it is gone; update the commands then.
    connect(win, &QObject::destroyed, this, &Tmainform::opdaterActions, Qt::QueuedConnection);
    connect(win, &QObject::destroyed, m_filVagt, &TFilVagt::opdaterOvervaagning, Qt::QueuedConnection);
}

Tspmform::Svar Tmainform::spoerg(const QString &question, const Tspmform::Knapper &knapper)
{
    return Tspmform::ask(question, nullptr, knapper);
}

void Tmainform::onSubWindowActivated()
{
    if (Twinform *w = aktivWin())
        w->FormActivate();
    opdaterActions();
}

// ---------------------------------------------------------------- status and code

void Tmainform::winInfo()
{
    Twinform *w = aktivWin();
    if (!w) {
        platform::infoBox(this, QStringLiteral("Der er ingen åbne dokumenter,\rder kan udskrives i!"));
        return;
    }
    w->XYinfo();
    m_kodepaneler->getKode();
}

void Tmainform::attachEditor(TEditor *edit)
{
    taginf->SetEditor(edit);
    visningTilknyt(edit);
}

void Tmainform::opdaterActions()
{
    const qsizetype n = dokumenter().size();
    for (QAction *a : std::as_const(m_documentActions))
        a->setEnabled(n > 0);
    m_k.ALukAlleDoc->setEnabled(n > 1);
    const Twinform *w = aktivWin();
    m_k.FileSave->setEnabled(w && w->isModified());
    m_filer->opdaterActions();
    m_kodepaneler->opdaterActions();
}

TEditor *Tmainform::aktivEditor() const
{
    Twinform *w = aktivWin();
    return w ? w->Edit : nullptr;
}

TEditor *Tmainform::nytDokument(const QString &ext, const QString &text)
{
    Twinform *w = openwin(QString(), ext);
    if (!w)
        return nullptr;
    // One undo step, and the page counts as unsaved work.
    w->Edit->replaceSelection(text);
    w->Edit->setCaretPos(0);
    return w->Edit;
}

void Tmainform::dokumentKommando(QAction *action)
{
    addAction(action);
    m_documentActions << action;
    action->setEnabled(!dokumenter().isEmpty());
}

void Tmainform::setLinjenumre(bool on)
{
    m_linjenumre = on;
    m_k.AlinjeNumre->setChecked(on);
    for (Twinform *w : dokumenter())
        w->Edit->setLinjenumre(on);
    const QString path = optdir + QStringLiteral("linjenumre.txt");
    if (const core::Result r = core::OptionWriter().add(on).write(path); !r.ok)
        platform::infoBox(this, QStringLiteral("Valget kunne ikke gemmes i %1.\r%2").arg(path, r.error));
}

bool Tmainform::spoergJa(const QString &question, QWidget *owner)
{
    return Tspmform::ask(question, owner) == Tspmform::Ja;
}

bool Tmainform::spoergJaNejForvalgt(const QString &question, QWidget *owner)
{
    Tspmform::Knapper knapper;
    knapper.standard = Tspmform::Nej;
    return Tspmform::ask(question, owner, knapper) == Tspmform::Ja;
}

void Tmainform::skrivSnippet(const QString &navn)
{
    if (const codewriting::Snippet *s = codewriting::findSnippet(navn); s && taginf->Editor()) {
        codewriting::skrivSnippet(*taginf, *s);
        winInfo();
    }
}
