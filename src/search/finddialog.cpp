// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/finddialog.h"

#include "vaert/dokumentvaert.h"
#include "editor/editor.h"
#include "search/dokumentsoegning.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfindDialog::TfindDialog(TDokumentVaert *vaert, bool erstat, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_vaert(vaert), m_erstat(erstat)
{
    setObjectName(erstat ? QStringLiteral("ReplaceDialog") : QStringLiteral("FindDialog"));
    setWindowTitle(erstat ? QStringLiteral("Erstat") : QStringLiteral("Find"));
    setModal(false);

    findEdit = new QLineEdit;
    findEdit->setObjectName(QStringLiteral("findEdit"));
    findEdit->setMinimumWidth(240);
    heleOrdCheck = new QCheckBox(QStringLiteral("Kun hele ord"));
    heleOrdCheck->setObjectName(QStringLiteral("heleOrdCheck"));
    forskelCheck = new QCheckBox(QStringLiteral("Forskel på store og små bogstaver"));
    forskelCheck->setObjectName(QStringLiteral("forskelCheck"));
    findKnap = new QPushButton(QStringLiteral("Find næste"));
    findKnap->setObjectName(QStringLiteral("findKnap"));
    findKnap->setDefault(true);
    annullerKnap = new QPushButton(QStringLiteral("Annuller"));
    annullerKnap->setObjectName(QStringLiteral("annullerKnap"));
    // Only Find næste stays a default button, so Enter in a field always searches.
    annullerKnap->setAutoDefault(false);
    // The lambda discards the position that findNaeste returns.
    connect(findKnap, &QPushButton::clicked, this, [this] { findNaeste(); });
    connect(annullerKnap, &QPushButton::clicked, this, &QDialog::close);
    // The buttons follow whether there is any text to search for.
    connect(findEdit, &QLineEdit::textChanged, this, &TfindDialog::opdater);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Søg efter:")), 0, 0);
    grid->addWidget(findEdit, 0, 1);
    auto *knapper = new QVBoxLayout;
    knapper->addWidget(findKnap);
    if (erstat) {
        erstatEdit = new QLineEdit;
        erstatEdit->setObjectName(QStringLiteral("erstatEdit"));
        grid->addWidget(new QLabel(QStringLiteral("Erstat med:")), 1, 0);
        grid->addWidget(erstatEdit, 1, 1);
        erstatKnap = new QPushButton(QStringLiteral("Erstat"));
        erstatKnap->setObjectName(QStringLiteral("erstatKnap"));
        erstatKnap->setAutoDefault(false);
        erstatAlleKnap = new QPushButton(QStringLiteral("Erstat alle"));
        erstatAlleKnap->setObjectName(QStringLiteral("erstatAlleKnap"));
        erstatAlleKnap->setAutoDefault(false);
        // Inside the constructor, erstat names the bool parameter, which hides the member
        // function; this-> reaches the function.
        connect(erstatKnap, &QPushButton::clicked, this, [this] { this->erstat(); });
        connect(erstatAlleKnap, &QPushButton::clicked, this, [this] { erstatAlle(); });
        knapper->addWidget(erstatKnap);
        knapper->addWidget(erstatAlleKnap);
    }
    knapper->addWidget(annullerKnap);
    knapper->addStretch();

    auto *valgLayout = new QHBoxLayout;
    auto *checks = new QVBoxLayout;
    checks->addWidget(heleOrdCheck);
    checks->addWidget(forskelCheck);
    valgLayout->addLayout(checks);
    opRadio = new QRadioButton(QStringLiteral("Op"));
    opRadio->setObjectName(QStringLiteral("opRadio"));
    nedRadio = new QRadioButton(QStringLiteral("Ned"));
    nedRadio->setObjectName(QStringLiteral("nedRadio"));
    // Both radios are created even in the replace dialog, where they are never laid out; there
    // searching always goes down (see findNaeste).
    nedRadio->setChecked(true);
    if (!erstat) {
        auto *retning = new QGroupBox(QStringLiteral("Retning"));
        auto *rl = new QHBoxLayout(retning);
        rl->addWidget(opRadio);
        rl->addWidget(nedRadio);
        valgLayout->addWidget(retning);
    }
    grid->addLayout(valgLayout, 2, 0, 1, 2);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(knapper);
    // Sets the first enabled state: with the field empty, the search and replace buttons start
    // disabled.
    opdater();
}

void TfindDialog::vis()
{
    if (TEditor *edit = m_vaert->aktivEditor()) {
        const QString sel = edit->SelText();
        // Only a non-empty, single-line selection becomes the search text; otherwise the previous
        // search text stays.
        if (!sel.isEmpty() && !sel.contains(u'\n'))
            findEdit->setText(sel);
    }
    show();
    raise();
    activateWindow();
    findEdit->setFocus();
    // Selecting the whole field lets typing replace the old search text at once.
    findEdit->selectAll();
}

search::SoegeValg TfindDialog::valg() const
{
    // The braces fill SoegeValg in its member order, so whole words must come first and case
    // second.
    return {heleOrdCheck->isChecked(), forskelCheck->isChecked()};
}

void TfindDialog::opdater()
{
    const bool harTekst = !findEdit->text().isEmpty();
    findKnap->setEnabled(harTekst);
    // The replace buttons exist only in the replace dialog and are always created together, so
    // checking one button covers both.
    if (erstatKnap) {
        erstatKnap->setEnabled(harTekst);
        erstatAlleKnap->setEnabled(harTekst);
    }
}

qsizetype TfindDialog::findNaeste()
{
    TEditor *edit = m_vaert->aktivEditor();
    if (!edit)
        return -1;
    // The replace dialog has no direction and always searches down.
    const bool nedad = m_erstat || nedRadio->isChecked();
    const qsizetype hit = search::findNaeste(edit, findEdit->text(), valg(), nedad);
    // The host's winInfo is called after each action that may move the selection or change the
    // text.
    m_vaert->winInfo();
    ingenFlere(hit, nedad);
    return hit;
}

qsizetype TfindDialog::erstat()
{
    TEditor *edit = m_vaert->aktivEditor();
    // In the find dialog there is no replacement field, so nothing is replaced.
    if (!edit || !erstatEdit)
        return -1;
    const qsizetype hit = search::erstatEn(edit, findEdit->text(), erstatEdit->text(), valg());
    m_vaert->winInfo();
    // A replace searches down, so the end-of-document wording is used.
    ingenFlere(hit, true);
    return hit;
}

int TfindDialog::erstatAlle()
{
    TEditor *edit = m_vaert->aktivEditor();
    if (!edit || !erstatEdit)
        return 0;
    const int n = search::erstatAlle(edit, findEdit->text(), erstatEdit->text(), valg());
    m_vaert->winInfo();
    // Replace all reports no end-of-search message; only the count is returned.
    return n;
}

void TfindDialog::ingenFlere(qsizetype hit, bool nedad)
{
    // A search that finds nothing leaves the selection as it was; without a word the user
    // would not know the end was reached.
    if (hit >= 0) {
        // The status text is cleared only if this dialog put its message there, so a message from
        // elsewhere survives a hit.
        if (m_sagtIngenFlere)
            m_vaert->visInfo(QString());
        m_sagtIngenFlere = false;
        return;
    }
    // Each failed search writes the message again, with the current search text.
    m_sagtIngenFlere = true;
    m_vaert->visInfo((nedad ? QStringLiteral("Ikke flere forekomster af \"%1\" frem til slutningen af dokumentet.")
                            : QStringLiteral("Ikke flere forekomster af \"%1\" før markøren."))
                         .arg(findEdit->text()));
}
