// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFilhaandtering: the main window's file handling. The file panel beside the documents (its
// filter, its template folder and FTP buttons), the program's own file browser, and the
// recent files and folders.

#include "vaert/dokumentvaert.h"

#include <QObject>

class QWidget;
class TFilPanel;
class Tmainform;
class Topenfilform;
class TSeneste;
class Twinform;

class TFilhaandtering : public QObject {
    Q_OBJECT
public:
    explicit TFilhaandtering(Tmainform *main);

    // Makes the file panel (once the main window's commands exist).
    QWidget *lavFilPanel();
    TFilPanel *filpanel() const { return m_filPanel; }
    Topenfilform *openfilform();   // made on first use
    TSeneste *seneste() const { return m_seneste; }

    // At start-up: the recent lists and the panel's filter. At exit: lists and browser settings.
    void start();
    void gem();
    // A document closes: the recent lists; the last one sends the browser back to opening.
    void vedLuk(Twinform *win);
    // The recent-list commands, "Gem funktion" and the panel's own commands follow the state.
    void opdaterActions();
    // "Filpanel" in the Vis menu; "Gem funktion" of the browser.
    void AfilpanelExecute();
    void aGemFunkExecute();

    // What the host tells the subsystems about files.
    void visFilMappe(const QString &folder);
    QString filPanelMappe() const;
    QString filPanelFil() const;
    TDokumentVaert::Filter filPanelFilter() const;

private:
    void saetFiltre();

    Tmainform *m_main;
    TSeneste *m_seneste;
    TFilPanel *m_filPanel = nullptr;
    Topenfilform *m_openfilform = nullptr;
};
