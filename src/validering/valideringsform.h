// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Validering og tilgængelighed": runs the W3C validator or the accessibility check on the
// active document and lists the findings (severity, line, column, the Danish message, the
// WCAG success criteria). The findings are underlined in the document with their message as
// tip and move with its edits; a click on one puts the caret there. A rule's help page on
// the web opens only when the user asks for it.

#include "editor/editor.h"
#include "validering/fund.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;
class TDokumentVaert;
class TVisningsrude;

namespace validering {
class TValidator;
class TTilgaengelighed;
}

class Tvalideringsform : public QWidget {
    Q_OBJECT
public:
    // forhaandsvisning shows the live preview pane (following the active document) and
    // returns it; the accessibility check runs in it.
    Tvalideringsform(TDokumentVaert *vaert, std::function<TVisningsrude *()> forhaandsvisning, QWidget *parent);
    ~Tvalideringsform() override;

    void validerExecute();            // "Valider (W3C)"
    void tilgaengelighedExecute();    // "Tilgængelighed (WCAG)"
    void stopExecute();
    void hjaelpExecute();             // the chosen finding's rule page, in the web browser

    bool koerer() const;
    QString info() const;
    const QList<validering::Fund> &fund() const { return m_fund; }
    TEditor *kontrolleret() const { return m_edit; }
    validering::TValidator *validator() const { return m_validator; }
    // The list's row of finding i puts the caret at its place.
    void gaaTilFund(int i);

    // The largest number of findings listed; the rest are counted in the status.
    static constexpr int kMaksViste = 5000;

signals:
    void koerselSlut();   // a run ended: done, failed or stopped

private:
    void begynd(TEditor *edit, const QString &tekst);
    // The findings listed and underlined; a partial list (delvis) leaves the run going.
    void vis(const QList<validering::Fund> &fund, bool delvis = false);
    void fejlet(const QString &besked);
    void setInfo(const QString &tekst);
    void slutKoersel();
    void valgtAendret();

    TDokumentVaert *m_vaert;
    std::function<TVisningsrude *()> m_forhaandsvisning;
    validering::TValidator *m_validator = nullptr;
    validering::TTilgaengelighed *m_tilgaengelighed = nullptr;
    QPointer<TEditor> m_edit;            // the checked document
    QMetaObject::Connection m_aendring, m_lukket;
    bool m_aendret = false;              // its text changed during the run
    bool m_wcag = false;                 // the last run was the accessibility check
    qint64 m_startet = 0;
    QList<validering::Fund> m_fund;

    QAction *m_validerKnap = nullptr, *m_tilgaengelighedKnap = nullptr, *m_stopKnap = nullptr, *m_hjaelpKnap = nullptr;
    QTreeWidget *m_liste = nullptr;
    QLabel *m_info = nullptr;
    QProgressBar *m_progress = nullptr;
};
