// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMenuer: the main window's commands, its menu bar and its tool bar, made once at start-up.
// Each menu's commands are made by a function of their own; what a command does lives with
// the part of the program it belongs to.

#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class TEditor;
class Tmainform;
struct TKommandoer;

class TMenuer : public QObject {
    Q_OBJECT
public:
    explicit TMenuer(Tmainform *main);

    // Every command; returns those that need an open document.
    QList<QAction *> lavActions();
    void lavMenuer();
    void lavToolbar();

private:
    void lavFilActions();
    void lavRedigerActions();
    void lavVisActions();
    void lavVindueActions();
    void lavDokumentActions();
    void lavInfoActions();
    void lavInfoMenuer(QMenu *soeg, QMenu *struktur, QMenu *info, QMenu *infoSub, QMenu *komp);
    void lavSoegMenu(QMenu *soeg);
    // Printing, the settings dialog and the upload commands in the "Fil" menu.
    void lavFilMenuEkstra(QMenu *fil);
    void visVersionsInfo();
    // The edit control with the keyboard, else the active document's.
    TEditor *fokusEdit() const;
    QAction *lavAction(const char *name, const QString &caption, const QString &hint,
                       const QKeySequence &shortcut = {}, const char *icon = nullptr);

    Tmainform *m_main;
    TKommandoer &m_k;
};
