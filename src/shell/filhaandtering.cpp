// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/filhaandtering.h"

#include "filemanager/filpanel.h"
#include "filemanager/openfilform.h"
#include "shell/dokumentnavne.h"
#include "shell/ftpstyring.h"
#include "shell/mainform.h"
#include "shell/nyedokumenter.h"
#include "shell/seneste.h"
#include "shell/winform.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

// The recent lists are made here, with the main window as their parent; the file panel and the
// browser come later, so m_filPanel and m_openfilform stay null until lavFilPanel and openfilform
// have run.
TFilhaandtering::TFilhaandtering(Tmainform *main)
    : QObject(main)
    , m_main(main)
    , m_seneste(new TSeneste(main))
{
}

QWidget *TFilhaandtering::lavFilPanel()
{
    m_filPanel = new TFilPanel(m_main);
    // "Klichemappe": the panel shows the folder of the templates new documents start from.
    QAction *mKlichemappe = m_main->lavAction("mKlichemappe", QStringLiteral("Klichemappe"),
                                      QStringLiteral("Vis klichémappen i filpanelet"));
    // mkpath creates the template folder before the panel is pointed at it, so the command also
    // works the first time, when the folder does not exist yet.
    connect(mKlichemappe, &QAction::triggered, this, [this] {
        QDir().mkpath(m_main->klichedir);
        m_filPanel->setMappe(m_main->klichedir);
    });
    m_filPanel->tilfoejMenuPunkter({m_main->kommandoer().mFiltyper, mKlichemappe});
    connect(m_filPanel, &TFilPanel::aabnFil, this, [this](const QString &p) { m_main->openwin(p, shell::extensionOf(p)); });
    connect(m_filPanel, &TFilPanel::senesteMapperVises, m_seneste, &TSeneste::visSenesteMapper);
    connect(m_filPanel, &TFilPanel::indsaetSenesteMappe, m_seneste, &TSeneste::indsaetMappe);
    // Changing the panel's folder also changes the process's current directory, so relative paths
    // resolved afterwards start from the folder the user sees.
    connect(m_filPanel, &TFilPanel::mappeSkiftet, this, [this](const QString &folder) { QDir::setCurrent(folder); });
    connect(m_main->nyeDokumenter(), &TNyeDokumenter::filterAendret, this, &TFilhaandtering::saetFiltre);
    connect(m_main->haendelser(), &TDokumentHaendelser::dokumentGemt, m_filPanel, &TFilPanel::opdater);

    // Its two FTP buttons: the settings, and the chosen file sent to the server.
    auto *ftpProp = new QToolButton;
    ftpProp->setObjectName(QStringLiteral("ftpPropKnap"));
    ftpProp->setIcon(QIcon::fromTheme(QStringLiteral("network-server")));
    ftpProp->setToolTip(QStringLiteral("Sæt ftp egenskaber"));
    ftpProp->setAutoRaise(true);
    connect(ftpProp, &QToolButton::clicked, this, [this] { m_main->ftp()->visFtpEgenskaber(); });
    m_filPanel->filBar->addWidget(ftpProp);
    m_filPanel->filBar->addAction(m_main->kommandoer().AuploadFile);
    m_filPanel->filBar->widgetForAction(m_main->kommandoer().AuploadFile)->setObjectName(QStringLiteral("ftpKnap"));
    // Upload of the panel's file is enabled only while the panel has a chosen file.
    connect(m_filPanel, &TFilPanel::filValgt, this, [this] { m_main->kommandoer().AuploadFile->setEnabled(!filPanelFil().isEmpty()); });
    // A new folder may leave no file chosen, so the same test runs again here.
    connect(m_filPanel, &TFilPanel::mappeSkiftet, this, [this] { m_main->kommandoer().AuploadFile->setEnabled(!filPanelFil().isEmpty()); });

    m_filPanel->setMinimumWidth(150);
    // A panel without a folder starts in the process's current directory.
    if (m_filPanel->mappe().isEmpty())
        m_filPanel->setMappe(QDir::currentPath());
    return m_filPanel;
}

void TFilhaandtering::start()
{
    m_seneste->hent();
    // saetFiltre uses m_filPanel without a check, so start has to run after lavFilPanel.
    saetFiltre();
}

void TFilhaandtering::saetFiltre()
{
    // Each filter entry of the new-documents list becomes one panel filter, in list order,
    // carrying its text and its mask. This runs at start and whenever that list changes.
    QList<TFilPanel::Filter> f;
    for (const shell::FilterEntry &e : m_main->nyeDokumenter()->filterListe())
        f.append({e.tekst, e.maske});
    m_filPanel->setFiltre(f);
}

void TFilhaandtering::gem()
{
    m_seneste->gem();
    // The browser's settings are saved only if it was ever made; gem never creates it.
    if (m_openfilform)
        m_openfilform->gemOpt();
}

void TFilhaandtering::vedLuk(Twinform *win)
{
    m_seneste->vedLuk(win);
    // The last document closes: the browser goes back to opening.
    if (m_openfilform && m_main->dokumenter().size() <= 1)
        m_openfilform->aabenMode();
}

void TFilhaandtering::opdaterActions()
{
    const Twinform *w = m_main->aktivWin();
    const bool navngivet = w && !w->Filnavn.isEmpty();
    // Both recent-list commands are enabled only for a document that has a file name. Only the
    // first pointer is tested, and the second is used together with it.
    if (m_main->kommandoer().AInsertInSenesteFiler) {
        m_main->kommandoer().AInsertInSenesteFiler->setEnabled(navngivet);
        m_main->kommandoer().AInsertInSenesteMapper->setEnabled(navngivet);
    }
    // "Gem funktion" is enabled only when the browser exists, is visible, has boxType 0, and a
    // document is active.
    m_main->kommandoer().aGemFunk->setEnabled(m_openfilform && m_openfilform->isVisible() && m_openfilform->boxType == 0 && w);
    if (m_filPanel)
        m_filPanel->opdaterActions();
}

Topenfilform *TFilhaandtering::openfilform()
{
    // The browser is made once, with the main window as its parent. It reloads its structures when
    // a document is saved, and command states are updated when its mode changes.
    if (!m_openfilform) {
        m_openfilform = new Topenfilform(m_main, m_main);
        m_openfilform->setGemFunk(m_main->kommandoer().aGemFunk);
        connect(m_main->haendelser(), &TDokumentHaendelser::dokumentGemt, m_openfilform, &Topenfilform::updateStrukturer);
        connect(m_openfilform, &Topenfilform::modeSkiftet, this, &TFilhaandtering::opdaterActions);
    }
    return m_openfilform;
}

void TFilhaandtering::aGemFunkExecute()
{
    Twinform *w = m_main->aktivWin();
    if (!w || !m_openfilform)
        return;
    // An unnamed document proposes "IkkeNavngivet"; a named one proposes its file name without the
    // folder, so "/home/x/side.html" gives "side.html".
    m_openfilform->gemMode(w->Filnavn.isEmpty() ? QStringLiteral("IkkeNavngivet") : QFileInfo(w->Filnavn).fileName());
    opdaterActions();
}

void TFilhaandtering::visFilMappe(const QString &folder)
{
    // A visible browser takes precedence. Otherwise the panel moves, but only if it is visible and
    // shows another folder; comparing QDir objects avoids resetting it to the same folder. This
    // branch needs the panel to have been made.
    if (m_openfilform && m_openfilform->isVisible())
        m_openfilform->visMappe(folder);
    else if (m_filPanel->isVisible() && QDir(m_filPanel->mappe()) != QDir(folder))
        m_filPanel->setMappe(folder);
}

QString TFilhaandtering::filPanelMappe() const
{
    // A trailing slash is added so callers can append a file name: "/home/x" becomes "/home/x/".
    // With no panel or an empty folder the result is an empty string.
    QString d = m_filPanel ? m_filPanel->mappe() : QString();
    if (!d.isEmpty() && !d.endsWith(u'/'))
        d += u'/';
    return d;
}

TDokumentVaert::Filter TFilhaandtering::filPanelFilter() const
{
    TDokumentVaert::Filter f;
    if (!m_filPanel)
        return f;
    const QComboBox *boks = m_filPanel->filterBoks;
    for (int i = 0; i < boks->count(); ++i)
        f.punkter.append({boks->itemText(i), boks->itemData(i).toString()});
    // valgt is -1 only when there are no items. Otherwise it is clamped into range: with three
    // items and currentIndex -1 it becomes 0, and with 5 it becomes 2.
    f.valgt = f.punkter.isEmpty() ? -1 : qBound(0, boks->currentIndex(), int(f.punkter.size()) - 1);
    return f;
}

QString TFilhaandtering::filPanelFil() const
{
    // Without a panel, there is no chosen file.
    return m_filPanel ? m_filPanel->valgtFil() : QString();
}

void TFilhaandtering::AfilpanelExecute()
{
    // Toggles the panel and keeps the menu's check mark matching. It needs the panel to have been
    // made.
    m_filPanel->setVisible(m_filPanel->isHidden());
    m_main->kommandoer().Afilpanel->setChecked(!m_filPanel->isHidden());
}
