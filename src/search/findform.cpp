// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/findform.h"

#include "vaert/dokumentvaert.h"
#include "core/programfolder.h"
#include "editor/editor.h"
#include "platform/infobox.h"
#include "platform/vinduesplads.h"
#include "search/dokumentsoegning.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <atomic>

namespace {

// A named action owned by parent; the object name lets it be found by name.
QAction *lavAction(QObject *parent, const char *name, const QString &caption)
{
    auto *a = new QAction(caption, parent);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// A push button that mirrors an action: a click triggers the action, and the button's enabled
// state copies the action's now and follows it afterwards. Its name is the action's plus "Knap",
// for example "AfindKnap".
QPushButton *knap(QAction *a, const QString &caption = {})
{
    auto *b = new QPushButton(caption.isEmpty() ? a->text() : caption);
    b->setObjectName(a->objectName() + QStringLiteral("Knap"));
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::enabledChanged, b, &QPushButton::setEnabled);
    b->setEnabled(a->isEnabled());
    return b;
}

// Empties the list and draws it before a long search starts.
void tegnNu()
{
    // User input is excluded, so a click or key press cannot start another command while the
    // cleared list is painted.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Shows the wait cursor for as long as the object lives, and restores it on every way out of its
// scope.
class Timeglas {
public:
    Timeglas() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Timeglas() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// A folder search under way. The worker reads only stop; form belongs to the window's thread
// and is null once the window has let go of the search, so late rows of a stopped search go
// nowhere.
struct Tfindform::Soegning {
    // Atomic, because the window's thread sets it while the worker reads it.
    std::atomic<bool> stop{false};
    Tfindform *form = nullptr;
};

// "Åben alle dokumenter" under way, one document per turn of the event loop.
struct Tfindform::Aabning {
    QStringList dokumenter;                // each once, in list order
    QHash<QString, qsizetype> sidstePos;   // the position of each one's last row
    // Index into dokumenter of the next document to open.
    qsizetype naeste = 0;
    QPointer<TEditor> sidste;              // the last one opened, and its name
    QString sidsteNavn;
    QPointer<QProgressDialog> status;
};

Tfindform::Tfindform(TDokumentVaert *vaert, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_vaert(vaert)
{
    setObjectName(QStringLiteral("Tfindform"));
    setWindowTitle(QStringLiteral("Søg i dokumenter"));
    setModal(false);
    // The window's saved place: read at its first show and written when the window is destroyed.
    optfil = core::ProgramFolder::optDir() + QStringLiteral("findoptions.txt");

    lavSoegefelter();
    lavResultatliste();
    lavActions();
    lavLayout();
    // The commands follow the host's documents as they open and close (a closing one is gone
    // once the event loop comes back).
    connect(m_vaert->haendelser(), &TDokumentHaendelser::dokumentAabnet, this, &Tfindform::opdaterActions,
            Qt::QueuedConnection);
    connect(m_vaert->haendelser(), &TDokumentHaendelser::dokumentLukket, this, &Tfindform::opdaterActions,
            Qt::QueuedConnection);
    // Sets the commands' first enabled state.
    opdaterActions();
}

// The search and replace fields with their histories, the options and the folder.
void Tfindform::lavSoegefelter()
{
    auto historik = [](const char *name) {
        auto *c = new QComboBox;
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        // NoInsert keeps Enter from adding to a history; opdaterHistorik adds the texts when a
        // search runs.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumWidth(260);
        return c;
    };
    EditFind = historik("EditFind");
    EditErstat = historik("EditErstat");
    rydFindKnap = new QToolButton;
    rydFindKnap->setObjectName(QStringLiteral("rydFindKnap"));
    rydFindKnap->setText(QStringLiteral("#"));
    rydFindKnap->setToolTip(QStringLiteral("Ryd find- listen"));
    rydErstatKnap = new QToolButton;
    rydErstatKnap->setObjectName(QStringLiteral("rydErstatKnap"));
    rydErstatKnap->setText(QStringLiteral("#"));
    rydErstatKnap->setToolTip(QStringLiteral("Ryd erstat-listen"));
    // Clearing a history keeps the text being typed.
    connect(rydFindKnap, &QToolButton::clicked, this, [this] {
        const QString t = EditFind->currentText();
        // clear() also empties the edit text, which is why the text is kept and put back.
        EditFind->clear();
        EditFind->setEditText(t);
    });
    connect(rydErstatKnap, &QToolButton::clicked, this, [this] {
        const QString t = EditErstat->currentText();
        EditErstat->clear();
        EditErstat->setEditText(t);
    });
    // Editing the search text enables or disables the commands that need it.
    connect(EditFind, &QComboBox::editTextChanged, this, &Tfindform::opdaterActions);

    Check1 = new QCheckBox(QStringLiteral("Kun hele ord"));
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(QStringLiteral("Forskel på store og små bogstaver"));
    Check2->setObjectName(QStringLiteral("Check2"));
    fBox = new QComboBox;
    fBox->setObjectName(QStringLiteral("fBox"));
    setDirKnap = new QPushButton(QStringLiteral("Vælg mappe"));
    setDirKnap->setObjectName(QStringLiteral("setDirKnap"));
    setDirKnap->setAutoDefault(false);
    connect(setDirKnap, &QPushButton::clicked, this, &Tfindform::setDirKnapClick);
    dirEdit = new QLineEdit;
    dirEdit->setObjectName(QStringLiteral("dirEdit"));
    // Read-only: the folder is set only through setMappe, from the folder chooser or from the file
    // panel at first show.
    dirEdit->setReadOnly(true);
}

// The list of what was found.
void Tfindform::lavResultatliste()
{
    findis = new QTreeWidget;
    findis->setObjectName(QStringLiteral("findis"));
    findis->setHeaderLabels({QStringLiteral("Dokument"), QStringLiteral("Position"), QStringLiteral("Tekst")});
    findis->setRootIsDecorated(false);
    // Uniform rows let the view skip measuring each item, which matters when a folder search adds
    // many rows.
    findis->setUniformRowHeights(true);
    findis->setSelectionBehavior(QAbstractItemView::SelectRows);
    findis->setSelectionMode(QAbstractItemView::SingleSelection);
    findis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Once the items have a style of their own, the selected one must be given its colours
    // too: left to the style sheet it is drawn without its background and its text unseen.
    findis->setStyleSheet(QStringLiteral(
        "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"
        "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    findis->header()->resizeSection(0, 260);
    findis->header()->resizeSection(1, 70);
    findis->setMinimumSize(560, 220);
    connect(findis, &QTreeWidget::itemSelectionChanged, this, &Tfindform::opdaterActions);
    // A double-click opens the row's document, like Vis valgte.
    connect(findis, &QTreeWidget::itemDoubleClicked, this, [this] { AvisValgteExecute(); });
    countdis = new QLabel(QStringLiteral("0"));
    countdis->setObjectName(QStringLiteral("countdis"));
}

void Tfindform::lavActions()
{
    Afind = lavAction(this, "Afind", QStringLiteral("Find i åbne dokumenter"));
    Aerstat = lavAction(this, "Aerstat", QStringLiteral("Erstat i åbne dokumenter"));
    AfindBib = lavAction(this, "AfindBib", QStringLiteral("Find i bibliotek"));
    AopenAll = lavAction(this, "AopenAll", QStringLiteral("Åben alle dokumenter"));
    AvisValgte = lavAction(this, "AvisValgte", QStringLiteral("Vis valgte"));
    Afjern = lavAction(this, "Afjern", QStringLiteral("Fjern valgte"));
    AsletAlt = lavAction(this, "AsletAlt", QStringLiteral("Slet alt"));
    connect(Afind, &QAction::triggered, this, &Tfindform::AfindExecute);
    connect(Aerstat, &QAction::triggered, this, &Tfindform::AerstatExecute);
    connect(AfindBib, &QAction::triggered, this, &Tfindform::AfindBibExecute);
    connect(AopenAll, &QAction::triggered, this, &Tfindform::AopenAllExecute);
    connect(AvisValgte, &QAction::triggered, this, &Tfindform::AvisValgteExecute);
    connect(Afjern, &QAction::triggered, this, &Tfindform::AfjernExecute);
    connect(AsletAlt, &QAction::triggered, this, &Tfindform::AsletAltExecute);

    infoKnap = new QToolButton;
    infoKnap->setObjectName(QStringLiteral("infoKnap"));
    infoKnap->setText(QStringLiteral("?"));
    infoKnap->setToolTip(QStringLiteral("Information om Find-specialboksen"));
    connect(infoKnap, &QToolButton::clicked, this,
            [this] { m_vaert->HelpInfo(QStringLiteral("Programmet"), QStringLiteral("Søg")); });
    lukKnap = new QPushButton(QStringLiteral("Luk"));
    lukKnap->setObjectName(QStringLiteral("lukKnap"));
    lukKnap->setAutoDefault(false);
    connect(lukKnap, &QPushButton::clicked, this, &QDialog::close);
}

void Tfindform::lavLayout()
{
    auto *tekster = new QGridLayout;
    tekster->addWidget(new QLabel(QStringLiteral("Søg efter")), 0, 0);
    tekster->addWidget(EditFind, 0, 1);
    tekster->addWidget(rydFindKnap, 0, 2);
    tekster->addWidget(new QLabel(QStringLiteral("Erstat med")), 1, 0);
    tekster->addWidget(EditErstat, 1, 1);
    tekster->addWidget(rydErstatKnap, 1, 2);
    auto *egenskaber = new QGroupBox(QStringLiteral("Søgeegenskaber"));
    auto *ev = new QVBoxLayout(egenskaber);
    ev->addWidget(Check1);
    ev->addWidget(Check2);
    tekster->addWidget(egenskaber, 0, 3, 2, 1);

    auto *mappe = new QGridLayout;
    mappe->addWidget(new QLabel(QStringLiteral("Filtype filter")), 0, 0);
    mappe->addWidget(fBox, 0, 1);
    mappe->addWidget(setDirKnap, 0, 2);
    mappe->addWidget(new QLabel(QStringLiteral("Søgemappe")), 1, 0);
    mappe->addWidget(dirEdit, 1, 1, 1, 2);

    auto *knapper = new QHBoxLayout;
    knapper->addWidget(knap(Afind));
    knapper->addWidget(knap(Aerstat));
    // The button is kept so visSoegning can relabel it "Stop" while a search runs.
    m_findBibKnap = knap(AfindBib, QStringLiteral("Find i mappe"));
    knapper->addWidget(m_findBibKnap);
    knapper->addStretch();

    auto *listeKnapper = new QHBoxLayout;
    listeKnapper->addWidget(knap(AvisValgte));
    listeKnapper->addWidget(knap(AopenAll));
    listeKnapper->addWidget(knap(Afjern));
    listeKnapper->addWidget(knap(AsletAlt));
    listeKnapper->addStretch();
    listeKnapper->addWidget(new QLabel(QStringLiteral("Fundne:")));
    listeKnapper->addWidget(countdis);

    auto *bund = new QHBoxLayout;
    bund->addWidget(infoKnap);
    bund->addStretch();
    bund->addWidget(lukKnap);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tekster);
    layout->addLayout(mappe);
    layout->addLayout(knapper);
    // The result list takes all the spare height.
    layout->addWidget(findis, 1);
    layout->addLayout(listeKnapper);
    layout->addLayout(bund);
}

Tfindform::~Tfindform()
{
    // The window goes when the program ends.
    gemOpt();
    // Only the flag: at program end the host is half gone, so the window asks it nothing.
    if (m_soegning) {
        // Raising the flag and clearing form makes the worker stop and drops its later rows.
        m_soegning->stop = true;
        m_soegning->form = nullptr;
    }
    // A stopped search ends within one piece of a file; one that cannot (a file system that
    // hangs) is left to end with the program rather than hold up its close.
    for (QThread *t : findChildren<QThread *>(Qt::FindDirectChildrenOnly))
        if (!t->wait(QDeadlineTimer(2000)))
            t->setParent(nullptr);
}

void Tfindform::done(int result)
{
    // Closing stops a folder search and cancels open-all: with m_aabning reset, the next
    // aabnVidere finds nothing to open, and aabnAlleSlut returns at once.
    stopSoegning();
    if (m_aabning) {
        delete m_aabning->status;
        m_aabning.reset();
    }
    QDialog::done(result);
}

void Tfindform::showEvent(QShowEvent *event)
{
    if (opstart) {
        opstart = false;
        platform::hentPlads(this, optfil);
        // With no folder chosen yet, the file panel's folder becomes the search folder.
        if (Mappe.isEmpty())
            setMappe(m_vaert->filPanelMappe());
    }
    opdaterActions();
    QDialog::showEvent(event);
}

void Tfindform::gemOpt() const
{
    // A window never shown has no place of its own, so the file keeps whatever it held.
    if (opstart)
        return;
    platform::gemPlads(this, optfil);
}

void Tfindform::vis()
{
    const TDokumentVaert::Filter f = m_vaert->filPanelFilter();
    // The filter list is rebuilt each time the window is shown, so it follows the file panel's
    // filters and their current choice.
    fBox->clear();
    for (const auto &[tekst, maske] : f.punkter)
        fBox->addItem(tekst, maske);
    if (f.valgt >= 0 && f.valgt < fBox->count())
        fBox->setCurrentIndex(f.valgt);
    // Without a filter of the file panel every file of the folder is searched.
    if (fBox->count() == 0)
        fBox->addItem(QStringLiteral("Alle filer (*.*)"), QStringLiteral("*.*"));
    show();
    raise();
    activateWindow();
}

void Tfindform::setMappe(const QString &folder)
{
    if (folder.isEmpty())
        return;
    // The folder always ends in "/": "/home/x" becomes "/home/x/".
    Mappe = folder.endsWith(u'/') ? folder : folder + u'/';
    dirEdit->setText(Mappe);
}

search::SoegeValg Tfindform::valg() const
{
    return {Check1->isChecked(), Check2->isChecked()};
}

void Tfindform::opdaterActions()
{
    const bool harTekst = !EditFind->currentText().isEmpty();
    const bool harDok = !m_vaert->aabneDokumenter().isEmpty();
    const bool harRaekker = findis->topLevelItemCount() > 0;
    const bool valgt = harRaekker && !findis->selectedItems().isEmpty();
    // While a folder search fills the list nothing else may fill or empty it.
    const bool soeger = m_soegning != nullptr;
    Afind->setEnabled(!soeger && harDok && harTekst);
    Aerstat->setEnabled(!soeger && harDok && harTekst);
    // While a search runs this command is Stop, so it stays enabled even with an empty search
    // text.
    AfindBib->setEnabled(soeger || harTekst);
    AopenAll->setEnabled(!soeger && !m_aabning && harRaekker);
    // Showing or removing a selected row stays possible while a folder search adds rows.
    AvisValgte->setEnabled(valgt);
    Afjern->setEnabled(valgt);
    AsletAlt->setEnabled(!soeger && harRaekker);
}

void Tfindform::opdaterHistorik()
{
    // The newest text first, each text once.
    for (QComboBox *c : {EditFind, EditErstat}) {
        const QString t = c->currentText();
        if (t.isEmpty())
            continue;
        // The match must be exact and case-sensitive. Example: with history [b, a], searching "a"
        // finds it at 1, removes it and inserts it at 0, giving [a, b]; a text already first (i ==
        // 0) is left alone.
        const int i = c->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i == 0)
            continue;
        if (i > 0)
            c->removeItem(i);
        c->insertItem(0, t);
        // Selecting the new first item keeps the edit text as it was typed.
        c->setCurrentIndex(0);
    }
}

void Tfindform::tilfoejRaekker(const QList<search::Traef> &rows)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const search::Traef &t : rows)
        items.append(new QTreeWidgetItem({t.dokument, QString::number(t.position), t.linje}));
    // All rows are added in one call rather than one item at a time.
    findis->addTopLevelItems(items);
}

void Tfindform::visCount()
{
    countdis->setText(QString::number(findis->topLevelItemCount()));
    opdaterActions();
}

QList<search::Traef> Tfindform::traef() const
{
    QList<search::Traef> rows;
    for (int i = 0; i < findis->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = findis->topLevelItem(i);
        // Rebuilds the hits from the list's columns, with the position parsed back from its text.
        rows.append({it->text(0), it->text(1).toLongLong(), it->text(2)});
    }
    return rows;
}

void Tfindform::soegIAabne(bool erstat)
{
    // Open documents are not searched while a folder search is filling the list.
    if (m_soegning)
        return;
    opdaterHistorik();
    findis->clear();
    tegnNu();
    FTekst = EditFind->currentText();
    // An empty search text only clears the list and shows a count of 0.
    if (FTekst.isEmpty()) {
        visCount();
        return;
    }
    RTekst = EditErstat->currentText();
    {
        Timeglas t;
        const search::SoegeValg v = valg();
        for (const TDokumentVaert::Dokument &d : m_vaert->aabneDokumenter()) {
            // A document without a file name is listed by its caption name, which visRaekke later
            // looks up through visDokument.
            const QString navn = d.filnavn.isEmpty() ? d.capNavn : d.filnavn;
            tilfoejRaekker(search::soegIDokument(d.edit, navn, FTekst, v, erstat ? &RTekst : nullptr));
        }
    }
    if (erstat) {
        // After a replace the rows point at the new text, so FTekst becomes the replacement; Vis
        // valgte and open-all then select the replacement's length at those positions.
        FTekst = RTekst;
        m_vaert->winInfo();
    }
    visCount();
}

void Tfindform::AfindExecute() { soegIAabne(false); }
void Tfindform::AerstatExecute() { soegIAabne(true); }

void Tfindform::AfindBibExecute()
{
    // While a search runs, its button reads "Stop".
    if (m_soegning) {
        stopSoegning();
        return;
    }
    // Nothing happens unless the chosen folder exists.
    if (Mappe.isEmpty() || !QFileInfo(Mappe).isDir())
        return;
    findis->clear();
    FTekst = EditFind->currentText();
    if (FTekst.isEmpty()) {
        visCount();
        return;
    }
    RTekst = EditErstat->currentText();
    opdaterHistorik();
    // A non-empty reason from mappeAfvisning refuses the folder before any thread starts.
    if (const QString afvist = search::mappeAfvisning(Mappe); !afvist.isEmpty()) {
        visCount();
        platform::infoBox(this, afvist);
        return;
    }
    // Without a current filter every file is searched.
    const QString maske = fBox->currentIndex() >= 0 ? fBox->currentData().toString() : QStringLiteral("*.*");
    // The worker and its queued calls share the Soegning, so it outlives the window letting go of
    // it (m_soegning.reset) and the flag stays valid for the worker.
    auto s = std::make_shared<Soegning>();
    s->form = this;
    m_soegning = s;
    // The arguments, including the options read now on the window's thread, are passed to the
    // thread, so the worker never touches a widget.
    QThread *t = QThread::create(&Tfindform::soegIBaggrunden, s, Mappe, maske, FTekst, valg());
    t->setObjectName(QStringLiteral("soegeTraad"));
    // Parented to the window so the destructor can find and wait for it; it deletes itself once it
    // has finished.
    t->setParent(this);
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start();
    visSoegning();
    visCount();
}

void Tfindform::soegIBaggrunden(const std::shared_ptr<Soegning> &s, const QString &mappe, const QString &maske,
                                const QString &tekst, search::SoegeValg valg)
{
    // Rows go to the window in batches: the first at once, then at most ten a second, so many
    // small hits do not flood the window's thread. The stop flag is asked between files and
    // between the pieces of a large file, which also sends rows found before a long file.
    QList<search::Traef> parti;
    QElapsedTimer sidenSendt;
    auto send = [&] {
        // A queued call on qApp runs the lambda on the window's thread, where s->form may be read;
        // a search the window has let go of has a null form there.
        QMetaObject::invokeMethod(
            qApp, [s, rows = std::move(parti)] { if (s->form) s->form->modtagFundne(rows); }, Qt::QueuedConnection);
        parti.clear();
        sidenSendt.start();
    };
    auto sendHvisTid = [&] {
        // The first batch goes at once, because the timer has not been started; later batches go
        // only after at least 100 ms.
        if (!parti.isEmpty() && (!sidenSendt.isValid() || sidenSendt.elapsed() >= 100))
            send();
    };
    const QString afvist = search::soegIMappeLoebende(
        mappe, maske, tekst, valg,
        [&](QList<search::Traef> &&rows) {
            parti.append(std::move(rows));
            sendHvisTid();
        },
        [&] {
            sendHvisTid();
            // Each check of the stop flag also sends any rows that are due, so the rows found so
            // far go out before a long file is read.
            return !s->stop.load(std::memory_order_relaxed);
        });
    // The last rows and the refusal text arrive in one call, queued after all the earlier batches
    // from this thread.
    QMetaObject::invokeMethod(
        qApp, [s, rows = std::move(parti), afvist] { if (s->form) s->form->soegningSlut(rows, afvist); },
        Qt::QueuedConnection);
}

void Tfindform::modtagFundne(const QList<search::Traef> &rows)
{
    tilfoejRaekker(rows);
    visCount();
}

void Tfindform::soegningSlut(const QList<search::Traef> &rows, const QString &afvist)
{
    tilfoejRaekker(rows);
    // This call only runs while form is set, that is, while m_soegning is still this search.
    m_soegning->form = nullptr;
    m_soegning.reset();
    visSoegning();
    visCount();
    if (!afvist.isEmpty())
        platform::infoBox(this, afvist);
}

void Tfindform::stopSoegning()
{
    if (!m_soegning)
        return;
    // The window lets go at once; the worker ends within a piece of a file and its last rows
    // go nowhere.
    m_soegning->stop = true;
    // The window lets go at once; see the Soegning comment for where the worker's later rows go.
    m_soegning->form = nullptr;
    m_soegning.reset();
    visSoegning();
    visCount();
}

void Tfindform::visSoegning()
{
    if (m_soegning) {
        m_findBibKnap->setText(QStringLiteral("Stop"));
        // A busy cursor over the list while rows are still arriving.
        findis->setCursor(Qt::BusyCursor);
    } else {
        m_findBibKnap->setText(QStringLiteral("Find i mappe"));
        findis->unsetCursor();
    }
    opdaterActions();
}

bool Tfindform::visRaekke(int row)
{
    QTreeWidgetItem *it = findis->topLevelItem(row);
    if (!it)
        return false;
    const QString navn = it->text(0);
    // A name that is a file on disk is opened from disk; any other name is taken as the caption of
    // an open document.
    TEditor *edit = QFileInfo(navn).isFile() ? m_vaert->aabnFil(navn) : m_vaert->visDokument(navn);
    if (!edit) {
        // A row whose document cannot be opened or found is removed.
        delete it;
        visCount();
        return false;
    }
    return true;
}

void Tfindform::AvisValgteExecute()
{
    const QList<QTreeWidgetItem *> sel = findis->selectedItems();
    if (sel.isEmpty())
        return;
    const int row = findis->indexOfTopLevelItem(sel.first());
    // The position is read before visRaekke, which may delete the item.
    const qsizetype pos = sel.first()->text(1).toLongLong();
    if (!visRaekke(row))
        return;
    if (TEditor *edit = m_vaert->aktivEditor()) {
        // The length comes from FTekst, the last search (or replacement) text, not from what the
        // field holds now.
        edit->setSelection(pos, pos + search::dokumentTekst(FTekst).size());
        edit->setFocus();
        m_vaert->winInfo();
    }
}

QString Tfindform::aabnMangeSpoergsmaal(qsizetype antal)
{
    // The "\r" breaks the line in the message.
    return QStringLiteral("Der åbnes %1 dokumenter.\rVil du fortsætte?").arg(antal);
}

void Tfindform::AopenAllExecute()
{
    if (m_aabning || m_soegning)
        return;
    auto a = std::make_shared<Aabning>();
    // Each document is listed once, in list order. Later rows overwrite its position, so sidstePos
    // ends with each document's last hit.
    for (int row = 0; row < findis->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *it = findis->topLevelItem(row);
        if (!a->sidstePos.contains(it->text(0)))
            a->dokumenter.append(it->text(0));
        a->sidstePos.insert(it->text(0), it->text(1).toLongLong());
    }
    const qsizetype n = a->dokumenter.size();
    if (n == 0)
        return;
    // Many windows take a while and bury the screen: the user says yes first, and can stop
    // between documents.
    const bool mange = n > kAabnUdenAtSpoerge;
    if (mange && !m_vaert->spoergJa(aabnMangeSpoergsmaal(n), this))
        return;
    m_aabning = a;
    opdaterActions();
    // Few documents are opened right away in one loop, with no progress window.
    if (!mange) {
        while (aabnEt()) {
        }
        aabnAlleSlut();
        return;
    }
    a->status = new QProgressDialog(QStringLiteral("Åbner %1 dokumenter …").arg(n), QStringLiteral("Annuller"), 0, int(n), this);
    a->status->setObjectName(QStringLiteral("aabnerStatus"));
    a->status->setWindowTitle(QStringLiteral("Åben alle dokumenter"));
    a->status->setWindowModality(Qt::NonModal);
    a->status->setAutoClose(false);
    // The progress window neither closes nor resets by itself at its maximum; aabnAlleSlut deletes
    // it.
    a->status->setAutoReset(false);
    a->status->setMinimumDuration(0);
    a->status->setValue(0);
    a->status->show();
    // One document per turn of the event loop keeps Annuller and the window responsive between
    // documents.
    QTimer::singleShot(0, this, &Tfindform::aabnVidere);
}

bool Tfindform::aabnEt()
{
    // The local copy keeps the Aabning alive even if opening a document leads to m_aabning being
    // reset.
    const std::shared_ptr<Aabning> a = m_aabning;
    if (!a || a->naeste >= a->dokumenter.size() || (a->status && a->status->wasCanceled()))
        return false;
    // naeste moves on before opening, so a document that fails is not tried again.
    const QString navn = a->dokumenter.at(a->naeste++);
    TEditor *edit = QFileInfo(navn).isFile() ? m_vaert->aabnFil(navn) : m_vaert->visDokument(navn);
    // Opening may have asked a question, during which the window could have closed.
    if (a != m_aabning)
        return false;
    if (edit) {
        a->sidste = edit;
        a->sidsteNavn = navn;
    } else {
        fjernRaekker(navn);   // its document is gone
    }
    if (a->status)
        a->status->setValue(int(a->naeste));
    return true;
}

void Tfindform::aabnVidere()
{
    // Schedules the next document while there are more, and finishes once aabnEt stops.
    if (aabnEt())
        QTimer::singleShot(0, this, &Tfindform::aabnVidere);
    else
        aabnAlleSlut();
}

void Tfindform::aabnAlleSlut()
{
    if (!m_aabning)
        return;
    // m_aabning is emptied first, so a second call returns at the check above.
    const std::shared_ptr<Aabning> a = std::move(m_aabning);
    delete a->status;
    // The last document opened shows its last hit.
    if (a->sidste) {
        // Selects the last hit in the last document that was opened, if that editor still exists.
        const qsizetype pos = a->sidstePos.value(a->sidsteNavn);
        a->sidste->setSelection(pos, pos + search::dokumentTekst(FTekst).size());
        a->sidste->setFocus();
        m_vaert->winInfo();
    }
    visCount();
}

void Tfindform::fjernRaekker(const QString &dokument)
{
    // Walking backwards means deleting a row does not shift the rows still to be checked.
    for (int row = findis->topLevelItemCount() - 1; row >= 0; --row)
        if (findis->topLevelItem(row)->text(0) == dokument)
            delete findis->topLevelItem(row);
    visCount();
}

void Tfindform::AfjernExecute()
{
    const QList<QTreeWidgetItem *> sel = findis->selectedItems();
    // Deleting an item also removes it from the list.
    qDeleteAll(sel);
    visCount();
}

void Tfindform::AsletAltExecute()
{
    findis->clear();
    EditFind->setEditText({});
    EditErstat->setEditText({});
    countdis->setText(QStringLiteral("0"));
    opdaterActions();
}

void Tfindform::setDirKnapClick()
{
    // The chooser opens in the current search folder.
    const QString d = QFileDialog::getExistingDirectory(this, QStringLiteral("Vælg søgebibliotek"), Mappe);
    if (!d.isEmpty())
        setMappe(d);
}
