// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/udskrivkolonneform.h"

#include "core/programfolder.h"
#include "generators/sidehjaelp.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace generators;

// The options are kept in udskrivKolonne.txt under the option folder.
TudskrivKolonneForm::TudskrivKolonneForm(TDokumentVaert *m, QAction *AudskrivKolonner)
    : TLayoutVindue(m, "TudskrivKolonneForm", QStringLiteral("Udskriv kolonnekontainer"),
                    core::ProgramFolder::optDir() + QStringLiteral("udskrivKolonne.txt"))
{
    // The defaults of KolonneValg fill the fields when the window is built.
    const KolonneValg d;
    // Both name fields share this hint, since each name serves as a selector and as a class value.
    const QString selector = QStringLiteral("Selector der også anvendes i attribut class=\"");
    kolonneNavnEdit = navngiv(new QLineEdit(d.navn), "kolonneNavnEdit");
    kolonneNavnEdit->setToolTip(selector);
    kolonneOverskriftCheck = afkrydsning("kolonneOverskriftCheck", QStringLiteral("Medtag overskrift kolonne"), d.overskrift);
    overskriftNavnEdit = navngiv(new QLineEdit(d.overskriftNavn), "overskriftNavnEdit");
    overskriftNavnEdit->setToolTip(selector);
    kolonneUdskrivKnap = actionKnap("kolonneUdskrivKnap", AudskrivKolonner);
    auto *l = new QVBoxLayout(this);
    l->setSizeConstraint(QLayout::SetFixedSize);
    l->addWidget(feltRaekke(QStringLiteral("Navn"), kolonneNavnEdit));
    l->addWidget(kolonneOverskriftCheck);
    l->addWidget(feltRaekke(QStringLiteral("Navn"), overskriftNavnEdit));
    l->addWidget(kolonneUdskrivKnap, 0, Qt::AlignRight);
    start();
}

void TudskrivKolonneForm::AudskrivKolonnerExecute()
{
    // The braces follow KolonneValg's member order: name, heading flag, heading name.
    skriv(kolonner(KolonneValg{kolonneNavnEdit->text(), kolonneOverskriftCheck->isChecked(), overskriftNavnEdit->text()}));
}

QStringList TudskrivKolonneForm::optLinier() const
{
    // There are five lines: y, x, the column name, the heading name and the flag as a bit. laesOpt
    // counts them from 1, so 3, 4 and 5 are the last three.
    return {QString::number(y()), QString::number(x()), kolonneNavnEdit->text(), overskriftNavnEdit->text(),
            bit(kolonneOverskriftCheck->isChecked())};
}

QString TudskrivKolonneForm::laesOpt(const QString &fil, Placering &p)
{
    // v starts from KolonneValg's defaults. The three fields are set from it whatever the reader
    // reports, and r.besked() passes back its message.
    DesignLaeser r(fil, 5);
    KolonneValg v;
    r.placering(p);
    r.tekst(3, v.navn);
    r.tekst(4, v.overskriftNavn);
    r.flag(5, v.overskrift);
    kolonneNavnEdit->setText(v.navn);
    overskriftNavnEdit->setText(v.overskriftNavn);
    kolonneOverskriftCheck->setChecked(v.overskrift);
    return r.besked();
}
