// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code book pages "Skema", "Lister" and "Links" and their commands.

#include <QObject>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QToolButton;
class QWidget;
class TDokumentVaert;

// Builds three pages of widgets and owns the commands that read them and write code through the
// host's tag component.
class TGeneratorSider : public QObject {
    Q_OBJECT
public:
    explicit TGeneratorSider(TDokumentVaert *m);

    // Each page is null until the constructor builds it, and is created without a parent.
    QWidget *side1 = nullptr;   // "Skema"
    QWidget *side2 = nullptr;   // "Lister"
    QWidget *side3 = nullptr;   // "Links"

    // Skema
    QLineEdit *tableCaptionEdit, *tableKolonneEdit, *tableRowEdit;
    QLineEdit *tableHeadRowEdit, *tableBodyRowEdit, *tableFootRowEdit, *tableColEdit;
    QToolButton *tableClearCaptionKnap;
    // tableStrukturCheck (plain rows) and strukturCheck (thead/tbody/tfoot) are kept opposite by
    // the page's handlers and eventFilter.
    QCheckBox *linieCheck, *tableStrukturCheck, *tablethCheck, *strukturCheck;
    QCheckBox *tableSpanCheck, *tableStyleCheck, *tableStyleKodeCheck;
    QToolButton *infSkema, *infSkemaKoder;
    // Lister
    QGroupBox *listeTypeGroup;
    // The checked id is the list type given to the writers: 0 ul, 1 ol, 2 dl, 3 select, 4
    // datalist.
    QButtonGroup *listeTyper;
    QLineEdit *listeAntalEdit, *listeOptgroupEdit;
    QToolButton *listeAntalClearKnap, *listeOptgroupClearKnap;
    QCheckBox *listeStyleSelCheck, *listeStyleKodeCheck;
    QToolButton *infLister, *infListerKoder;
    // Links
    QGroupBox *linkGroup;
    // The checked id is compared with Ahref, AhrefBr, StyleSheet and Script.
    QButtonGroup *linkTyper;
    QCheckBox *linkTargetCheck, *linkNavCheck, *linkMedtagCSScheck;
    QLineEdit *linksAntalEdit;
    QToolButton *linkAntalClearKnap;
    QToolButton *infLinks, *infLinksKoder;

    // Each action is connected to the Execute method of the same name and is also shown as a page
    // button.
    QAction *AudskrivTabel, *AudskrivColgroup, *AudskrivTabelCSS;
    QAction *AudskrivListe, *AudskrivOptgroup, *AudskrivListeCSS;
    QAction *AudskrivLinks, *AudskrivLinkCSS;

    void AudskrivTabelExecute();
    void AudskrivColgroupExecute();
    void AudskrivTabelCSSExecute();
    void AudskrivListeExecute();
    void AudskrivOptgroupExecute();
    void AudskrivListeCSSExecute();
    void AudskrivLinksExecute();
    void AudskrivLinkCSSExecute();
    void listeTypeGroupClick();
    void linkGroupClick();

protected:
    // Installed on the four row fields only; focusing one of them chooses its table mode.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lavSkema();
    void lavLister();
    void lavLinks();
    // Shows the message of a writer that refused; otherwise refreshes the status.
    void afslut(const QString &message, bool medWinInfo = true);

    // The host is not owned. This object's parent is the host's window.
    TDokumentVaert *m;
};
