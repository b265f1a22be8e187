// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TKodepaneler: the code panel and the attribute panel beside the documents. HTML vocabulary
// from the data files, written into the document on a double click or Enter; in automatic
// mode the lists follow the tag at the caret.

#include <QObject>
#include <QString>

class QCheckBox;
class QSplitter;
class QWidget;
class TKnapBar;
class TKodeListe;
class Tmainform;

class TKodepaneler : public QObject {
    Q_OBJECT
public:
    explicit TKodepaneler(Tmainform *main);

    QWidget *kodePanel() const { return m_kodePanel; }             // objectName "KodePanel"
    QWidget *attributPanel() const { return m_attributPanel; }     // objectName "AttributPanel"

    // The current tag of the panels ("a" at start).
    const QString &koden() const { return m_koden; }
    // Fills the panels for the tag "a".
    void start();

    void fyldKodeliste(int k);
    void fyldAttributKategori(int k);
    void fyldAttributliste(const QString &t);
    void fyldBetweenliste(const QString &t);
    void fyldValueliste(const QString &t, const QString &a);
    // The tag at the caret: selected in the code list, the other lists as the caret's place asks.
    void kodelisteSel(const QString &aKode);
    // Quick attributes: class, id, style, onclick into the start tag at the caret.
    void hurtigAttribut(const QString &attribut);

    // Shows the panels the settings' PanelPlacering names (0 none, 1 code, 2 attributes, 3/4 both).
    void anvendPlacering();
    // "Kodepanel" and "Attributpanel" in the Vis menu: each shows or hides its panel.
    void AkodepanelExecute();
    void AattributpanelExecute();
    // Ctrl+K: the end tag of the current tag.
    void AslutkodeExecute();
    // "Find HTML kode": the tag at the caret in the code list (a style sheet asks the CSS box).
    void AfindHtmlExecute();

    // The "Autokode" check box: the lists follow the caret. Switching it on is refused with a
    // message where the page does not start with a tag.
    bool autokode() const;
    void setAutokode(bool on);
    void autokodeCheckClick();
    // A document opens, closes or comes forward from its tab: the panels stop following.
    void slaaAutokodeFra();
    // The caret moved: in automatic mode the panels show its tag.
    void getKode();
    // The end tag and the quick attributes follow the caret analysis.
    void opdaterActions();

    // The heights of the lower lists, kept in the settings.
    void setListehoejder(int between, int value);
    int betweenHoejde() const;   // 0 while the code panel is hidden
    int valueHoejde() const;     // 0 while the attribute panel is hidden

private:
    void lavKodePanel();
    void lavAttributPanel();

    Tmainform *m_main;
    QWidget *m_kodePanel = nullptr;
    QWidget *m_attributPanel = nullptr;
    TKnapBar *m_kodeBar = nullptr;
    TKnapBar *m_attributBar = nullptr;
    QCheckBox *m_autokode = nullptr;
    TKodeListe *m_kodeliste = nullptr;
    TKodeListe *m_betweenliste = nullptr;
    TKodeListe *m_attributliste = nullptr;
    TKodeListe *m_valueliste = nullptr;
    QSplitter *m_kodeSplitter = nullptr;
    QSplitter *m_attributSplitter = nullptr;
    QString m_koden = QStringLiteral("a");
    QString m_attributten;   // the current attribute of the value list
};
