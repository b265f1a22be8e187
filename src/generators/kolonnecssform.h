// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Udskriv kolonne CSS": a multi-column container class and an optional heading class that
// spans its columns.

#include "generators/layoutvindue.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QToolButton;
class TFarvefelt;

// The widgets are public members. valg and saetValg convert between them and a KolonneCssValg, and
// optLinier and laesOpt store and restore that struct through TLayoutVindue.
class TkollonneCSSform : public TLayoutVindue {
    Q_OBJECT
public:
    TkollonneCSSform(TDokumentVaert *m, QAction *AudskrivKolonneCSS);

    QLineEdit *kolonneNavnEdit, *kolonneAntalEdit, *kolonneMellemrumEdit, *kolonneHojdeEdit, *kolonneRuleWidthEdit;
    QLineEdit *overskriftNavnEdit;
    QToolButton *kolonneResetMellemrum, *kolonneResetHojde, *kolonneResetBredde;
    QGroupBox *kolonneFillGroup, *kolonneRuleGroup;
    // The radio buttons of the two group boxes. Their checked ids serve as indices into
    // kolonneUdfyldninger() and kolonneLinieStile().
    QButtonGroup *fillKnapper, *ruleKnapper;
    TFarvefelt *kolonneRuleColor;   // kolonneRuleColorEdit + kolonneRuleColor
    QCheckBox *kolonneStyleCheck, *kolonneOverskriftCheck;
    QToolButton *gemKnap, *hentKnap, *Button1;

    generators::KolonneCssValg valg() const;
    void saetValg(const generators::KolonneCssValg &v);
    void AudskrivKolonneCSSExecute();

signals:
    // art names the design kind, gem is true for save and false for load, and navn is the text of
    // the name field.
    void gemHent(int art, bool gem, const QString &navn);

protected:
    QStringList optLinier() const override;
    QString laesOpt(const QString &fil, generators::Placering &p) override;
};
