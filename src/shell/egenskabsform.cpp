// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/egenskabsform.h"

#include "core/optionfile.h"
#include "core/programfolder.h"
#include "core/textfile.h"
#include "platform/filregistrering.h"
#include "platform/infobox.h"
#include "platform/vinduesplads.h"
#include "shell/editfontform.h"
#include "shell/egenskaber.h"
#include "shell/ftpstyring.h"
#include "shell/mainform.h"
#include "shell/skrivehjaelp.h"
#include "shell/visualstyles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace shell {

QList<RegType> hentRegTyper(const QString &path)
{
    QStringList lines;
    // A missing or unreadable file gives six default types, none registered; these are the six
    // rows that can never be deleted.
    if (!QFileInfo::exists(path) || !core::readLines(path, lines).ok) {
        QList<RegType> std;
        for (const char *e : {".html", ".htm", ".css", ".js", ".asp", ".txt"})
            std.append({QString::fromLatin1(e), false});
        return std;
    }
    QList<RegType> typer;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QString ext = lines[i].trimmed();
        // Blank extensions are skipped, and so are repeats: the first pair wins, compared with
        // case.
        if (ext.isEmpty() || std::any_of(typer.cbegin(), typer.cend(), [&](const RegType &t) { return t.ext == ext; }))
            continue;
        // Only "Ja" exactly, after trimming, counts as registered; "ja" or anything else is
        // unregistered.
        typer.append({ext, lines[i + 1].trimmed() == QStringLiteral("Ja")});
    }
    return typer;
}

core::Result gemRegTyper(const QString &path, const QList<RegType> &typer)
{
    core::OptionWriter w;
    for (const RegType &t : typer)
        w.add(t.ext).add(t.registreret ? "Ja" : "Nej");
    return w.write(path);
}

} // namespace shell

namespace {

QLineEdit *linje(const char *name, bool readOnly)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    return e;
}

QPushButton *knap(const char *name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    // With autoDefault off, the button never becomes the dialog's default, so Enter in a line edit
    // does not press it.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// A setting's check box; changing it marks the dialog changed.
QCheckBox *Tegenskabsform::check(const char *name, const QString &text)
{
    auto *c = new QCheckBox(text);
    c->setObjectName(QString::fromLatin1(name));
    // Calls made in code also fire toggled; vis sets the boxes before exec, and showEvent then
    // disables Gem again.
    connect(c, &QCheckBox::toggled, this, &Tegenskabsform::aendret);
    return c;
}

Tegenskabsform::Tegenskabsform(Tmainform *main, Teditfontform *fontform)
    : QDialog(main), m_main(main), m_fontform(fontform)
{
    setObjectName(QStringLiteral("Tegenskabsform"));
    setWindowTitle(QStringLiteral("Egenskaber"));
    setModal(true);
    // egenskaber.txt keeps the dialog's position; filtyper.txt keeps the type list.
    optfil = core::ProgramFolder::optDir() + QStringLiteral("egenskaber.txt");
    filtyperFil = core::ProgramFolder::optDir() + QStringLiteral("filtyper.txt");

    // The widgets must exist before lavLayout places them and before the type list and font fields
    // are filled below.
    lavFontOgDesign();
    lavFiltyper();
    lavKnapper();
    lavLayout();
    // The Reg column shows the state stored in filtyper.txt, set when a type was registered or
    // removed here.
    for (const shell::RegType &t : shell::hentRegTyper(filtyperFil))
        typeBox->addTopLevelItem(new QTreeWidgetItem({t.ext, t.registreret ? QStringLiteral("Ja") : QStringLiteral("Nej")}));
    // aFontNavn and aFontDim hold the font as last saved; done puts them back when the dialog is
    // left without Gem.
    aFontNavn = m_fontform->fontNavn;
    aFontDim = m_fontform->fontDim;
    navnEdit->setText(aFontNavn);
    dimEdit->setText(QString::number(aFontDim));

    platform::hentPlads(this, optfil);
    // The actions get their enabled state before the first show, since the type list was just
    // filled.
    opdaterActions();
}

// The editor's font, the information structure's, FTP's and the design's settings.
void Tegenskabsform::lavFontOgDesign()
{
    navnEdit = linje("navnEdit", true);
    // These texts are replaced in the constructor by the font dialog's values.
    navnEdit->setText(QStringLiteral("Courier New"));
    dimEdit = linje("dimEdit", true);
    dimEdit->setText(QStringLiteral("10"));
    // The edits are read-only, so they only change when bestemFontKnapClick fills them, and that
    // marks the dialog changed.
    connect(navnEdit, &QLineEdit::textChanged, this, &Tegenskabsform::aendret);
    connect(dimEdit, &QLineEdit::textChanged, this, &Tegenskabsform::aendret);
    bestemFontKnap = knap("bestemFontKnap", QStringLiteral("Bestem font"));
    connect(bestemFontKnap, &QPushButton::clicked, this, &Tegenskabsform::bestemFontKnapClick);
    autoCheck = check("autoCheck", QStringLiteral("Sammenfold/Udfold automatisk"));
    ftpCheck = check("ftpCheck", QStringLiteral("Vis ftp-knapper"));
    designBox = new QComboBox;
    designBox->setObjectName(QStringLiteral("designBox"));
    designBox->setMaxVisibleItems(11);
    designBox->addItems(shell::visualStyleNames());
    connect(designBox, &QComboBox::currentIndexChanged, this, &Tegenskabsform::aendret);
    linjeskiftBox = new QComboBox;
    linjeskiftBox->setObjectName(QStringLiteral("linjeskiftBox"));
    linjeskiftBox->addItem(QStringLiteral("LF (Linux, macOS, webservere)"));
    linjeskiftBox->addItem(QStringLiteral("CR LF (Windows)"));
    connect(linjeskiftBox, &QComboBox::currentIndexChanged, this, &Tegenskabsform::aendret);
    testKnap = knap("testKnap", QStringLiteral("Test og gem"));
    connect(testKnap, &QPushButton::clicked, this, &Tegenskabsform::testKnapClick);
}

// The file types and their registration with the desktop.
void Tegenskabsform::lavFiltyper()
{
    typeBox = new QTreeWidget;
    typeBox->setObjectName(QStringLiteral("typeBox"));
    typeBox->setHeaderLabels({QStringLiteral("Type"), QStringLiteral("Reg")});
    typeBox->setRootIsDecorated(false);
    typeBox->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(typeBox, &QTreeWidget::itemClicked, this, &Tegenskabsform::typeBoxClick);
    // itemClicked and currentItemChanged both run typeBoxClick, so keyboard moves fill the edits
    // too.
    connect(typeBox, &QTreeWidget::currentItemChanged, this, &Tegenskabsform::typeBoxClick);
    insertEdit = linje("insertEdit", false);
    registerEdit = linje("registerEdit", true);
    fjernEdit = linje("fjernEdit", true);
    connect(insertEdit, &QLineEdit::textChanged, this, &Tegenskabsform::opdaterActions);
    connect(insertEdit, &QLineEdit::returnPressed, this, [this] {
        // Enter inserts only while the action is enabled, i.e. the edit is not empty.
        if (Ainsert->isEnabled())
            AinsertExecute();
    });
    auto action = [this](const char *name, const QString &text, void (Tegenskabsform::*slot)()) {
        auto *a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    Ainsert = action("Ainsert", QStringLiteral("Indfør"), &Tegenskabsform::AinsertExecute);
    Adelete = action("Adelete", QStringLiteral("Slet valgte"), &Tegenskabsform::AdeleteExecute);
    Aregistrer = action("Aregistrer", QStringLiteral("Registrer"), &Tegenskabsform::AregistrerExecute);
    Afjern = action("Afjern", QStringLiteral("Fjern"), &Tegenskabsform::AfjernExecute);
    // Each button mirrors its action: a click triggers it, and enabledChanged carries the action's
    // enabled state to the button.
    auto actionKnap = [&](QAction *a, const char *name) {
        QPushButton *b = knap(name, a->text());
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::enabledChanged, b, &QPushButton::setEnabled);
        return b;
    };
    insertKnap = actionKnap(Ainsert, "insertKnap");
    deleteKnap = actionKnap(Adelete, "deleteKnap");
    registrerKnap = actionKnap(Aregistrer, "registrerKnap");
    fjernKnap = actionKnap(Afjern, "fjernKnap");
    autoSenesteFMCheck = check("autoSenesteFMCheck", QStringLiteral("Indfør automatisk i seneste filer og mapper"));
}

void Tegenskabsform::lavKnapper()
{
    gemKnap = knap("gemKnap", QStringLiteral("Gem"));
    gemKnap->setToolTip(QStringLiteral("Luk og gem"));
    lukKnap = knap("lukKnap", QStringLiteral("Luk"));
    lukKnap->setToolTip(QStringLiteral("Luk boksen uden at gemme eventuelle ændringer"));
    connect(gemKnap, &QPushButton::clicked, this, &Tegenskabsform::gemKnapClick);
    connect(lukKnap, &QPushButton::clicked, this, &Tegenskabsform::lukKnapClick);
    infoKnap = new QToolButton;
    infoKnap->setObjectName(QStringLiteral("infoKnap"));
    infoKnap->setText(QStringLiteral("?"));
    // The help button opens the topic "Egenskaber" in "Programmet.txt".
    connect(infoKnap, &QToolButton::clicked, this,
            [this] { m_main->HelpInfo(QStringLiteral("Programmet.txt"), QStringLiteral("Egenskaber")); });
}

void Tegenskabsform::lavLayout()
{
    // Left column
    auto *font = new QGroupBox(QStringLiteral("Editor font"));
    auto *fl = new QGridLayout(font);
    fl->addWidget(new QLabel(QStringLiteral("Navn")), 0, 0);
    fl->addWidget(navnEdit, 0, 1);
    fl->addWidget(new QLabel(QStringLiteral("Størrelse")), 1, 0);
    fl->addWidget(dimEdit, 1, 1);
    fl->addWidget(bestemFontKnap, 2, 1);
    fuldfoerCheck = check("fuldfoerCheck", QStringLiteral("Fuldfør koder mens der skrives"));
    fl->addWidget(fuldfoerCheck, 3, 0, 1, 2);
    emmetCheck = check("emmetCheck", QStringLiteral("Udvid Emmet-forkortelser med Tab"));
    fl->addWidget(emmetCheck, 4, 0, 1, 2);
    omdoebParCheck = check("omdoebParCheck", QStringLiteral("Omdøb start- og slutkode sammen"));
    fl->addWidget(omdoebParCheck, 5, 0, 1, 2);
    stavningCheck = check("stavningCheck", QStringLiteral("Stavekontrol i sidens tekst"));
    fl->addWidget(stavningCheck, 6, 0, 1, 2);
    auto *nyeBoks = new QGroupBox(QStringLiteral("Nye dokumenter"));
    auto *nl = new QFormLayout(nyeBoks);
    nl->addRow(QStringLiteral("Linjeskift"), linjeskiftBox);
    auto *forklaring = new QLabel(QStringLiteral("Nye dokumenter gemmes som UTF-8. Åbnede filer gemmes "
                                                 "med deres egen tegnkodning og egne linjeskift."));
    forklaring->setWordWrap(true);
    nl->addRow(forklaring);
    auto *info = new QGroupBox(QStringLiteral("Informationsstrukturen"));
    (new QVBoxLayout(info))->addWidget(autoCheck);
    auto *ftp = new QGroupBox(QStringLiteral("Ftp funktioner"));
    (new QVBoxLayout(ftp))->addWidget(ftpCheck);
    auto *design = new QGroupBox(QStringLiteral("Programdesign"));
    auto *dl = new QVBoxLayout(design);
    dl->addWidget(designBox);
    dl->addWidget(testKnap);
    auto *venstre = new QVBoxLayout;
    // The casts give the braced list one element type, QWidget *, so the loop can run over the
    // group boxes.
    for (QWidget *w : {static_cast<QWidget *>(font), static_cast<QWidget *>(nyeBoks), static_cast<QWidget *>(info),
                       static_cast<QWidget *>(ftp), static_cast<QWidget *>(design)})
        venstre->addWidget(w);
    venstre->addStretch();

    // Right column
    auto *typerBoks = new QGroupBox(QStringLiteral("Filtyper"));
    auto *tl = new QGridLayout(typerBoks);
    tl->addWidget(typeBox, 0, 0, 1, 3);
    tl->addWidget(new QLabel(QStringLiteral("Filtype")), 1, 0);
    tl->addWidget(insertEdit, 1, 1);
    tl->addWidget(insertKnap, 1, 2);
    tl->addWidget(deleteKnap, 2, 2);
    tl->addWidget(registerEdit, 3, 1);
    tl->addWidget(registrerKnap, 3, 2);
    tl->addWidget(fjernEdit, 4, 1);
    tl->addWidget(fjernKnap, 4, 2);
    auto *seneste = new QGroupBox(QStringLiteral("Seneste filer og mapper"));
    (new QVBoxLayout(seneste))->addWidget(autoSenesteFMCheck);
    auto *hoejre = new QVBoxLayout;
    // Stretch 1 lets the type list take the spare height, and 799 gives the right column the spare
    // width.
    hoejre->addWidget(typerBoks, 1);
    hoejre->addWidget(seneste);

    auto *top = new QHBoxLayout;
    top->addLayout(venstre);
    top->addLayout(hoejre, 1);
    auto *bund = new QHBoxLayout;
    bund->addWidget(infoKnap);
    bund->addStretch();
    bund->addWidget(gemKnap);
    bund->addWidget(lukKnap);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bund);
}

QList<shell::RegType> Tegenskabsform::typer() const
{
    QList<shell::RegType> list;
    // The list is rebuilt from the column texts, so what gemTyper saves is what the tree shows.
    for (int i = 0; i < typeBox->topLevelItemCount(); ++i)
        list.append({typeBox->topLevelItem(i)->text(0), typeBox->topLevelItem(i)->text(1) == QStringLiteral("Ja")});
    return list;
}

int Tegenskabsform::vis()
{
    // The boxes are loaded from the stored settings on every call, so changes left by a cancelled
    // visit do not show again.
    ftpCheck->setChecked(m_main->mainOpt().visFtpFunktioner);
    fuldfoerCheck->setChecked(m_fontform->fuldfoerelse);
    emmetCheck->setChecked(m_fontform->emmet);
    omdoebParCheck->setChecked(m_fontform->omdoebPar);
    stavningCheck->setChecked(m_fontform->stavning);
    linjeskiftBox->setCurrentIndex(m_fontform->nyeLinjeskift == core::Linjeskift::CrLf ? 1 : 0);
    autoSenesteFMCheck->setChecked(m_main->mainOpt().autoSenesteFM);
    const int i = designBox->findText(m_main->mainOpt().designName, Qt::MatchFixedString);
    // A stored design name not in the list gives findText -1, and qMax picks the first style.
    designBox->setCurrentIndex(qMax(i, 0));
    return exec();
}

void Tegenskabsform::showEvent(QShowEvent *event)
{
    {
        // The blocker sets the box without calling aendret; showEvent runs inside exec, after vis
        // has set the other boxes, so disabling Gem below also undoes what those calls enabled.
        const QSignalBlocker b(autoCheck);
        autoCheck->setChecked(autoUdfold);
    }
    gemKnap->setEnabled(false);
    QDialog::showEvent(event);
}

void Tegenskabsform::done(int result)
{
    // Leaving without "Gem" puts back the font as last stored.
    if (result == QDialog::Rejected) {
        // The font dialog changes its own members as it is used, so a cancel must put back the
        // saved name and size there and in the edits.
        m_fontform->fontNavn = aFontNavn;
        m_fontform->fontDim = aFontDim;
        navnEdit->setText(aFontNavn);
        dimEdit->setText(QString::number(aFontDim));
    }
    // The position is saved on every close, with Gem or without.
    platform::gemPlads(this, optfil);
    QDialog::done(result);
}

void Tegenskabsform::aendret()
{
    gemKnap->setEnabled(true);
}

void Tegenskabsform::bestemFontKnapClick()
{
    // The edits change only when the font dialog is accepted; their textChanged then enables Gem.
    if (m_fontform->exec() != QDialog::Accepted)
        return;
    navnEdit->setText(m_fontform->fontNavn);
    dimEdit->setText(QString::number(m_fontform->fontDim));
}

void Tegenskabsform::lukKnapClick()
{
    reject();
}

void Tegenskabsform::gemKnapClick()
{
    aFontNavn = navnEdit->text();
    // toInt gives 0 if the text is not a number.
    aFontDim = dimEdit->text().toInt();
    m_fontform->fontNavn = aFontNavn;
    m_fontform->fontDim = aFontDim;
    m_fontform->fuldfoerelse = fuldfoerCheck->isChecked();
    m_fontform->emmet = emmetCheck->isChecked();
    m_fontform->omdoebPar = omdoebParCheck->isChecked();
    m_fontform->stavning = stavningCheck->isChecked();
    m_fontform->nyeLinjeskift = linjeskiftBox->currentIndex() == 1 ? core::Linjeskift::CrLf : core::Linjeskift::Lf;
    // A failed write shows a message from gemOpt, but the rest of the settings are still applied.
    m_fontform->gemOpt();
    m_main->skrivehjaelp()->setFuldfoerelse(m_fontform->fuldfoerelse);
    m_main->skrivehjaelp()->setSkrivehjaelp(m_fontform->emmet, m_fontform->omdoebPar, m_fontform->stavning);
    autoUdfold = autoCheck->isChecked();
    emit autoUdfoldAendret(autoUdfold);
    m_main->egenskaber()->skiftEditorFont();
    m_main->mainOpt().visFtpFunktioner = ftpCheck->isChecked();
    m_main->ftp()->visFtpKnapper();
    m_main->mainOpt().autoSenesteFM = autoSenesteFMCheck->isChecked();
    // Saving also applies a changed design, which may close every document first.
    testKnapClick();
    accept();
}

void Tegenskabsform::testKnapClick()
{
    const QString s = designBox->currentText();
    // The same design name, compared without case, changes nothing and closes nothing.
    if (s.compare(m_main->mainOpt().designName, Qt::CaseInsensitive) == 0)
        return;
    m_main->lukAlleDokumenter();
    // If documents are still open after lukAlleDokumenter, the design is not changed and the user
    // is asked to close them.
    if (!m_main->dokumenter().isEmpty()) {
        platform::infoBox(this, QStringLiteral("Luk alle dokumenter og prøv igen!"));
        return;
    }
    m_main->mainOpt().designName = s;
    shell::applyVisualStyle(s);
}

void Tegenskabsform::opdaterActions()
{
    Ainsert->setEnabled(!insertEdit->text().isEmpty());
    // Delete is offered only with more than six types, because AdeleteExecute protects the first
    // six rows.
    Adelete->setEnabled(typeBox->topLevelItemCount() > 6);
    Aregistrer->setEnabled(!registerEdit->text().isEmpty());
    Afjern->setEnabled(!fjernEdit->text().isEmpty());
}

void Tegenskabsform::typeBoxClick()
{
    registerEdit->clear();
    fjernEdit->clear();
    if (QTreeWidgetItem *it = typeBox->currentItem()) {
        // A registered type goes to the remove field and an unregistered one to the register
        // field, so only one of the two actions is enabled at a time.
        if (it->text(1) == QStringLiteral("Ja"))
            fjernEdit->setText(it->text(0));
        else
            registerEdit->setText(it->text(0));
    }
    opdaterActions();
}

void Tegenskabsform::gemTyper()
{
    if (const core::Result r = shell::gemRegTyper(filtyperFil, typer()); !r.ok)
        platform::errorBox(this, QStringLiteral("Listen over filtyper kunne ikke gemmes i %1.\r%2").arg(filtyperFil, r.error));
}

void Tegenskabsform::AinsertExecute()
{
    const QString ext = insertEdit->text();
    // The search is exact and case-sensitive, so ".HTML" counts as a different type from ".html".
    if (!typeBox->findItems(ext, Qt::MatchExactly | Qt::MatchCaseSensitive, 0).isEmpty()) {
        platform::infoBox(this, QStringLiteral("Filtypen er allerede indført."));
    } else {
        // A new type starts unregistered and the list is saved at once.
        typeBox->addTopLevelItem(new QTreeWidgetItem({ext, QStringLiteral("Nej")}));
        gemTyper();
    }
    insertEdit->clear();
    opdaterActions();
}

void Tegenskabsform::AdeleteExecute()
{
    QTreeWidgetItem *it = typeBox->currentItem();
    // The first six rows are never deleted, and a registered type must be removed from the
    // registration before it can go.
    if (it && typeBox->indexOfTopLevelItem(it) >= 6) {
        if (it->text(1) != QStringLiteral("Nej"))
            platform::infoBox(this, QStringLiteral("Filtypen skal fjernes fra registreringen først."));
        else
            delete it;
    }
    // The list is saved even when nothing was deleted.
    gemTyper();
    registerEdit->clear();
    fjernEdit->clear();
    opdaterActions();
}

void Tegenskabsform::AregistrerExecute()
{
    const QString ext = registerEdit->text();
    // registrerFiltype returns an empty string on success and the error text otherwise; the list
    // changes only on success.
    const QString fejl = platform::registrerFiltype(ext, QStringLiteral("Åbnes med Tavlevirke"),
                                                    QCoreApplication::applicationFilePath());
    if (!fejl.isEmpty()) {
        // The list shows what the desktop really knows.
        platform::errorBox(this, QStringLiteral("Filtypen %1 blev ikke registreret.\r%2").arg(ext, fejl));
        return;
    }
    // Every row with exactly this extension is marked registered.
    for (QTreeWidgetItem *it : typeBox->findItems(ext, Qt::MatchExactly | Qt::MatchCaseSensitive, 0))
        it->setText(1, QStringLiteral("Ja"));
    registerEdit->clear();
    gemTyper();
    opdaterActions();
    platform::infoBox(this, QStringLiteral("Filtypen er registreret!"));
}

void Tegenskabsform::AfjernExecute()
{
    const QString ext = fjernEdit->text();
    // As with registration, an empty string means success, and only then are the rows set to
    // "Nej".
    const QString fejl = platform::fjernFiltype(ext);
    if (!fejl.isEmpty()) {
        platform::errorBox(this, QStringLiteral("Filtypen %1 blev ikke fjernet fra registreringen.\r%2").arg(ext, fejl));
        return;
    }
    for (QTreeWidgetItem *it : typeBox->findItems(ext, Qt::MatchExactly | Qt::MatchCaseSensitive, 0))
        it->setText(1, QStringLiteral("Nej"));
    fjernEdit->clear();
    gemTyper();
    opdaterActions();
    platform::infoBox(this, QStringLiteral("Filtypen er fjernet fra registreringen!"));
}
