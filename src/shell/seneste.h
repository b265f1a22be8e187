// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSeneste: the recent files and folders. The "Seneste filer" and "Seneste mapper" menus of
// "Fil" (and the file panel's folder menu), the two commands that put the active document's
// file or folder into them, and the lists' files Egenskaber/reopen.txt and reopendir.txt.

#include <QObject>

class QMenu;
class Tmainform;
class TReopenFiler;
class Twinform;

class TSeneste : public QObject {
    Q_OBJECT
public:
    explicit TSeneste(Tmainform *main);

    // The two submenus and the two commands, at the end of the "Fil" menu.
    void lavMenuer(QMenu *fil);
    // Reads the lists at start-up; writes them at exit (a failure is reported).
    void hent();
    void gem();
    // A document closes: with "Indfør automatisk" on, its file and folder go into the lists.
    void vedLuk(Twinform *win);
    // Shows the folder list in `menu`; one list serves every "Seneste mapper" menu.
    void visSenesteMapper(QMenu *menu);
    void indsaetMappe(const QString &folder);

private:
    void ReopenFilerKlik(const QString &Filnavn);
    void ReopenDirKlik(const QString &Filnavn);

    Tmainform *m_main;
    TReopenFiler *m_filer;    // objectName "ReopenFiler"
    TReopenFiler *m_mapper;   // objectName "ReopenDir"
};
