// SPDX-License-Identifier: GPL-3.0-or-later
#include "filemanager/openfilform.h"

#include "vaert/dokumentvaert.h"
#include "core/optionfile.h"
#include "core/programfolder.h"
#include "filemanager/filinfo.h"
#include "filemanager/filnavne.h"
#include "filemanager/spmvinduer.h"
#include "platform/drev.h"
#include "platform/infobox.h"
#include "platform/kendtemapper.h"
#include "platform/papirkurv.h"
#include "platform/shellopen.h"
#include "platform/vinduesplads.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace filemanager;

// ---------------------------------------------------------------- the list

void TFilListe::startDrag(Qt::DropActions supported)
{
    // Emitted before the base class starts the drag, because the base call runs the whole drag and
    // drop before it returns; the handler therefore registers the selection before any drop can
    // reach dropEvent.
    emit traekStarter();
    QListView::startDrag(supported);
}

void TFilListe::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags that carry URLs are accepted; anything else is left unaccepted, so the list
    // offers no drop target for it.
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void TFilListe::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void TFilListe::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls())
        return;
    // The row under the mouse, or -1 when the drop lands on empty space below the entries; droppet
    // passes it on as the target row.
    const QModelIndex at = indexAt(event->position().toPoint());
    // True only when the drag started in this same list. drop then treats it as a move or copy
    // between folders, not as files coming from outside.
    const bool intern = event->source() == this;
    const QList<QUrl> urls = event->mimeData()->urls();
    // The files are handled here; the drag's source must not remove anything itself.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit droppet(at.isValid() ? at.row() : -1, intern, urls);
}

void TFilListe::keyPressEvent(QKeyEvent *event)
{
    // The view lets Enter travel on to the window after activating; here it ends.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        // Activation is what a double-click sends too, so Enter and a double-click both end in
        // dobbeltKlik.
        if (currentIndex().isValid())
            emit activated(currentIndex());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void TFilListe::setTomTekst(const QString &text)
{
    m_tomTekst = text;
    viewport()->update();
}

void TFilListe::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    // The placeholder is drawn only when a text is set and the list has no rows; the reason for an
    // unreadable folder shows this way in the empty list.
    if (m_tomTekst.isEmpty() || (model() && model()->rowCount() > 0))
        return;
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::PlaceholderText));
    // An 8-pixel margin on each side, with the text centred at the top and wrapped to the
    // viewport's width.
    p.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               platform::displayText(m_tomTekst));
}

// ---------------------------------------------------------------- the window

namespace {
// Makes one command of the dialog. Its key, icon and hint are set only when given; the hint serves
// as both tool tip and status tip.
QAction *lav(QObject *parent, const char *name, const QString &caption, const QKeySequence &key = {},
             const char *icon = nullptr, const QString &hint = {})
{
    auto *a = new QAction(caption, parent);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        a->setShortcut(key);
    // The shortcut acts only while the focus is inside this dialog, so keys such as Ctrl+C still
    // reach other windows.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (icon)
        a->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    if (!hint.isEmpty()) {
        a->setToolTip(hint);
        a->setStatusTip(hint);
    }
    return a;
}

QPushButton *knap(const char *name, const QString &text)
{
    // Every push button of the dialog is made here, so none of them can become the default button.
    auto *b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    // Enter belongs to the list and the name fields; a dialog's default button would take it
    // after them and act a second time.
    b->setAutoDefault(false);
    return b;
}
}

// The order of the steps matters. funk must exist before lavListe hands its model and selection to
// the view. The actions must exist before the tool bar, panels and menus take them. hentOpt
// decides the start folder, but the list is filled only on the first show.
Topenfilform::Topenfilform(TDokumentVaert *vaert, QWidget *parent)
    : QDialog(parent), m_vaert(vaert)
{
    setObjectName(QStringLiteral("Topenfilform"));
    setWindowTitle(QStringLiteral("Åben dokument"));
    setModal(false);
    setMinimumSize(400, 500);
    optFilnavn = core::ProgramFolder::optDir() + QStringLiteral("opentekstfil.txt");
    // m_dlg lives as long as the form does; funk receives only a plain pointer to it and asks its
    // questions through it.
    m_dlg = std::make_unique<TFilDialogerVinduer>(this, vaert);
    funk = new THandlinger(m_dlg.get(), this);
    // OpenElementer opens each of several selected files through this form's openDokument, so the
    // same extension question applies to every one of them.
    funk->openDokument = [this](const QString &p) { openDokument(p); };
    connect(funk, &TMappeListe::mappenChange, this, &Topenfilform::mappenChange);
    connect(funk, &TMappeListe::besked, this, [this](const QString &t) { platform::infoBox(this, t); });

    lavActions();
    lavVaerktoejslinie();
    lavVenstrePanel();
    lavListe();
    lavBundpaneler();
    lavLayout();
    forbindActions();
    hentOpt();
    opdaterActions();
}

void Topenfilform::lavActions()
{
    aRedigerDokument = lav(this, "aRedigerDokument", QStringLiteral("Rediger"), QKeySequence(QStringLiteral("Ctrl+R")), "document-edit");
    aMarkerAlt = lav(this, "aMarkerAlt", QStringLiteral("Marker alt"), QKeySequence(QStringLiteral("Ctrl+A")));
    aMarkerIngen = lav(this, "aMarkerIngen", QStringLiteral("Marker ingen"), QKeySequence(QStringLiteral("Ctrl+I")));
    aMarkerInvers = lav(this, "aMarkerInvers", QStringLiteral("Inverter"));
    aOpenAktuelleMappe = lav(this, "aOpenAktuelleMappe", QStringLiteral("Opdater"), {}, "folder-open", QStringLiteral("Åben mappen i Windows Stifinder"));
    aNyMappe = lav(this, "aNyMappe", QStringLiteral("Ny mappe"), QKeySequence(QStringLiteral("Ctrl+M")), "folder-new");
    aRename = lav(this, "aRename", QStringLiteral("Omdøb"), QKeySequence(Qt::Key_F2), "edit-rename");
    aDelete = lav(this, "aDelete", QStringLiteral("Slet"), QKeySequence(QStringLiteral("Ctrl+D")), "edit-delete");
    // Replaces the single key lav set: Ctrl+D and the platform's Delete key both delete to the
    // trash.
    aDelete->setShortcuts({QKeySequence(QStringLiteral("Ctrl+D")), QKeySequence(QKeySequence::Delete)});
    aDeletePermanent = lav(this, "aDeletePermanent", QStringLiteral("Slet permanent"), QKeySequence(QStringLiteral("Shift+Del")), "edit-delete-shred");
    aCopy = lav(this, "aCopy", QStringLiteral("Kopier"), QKeySequence(QStringLiteral("Ctrl+C")), "edit-copy");
    aKlip = lav(this, "aKlip", QStringLiteral("Klip"), QKeySequence(QStringLiteral("Ctrl+X")), "edit-cut");
    aPaste = lav(this, "aPaste", QStringLiteral("Sæt ind"), QKeySequence(QStringLiteral("Ctrl+V")), "edit-paste");
    aEmptyRB = lav(this, "aEmptyRB", QStringLiteral("Tøm papirkurv"), {}, "trash-empty");
    aEleEgenskaber = lav(this, "aEleEgenskaber", QStringLiteral("Vis egenskaber"), {}, "document-properties");
    aDrevinfo = lav(this, "aDrevinfo", QStringLiteral("Drevinformation"), {}, "drive-harddisk");
    Agofile = lav(this, "Agofile", QStringLiteral("Kør i program"), QKeySequence(QStringLiteral("Ctrl+P")), "system-run");
    aVisBillede = lav(this, "aVisBillede", QStringLiteral("Vis billede"), QKeySequence(QStringLiteral("Ctrl+B")), "image-x-generic");
    aOpenFunk = lav(this, "aOpenFunk", QStringLiteral("Åben funktion"), {}, "document-open");
    aMappeInfo = lav(this, "aMappeInfo", QStringLiteral("Mappeegenskaber"), {}, "folder");
    aFilinfo = lav(this, "aFilinfo", QStringLiteral("Filegenskaber"), {}, "document-properties");
    aNyTekstfil = lav(this, "aNyTekstfil", QStringLiteral("Ny tekstfil"), {}, "document-new");
    // The actions added here are exactly those that have a key, so their shortcuts work wherever
    // the focus is in the dialog. The other actions are reached only through the tool bar, the
    // buttons or the context menu.
    addActions({aRedigerDokument, aMarkerAlt, aMarkerIngen, aNyMappe, aRename, aDelete, aDeletePermanent, aCopy,
                aKlip, aPaste, Agofile, aVisBillede});
}

// The tool bar and the tabs of the path above the list.
void Topenfilform::lavVaerktoejslinie()
{
    ToolBar2 = new QToolBar;
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    auto *infoKnap = new QToolButton;
    infoKnap->setObjectName(QStringLiteral("infoKnap"));
    infoKnap->setIcon(QIcon::fromTheme(QStringLiteral("help-about")));
    infoKnap->setToolTip(QStringLiteral("Information angående dialogboksen"));
    // The help topic follows the mode: boxType 1 is the save mode, anything else the open mode.
    connect(infoKnap, &QToolButton::clicked, this, [this] {
        if (m_vaert)
            m_vaert->HelpInfo(QStringLiteral("Programmet"), boxType == 1 ? QStringLiteral("Gem som") : QStringLiteral("Åben dokument"));
    });
    ToolBar2->addWidget(infoKnap);
    ToolBar2->addAction(aOpenAktuelleMappe);
    auto *opdaterKnap = new QToolButton;
    opdaterKnap->setObjectName(QStringLiteral("opdaterKnap"));
    opdaterKnap->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
    opdaterKnap->setToolTip(QStringLiteral("Opdater strukturen til aktuelle struktur"));
    connect(opdaterKnap, &QToolButton::clicked, this, &Topenfilform::updateStrukturer);
    ToolBar2->addWidget(opdaterKnap);
    drevKnap = new QToolButton;
    drevKnap->setObjectName(QStringLiteral("drevKnap"));
    drevKnap->setIcon(QIcon::fromTheme(QStringLiteral("drive-harddisk")));
    drevKnap->setToolTip(QStringLiteral("Drev"));
    // A click opens the menu at once. The menu starts empty and gets its entries from
    // makeDrevTekstMenu.
    drevKnap->setPopupMode(QToolButton::InstantPopup);
    PUdrevene = new QMenu(drevKnap);
    PUdrevene->setObjectName(QStringLiteral("PUdrevene"));
    drevKnap->setMenu(PUdrevene);
    ToolBar2->addWidget(drevKnap);
    ToolBar2->addActions({aNyMappe, aRename, aDelete, aEleEgenskaber, aDrevinfo});
    stiboxen = new QTabBar;
    stiboxen->setObjectName(QStringLiteral("stiboxen"));
    stiboxen->setExpanding(false);
    stiboxen->setUsesScrollButtons(true);
    // tabBarClicked is sent also for the tab that is already current, so clicking the last tab
    // reloads the current folder.
    connect(stiboxen, &QTabBar::tabBarClicked, this, &Topenfilform::stiKlik);
}

void Topenfilform::lavVenstrePanel()
{
    leftPanel = new QWidget;
    leftPanel->setObjectName(QStringLiteral("leftPanel"));
    auto *lp = new QVBoxLayout(leftPanel);
    lp->setContentsMargins(0, 0, 0, 0);
    using K = platform::KendtMappe;
    // The button itself opens the first entry, Dokumenter; its menu offers the other known
    // folders.
    lp->addWidget(lavMappeKnap(kendteKnap, PUkendte, "kendteKnap", "PUkendte", QStringLiteral("Kendte"),
                               QStringLiteral("Kendte mapper: Dokumentmappe"),
                               {{QStringLiteral("Dokumenter"), K::Dokumenter}, {QStringLiteral("OneDrive"), K::OneDrive},
                                {QStringLiteral("Skrivebord"), K::Skrivebord}, {QStringLiteral("Billeder"), K::Billeder},
                                {QStringLiteral("Musik"), K::Musik}, {QStringLiteral("Videoer"), K::Videoer}}));
    lp->addWidget(lavMappeKnap(delteKnap, PUdelte, "delteKnap", "PUdelte", QStringLiteral("Delte"),
                               QStringLiteral("Delte mapper:  dokumentmappe"),
                               {{QStringLiteral("Dokumenter"), K::DelteDokumenter}, {QStringLiteral("Billeder"), K::DelteBilleder},
                                {QStringLiteral("Musik"), K::DelteMusik}, {QStringLiteral("Videoer"), K::DelteVideoer}}));
    // Shows the folder of the host's file panel. Without a host the button does nothing.
    auto *filpanelKnap = knap("filpanelKnap", QStringLiteral("Filpanel"));
    filpanelKnap->setToolTip(QStringLiteral("Vis filpanelets mappe"));
    connect(filpanelKnap, &QPushButton::clicked, this, [this] {
        if (m_vaert)
            visMappe(m_vaert->filPanelMappe());
    });
    lp->addWidget(filpanelKnap);
    lp->addStretch();
    // Each tool button takes over its action, so it follows the enabling that opdaterActions sets.
    for (QAction *a : {Agofile, aVisBillede, aOpenFunk}) {
        auto *b = new QToolButton;
        b->setObjectName(a->objectName() + QStringLiteral("Knap"));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        lp->addWidget(b);
    }
    FilboksCheck = new QCheckBox(QStringLiteral("Filboks funktion"));
    FilboksCheck->setObjectName(QStringLiteral("FilboksCheck"));
    FilboksCheck->setToolTip(QStringLiteral("Vis mappe ved redigering af informationsfiler"));
    lp->addWidget(FilboksCheck);
}

// A split button on the left panel: the button shows the first folder, its menu all of them.
QToolButton *Topenfilform::lavMappeKnap(QToolButton *&b, QMenu *&menu, const char *name, const char *menuName,
                                        const QString &text, const QString &hint,
                                        const std::vector<std::pair<QString, platform::KendtMappe>> &items)
{
    // b and menu are references to the caller's members, so the form keeps the button and menu
    // made here.
    b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setIcon(QIcon::fromTheme(QStringLiteral("folder-documents")));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setPopupMode(QToolButton::MenuButtonPopup);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    menu = new QMenu(b);
    menu->setObjectName(QString::fromLatin1(menuName));
    b->setMenu(menu);
    for (const auto &[caption, which] : items) {
        // Copied into a plain variable, which the lambda then captures by value for each menu
        // entry.
        const platform::KendtMappe w = which;
        connect(menu->addAction(caption), &QAction::triggered, this, [this, w] { kendtMappeValgt(w); });
    }
    QMenu *m = menu;
    // The main part of the split button fires the first menu entry, so the first pair in items is
    // the button's own folder.
    connect(b, &QToolButton::clicked, this, [m] { m->actions().constFirst()->trigger(); });
    return b;
}

void Topenfilform::kendtMappeValgt(platform::KendtMappe w)
{
    // An empty path means the platform could not resolve that folder.
    const QString p = platform::kendtMappe(w);
    static const QHash<int, const char *> fejl = {
        {int(platform::KendtMappe::Dokumenter), "Kunne ikke finde dokumentmappen."},
        {int(platform::KendtMappe::Skrivebord), "Kunne ikke finde skrivebordsmappen."},
        {int(platform::KendtMappe::Billeder), "Kunne ikke finde billedmappen."},
        {int(platform::KendtMappe::Musik), "Kunne ikke finde musikmappen."},
        {int(platform::KendtMappe::Videoer), "Kunne ikke finde videomappen."},
        {int(platform::KendtMappe::DelteDokumenter), "Kunne ikke finde dokumentmappen for alle brugere."},
        {int(platform::KendtMappe::DelteBilleder), "Kunne ikke finde billedmappen for alle brugere."},
        {int(platform::KendtMappe::DelteMusik), "Kunne ikke finde musikmappen for alle brugere."},
        {int(platform::KendtMappe::DelteVideoer), "Kunne ikke finde videomappen for alle brugere."}};
    // OneDrive is checked for existence rather than for an empty path: a path may be given for a
    // folder that is not there. OneDrive also has no entry in the table above.
    if (w == platform::KendtMappe::OneDrive && !QFileInfo(p).isDir()) {
        platform::infoBox(this, QStringLiteral("Mappen blev ikke fundet."));
        return;
    }
    // For the other kinds a non-empty path goes straight to visMappe. If it is not a folder,
    // makeStruktur2 returns false and the listing stays as it was.
    if (p.isEmpty()) {
        platform::errorBox(this, QString::fromUtf8(fejl.value(int(w))));
        return;
    }
    visMappe(p);
}

void Topenfilform::lavListe()
{
    openbox = new TFilListe;
    openbox->setObjectName(QStringLiteral("openbox"));
    openbox->setModel(funk->model());
    openbox->setSelectionModel(funk->selection());
    openbox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Editing starts only from the platform's edit key or from a call to edit(). A double-click
    // therefore activates the entry and never opens the name editor.
    openbox->setEditTriggers(QAbstractItemView::EditKeyPressed);
    openbox->setUniformItemSizes(true);
    // The entries are laid out in batches, so a large folder does not block the window while the
    // view sizes it.
    openbox->setLayoutMode(QListView::Batched);
    openbox->setDragEnabled(true);
    openbox->setAcceptDrops(true);
    openbox->setDropIndicatorShown(true);
    openbox->setDragDropMode(QAbstractItemView::DragDrop);
    openbox->setDefaultDropAction(Qt::CopyAction);
    openbox->setContextMenuPolicy(Qt::CustomContextMenu);
    PUfilbox = new QMenu(openbox);
    PUfilbox->setObjectName(QStringLiteral("PUfilbox"));
    PUfilbox->addActions({aCopy, aKlip, aPaste});
    PUfilbox->addSeparator();
    PUfilbox->addActions({aDelete, aRename, aDeletePermanent});
    PUfilbox->addSeparator();
    PUfilbox->addActions({aMarkerAlt, aMarkerIngen, aMarkerInvers});
    PUfilbox->addSeparator();
    PUfilbox->addActions({aNyMappe, aNyTekstfil});
    PUfilbox->addSeparator();
    PUfilbox->addActions({aFilinfo, aMappeInfo});
    PUfilbox->addSeparator();
    PUfilbox->addAction(aEmptyRB);
    // The enabled states are refreshed just before the menu appears, so they match the current
    // selection and registration.
    connect(openbox, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        opdaterActions();
        PUfilbox->popup(openbox->viewport()->mapToGlobal(p));
    });
    // Every selection change, made by the user or by code, recomputes FBibmappe and FFilnavn.
    // infoStruktur2 then emits mappenChange, which updates the fields and actions.
    connect(funk->selection(), &QItemSelectionModel::selectionChanged, this, [this] { funk->infoStruktur2(); });
    connect(openbox, &QAbstractItemView::activated, this, &Topenfilform::dobbeltKlik);
    connect(funk->model(), &TStrukturModel::tekstRedigeret, this, &Topenfilform::redigeringSlut);
    // A drag registers its entries as a copy and remembers their folder. On a drop inside the
    // list, drop uses sourceDir to choose between moving and copying.
    connect(openbox, &TFilListe::traekStarter, this, [this] {
        sourceDir = funk->FBibmappe;
        klipAfterCopy = false;
        funk->CopyElementer();
    });
    connect(openbox, &TFilListe::droppet, this, &Topenfilform::drop);
}

// The name field with its buttons: one row for opening, one for saving.
void Topenfilform::lavBundpaneler()
{
    PanelSti = new QWidget;
    PanelSti->setObjectName(QStringLiteral("PanelSti"));
    auto *ps = new QHBoxLayout(PanelSti);
    ps->setContentsMargins(0, 0, 0, 0);
    EditSti = new QLineEdit;
    EditSti->setObjectName(QStringLiteral("EditSti"));
    // A name or path typed here opens that file, or shows that folder.
    connect(EditSti, &QLineEdit::returnPressed, this, &Topenfilform::aabnSkrevet);
    redigerKnap = knap("redigerKnap", QStringLiteral("Rediger"));
    // The button fires the same action as Ctrl+R; aRedigerDokumentExecute decides what gets
    // opened.
    connect(redigerKnap, &QPushButton::clicked, aRedigerDokument, &QAction::trigger);
    lukKnap = knap("lukKnap", QStringLiteral("Luk"));
    lukKnap->setToolTip(QStringLiteral("Luk boksen"));
    connect(lukKnap, &QPushButton::clicked, this, &QDialog::close);
    ps->addWidget(new QLabel(QStringLiteral("Filnavn")));
    ps->addWidget(EditSti, 1);
    ps->addWidget(redigerKnap);
    ps->addWidget(lukKnap);
    panelGem = new QWidget;
    panelGem->setObjectName(QStringLiteral("panelGem"));
    auto *pg = new QHBoxLayout(panelGem);
    pg->setContentsMargins(0, 0, 0, 0);
    EditFilnavn = new QLineEdit;
    EditFilnavn->setObjectName(QStringLiteral("EditFilnavn"));
    // Enter in the save name field saves. The buttons are never default buttons, so that Enter
    // cannot also click Gem and save a second time.
    connect(EditFilnavn, &QLineEdit::returnPressed, this, &Topenfilform::gem);
    gemKnap = knap("gemKnap", QStringLiteral("Gem"));
    gemKnap->setToolTip(QStringLiteral("Gem dokumentet"));
    connect(gemKnap, &QPushButton::clicked, this, &Topenfilform::gem);
    annullerKnap = knap("annullerKnap", QStringLiteral("Annuller"));
    connect(annullerKnap, &QPushButton::clicked, this, &QDialog::close);
    pg->addWidget(new QLabel(QStringLiteral("Filnavn")));
    pg->addWidget(EditFilnavn, 1);
    pg->addWidget(gemKnap);
    pg->addWidget(annullerKnap);
    // Hidden until gemMode; the open row PanelSti and this save row are shown one at a time.
    panelGem->hide();
    infobar = new QStatusBar;
    infobar->setObjectName(QStringLiteral("infobar"));
    infobar->setSizeGripEnabled(false);
}

void Topenfilform::lavLayout()
{
    auto *midt = new QHBoxLayout;
    midt->addWidget(leftPanel);
    midt->addWidget(openbox, 1);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 0);
    l->addWidget(ToolBar2);
    l->addWidget(stiboxen);
    l->addLayout(midt, 1);
    l->addWidget(PanelSti);
    l->addWidget(panelGem);
    l->addWidget(infobar);
}

// What each command does.
void Topenfilform::forbindActions()
{
    connect(aRedigerDokument, &QAction::triggered, this, &Topenfilform::aRedigerDokumentExecute);
    connect(aMarkerAlt, &QAction::triggered, this, [this] { funk->SelectMapperFiler(1); });
    connect(aMarkerIngen, &QAction::triggered, this, [this] { funk->SelectMapperFiler(2); });
    connect(aMarkerInvers, &QAction::triggered, this, [this] { funk->SelectMapperFiler(3); });
    connect(aOpenAktuelleMappe, &QAction::triggered, this, [this] { platform::shellOpen(funk->FGrundmappe); });
    connect(aNyMappe, &QAction::triggered, this, &Topenfilform::aNyMappeExecute);
    connect(aRename, &QAction::triggered, this, &Topenfilform::aRenameExecute);
    // true sends the selection to the trash and false deletes it for good. rapport reports only a
    // positive count.
    connect(aDelete, &QAction::triggered, this, [this] { rapport("Der blev slettet ", funk->DeleteElementer(true)); });
    connect(aDeletePermanent, &QAction::triggered, this, [this] { rapport("Der blev slettet ", funk->DeleteElementer(false)); });
    connect(aCopy, &QAction::triggered, this, [this] {
        klipAfterCopy = false;
        rapport("Der blev kopieret ", funk->CopyElementer());
    });
    connect(aKlip, &QAction::triggered, this, [this] {
        klipAfterCopy = true;
        rapport("Der blev klippet ", funk->CopyElementer());
    });
    // Whether the paste moves depends on the last Kopier, Klip or drag start. A drag start sets a
    // copy, so a Ctrl+V after a drag copies.
    connect(aPaste, &QAction::triggered, this, [this] {
        const bool flyt = klipAfterCopy;
        rapport(flyt ? "Der blev flyttet " : "Der blev indsat ", funk->PasteElementer(flyt));
    });
    connect(aEmptyRB, &QAction::triggered, this, [this] { funk->EmptyRecycleBin(); });
    connect(aEleEgenskaber, &QAction::triggered, this, &Topenfilform::aEleEgenskaberExecute);
    connect(aFilinfo, &QAction::triggered, this, [this] {
        if (!funk->FFilnavn.isEmpty())
            infoform()->showFileInfo(funk->FFilnavn);
    });
    connect(aMappeInfo, &QAction::triggered, this, [this] {
        if (!funk->FGrundmappe.isEmpty())
            infoform()->showMappeInfo(funk->FGrundmappe);
    });
    connect(aNyTekstfil, &QAction::triggered, this, &Topenfilform::aNyTekstfilExecute);
    connect(aDrevinfo, &QAction::triggered, this, [this] { infoform()->showDriveInfo(funk->FGrundmappe); });
    connect(Agofile, &QAction::triggered, this, [this] { platform::shellOpen(funk->FFilnavn); });
    connect(aVisBillede, &QAction::triggered, this, &Topenfilform::aVisBilledeExecute);
    connect(aOpenFunk, &QAction::triggered, this, &Topenfilform::aabenMode);
}

// With two or more rows selected, every selected file is opened. With one, the selected file is
// opened. A selected folder alone opens nothing.
void Topenfilform::aRedigerDokumentExecute()
{
    if (funk->valgteRaekker().size() > 1)
        funk->OpenElementer();
    else if (!funk->FFilnavn.isEmpty())
        openDokument(funk->FFilnavn);
}

void Topenfilform::aNyMappeExecute()
{
    // NyMappe selects the new folder, so the current index below is its row. nyMappeErOprettet
    // tells RenameNode that the name being edited belongs to a folder just made.
    nyMappeErOprettet = funk->NyMappe(funk->FGrundmappe);
    if (nyMappeErOprettet) {
        // The name shown now is kept as the old name; redigeringSlut passes it to RenameNode when
        // the editor closes.
        OldNodeTekst = funk->model()->data(funk->selection()->currentIndex(), Qt::DisplayRole).toString();
        openbox->edit(funk->selection()->currentIndex());
    }
}

void Topenfilform::aRenameExecute()
{
    const int row = funk->aktuelRaekke();
    if (row < 0) {
        platform::infoBox(this, QStringLiteral("Der er ikke valgt element,\rder skal omdøbes."));
        return;
    }
    // Taken before the editor opens. Editing itself does not change the entry, so this is the name
    // on disk.
    OldNodeTekst = funk->model()->entries().at(row).navn;
    openbox->edit(funk->model()->index(row));
}

void Topenfilform::aEleEgenskaberExecute()
{
    // A selected file comes first. Without one, a selected folder is shown through FBibmappe,
    // which infoStruktur2 set to that folder.
    if (!funk->FFilnavn.isEmpty())
        infoform()->showFileInfo(funk->FFilnavn);
    else if (funk->harValg())
        infoform()->showMappeInfo(funk->FBibmappe);
    else
        platform::infoBox(this, QStringLiteral("Der er ikke valgt en mappe."));
}

void Topenfilform::aNyTekstfilExecute()
{
    // The new file's name is edited at once, as a new folder's is.
    if (funk->NyTekstfil(funk->FGrundmappe)) {
        OldNodeTekst = funk->model()->data(funk->selection()->currentIndex(), Qt::DisplayRole).toString();
        openbox->edit(funk->selection()->currentIndex());
    }
}

void Topenfilform::aVisBilledeExecute()
{
    // Judged by the file's extension alone. A file whose extension is not a picture type gets a
    // message and no window.
    if (!erDetEnBilledfil(extensionMedPunktum(funk->FFilnavn))) {
        platform::infoBox(this, QStringLiteral("Filtypen kan ikke vises."));
        return;
    }
    // The picture window is made on first use and reused for later pictures.
    if (!m_billede)
        m_billede = new Tbilledform(this);
    m_billede->LoadPicture(funk->FFilnavn);
}

Topenfilform::~Topenfilform() = default;

void Topenfilform::setGemFunk(QAction *aGemFunk)
{
    auto *b = new QToolButton;
    b->setObjectName(QStringLiteral("gemFunkKnap"));
    b->setDefaultAction(aGemFunk);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Inserted just before the last item of the left panel, the Filboks check box. The button thus
    // sits below the three command buttons, and each call adds another button.
    static_cast<QVBoxLayout *>(leftPanel->layout())->insertWidget(leftPanel->layout()->count() - 1, b);
}

void Topenfilform::hentOpt()
{
    // Five values in the order gemOpt writes them: width, height, left, top, folder.
    core::OptionReader r(optFilnavn, 5);
    const int w = r.integer(0), h = r.integer(1), left = r.integer(2), top = r.integer(3);
    const QString mappe = r.text(4);
    // The saved place is used only when the file was read and its folder still exists. The size is
    // raised to at least 400 × 500.
    if (r.ok() && QFileInfo(mappe).isDir()) {
        platform::placerVindue(this, left, top, qMax(w, 400), qMax(h, 500));
        funk->FGrundmappe = mappe;
    } else {
        // Without usable options the window is 400 × 508, centred on its parent's window when
        // there is one, and the list starts in the home folder.
        resize(400, 508);
        funk->FGrundmappe = QDir::homePath();
        if (parentWidget())
            move(parentWidget()->window()->geometry().center() - rect().center());
    }
}

void Topenfilform::gemOpt()
{
    core::OptionWriter w;
    // The order must match the indices hentOpt reads: 0 width, 1 height, 2 left, 3 top, 4 folder.
    w.add(width()).add(height()).add(pos().x()).add(pos().y()).add(funk->FGrundmappe);
    if (const core::Result r = w.write(optFilnavn); !r.ok)
        platform::errorBox(parentWidget(), QStringLiteral("Indstillingerne kunne ikke gemmes i %1.\r%2").arg(optFilnavn, r.error));
}

void Topenfilform::showEvent(QShowEvent *event)
{
    // The list is filled only on the first show. visMappe clears opstart, so a folder shown before
    // that first show is not replaced here.
    if (opstart) {
        opstart = false;
        // The active document's folder first, where the user works; else the folder of the
        // last session.
        QString start;
        const QList<TDokumentVaert::Dokument> docs = m_vaert ? m_vaert->aabneDokumenter() : QList<TDokumentVaert::Dokument>();
        if (!docs.isEmpty() && !docs.constFirst().filnavn.isEmpty())
            start = QFileInfo(docs.constFirst().filnavn).absolutePath();
        // Tried in turn: the active document's folder, then FGrundmappe from the options or the
        // home folder, then home. An empty start makes makeStruktur2 return false at once.
        if (!funk->makeStruktur2(start) && !funk->makeStruktur2(funk->FGrundmappe))
            funk->makeStruktur2(QDir::homePath());
    }
    QDialog::showEvent(event);
    (boxType == 1 ? static_cast<QWidget *>(EditFilnavn) : openbox)->setFocus(Qt::OtherFocusReason);
    emit modeSkiftet();
}

void Topenfilform::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    emit modeSkiftet();
}

void Topenfilform::aabenMode()
{
    // boxType 0 is the open mode and 1 the save mode; opdaterActions enables Åben funktion only in
    // the save mode.
    boxType = 0;
    setWindowTitle(QStringLiteral("Åben dokument"));
    panelGem->hide();
    PanelSti->show();
    openbox->setFocus(Qt::OtherFocusReason);
    opdaterActions();
    emit modeSkiftet();
}

void Topenfilform::gemMode(const QString &navn)
{
    boxType = 1;
    Filnavnet = navn;
    // m_gemNavn is the name gem puts back when a folder was typed in place of a name.
    m_gemNavn = navn;
    setWindowTitle(QStringLiteral("Gem dokument"));
    EditFilnavn->setText(navn);
    PanelSti->hide();
    panelGem->show();
    EditFilnavn->setFocus();
    opdaterActions();
    emit modeSkiftet();
}

void Topenfilform::visMappe(const QString &folder)
{
    // Marks the start folder as chosen, so the first showEvent keeps this folder.
    opstart = false;
    funk->makeStruktur2(folder);
}

void Topenfilform::updateStrukturer()
{
    // Reloads the current folder. If it has vanished, the list moves to the first ready drive.
    if (!funk->makeStruktur2(funk->FGrundmappe))
        funk->makeStruktur2(TMappeListe::foersteDrev());
}

void Topenfilform::fokusPaaFilnavn()
{
    EditFilnavn->setFocus();
}

void Topenfilform::makeDrevTekstMenu()
{
    // The menu is rebuilt from the current drive list each time. Drives that are not ready, or
    // have no caption, are left out.
    PUdrevene->clear();
    for (const platform::Drev &d : platform::drevListe()) {
        const QString caption = platform::drevMenuTekst(d);
        if (caption.isEmpty() || !d.klar)
            continue;
        QAction *a = PUdrevene->addAction(QIcon::fromTheme(d.type == platform::DrevType::Cdrom ? QStringLiteral("media-optical")
                                                                                              : QStringLiteral("drive-harddisk")),
                                          caption);
        // The root is copied, so each entry's lambda keeps its own drive.
        const QString rod = d.rod;
        connect(a, &QAction::triggered, this, [this, rod] { visMappe(rod); });
    }
}

void Topenfilform::mappenChange()
{
    visSti();
    const QString ext = extensionMedPunktum(funk->FFilnavn);
    // The open field shows only files of a text type. Picking any other file clears the field.
    if (!funk->FFilnavn.isEmpty() && erDetEnTekstfil(ext)) {
        EditSti->setText(sidsteDel(funk->FFilnavn));
        // The save name follows a file the user picks, never the entry a new list starts on:
        // that would offer to save over an unrelated file.
        if (!funk->bygger())
            EditFilnavn->setText(sidsteDel(funk->FFilnavn));
    } else {
        EditSti->clear();
    }
    // While the current folder is readable, fejl is empty and the placeholder vanishes.
    const QString fejl = funk->FLaesefejl.isEmpty() ? QString() : ulaeseligMappeTekst(funk->FLaesefejl);
    // The placeholder and status bar change only when the read error itself changes. Otherwise
    // every selection change would clear or overwrite the count that rapport just showed.
    if (openbox->tomTekst() != fejl) {
        openbox->setTomTekst(fejl);
        if (fejl.isEmpty())
            infobar->clearMessage();
        else
            infobar->showMessage(platform::displayText(fejl).replace(u'\n', u' '));
    }
    opdaterActions();
}

void Topenfilform::visSti()
{
    // Keeps the tab bar from sending signals while its tabs are removed and added again.
    const QSignalBlocker block(stiboxen);
    while (stiboxen->count())
        stiboxen->removeTab(0);
    m_stiArray = stiDele(funk->FGrundmappe);
    for (const QString &p : std::as_const(m_stiArray))
        stiboxen->addTab(p);
    // The last tab is the current folder itself.
    stiboxen->setCurrentIndex(stiboxen->count() - 1);
}

void Topenfilform::stiKlik(int index)
{
    if (index < 0)
        return;
    // A selection is dropped before leaving the folder; choice 2 also clears FFilnavn.
    if (funk->harValg())
        funk->SelectMapperFiler(2);
    // The tab's index picks how much of the path to keep, from the parts visSti stored in
    // m_stiArray.
    visMappe(stiTilIndex(m_stiArray, index));
}

Tfilinfoform *Topenfilform::infoform()
{
    // The info window is made on first use. Its aendret signal reloads the list, so a change made
    // there is shown.
    if (!m_info) {
        m_info = new Tfilinfoform(this);
        connect(m_info, &Tfilinfoform::aendret, this, &Topenfilform::updateStrukturer);
    }
    return m_info;
}

void Topenfilform::opdaterActions()
{
    const bool valg = funk->harValg();
    const int n = funk->model()->rowCount();
    aRedigerDokument->setEnabled(!funk->FFilnavn.isEmpty());
    // Enabled only while some row is still unselected; with 3 rows and 2 selected it stays on.
    aMarkerAlt->setEnabled(n > 0 && funk->valgteRaekker().size() < n);
    aMarkerIngen->setEnabled(valg);
    aMarkerInvers->setEnabled(n > 0);
    aOpenAktuelleMappe->setEnabled(!funk->FGrundmappe.isEmpty());
    for (QAction *a : {aRename, aDelete, aDeletePermanent, aKlip, aCopy, aEleEgenskaber})
        a->setEnabled(valg);
    // Paste depends on a registration existing, not on any selection.
    aPaste->setEnabled(funk->harRegistrering());
    Agofile->setEnabled(!funk->FFilnavn.isEmpty());
    aVisBillede->setEnabled(!funk->FFilnavn.isEmpty());
    aOpenFunk->setEnabled(boxType == 1);
    aFilinfo->setEnabled(!funk->FFilnavn.isEmpty());
    aMappeInfo->setEnabled(!funk->FGrundmappe.isEmpty());
}

void Topenfilform::rapport(const char *verb, int n)
{
    opdaterActions();
    // Nothing is reported for 0 (nothing done) or -1 (a failure the operation has already
    // reported). For example, n = 1 gives "… 1 element." and n = 4 gives "… 4 elementer.".
    if (n <= 0)
        return;
    infobar->showMessage(QString::fromUtf8(verb)
                         + (n == 1 ? QStringLiteral("1 element.") : QString::number(n) + QStringLiteral(" elementer.")));
}

void Topenfilform::openDokument(const QString &path)
{
    // Only existing regular files are opened, and only when a host is present; anything else is
    // ignored silently.
    if (!QFileInfo(path).isFile() || !m_vaert)
        return;
    const QString ext = extensionMedPunktum(path);
    // A type known as text, to this module or to the host, opens at once. Any other type opens
    // only after the user answers Ja.
    if (!erDetEnTekstfil(ext) && !m_vaert->erTekstType(ext)
        && !m_vaert->spoergJa(QStringLiteral("Filtypen ") + ext + QStringLiteral(" er ukendt.")
                              + QStringLiteral("\rEr det en tekstfil, der kan åbnes til redigering?")))
        return;
    m_vaert->aabnFil(path);
}

bool Topenfilform::skrevetFil(const QString &tekst, QString *fil)
{
    // A relative name is taken inside the current folder.
    const QString sti = skrevetSti(tekst, funk->FGrundmappe);
    // A typed folder is shown instead of opened. The result is false, so neither opening nor
    // saving goes on.
    if (QFileInfo(sti).isDir()) {
        visMappe(sti);
        return false;
    }
    const QString mappe = foraelder(sti);
    // A trailing "/" names a folder. Here that folder does not exist, so the message names the
    // whole typed path rather than its parent.
    if (tekst.endsWith(u'/') || !QFileInfo(mappe).isDir()) {
        platform::infoBox(this, QStringLiteral("Mappen %1 findes ikke.").arg(tekst.endsWith(u'/') ? sti : mappe));
        return false;
    }
    if (!gyldigtNavn(sidsteDel(sti))) {
        platform::infoBox(this, QStringLiteral("Navnet \"%1\" kan ikke bruges som filnavn.").arg(sidsteDel(sti)));
        return false;
    }
    *fil = sti;
    return true;
}

void Topenfilform::aabnSkrevet()
{
    const QString tekst = EditSti->text().trimmed();
    QString fil;
    if (tekst.isEmpty() || !skrevetFil(tekst, &fil))
        return;
    // Opening, unlike saving, needs the file to exist.
    if (!QFileInfo(fil).isFile()) {
        platform::infoBox(this, QStringLiteral("Filen %1 findes ikke.").arg(fil));
        return;
    }
    openDokument(fil);
}

void Topenfilform::gem()
{
    const QString tekst = EditFilnavn->text().trimmed();
    if (tekst.isEmpty() || !m_vaert || m_gemmer)
        return;
    // m_gemmer blocks a second save from starting while this one runs. The rollback clears it on
    // every return.
    const QScopedValueRollback vagt(m_gemmer, true);
    // Computed before skrevetFil, because skrevetFil may show the typed folder and so change
    // FGrundmappe, which a relative name is resolved against.
    const bool mappe = QFileInfo(skrevetSti(tekst, funk->FGrundmappe)).isDir();
    QString fil;
    if (!skrevetFil(tekst, &fil)) {
        if (mappe)
            EditFilnavn->setText(m_gemNavn);   // a folder was typed: it shows, the name stays
        return;
    }
    Filnavnet = fil;
    if (!m_vaert->gemAktivSom(Filnavnet))
        return;
    // The save may have added the document's extension: the name is the document's now.
    const QList<TDokumentVaert::Dokument> docs = m_vaert->aabneDokumenter();
    // The first open document's name is used, since the save may have changed it. Without one, the
    // typed name is used.
    const QString gemt = docs.isEmpty() || docs.constFirst().filnavn.isEmpty() ? Filnavnet : docs.constFirst().filnavn;
    // After a save the list shows the saved file's folder, and the field keeps only the file's
    // name.
    visMappe(foraelder(gemt));
    m_gemNavn = sidsteDel(gemt);
    EditFilnavn->setText(m_gemNavn);
}

void Topenfilform::dobbeltKlik(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The entry under the cursor, also when the cursor was moved without selecting.
    if (!funk->selection()->isSelected(index))
        funk->vaelg(index.row());
    funk->infoStruktur2();
    // An empty FFilnavn means a folder: it is entered. In the save mode a file's name is taken and
    // saved at once; in the open mode the file is opened.
    if (funk->FFilnavn.isEmpty()) {
        funk->udfoldFilDirectory();
    } else if (boxType == 1) {
        EditFilnavn->setText(sidsteDel(funk->FFilnavn));
        gem();
    } else {
        aRedigerDokument->trigger();
    }
}

void Topenfilform::redigeringSlut(int row, const QString &text)
{
    // OldNodeTekst is empty when editing began from the edit key rather than from a command. The
    // entry's current name then serves, and value() gives an empty record for a row out of range.
    const QString old = OldNodeTekst.isEmpty() ? funk->model()->entries().value(row).navn : OldNodeTekst;
    funk->RenameNode(row, old, text, nyMappeErOprettet);
    // Reset after every edit, so only the edit that follows NyMappe counts as a new folder.
    nyMappeErOprettet = false;
    OldNodeTekst.clear();
    funk->infoStruktur2();
}

void Topenfilform::drop(int row, bool intern, const QList<QUrl> &urls)
{
    if (!intern) {
        // From the desktop: always a copy, into the folder under the mouse.
        funk->InitRegister();
        bool any = false;
        for (const QUrl &u : urls)
            if (u.isLocalFile())
                any = funk->RegisterElements(u.toLocalFile()) || any;
        if (any) {
            // Selects the entry under the mouse; its folder, or the file's folder, then stands for
            // the destination.
            funk->getFocusFilDirectory(row);
            if (row < 0)
                funk->selection()->clearSelection();
            funk->PasteElementer(false);
        }
        opdaterActions();
        return;
    }
    // Only a drag that started in this list and recorded an existing folder is handled. Without
    // that, the drop does nothing.
    if (sourceDir.isEmpty() || !QFileInfo(sourceDir).isDir())
        return;
    destDir = funk->getFocusFilDirectory(row);
    if (row < 0)
        funk->selection()->clearSelection();
    // Within one drive the drop moves; across drives it copies. For example, /home/a to /home/b
    // shares the root "/" and so moves.
    klipAfterCopy = platform::drevFor(sourceDir).rod == platform::drevFor(destDir).rod;
    const int n = funk->PasteElementer(klipAfterCopy);
    rapport(klipAfterCopy ? "Der blev flyttet " : "Der blev indsat ", n);
    // Cleared so a later drop without a fresh drag start is ignored.
    sourceDir.clear();
    destDir.clear();
}
