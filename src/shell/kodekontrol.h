// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TKodekontrol: the HTML check of the active document. It reads the page's structure into the
// check window's tree, runs the four checks (missing and surplus end tags, unknown tags and
// attributes), underlines their findings in the text and goes to a finding's tag.

#include <QObject>

class Tkontrolform;
class Tmainform;

class TKodekontrol : public QObject {
    Q_OBJECT
public:
    explicit TKodekontrol(Tmainform *main);

    Tkontrolform *kontrolform();   // made on first use
    // The number of the checked document; -1 when no structure is read.
    int strukturNo() const { return m_strukturNo; }

    // "Kontrol": shows the window and reads the active document's structure.
    void AkontrolExecute();
    void ReadHtmlStruktur();
    void KontrolGotoTag();
    void visAttributter();
    void kontrolMSlutkoder();
    void kontrolFmSlutkoder();
    void kontrolKoder();
    void kontrolAttributter();
    // The checked document closes: the tree empties and the window closes.
    void lukKontrol(int docNo);
    // At exit: the window keeps its place.
    void gemPosition();

private:
    void visKontrolFund();     // the findings underlined in the checked document
    void fjernKontrolFund();

    Tmainform *m_main;
    Tkontrolform *m_kontrolform = nullptr;
    int m_strukturNo = -1;
};
