// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/seneste.h"

#include "filemanager/filpanel.h"
#include "platform/infobox.h"
#include "shell/dokumentnavne.h"
#include "shell/filhaandtering.h"
#include "shell/mainform.h"
#include "shell/reopenfiler.h"
#include "shell/winform.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

TSeneste::TSeneste(Tmainform *main)
    : QObject(main)
    , m_main(main)
    , m_filer(new TReopenFiler(this))
    , m_mapper(new TReopenFiler(this))
{
    // The first list holds files and the second folders; both are children of this object.
    m_filer->setObjectName(QStringLiteral("ReopenFiler"));
    m_mapper->setObjectName(QStringLiteral("ReopenDir"));
}

void TSeneste::hent()
{
    // The list file names are set before reading, so gem later writes to the same files.
    m_filer->Itemfile = m_main->optdir + QStringLiteral("reopen.txt");
    m_mapper->Itemfile = m_main->optdir + QStringLiteral("reopendir.txt");
    m_filer->HentReopenFiler();
    m_mapper->HentReopenFiler();
}

void TSeneste::gem()
{
    // Both lists are saved even if the first one fails, and each failure gets its own message.
    for (TReopenFiler *r : {m_filer, m_mapper})
        if (const core::Result g = r->GemReopenFiler(); !g.ok)
            platform::errorBox(m_main, QStringLiteral("Listen kunne ikke gemmes i %1.\r%2").arg(r->Itemfile, g.error));
}

void TSeneste::indsaetMappe(const QString &folder)
{
    // The caption is the folder's last component. Once lavMenuer has made this list itBibliotek,
    // InsertItem does not check that the path exists.
    m_mapper->InsertItem(folder, GetBibliotek(folder));
}

void TSeneste::lavMenuer(QMenu *fil)
{
    for (TReopenFiler *r : {m_filer, m_mapper}) {
        // MenuStartNr 2 covers the title and separator added below, which MakeMenu leaves
        // untouched.
        r->MenuStartNr = 2;
        r->DeleteItemCap = QStringLiteral("Slet listen");
        r->DeleteItemHint = QStringLiteral("Start en ny liste");
        r->MedMenuStreg = true;
    }
    // Only the folder list changes type; the file list stays itFil, so only existing files are
    // inserted.
    m_mapper->Itemtype = TItemtype::itBibliotek;
    connect(m_filer, &TReopenFiler::OnKlik, this, [this](QAction *, const QString &f) { ReopenFilerKlik(f); });
    connect(m_mapper, &TReopenFiler::OnKlik, this, [this](QAction *, const QString &f) { ReopenDirKlik(f); });

    QMenu *MReopen = fil->addMenu(QIcon::fromTheme(QStringLiteral("document-open-recent")), QStringLiteral("Seneste filer"));
    MReopen->setObjectName(QStringLiteral("MReopen"));
    QAction *titel = MReopen->addAction(QStringLiteral("Filer"));
    titel->setObjectName(QStringLiteral("MReopenTitel"));
    titel->setStatusTip(QStringLiteral("Åben en nyligt åbnet fil"));
    titel->setEnabled(false);
    MReopen->addSeparator();
    m_filer->MainItem = MReopen;
    connect(MReopen, &QMenu::aboutToShow, this, [this, titel] {
        // The entries are rebuilt every time the menu opens. When the list is empty, MakeMenu only
        // removes the old entries.
        if (m_filer->Antal() == 0) {
            titel->setText(QStringLiteral("Ingen dokumenter"));
            m_filer->DeleteAllItems();
            m_filer->MakeMenu();
        } else {
            titel->setText(QStringLiteral("Filliste"));
            m_filer->MakeMenu();
        }
    });

    QMenu *MReopenDir = fil->addMenu(QIcon::fromTheme(QStringLiteral("folder-open-recent")), QStringLiteral("Seneste mapper"));
    MReopenDir->setObjectName(QStringLiteral("MReopenDir"));
    connect(MReopenDir, &QMenu::aboutToShow, this, [this, MReopenDir] { visSenesteMapper(MReopenDir); });

    m_main->kommandoer().AInsertInSenesteFiler = m_main->lavAction("AInsertInSenesteFiler", QStringLiteral("Indsæt i Seneste filer"),
                                      QStringLiteral("Indsæt filen i Fil-menuen Seneste filer"));
    connect(m_main->kommandoer().AInsertInSenesteFiler, &QAction::triggered, this, [this] {
        if (Twinform *w = m_main->aktivWin(); w && !w->Filnavn.isEmpty())
            m_filer->InsertItem(w->Filnavn, filCaption(w->capNavn));
    });
    m_main->kommandoer().AInsertInSenesteMapper = m_main->lavAction("AInsertInSenesteMapper", QStringLiteral("Indsæt i Seneste mapper"),
                                       QStringLiteral("Indsæt i filmenuen Seneste mapper"));
    connect(m_main->kommandoer().AInsertInSenesteMapper, &QAction::triggered, this, [this] {
        if (Twinform *w = m_main->aktivWin(); w && !w->Filnavn.isEmpty()) {
            indsaetMappe(QFileInfo(w->Filnavn).absolutePath() + u'/');
        }
    });
    fil->addAction(m_main->kommandoer().AInsertInSenesteFiler);
    fil->addAction(m_main->kommandoer().AInsertInSenesteMapper);
}

void TSeneste::visSenesteMapper(QMenu *menu)
{
    // One list serves every "Seneste mapper" submenu: the one being opened shows it.
    if (m_mapper->MainItem && m_mapper->MainItem != menu) {
        const QList<QAction *> old = m_mapper->MainItem->actions();
        for (qsizetype i = m_mapper->MenuStartNr; i < old.size(); ++i)
            m_mapper->MainItem->removeAction(old[i]);
    }
    // The first opening of a menu adds the title and separator, which are the two actions
    // MenuStartNr skips.
    if (menu->actions().isEmpty()) {
        QAction *t = menu->addAction(QStringLiteral("Mapper"));
        t->setStatusTip(QStringLiteral("Aktiver mappe"));
        t->setEnabled(false);
        menu->addSeparator();
    }
    m_mapper->MainItem = menu;
    QAction *titel = menu->actions().constFirst();
    titel->setText(m_mapper->Antal() == 0 ? QStringLiteral("Ingen mapper") : QStringLiteral("Mapper"));
    m_mapper->MakeMenu();
}

void TSeneste::vedLuk(Twinform *win)
{
    // Only with the autoSenesteFM option and a named file are both the file and its folder added.
    if (m_main->mainOpt().autoSenesteFM && !win->Filnavn.isEmpty()) {
        m_filer->InsertItem(win->Filnavn, filCaption(win->capNavn));
        // The folder path gets a trailing slash: "/home/a/b.txt" gives "/home/a/", which has the
        // caption "a".
        indsaetMappe(QFileInfo(win->Filnavn).absolutePath() + u'/');
    }
}

void TSeneste::ReopenFilerKlik(const QString &Filnavn)
{
    m_main->openwin(Filnavn, shell::extensionOf(Filnavn));
}

void TSeneste::ReopenDirKlik(const QString &Filnavn)
{
    // A folder that has vanished arrives from klik as an empty path and is ignored.
    if (Filnavn.isEmpty())
        return;
    // The process's current folder is changed before the file panel is pointed at the same folder.
    QDir::setCurrent(Filnavn);
    m_main->filhaandtering()->filpanel()->setMappe(Filnavn);
}
