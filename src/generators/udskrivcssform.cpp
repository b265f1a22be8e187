// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/udskrivcssform.h"

#include "generators/boksfelter.h"
#include "generators/sidehjaelp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/programfolder.h"

using namespace generators;

// The window's options are kept in udskrivcss.txt under the option folder; the title and that file
// go to TLayoutVindue.
TudskrivCSSform::TudskrivCSSform(TDokumentVaert *m, QAction *AudskrivDesignCss)
    : TLayoutVindue(m, "TudskrivCSSform", QStringLiteral("Udskriv spalte CSS"),
                    core::ProgramFolder::optDir() + QStringLiteral("udskrivcss.txt"))
{
    // The defaults of SpalteCssValg seed the shared box fields and both justify check boxes.
    const SpalteCssValg d;
    felter = new TBoksFelter(this, d, true);
    justifyCheck = afkrydsning("justifyCheck", QStringLiteral("Tilpas tekst til spaltebredde"), d.justify);
    destibuteCheck = afkrydsning("destibuteCheck", QStringLiteral("Fordel mellemrum også mellem bogstaver"), d.distribute);
    gemKnap = navngiv(new QToolButton, "gemKnap");
    gemKnap->setText(QStringLiteral("Gem"));
    gemKnap->setToolTip(QStringLiteral("Gem/Hent"));
    hentKnap = navngiv(new QToolButton, "hentKnap");
    hentKnap->setText(QStringLiteral("Hent"));
    hentKnap->setToolTip(QStringLiteral("Gem/Hent"));
    Button1 = actionKnap("Button1", AudskrivDesignCss);
    // Gem and Hent send the same signal, told apart by the bool, with Spaltedesign as the kind and
    // the design name as typed.
    connect(gemKnap, &QToolButton::clicked, this, [this] { emit gemHent(Spaltedesign, true, felter->designNavnEdit->text()); });
    connect(hentKnap, &QToolButton::clicked, this, [this] { emit gemHent(Spaltedesign, false, felter->designNavnEdit->text()); });

    auto *venstre = new QVBoxLayout;
    venstre->addWidget(feltRaekke(QStringLiteral("Navn"), felter->designNavnEdit));
    venstre->addWidget(felter->afstandRaekker());
    venstre->addWidget(felter->farveRaekker());
    venstre->addWidget(felter->desigStyleCheck);
    venstre->addWidget(justifyCheck);
    venstre->addWidget(destibuteCheck);
    venstre->addStretch(1);
    auto *hoejre = new QVBoxLayout;
    hoejre->addWidget(felter->rammeGruppe());
    hoejre->addWidget(felter->skyggeGruppe());
    auto *knapper = new QHBoxLayout;
    knapper->addWidget(gemKnap);
    knapper->addWidget(hentKnap);
    knapper->addStretch(1);
    knapper->addWidget(Button1);
    auto *sider = new QHBoxLayout;
    sider->addLayout(venstre);
    sider->addLayout(hoejre);
    auto *l = new QVBoxLayout(this);
    // SetFixedSize gives the window exactly the size its layout needs, so it cannot be resized.
    l->setSizeConstraint(QLayout::SetFixedSize);
    l->addLayout(sider);
    l->addLayout(knapper);
    start();
}

// TBoksFelter fills the shared part of v, then the code adds the two check boxes it does not own;
// saetValg does the reverse, field by field.
SpalteCssValg TudskrivCSSform::valg() const
{
    SpalteCssValg v;
    felter->hent(v);
    v.justify = justifyCheck->isChecked();
    v.distribute = destibuteCheck->isChecked();
    return v;
}

void TudskrivCSSform::saetValg(const SpalteCssValg &v)
{
    felter->saet(v);
    justifyCheck->setChecked(v.justify);
    destibuteCheck->setChecked(v.distribute);
}

// Writes the CSS that spalteCss builds from the choices now on screen.
void TudskrivCSSform::AudskrivDesignCssExecute()
{
    skriv(spalteCss(valg()));
}

// designLinier gets the choices together with the window's y and x, so one file holds both the
// design and the position.
QStringList TudskrivCSSform::optLinier() const
{
    return designLinier(valg(), y(), x());
}

// laesDesign fills v and the placement p. The fields are set from v whatever it reports, and its
// message goes back to the caller.
QString TudskrivCSSform::laesOpt(const QString &fil, Placering &p)
{
    SpalteCssValg v;
    const QString besked = laesDesign(fil, v, p);
    saetValg(v);
    return besked;
}
