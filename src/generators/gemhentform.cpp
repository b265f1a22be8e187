// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/gemhentform.h"

#include "vaert/dokumentvaert.h"
#include "core/programfolder.h"
#include "generators/designfiler.h"
#include "generators/layoutvindue.h"
#include "generators/sidehjaelp.h"
#include "platform/infobox.h"
#include "platform/papirkurv.h"
#include "platform/vinduesplads.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>


using namespace generators;

// The dialog's parent is the host's window. The host `m` is kept for the yes/no questions and the
// help button.
TgemHentForm::TgemHentForm(TDokumentVaert *mainform) : QDialog(mainform->vaertsvindue()), m(mainform)
{
    setObjectName(QStringLiteral("TgemHentForm"));
    setWindowTitle(QStringLiteral("Gem design"));
    setModal(true);
    // The dialog's own position file: it is read on the first show and written in done().
    optfil = core::ProgramFolder::optDir() + QStringLiteral("gemhent.txt");

    filListe = navngiv(new QListWidget, "filListe");
    filnavnEdit = navngiv(new QLineEdit, "filnavnEdit");
    okKnap = navngiv(new QPushButton(QStringLiteral("Gem")), "okKnap");
    okKnap->setToolTip(QStringLiteral("Gem/Hent"));
    okKnap->setDefault(true);
    sletKnap = navngiv(new QPushButton(QStringLiteral("Slet")), "sletKnap");
    sletKnap->setToolTip(QStringLiteral("Slet valgte design"));
    // With auto-default off, the delete button never becomes the default when it has focus, so
    // Enter always goes to okKnap.
    sletKnap->setAutoDefault(false);
    infGemHent = infoKnap(m, "infGemHent", QStringLiteral("Information"), QStringLiteral("Programmet.txt"),
                          QStringLiteral("Gem og hent CSS"));
    connect(okKnap, &QPushButton::clicked, this, &TgemHentForm::okKnapClick);
    connect(sletKnap, &QPushButton::clicked, this, &TgemHentForm::sletKnapClick);
    connect(filListe, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) { filnavnEdit->setText(it->text()); });
    // A double click fills the name field and then takes the same path as the OK button, so it
    // saves or loads at once, depending on the mode.
    connect(filListe, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *it) {
        filnavnEdit->setText(it->text());
        okKnapClick();
    });

    auto *knapper = new QHBoxLayout;
    knapper->addWidget(infGemHent);
    knapper->addStretch(1);
    knapper->addWidget(sletKnap);
    knapper->addWidget(okKnap);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Eksisterende design")));
    l->addWidget(filListe);
    l->addWidget(new QLabel(QStringLiteral("Design navn")));
    l->addWidget(filnavnEdit);
    l->addLayout(knapper);
    resize(260, 320);
}

// The mode and kind are stored before fyldListe, which reads designNummer. In load mode the name
// field stays empty until a list item is clicked.
void TgemHentForm::forbered(int kind, bool save, const QString &name, TLayoutVindue *vindue)
{
    filnavnEdit->clear();
    designNummer = kind;
    gemBoks = save;
    m_vindue = vindue;
    optDir = designMappe(kind);
    setWindowTitle(designMappeNavn(kind));
    fyldListe();
    if (save)
        filnavnEdit->setText(name);
    okKnap->setText(save ? QStringLiteral("Gem") : QStringLiteral("Hent"));
}

void TgemHentForm::gemHent(int kind, bool save, const QString &name, TLayoutVindue *vindue)
{
    forbered(kind, save, name, vindue);
    // exec blocks until the dialog is accepted or rejected; both end in done().
    exec();
}

void TgemHentForm::fyldListe()
{
    filListe->clear();
    filListe->addItems(designNavne(designNummer));
}

QString TgemHentForm::designFil()
{
    const QString navn = filnavnEdit->text();
    if (navn.isEmpty()) {
        platform::infoBox(this, QStringLiteral("Der mangler et design navn."));
        return {};
    }
    QString fejl;
    // The helper fills `fejl` only when it returns an empty path; that text is then shown to the
    // user.
    const QString fil = generators::designFil(designNummer, navn, &fejl);
    if (fil.isEmpty())
        platform::infoBox(this, fejl);
    return fil;
}

void TgemHentForm::okKnapClick()
{
    const QString fil = designFil();
    // m_vindue is a QPointer and becomes null if the layout window is destroyed; the dialog then
    // stays open and does nothing.
    if (fil.isEmpty() || !m_vindue)
        return;
    const QString navn = filnavnEdit->text();
    if (gemBoks) {
        // An existing file is overwritten only after a yes. A no returns with the dialog still
        // open, so another name can be typed.
        if (QFileInfo::exists(fil)
            && !m->spoergJaNejForvalgt(QStringLiteral("Design: ") + navn + QStringLiteral("\rFilen eksisterer allerede.\rSkal den overskrives?"), this))
            return;
        if (!m_vindue->gemOpt(fil))
            return;   // the reason is shown; another name may do
    } else if (QFileInfo(fil).isFile()) {
        m_vindue->hentOpt(fil);
    } else {
        platform::infoBox(this, QStringLiteral("Filen kunne ikke findes."));
    }
    accept();
}

void TgemHentForm::sletKnapClick()
{
    const QString fil = designFil();
    if (fil.isEmpty())
        return;
    const QString navn = filnavnEdit->text();
    if (!QFileInfo(fil).isFile()) {
        platform::infoBox(this, QStringLiteral("Filen blev ikke fundet."));
        return;
    }
    // The field is cleared and the list refilled only after the file has been moved to the trash.
    // A refusal or a failed move leaves both as they were.
    if (!m->spoergJaNejForvalgt(QStringLiteral("Skal designfilen: ") + navn + QStringLiteral("\rslettes til papirkurven?"), this))
        return;
    QString grund;
    if (!platform::tilPapirkurv(fil, &grund)) {
        platform::errorBox(this, QStringLiteral("Designfilen %1 kunne ikke flyttes til papirkurven.\r%2").arg(fil, grund));
        return;
    }
    filnavnEdit->clear();
    fyldListe();
}

void TgemHentForm::showEvent(QShowEvent *event)
{
    // Because opstart is cleared here, the position is read from the file only on the first show;
    // later shows keep the current position.
    if (opstart) {
        opstart = false;
        platform::hentPlads(this, optfil);
    }
    QDialog::showEvent(event);
}

void TgemHentForm::done(int result)
{
    if (opstart) {   // never shown: no place to remember
        QDialog::done(result);
        return;
    }
    // A failure to save the position is reported, but the dialog still closes with the same
    // result.
    if (const core::Result r = platform::gemPlads(this, optfil); !r.ok)
        platform::errorBox(this, QStringLiteral("Dialogens placering kunne ikke gemmes i %1.\r%2").arg(optfil, r.error));
    QDialog::done(result);
}
