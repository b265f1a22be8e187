// SPDX-License-Identifier: GPL-3.0-or-later
#include "validering/valideringsform.h"

#include "vaert/dokumentvaert.h"
#include "editor/editor.h"
#include "validering/axe.h"
#include "validering/vnu.h"
#include "visning/visningsrude.h"

#include <QAction>
#include <QDateTime>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using validering::Alvor;
using validering::Fund;

namespace {

// Column indices of the findings list; their order must match the header labels set in the
// constructor (Alvor, Linje, Kolonne, Meddelelse, WCAG).
enum Kolonne { KAlvor, KLinje, KKolonne, KMeddelelse, KKriterium };

// Severity to mark kind, the same mapping markerFund uses in fund.cpp, so gaaTilFund finds a
// finding's mark under the kind it was made with.
TEditor::Markering markering(Alvor a)
{
    return a == Alvor::Fejl ? TEditor::Markering::Fejl
         : a == Alvor::Advarsel ? TEditor::Markering::Advarsel : TEditor::Markering::Info;
}

// Theme icon for the severity column; anything that is neither an error nor a warning gets the
// information icon.
QIcon ikon(Alvor a)
{
    return QIcon::fromTheme(a == Alvor::Fejl ? QStringLiteral("dialog-error")
                            : a == Alvor::Advarsel ? QStringLiteral("dialog-warning") : QStringLiteral("dialog-information"));
}

// "3 fejl, 1 advarsel og 2 info".
QString optaelling(const QList<Fund> &fund)
{
    // Counts indexed by int(f.alvor), which relies on the enum order Fejl = 0, Advarsel = 1, Info
    // = 2. Only the warning word changes with the count: two errors and one warning give "2 fejl,
    // 1 advarsel og 0 info", while three warnings give "3 advarsler".
    int n[3] = {0, 0, 0};
    for (const Fund &f : fund)
        ++n[int(f.alvor)];
    return QStringLiteral("%1 fejl, %2 %3 og %4 info")
        .arg(n[0])
        .arg(n[1])
        .arg(n[1] == 1 ? QStringLiteral("advarsel") : QStringLiteral("advarsler"))
        .arg(n[2]);
}

} // namespace

// A tool window that owns both checkers, so they go with it. Every signal they send ends in
// setInfo, vis or fejlet, and vis and fejlet close the run through slutKoersel.
Tvalideringsform::Tvalideringsform(TDokumentVaert *vaert, std::function<TVisningsrude *()> forhaandsvisning, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_vaert(vaert), m_forhaandsvisning(std::move(forhaandsvisning))
{
    setObjectName(QStringLiteral("Valideringsform"));
    setWindowTitle(QStringLiteral("Validering og tilgængelighed"));
    resize(720, 320);

    m_validator = new validering::TValidator(this);
    m_tilgaengelighed = new validering::TTilgaengelighed(this);
    connect(m_validator, &validering::TValidator::status, this, &Tvalideringsform::setInfo);
    connect(m_validator, &validering::TValidator::faerdig, this, [this](const QList<Fund> &fund) { vis(fund); });
    connect(m_validator, &validering::TValidator::fejlet, this, &Tvalideringsform::fejlet);
    connect(m_tilgaengelighed, &validering::TTilgaengelighed::status, this, &Tvalideringsform::setInfo);
    // The accessibility check's partial findings pass delvis = true, so they are listed while the
    // run stays open and the Stop button stays enabled.
    connect(m_tilgaengelighed, &validering::TTilgaengelighed::delvis, this,
            [this](const QList<Fund> &fund) { vis(fund, true); });
    connect(m_tilgaengelighed, &validering::TTilgaengelighed::faerdig, this, [this](const QList<Fund> &fund) { vis(fund); });
    connect(m_tilgaengelighed, &validering::TTilgaengelighed::fejlet, this, &Tvalideringsform::fejlet);

    auto *toolbar = new QToolBar;
    toolbar->setObjectName(QStringLiteral("valideringToolbar"));
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Adds an action to the toolbar with a theme icon and an object name, and uses the same text
    // for its tooltip and its status-bar tip.
    auto knap = [toolbar](const char *navn, const QString &tekst, const QString &tip, const char *ikonNavn) {
        QAction *a = toolbar->addAction(QIcon::fromTheme(QString::fromLatin1(ikonNavn)), tekst);
        a->setObjectName(QString::fromLatin1(navn));
        a->setToolTip(tip);
        a->setStatusTip(tip);
        return a;
    };
    m_validerKnap = knap("validerKnap", QStringLiteral("Valider (W3C)"),
                         QStringLiteral("Valider siden med W3C's Nu HTML Checker (uden net)"), "tools-check-spelling");
    m_tilgaengelighedKnap = knap("tilgaengelighedKnap", QStringLiteral("Tilgængelighed (WCAG)"),
                                 QStringLiteral("Kontroller sidens tilgængelighed (WCAG 2.1 AA) med axe-core i forhåndsvisningen"),
                                 "preferences-desktop-accessibility");
    m_stopKnap = knap("stopKnap", QStringLiteral("Stop"), QStringLiteral("Stop kørslen"), "process-stop");
    toolbar->addSeparator();
    m_hjaelpKnap = knap("hjaelpKnap", QStringLiteral("Regelens hjælpeside"),
                        QStringLiteral("Åbn den valgte regels hjælpeside på nettet i browseren"), "help-browser");
    // Stop is enabled only while a run goes. The help action waits until valgtAendret sees a
    // chosen finding that has a valid help address.
    m_stopKnap->setEnabled(false);
    m_hjaelpKnap->setEnabled(false);
    connect(m_validerKnap, &QAction::triggered, this, &Tvalideringsform::validerExecute);
    connect(m_tilgaengelighedKnap, &QAction::triggered, this, &Tvalideringsform::tilgaengelighedExecute);
    connect(m_stopKnap, &QAction::triggered, this, &Tvalideringsform::stopExecute);
    connect(m_hjaelpKnap, &QAction::triggered, this, &Tvalideringsform::hjaelpExecute);

    m_liste = new QTreeWidget;
    m_liste->setObjectName(QStringLiteral("fundListe"));
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setAlternatingRowColors(true);
    m_liste->setHeaderLabels({QStringLiteral("Alvor"), QStringLiteral("Linje"), QStringLiteral("Kolonne"),
                              QStringLiteral("Meddelelse"), QStringLiteral("WCAG")});
    m_liste->header()->setStretchLastSection(true);
    m_liste->setColumnWidth(KAlvor, 100);
    m_liste->setColumnWidth(KLinje, 55);
    m_liste->setColumnWidth(KKolonne, 60);
    m_liste->setColumnWidth(KMeddelelse, 380);
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both activation and a single click jump to the finding. A row's index equals its index in
    // m_fund, because vis adds the first kMaksViste findings in m_fund's order.
    connect(m_liste, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        gaaTilFund(m_liste->indexOfTopLevelItem(item));
    });
    connect(m_liste, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        gaaTilFund(m_liste->indexOfTopLevelItem(item));
    });
    connect(m_liste, &QTreeWidget::currentItemChanged, this, &Tvalideringsform::valgtAendret);
    // The menu appears only over a row. It reuses m_hjaelpKnap, so its enabled state follows the
    // current selection.
    connect(m_liste, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        if (!m_liste->itemAt(p))
            return;
        QMenu menu(this);
        menu.addAction(m_hjaelpKnap);
        menu.exec(m_liste->viewport()->mapToGlobal(p));
    });

    auto *statusbar = new QStatusBar;
    statusbar->setSizeGripEnabled(false);
    m_info = new QLabel;
    m_info->setObjectName(QStringLiteral("valideringInfo"));
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("valideringProgress"));
    m_progress->setRange(0, 0);   // busy: neither check tells how far it is
    m_progress->setMaximumWidth(120);
    m_progress->setMaximumHeight(12);
    m_progress->setTextVisible(false);
    m_progress->hide();
    statusbar->addWidget(m_info, 1);
    statusbar->addPermanentWidget(m_progress);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_liste, 1);
    layout->addWidget(statusbar);
}

// m_edit is a QPointer, so a document closed before the form leaves it null and no marks are
// removed.
Tvalideringsform::~Tvalideringsform()
{
    if (m_edit)
        validering::fjernFund(m_edit);
}

bool Tvalideringsform::koerer() const
{
    return m_validator->koerer() || m_tilgaengelighed->koerer();
}

QString Tvalideringsform::info() const
{
    return m_info->text();
}

void Tvalideringsform::setInfo(const QString &tekst)
{
    m_info->setText(tekst);
}

// The start of every run: the old findings go, the document is watched for edits.
void Tvalideringsform::begynd(TEditor *edit, const QString &tekst)
{
    // Both checkers stop first so only one run is active. TValidator::stop clears its running
    // flag, so its slut ignores an answer still on its way from the earlier run.
    m_validator->stop();
    m_tilgaengelighed->stop();
    if (m_edit)
        validering::fjernFund(m_edit);
    // The old edit watch must go before m_edit changes; otherwise edits to the previously checked
    // document would set m_aendret for this run.
    disconnect(m_aendring);
    m_fund.clear();
    m_liste->clear();
    m_edit = edit;
    // From here any tekstAendret of the checked document sets m_aendret, and vis then lists the
    // findings without marking them in the text.
    m_aendret = false;
    // Without this disconnect, closing the previous document would clear this run's findings.
    disconnect(m_lukket);
    if (edit) {
        m_aendring = connect(edit, &TEditor::tekstAendret, this, [this] { m_aendret = true; });
        // The checked document closes: its findings have nowhere to point.
        m_lukket = connect(edit, &QObject::destroyed, this, [this] {
            m_validator->stop();
            m_tilgaengelighed->stop();
            m_fund.clear();
            m_liste->clear();
            setInfo(QStringLiteral("Det kontrollerede dokument er lukket."));
            // The run is ended only if one is still open; the Stop button's enabled state stands
            // for that.
            if (m_stopKnap->isEnabled())
                slutKoersel();
        });
    }
    // The start time gives the seconds shown in the final status.
    m_startet = QDateTime::currentMSecsSinceEpoch();
    m_validerKnap->setEnabled(false);
    m_tilgaengelighedKnap->setEnabled(false);
    m_stopKnap->setEnabled(true);
    m_progress->show();
    setInfo(tekst);
}

void Tvalideringsform::slutKoersel()
{
    disconnect(m_aendring);
    m_validerKnap->setEnabled(true);
    m_tilgaengelighedKnap->setEnabled(true);
    m_stopKnap->setEnabled(false);
    m_progress->hide();
    emit koerselSlut();
}

void Tvalideringsform::validerExecute()
{
    TEditor *edit = m_vaert->aktivEditor();
    // m_wcag chooses which "no findings" text vis shows.
    m_wcag = false;
    begynd(edit, QStringLiteral("Validerer …"));
    // begynd has already disabled the run buttons; fejlet enables them again through slutKoersel.
    if (!edit) {
        fejlet(QStringLiteral("Der er intet dokument at validere."));
        return;
    }
    // The checker reads what a save would write, in its real encoding: a page whose bytes
    // are not what it declares gets the checker's own error.
    if (const auto gemt = m_vaert->gemteBytes(edit))
        m_validator->valider(gemt->bytes, gemt->tegnsaet);
    else
        m_validator->valider(edit->utf8Kopi());
}

void Tvalideringsform::tilgaengelighedExecute()
{
    TEditor *edit = m_vaert->aktivEditor();
    m_wcag = true;
    begynd(edit, QStringLiteral("Kontrollerer tilgængeligheden …"));
    if (!edit) {
        fejlet(QStringLiteral("Der er intet dokument at kontrollere."));
        return;
    }
    // The accessibility check runs only on documents whose language is HTML.
    if (edit->sprog() != u"HTML") {
        fejlet(QStringLiteral("Tilgængelighedskontrollen kører på html-dokumenter."));
        return;
    }
    TVisningsrude *rude = m_forhaandsvisning ? m_forhaandsvisning() : nullptr;
    // The preview must show this very editor; otherwise the findings would belong to another page.
    if (!rude || rude->editor() != edit) {
        fejlet(QStringLiteral("Forhåndsvisningen kunne ikke vise dokumentet."));
        return;
    }
    // The preview was opened for the check; its first version is not an edit of the page.
    m_aendret = false;
    m_tilgaengelighed->kontroller(rude);
}

void Tvalideringsform::stopExecute()
{
    // With nothing running there is no run to close, so the status text is left as it is.
    if (!koerer())
        return;
    m_validator->stop();
    m_tilgaengelighed->stop();
    setInfo(QStringLiteral("Kørslen er stoppet."));
    slutKoersel();
}

void Tvalideringsform::fejlet(const QString &besked)
{
    setInfo(besked);
    slutKoersel();
}

void Tvalideringsform::vis(const QList<Fund> &fund, bool delvis)
{
    // m_fund keeps every finding, including those beyond the listed ones, so marks and the count
    // cover all of them.
    m_fund = fund;
    // In the order of the text (an accessibility finding lies at its element's tag); those
    // without a place first.
    for (Fund &f : m_fund) {
        qsizetype a = 0, b = 0;
        // An accessibility finding's line and column are recomputed from its tag's offset in the
        // current text. For example, a tag at offset 120 on the fourth line, which starts at
        // offset 100, gives lineOf 3, so linje 4 and kolonne 120 − 100 + 1 = 21.
        if (f.element >= 0 && m_edit && validering::omraade(m_edit, f, &a, &b)) {
            f.linje = m_edit->lineOf(a) + 1;
            f.kolonne = int(a - m_edit->lineStart(f.linje - 1)) + 1;
        }
    }
    std::stable_sort(m_fund.begin(), m_fund.end(), [](const Fund &x, const Fund &y) {
        return std::pair(x.linje, x.kolonne) < std::pair(y.linje, y.kolonne);
    });
    const double sek = double(QDateTime::currentMSecsSinceEpoch() - m_startet) / 1000.0;
    QString status = m_fund.isEmpty()
        ? (m_wcag ? QStringLiteral("Ingen fund: axe-core fandt intet brud på WCAG 2.1 AA.")
                  : QStringLiteral("Ingen fund: siden er gyldig HTML."))
        : optaelling(m_fund) + u'.';
    // Lines and columns refer to the text as it was checked, so marks are made only if the text
    // has not changed since the run began.
    if (m_edit && !m_aendret)
        validering::markerFund(m_edit, m_fund);
    else if (m_edit)
        status += QStringLiteral(" Siden blev ændret under kørslen, så fundene er ikke vist i teksten – kør igen.");
    // Repainting is paused while the rows are rebuilt and added in one batch.
    m_liste->setUpdatesEnabled(false);
    m_liste->clear();
    QList<QTreeWidgetItem *> items;
    const int viste = int(std::min<qsizetype>(m_fund.size(), kMaksViste));
    items.reserve(viste);
    for (int i = 0; i < viste; ++i) {
        const Fund &f = m_fund[i];
        auto *item = new QTreeWidgetItem;
        item->setIcon(KAlvor, ikon(f.alvor));
        item->setText(KAlvor, validering::alvorTekst(f.alvor));
        item->setText(KLinje, f.linje > 0 ? QString::number(f.linje) : QStringLiteral("–"));
        item->setText(KKolonne, f.kolonne > 0 ? QString::number(f.kolonne) : QStringLiteral("–"));
        item->setText(KMeddelelse, f.meddelelse);
        item->setText(KKriterium, f.kriterier.join(QStringLiteral("; ")));
        // The message column's tooltip adds the advice (detalje) under the message when the check
        // gave one.
        item->setToolTip(KMeddelelse, f.detalje.isEmpty() ? f.meddelelse : f.meddelelse + u'\n' + f.detalje);
        item->setToolTip(KKriterium, item->text(KKriterium));
        items << item;
    }
    m_liste->addTopLevelItems(items);
    m_liste->setUpdatesEnabled(true);
    if (m_fund.size() > viste)
        status += QStringLiteral(" Listen viser de første %1.").arg(viste);
    // A partial list returns without slutKoersel, so the run stays open until the full answer
    // comes through faerdig.
    if (delvis) {
        setInfo(status + QStringLiteral(" Kontrollerer farvekontrast og størrelser …"));
        return;
    }
    // The elapsed time is shown with one decimal; for example, 2345 ms shows as "(2.3 s)".
    setInfo(status + QStringLiteral(" (%1 s)").arg(QString::number(sek, 'f', 1)));
    slutKoersel();
}

void Tvalideringsform::gaaTilFund(int i)
{
    // i indexes m_fund, which is the same index as the list row.
    if (i < 0 || i >= m_fund.size() || !m_edit)
        return;
    const Fund &f = m_fund[i];
    qsizetype a = -1, b = -1;
    // The mark has moved with the edits since; without one, the place as it was found.
    if (f.maerke > 0) {
        // The mark is looked up by its kind and number. If it is gone, a and b stay at -1, and the
        // place is taken from line and column in the current text.
        if (const auto o = m_edit->markering(markering(f.alvor), f.maerke)) {
            a = o->fra;
            b = o->til;
        }
    }
    if (a < 0 && !validering::omraade(m_edit, f, &a, &b))
        return;
    // The checked document forward, then the caret on the place.
    for (const TDokumentVaert::Dokument &d : m_vaert->aabneDokumenter()) {
        if (d.edit == m_edit) {
            m_vaert->visDokument(d.capNavn);
            break;
        }
    }
    // Selects the finding's range and gives the editor focus so the caret is at the place.
    m_edit->setSelection(b, a);
    m_edit->setFocus();
}

void Tvalideringsform::valgtAendret()
{
    const int i = m_liste->indexOfTopLevelItem(m_liste->currentItem());
    // Only findings with a valid help address enable the button. laesVnuSvar never sets hjaelp, so
    // validator findings leave it disabled.
    m_hjaelpKnap->setEnabled(i >= 0 && i < m_fund.size() && m_fund[i].hjaelp.isValid());
}

void Tvalideringsform::hjaelpExecute()
{
    const int i = m_liste->indexOfTopLevelItem(m_liste->currentItem());
    // The page opens in the desktop's browser, and only on this explicit request.
    if (i >= 0 && i < m_fund.size() && m_fund[i].hjaelp.isValid())
        QDesktopServices::openUrl(m_fund[i].hjaelp);
}
