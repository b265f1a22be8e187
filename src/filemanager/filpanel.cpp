// SPDX-License-Identifier: GPL-3.0-or-later
#include "filemanager/filpanel.h"

#include "vaert/dokumentvaert.h"
#include "codewriting/taginfo.h"
#include "core/filkopi.h"
#include "core/optionfile.h"
#include "core/programfolder.h"
#include "filemanager/filinfo.h"
#include "filemanager/filnavne.h"
#include "filemanager/mappeliste.h"
#include "platform/drev.h"
#include "platform/infobox.h"
#include "platform/papirkurv.h"
#include "platform/shellopen.h"
#include "platform/vinduesplads.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace filemanager;

namespace filemanager {

QStringList filFakta(const QString &path)
{
    // Each fact is a label and value pair for the file name and folder, then one line each for
    // date, type and size. For /home/a/x.txt this gives "Filnavn:", "x.txt", "Mappe:", "/home/a/".
    // absolutePath has no trailing slash, so one is added to match the copy dialog's folder field.
    const QFileInfo info(path);
    return {QStringLiteral("Filnavn:"), info.fileName(), QStringLiteral("Mappe:"), info.absolutePath() + u'/',
            QStringLiteral("Sidst modificeret: ") + QLocale().toString(info.lastModified().date(), QLocale::ShortFormat),
            QStringLiteral("Dokumenttype: ") + dokumentType(extensionMedPunktum(info.fileName())),
            QStringLiteral("Filstørelse: ") + QString::number(info.size()) + QStringLiteral(" bytes")};
}

bool passerMaske(const QString &name, const QString &mask)
{
    // Empty parts are dropped, so "*.htm;;*.html" counts as two masks. An empty mask, or one made
    // only of semicolons, matches nothing and returns false.
    for (const QString &m : mask.split(u';', Qt::SkipEmptyParts)) {
        // Spaces around each part are removed, so "*.htm; *.html" works as typed.
        const QString t = m.trimmed();
        // As a wildcard, "*.*" requires a literal dot, so a name without an extension such as
        // "Makefile" would fail it. Taking both forms as match-all lets the default "Alle" filter
        // show such files.
        if (t == QStringLiteral("*.*") || t == QStringLiteral("*"))
            return true;
        // The wildcard pattern is anchored and case-insensitive, so "*.HTML" matches "side.html"
        // but not "side.html.bak".
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(t),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(name).hasMatch())
            return true;
    }
    return false;
}

}

namespace {
// Top and left of a small dialog, read at its first showing and written at each closing.
void hentPos(QWidget *w, const QString &fil)
{
    platform::hentPlads(w, fil);
}
void gemPos(QWidget *w, const QString &fil)
{
    // A failed save is reported, but the dialog still closes, because done calls the base class
    // afterwards whatever the result.
    if (const core::Result r = platform::gemPlads(w, fil); !r.ok)
        platform::errorBox(w, QStringLiteral("Indstillingerne kunne ikke gemmes i %1.\r%2").arg(fil, r.error));
}

// A drive chooser: the ready drives the menu names, the one holding folder chosen.
void fyldDrev(QComboBox *boks, const QString &folder)
{
    // The box is cleared first, so repeated calls from ButtonDrev or visMappe don't add duplicate
    // drives.
    boks->clear();
    for (const platform::Drev &d : platform::drevListe()) {
        const QString t = platform::drevMenuTekst(d);
        // Drives with no menu text or not ready are left out. Each item's data is the drive root,
        // which is the folder opened when that drive is chosen.
        if (!t.isEmpty() && d.klar)
            boks->addItem(QIcon::fromTheme(QStringLiteral("drive-harddisk")), t, d.rod);
    }
    // With no folder yet, as at panel start when m_mappe is empty, the home folder's drive is
    // chosen. If that root is not listed, findData returns -1 and no drive is shown as current.
    boks->setCurrentIndex(boks->findData(platform::drevFor(folder.isEmpty() ? QDir::homePath() : folder).rod));
}

// A folder list: folder with its parents, indented, then its subfolders; each item holds its
// path. The folder itself is the current row.
void fyldMapper(QListWidget *liste, const QString &folder)
{
    liste->clear();
    // The display text carries the indentation, two spaces per depth. For three parts the rows are
    // indented 0, 2 and 4 spaces and the subfolders 6. Paths must therefore be read from
    // Qt::UserRole, never from the text.
    const QStringList dele = stiDele(folder);
    for (int i = 0; i < dele.size(); ++i) {
        auto *it = new QListWidgetItem(QIcon::fromTheme(QStringLiteral("folder-open")),
                                       QString(i * 2, u' ') + dele[i], liste);
        // The stored path runs up to part i, so activating a parent row moves up to that folder.
        it->setData(Qt::UserRole, stiTilIndex(dele, i));
    }
    // The last parent row is the folder itself.
    liste->setCurrentRow(liste->count() - 1);
    const QString indryk(dele.size() * 2, u' ');
    // Only real subfolders are listed, without "." and "..", sorted by name ignoring letter case.
    // An unreadable folder yields an empty list, so only its parent rows show.
    for (const QString &d : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto *it = new QListWidgetItem(QIcon::fromTheme(QStringLiteral("folder")), indryk + d, liste);
        it->setData(Qt::UserRole, tilfoej(folder, d));
    }
}
QLineEdit *edit(const char *name)
{
    auto *e = new QLineEdit;
    // The object name lets callers find the edit with findChild.
    e->setObjectName(QString::fromLatin1(name));
    return e;
}
// Builds the Cancel and OK row, wired to reject and accept. The caller adds the returned layout to
// the dialog.
QHBoxLayout *knapper(QDialog *d, const QString &ok)
{
    auto *annuller = new QPushButton(QStringLiteral("Annuller"));
    annuller->setObjectName(QStringLiteral("annullerKnap"));
    auto *okKnap = new QPushButton(ok);
    okKnap->setObjectName(QStringLiteral("okKnap"));
    // Being the default button, OK is pressed by Enter.
    okKnap->setDefault(true);
    QObject::connect(annuller, &QPushButton::clicked, d, &QDialog::reject);
    QObject::connect(okKnap, &QPushButton::clicked, d, &QDialog::accept);
    auto *l = new QHBoxLayout;
    l->addStretch();
    l->addWidget(annuller);
    l->addWidget(okKnap);
    return l;
}
}

Tkopiform::Tkopiform(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tkopiform"));
    setWindowTitle(QStringLiteral("Kopier fil"));
    // The dialog's position is kept in its own file, kopier.txt, in the program's option folder.
    optfil = core::ProgramFolder::optDir() + QStringLiteral("kopier.txt");
    auto *f = new QFormLayout(this);
    f->addRow(QStringLiteral("Destignations mappe"), mappeEdit = edit("mappeEdit"));
    f->addRow(QStringLiteral("Filnavn"), filnavnEdit = edit("filnavnEdit"));
    f->addRow(QStringLiteral("Efternavn"), extEdit = edit("extEdit"));
    sletBox = new QCheckBox(QStringLiteral("Slet den oprindelige fil"));
    sletBox->setObjectName(QStringLiteral("sletBox"));
    f->addRow(sletBox);
    Memo = new QPlainTextEdit;
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    f->addRow(Memo);
    DriveBox = new QComboBox;
    DriveBox->setObjectName(QStringLiteral("DriveBox"));
    f->addRow(QStringLiteral("Drev"), DriveBox);
    Dirbox = new QListWidget;
    Dirbox->setObjectName(QStringLiteral("Dirbox"));
    f->addRow(Dirbox);
    f->addRow(knapper(this, QStringLiteral("Kopier")));
    // Choosing a folder (or a drive) shows it and makes it the destination.
    auto vaelg = [this](const QString &folder) {
        // A path that is not an existing folder, such as a drive root that has gone away, is
        // ignored and the destination is left unchanged.
        if (!QFileInfo(folder).isDir())
            return;
        visMappe(folder);
        // The destination always ends in "/", matching how kopier fills it. A root "/" stays "/"
        // and does not become "//".
        mappeEdit->setText(folder.endsWith(u'/') ? folder : folder + u'/');
    };
    // vaelg is captured by value, so each connection holds its own copy of the lambda.
    connect(Dirbox, &QListWidget::itemActivated, this, [vaelg](QListWidgetItem *it) { vaelg(it->data(Qt::UserRole).toString()); });
    connect(DriveBox, &QComboBox::activated, this, [this, vaelg](int i) { vaelg(DriveBox->itemData(i).toString()); });
}

void Tkopiform::visMappe(const QString &folder)
{
    // The path is made absolute and cleaned before splitting, so "a/b/../c" is listed as
    // ".../a/c". Both widgets are rebuilt from this single path.
    const QString mappe = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    fyldDrev(DriveBox, mappe);
    fyldMapper(Dirbox, mappe);
}

void Tkopiform::showEvent(QShowEvent *e)
{
    // The stored position is applied only at the first showing. Later showings in the same session
    // keep wherever the dialog was last moved.
    if (!m_vist) {
        m_vist = true;
        hentPos(this, optfil);
    }
    QDialog::showEvent(e);
    // Focus goes to the "okKnap" button made by knapper, so Enter copies at once.
    findChild<QPushButton *>(QStringLiteral("okKnap"))->setFocus();
}

void Tkopiform::done(int r)
{
    // done runs for accept, reject and Escape alike, so the position is saved at each closing. It
    // is saved before the base class hides the dialog.
    gemPos(this, optfil);
    QDialog::done(r);
}

Trenameform::Trenameform(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Trenameform"));
    setWindowTitle(QStringLiteral("Omdøb fil"));
    // Works like Tkopiform, with its own position file and no folder chooser.
    optfil = core::ProgramFolder::optDir() + QStringLiteral("rename.txt");
    auto *f = new QFormLayout(this);
    f->addRow(QStringLiteral("Filnavn"), filnavnEdit = edit("filnavnEdit"));
    f->addRow(QStringLiteral("Efternavn"), extEdit = edit("extEdit"));
    f->addRow(knapper(this, QStringLiteral("Omdøb")));
}

void Trenameform::showEvent(QShowEvent *e)
{
    if (!m_vist) {
        m_vist = true;
        hentPos(this, optfil);
    }
    QDialog::showEvent(e);
}

void Trenameform::done(int r)
{
    gemPos(this, optfil);
    QDialog::done(r);
}

// ---------------------------------------------------------------- the panel

TFilPanel::TFilPanel(TDokumentVaert *vaert, QWidget *parent)
    : QWidget(parent), m_vaert(vaert)
{
    // The steps depend on their order. Actions must exist before the menus and toolbar add them,
    // and the lists and opdateKnap before lavMenuer sets their menus. setFiltre installs the
    // default filter; it shows no files yet, because m_mappe is still empty. opdaterDrev then
    // picks the home folder's drive.
    setObjectName(QStringLiteral("filPanel"));
    lavActions();
    lavLister();
    lavVaerktoejslinie();
    lavMenuer();
    lavLayout();
    forbindSignaler();
    setFiltre({});
    opdaterDrev();
    opdaterActions();
}

void TFilPanel::lavActions()
{
    // The hint serves as both tooltip and status tip. An empty hint leaves both unset.
    auto act = [this](const char *name, const QString &caption, const QString &hint = {}) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!hint.isEmpty()) {
            a->setToolTip(hint);
            a->setStatusTip(hint);
        }
        return a;
    };
    AinsertFilename = act("AinsertFilename", QStringLiteral("Indsæt filnavn"), QStringLiteral("Udskriv valgte filnavn"));
    ACopy = act("ACopy", QStringLiteral("Kopier/Flyt valgte fil..."));
    ARename = act("ARename", QStringLiteral("Omdøb valgte fil..."));
    AsletFil = act("AsletFil", QStringLiteral("Slet valgte fil..."), QStringLiteral("Slet valgte fil til papirkurven"));
    Agogo = act("Agogo", QStringLiteral("Aktiver dokumentet"), QStringLiteral("Åben/Kør filen"));
    Agogo->setIcon(QIcon::fromTheme(QStringLiteral("system-run")));
    AinsertSenesteM = act("AinsertSenesteM", QStringLiteral("Indsæt i Seneste mapper"), QStringLiteral("Indsæt mappelistens mappe i Seneste mapper"));
    aabenMappe = act("aabenMappe", QStringLiteral("Åben aktuelle mappe..."), QStringLiteral("Åben mappen i stifinder"));
    nyMappe = act("nyMappe", QStringLiteral("Opret ny mappe i aktuelle mappe..."), QStringLiteral("Ny mappe"));
}

// The drive box, the folder and file lists and the filter.
void TFilPanel::lavLister()
{
    drevBoks = new QComboBox;
    drevBoks->setObjectName(QStringLiteral("drevBoks"));
    dirBoks = new QListWidget;
    dirBoks->setObjectName(QStringLiteral("dirBoks"));
    filBoks = new QListWidget;
    filBoks->setObjectName(QStringLiteral("filBoks"));
    // With every row the same height, the view need not measure each item in a long file list.
    filBoks->setUniformItemSizes(true);
    filterBoks = new QComboBox;
    filterBoks->setObjectName(QStringLiteral("filterBoks"));
}

void TFilPanel::lavVaerktoejslinie()
{
    filBar = new QToolBar;
    filBar->setObjectName(QStringLiteral("filBar"));
    filBar->setIconSize(QSize(16, 16));
    auto *infFilpanelet = new QToolButton;
    infFilpanelet->setObjectName(QStringLiteral("infFilpanelet"));
    infFilpanelet->setIcon(QIcon::fromTheme(QStringLiteral("help-about")));
    infFilpanelet->setToolTip(QStringLiteral("Information om filpanelet"));
    connect(infFilpanelet, &QToolButton::clicked, this, [this] {
        // Without a host, the help button does nothing.
        if (m_vaert)
            m_vaert->HelpInfo(QStringLiteral("Programmet"), QStringLiteral("Filpanelet"));
    });
    opdateKnap = new QToolButton;
    opdateKnap->setObjectName(QStringLiteral("opdateKnap"));
    opdateKnap->setText(QStringLiteral("Opdater"));
    opdateKnap->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
    opdateKnap->setToolTip(QStringLiteral("Opdater mappe og fil liste"));
    // Clicking the button body refreshes, through forbindSignaler. The arrow opens PUfilboksen,
    // which lavMenuer sets as its menu.
    opdateKnap->setPopupMode(QToolButton::MenuButtonPopup);
    filBar->addWidget(infFilpanelet);
    filBar->addWidget(opdateKnap);
    filBar->addAction(Agogo);
}

// The context menus of the panel's button and lists, each with the recent folders.
void TFilPanel::lavMenuer()
{
    // Each call adds a "Seneste mapper" submenu and names it by the current count: senesteMapper0,
    // senesteMapper1, senesteMapper2. The submenu emits senesteMapperVises just before it opens,
    // so the receiver can fill it then.
    auto seneste = [this](QMenu *parent) {
        QMenu *m = parent->addMenu(QStringLiteral("Seneste mapper"));
        m->setObjectName(QStringLiteral("senesteMapper%1").arg(senesteMapper.size()));
        connect(m, &QMenu::aboutToShow, this, [this, m] { emit senesteMapperVises(m); });
        senesteMapper << m;
        return m;
    };
    // This is the refresh button's drop-down, holding every action. tilfoejMenuPunkter appends its
    // actions after the final separator.
    PUfilboksen = new QMenu(this);
    PUfilboksen->setObjectName(QStringLiteral("PUfilboksen"));
    PUfilboksen->addAction(AinsertFilename);
    PUfilboksen->addSeparator();
    PUfilboksen->addActions({ACopy, ARename, AsletFil});
    PUfilboksen->addSeparator();
    PUfilboksen->addActions({aabenMappe, nyMappe});
    PUfilboksen->addSeparator();
    seneste(PUfilboksen);
    PUfilboksen->addAction(AinsertSenesteM);
    PUfilboksen->addSeparator();
    opdateKnap->setMenu(PUfilboksen);
    PUfilBoks = new QMenu(this);
    PUfilBoks->setObjectName(QStringLiteral("PUfilBoks"));
    PUfilBoks->addAction(AinsertFilename);
    PUfilBoks->addSeparator();
    PUfilBoks->addActions({ACopy, ARename, AsletFil});
    PUfilBoks->addSeparator();
    seneste(PUfilBoks);
    PUdirBoks = new QMenu(this);
    PUdirBoks->setObjectName(QStringLiteral("PUdirBoks"));
    PUdirBoks->addActions({aabenMappe, nyMappe});
    PUdirBoks->addSeparator();
    seneste(PUdirBoks);
    PUdirBoks->addAction(AinsertSenesteM);
    filBoks->setContextMenuPolicy(Qt::CustomContextMenu);
    dirBoks->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(filBoks, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // Enabled states are refreshed just before the menu opens, because the active editor may
        // have changed since the selection did.
        opdaterActions();
        // For a list, the request position is in viewport coordinates, so it is mapped from the
        // viewport rather than from the widget.
        PUfilBoks->popup(filBoks->viewport()->mapToGlobal(p));
    });
    connect(dirBoks, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PUdirBoks->popup(dirBoks->viewport()->mapToGlobal(p));
    });
}

void TFilPanel::lavLayout()
{
    auto *ButtonDrev = new QToolButton;
    ButtonDrev->setObjectName(QStringLiteral("ButtonDrev"));
    ButtonDrev->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
    ButtonDrev->setToolTip(QStringLiteral("Opdater drevliste"));
    // Only the drive list is re-read here. opdater leaves the drives alone.
    connect(ButtonDrev, &QToolButton::clicked, this, &TFilPanel::opdaterDrev);
    auto *top = new QHBoxLayout;
    top->addWidget(drevBoks, 1);
    top->addWidget(ButtonDrev);
    auto *split = new QSplitter(Qt::Vertical);
    split->setObjectName(QStringLiteral("dirSplitter"));
    split->addWidget(dirBoks);
    split->addWidget(filBoks);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(filBar);
    l->addLayout(top);
    // A stretch of 1 gives the folder/file splitter all spare height.
    l->addWidget(split, 1);
    l->addWidget(filterBoks);
}

void TFilPanel::forbindSignaler()
{
    connect(opdateKnap, &QToolButton::clicked, this, &TFilPanel::opdater);
    // activated fires only on user choice. setMappe and fyldDrev change the index in code without
    // calling back into setMappe.
    connect(drevBoks, &QComboBox::activated, this, [this](int i) { setMappe(drevBoks->itemData(i).toString()); });
    connect(dirBoks, &QListWidget::itemActivated, this, [this](QListWidgetItem *it) { setMappe(it->data(Qt::UserRole).toString()); });
    // A new filter re-reads the whole folder from disk, not just the current list.
    connect(filterBoks, &QComboBox::activated, this, [this] { laesFiler(); });
    // Activation, by double-click or Enter, hands the selected path to whoever opens files.
    connect(filBoks, &QListWidget::itemActivated, this, [this](QListWidgetItem *) { emit aabnFil(valgtFil()); });
    // A mouse press makes the item current before it selects it: the selection is what counts.
    connect(filBoks, &QListWidget::itemSelectionChanged, this, [this] {
        opdaterActions();
        emit filValgt(valgtFil());
    });
    connect(AinsertFilename, &QAction::triggered, this, [this] {
        // These are the same conditions opdaterActions uses to enable this action.
        if (m_vaert && m_vaert->aktivEditor() && !valgtFil().isEmpty()) {
            // Only the file name, not its folder, is written into the active editor through the
            // host's tag component.
            m_vaert->tagKomponent()->UdskrivKoden(QFileInfo(valgtFil()).fileName());
            m_vaert->winInfo();
        }
    });
    connect(Agogo, &QAction::triggered, this, [this] { platform::shellOpen(valgtFil()); });
    connect(AsletFil, &QAction::triggered, this, &TFilPanel::slet);
    connect(ACopy, &QAction::triggered, this, &TFilPanel::kopier);
    connect(ARename, &QAction::triggered, this, &TFilPanel::omdoeb);
    // The current folder is opened with the system's handler, as Agogo opens the file.
    connect(aabenMappe, &QAction::triggered, this, [this] { platform::shellOpen(m_mappe); });
    connect(nyMappe, &QAction::triggered, this, &TFilPanel::nyMappeDialog);
    connect(AinsertSenesteM, &QAction::triggered, this, [this] { emit indsaetSenesteMappe(m_mappe); });
}

void TFilPanel::tilfoejMenuPunkter(const QList<QAction *> &actions)
{
    PUfilboksen->addActions(actions);
}

QString TFilPanel::valgtFil() const
{
    // The current item can remain after a deselect, so only a selected item counts. The path is
    // m_mappe plus the item text, which is valid because laesFiler refills the list whenever
    // m_mappe changes.
    const QListWidgetItem *it = filBoks->currentItem();
    return it && it->isSelected() ? tilfoej(m_mappe, it->text()) : QString();
}

void TFilPanel::opdaterActions()
{
    // The four file actions follow the selection. Inserting a name also needs a host with an
    // active editor.
    const bool fil = !valgtFil().isEmpty();
    for (QAction *a : {ACopy, ARename, AsletFil, Agogo})
        a->setEnabled(fil);
    AinsertFilename->setEnabled(fil && m_vaert && m_vaert->aktivEditor());
}

void TFilPanel::opdaterDrev()
{
    // The drive holding the current folder is chosen, or the home folder's drive when no folder is
    // set.
    fyldDrev(drevBoks, m_mappe);
}

void TFilPanel::setFiltre(const QList<Filter> &filtre)
{
    m_filtre = filtre;
    // An empty list gets a single "Alle (*.*)" filter, so the box is never empty and laesFiler
    // always has a mask.
    if (m_filtre.isEmpty())
        m_filtre << Filter{QStringLiteral("Alle (*.*)"), QStringLiteral("*.*")};
    filterBoks->clear();
    for (const Filter &f : std::as_const(m_filtre))
        filterBoks->addItem(f.tekst, f.maske);
    // The first filter is selected, then the files are re-read with it.
    filterBoks->setCurrentIndex(0);
    laesFiler();
}

void TFilPanel::setMappe(const QString &folder)
{
    // An empty path or one that is not a folder is ignored, and the current folder is kept.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    // The folder is stored absolute and clean, so different spellings of it give the same valgtFil
    // paths and the same signal argument.
    m_mappe = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const int i = drevBoks->findData(platform::drevFor(m_mappe).rod);
    // The drive box follows only when the folder's root is listed. Otherwise it keeps its previous
    // choice.
    if (i >= 0)
        drevBoks->setCurrentIndex(i);
    laesMapper();
    laesFiler();
    // The signal comes only after both lists are refilled.
    emit mappeSkiftet(m_mappe);
}

void TFilPanel::opdater()
{
    laesMapper();
    laesFiler();
}

void TFilPanel::laesMapper()
{
    fyldMapper(dirBoks, m_mappe);
}

void TFilPanel::laesFiler()
{
    // The mask is read before the list is cleared.
    const QString maske = filterBoks->currentData().toString();
    filBoks->clear();
    // Before the first setMappe, the list stays empty.
    if (m_mappe.isEmpty())
        return;
    QString fejl;
    // Entries returned despite an error are still listed below the message line.
    const QList<StrukturRec> indhold = laesMappe(m_mappe, &fejl);
    if (!fejl.isEmpty()) {
        // An empty list would say the folder is empty; the line says why it shows nothing.
        auto *it = new QListWidgetItem(platform::displayText(ulaeseligMappeTekst(fejl)).replace(u'\n', u' '), filBoks);
        // With no flags, the message line cannot be selected, so valgtFil never takes it as a file
        // name.
        it->setFlags(Qt::NoItemFlags);
    }
    QStringList navne;
    for (const StrukturRec &r : indhold)
        if (!r.erMappe() && (maske.isEmpty() || passerMaske(r.navn, maske)))
            navne << r.navn;
    filBoks->addItems(navne);
    // Refilling the list drops the selection, so the file actions become disabled again.
    opdaterActions();
}

void TFilPanel::slet()
{
    const QString fil = valgtFil();
    // Without a host there is no one to ask, so nothing is deleted.
    if (fil.isEmpty() || !m_vaert)
        return;
    if (!m_vaert->spoergJaNejForvalgt(QStringLiteral("Skal filen:\r") + QFileInfo(fil).fileName() + QStringLiteral("\r") + QStringLiteral("slettes til papirkurven?")))
        return;
    QString grund;
    if (!platform::tilPapirkurv(fil, &grund))
        platform::errorBox(this, QStringLiteral("Filen %1 kunne ikke slettes.\r%2").arg(fil, grund));
    // The list is re-read whether or not the deletion succeeded, so it shows what is on disk.
    laesFiler();
}

void TFilPanel::kopier()
{
    const QString fil = valgtFil();
    if (fil.isEmpty())
        return;
    // The dialog is made once and reused, keeping its position between calls. Its fields are
    // refilled from the selected file each time.
    if (!m_kopiform)
        m_kopiform = new Tkopiform(this);
    Tkopiform &k = *m_kopiform;
    const QFileInfo info(fil);
    k.Memo->setPlainText(filFakta(fil).join(u'\n'));
    k.mappeEdit->setText(info.absolutePath() + u'/');
    const QString ext = extensionMedPunktum(info.fileName());
    // The name is split at its extension. For "rapport.txt" with ".txt", the name field gets
    // "rapport" and the extension field ".txt".
    k.filnavnEdit->setText(info.fileName().left(info.fileName().size() - ext.size()));
    k.extEdit->setText(ext);
    k.visMappe(m_mappe);
    if (k.exec() != QDialog::Accepted)
        return;
    // The two fields are joined again, so the user may change the extension as well.
    const QString navn = k.filnavnEdit->text() + k.extEdit->text();
    if (!gyldigtNavn(navn)) {
        platform::infoBox(this, QStringLiteral("Navnet \"%1\" kan ikke bruges.").arg(navn));
        return;
    }
    // The folder is checked only after the dialog closes, since it can be typed by hand.
    QString mappe = k.mappeEdit->text();
    if (!QFileInfo(mappe).isDir()) {
        platform::infoBox(this, QStringLiteral("Mappen %1 findes ikke.").arg(mappe));
        return;
    }
    // cleanPath removes the trailing "/" that the folder field always has before the name is
    // joined on.
    const QString target = kopiNavn(tilfoej(QDir::cleanPath(mappe), navn));
    const core::Result r = core::kopierFilAtomisk(fil, target, false);
    if (!r.ok) {
        // The original is never deleted when its copy failed.
        platform::errorBox(this, QStringLiteral("Filen %1 kunne ikke kopieres.\r%2").arg(fil, r.error));
    } else if (k.sletBox->isChecked()) {
        QString grund;
        if (!platform::tilPapirkurv(fil, &grund))
            platform::errorBox(this, QStringLiteral("Filen %1 kunne ikke slettes.\r%2").arg(fil, grund));
    }
    laesFiler();
}

void TFilPanel::omdoeb()
{
    const QString fil = valgtFil();
    if (fil.isEmpty())
        return;
    // Like the copy dialog, this dialog is made once and keeps its position. Renaming stays within
    // the file's own folder.
    if (!m_renameform)
        m_renameform = new Trenameform(this);
    const QFileInfo info(fil);
    const QString ext = extensionMedPunktum(info.fileName());
    m_renameform->filnavnEdit->setText(info.fileName().left(info.fileName().size() - ext.size()));
    m_renameform->extEdit->setText(ext);
    if (m_renameform->exec() != QDialog::Accepted)
        return;
    const QString navn = m_renameform->filnavnEdit->text() + m_renameform->extEdit->text();
    if (!gyldigtNavn(navn)) {
        platform::infoBox(this, QStringLiteral("Navnet \"%1\" kan ikke bruges.").arg(navn));
        return;
    }
    const QString ny = tilfoej(info.absolutePath(), navn);
    // An existing file of that name (also in other letter case) is never replaced.
    const QStringList findes = QDir(info.absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &f : findes)
        if (f.compare(navn, Qt::CaseInsensitive) == 0)
            return;
    // The list is re-read after a failed rename as well as after a successful one.
    if (!QFile::rename(fil, ny))
        platform::errorBox(this, QStringLiteral("Filen %1 kunne ikke omdøbes.").arg(fil));
    laesFiler();
}

void TFilPanel::nyMappeDialog()
{
    bool ok = false;
    const QString navn = QInputDialog::getText(this, QStringLiteral("Opret ny mappe"), QStringLiteral("Mappenavn:"),
                                               QLineEdit::Normal, QString(), &ok);
    const QString path = tilfoej(m_mappe, navn);
    // A cancel, an empty name and an existing path all give the same message.
    if (!ok || navn.isEmpty() || QFileInfo::exists(path)) {
        platform::infoBox(this, QStringLiteral("Der mangler et mappenavn,\reller mapppen eksisterer allerede."));
        return;
    }
    if (!gyldigtNavn(navn) || !QDir().mkdir(path)) {
        platform::errorBox(this, QStringLiteral("Mappen %1 kunne ikke oprettes.").arg(navn));
        return;
    }
    // Only the folder list is re-read, since the files of the current folder are unchanged.
    laesMapper();
}
