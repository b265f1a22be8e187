// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file handling: the file browser, the file panel, and the recent files
// and folders.

#include "shell/ftpstyring.h"
#include "shell/mainform.h"
#include "shell/nyedokumenter.h"

#include "filemanager/filpanel.h"
#include "filemanager/openfilform.h"
#include "platform/infobox.h"
#include "shell/dokumentnavne.h"
#include "shell/seneste.h"
#include "shell/winform.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

QWidget *Tmainform::lavFilPanel()
{
    m_filPanel = new TFilPanel(this);
    // "Klichemappe": the panel shows the folder of the templates new documents start from.
    QAction *mKlichemappe = lavAction("mKlichemappe", QStringLiteral("Klichemappe"),
                                      QStringLiteral("Vis klichémappen i filpanelet"));
    connect(mKlichemappe, &QAction::triggered, this, [this] {
        QDir().mkpath(klichedir);
        m_filPanel->setMappe(klichedir);
    });
    m_filPanel->tilfoejMenuPunkter({m_k.mFiltyper, mKlichemappe});
    connect(m_filPanel, &TFilPanel::aabnFil, this, [this](const QString &p) { openwin(p, shell::extensionOf(p)); });
    connect(m_filPanel, &TFilPanel::senesteMapperVises, m_seneste, &TSeneste::visSenesteMapper);
    connect(m_filPanel, &TFilPanel::indsaetSenesteMappe, m_seneste, &TSeneste::indsaetMappe);
    connect(m_filPanel, &TFilPanel::mappeSkiftet, this, [this](const QString &folder) { QDir::setCurrent(folder); });
    connect(m_nye, &TNyeDokumenter::filterAendret, m_filPanel, [this](const QList<shell::FilterEntry> &entries) {
        QList<TFilPanel::Filter> f;
        for (const shell::FilterEntry &e : entries)
            f.append({e.tekst, e.maske});
        m_filPanel->setFiltre(f);
    });
    connect(haendelser(), &TDokumentHaendelser::dokumentGemt, m_filPanel, &TFilPanel::opdater);

    // Its two FTP buttons: the settings, and the chosen file sent to the server.
    auto *ftpProp = new QToolButton;
    ftpProp->setObjectName(QStringLiteral("ftpPropKnap"));
    ftpProp->setIcon(QIcon::fromTheme(QStringLiteral("network-server")));
    ftpProp->setToolTip(QStringLiteral("Sæt ftp egenskaber"));
    ftpProp->setAutoRaise(true);
    connect(ftpProp, &QToolButton::clicked, this, [this] { m_ftp->visFtpEgenskaber(); });
    m_filPanel->filBar->addWidget(ftpProp);
    m_filPanel->filBar->addAction(m_k.AuploadFile);
    m_filPanel->filBar->widgetForAction(m_k.AuploadFile)->setObjectName(QStringLiteral("ftpKnap"));
    connect(m_filPanel, &TFilPanel::filValgt, this, [this] { m_k.AuploadFile->setEnabled(!filPanelFil().isEmpty()); });
    connect(m_filPanel, &TFilPanel::mappeSkiftet, this, [this] { m_k.AuploadFile->setEnabled(!filPanelFil().isEmpty()); });

    if (m_filPanel->mappe().isEmpty())
        m_filPanel->setMappe(QDir::currentPath());
    return m_filPanel;
}



void Tmainform::startFilhaandtering()
{
    m_seneste->hent();
    const QList<shell::FilterEntry> &entries = m_nye->filterListe();
    QList<TFilPanel::Filter> f;
    for (const shell::FilterEntry &e : entries)
        f.append({e.tekst, e.maske});
    m_filPanel->setFiltre(f);
}

void Tmainform::gemFilhaandtering()
{
    m_seneste->gem();
    if (m_openfilform)
        m_openfilform->gemOpt();
}

void Tmainform::filhaandteringVedLuk(Twinform *win)
{
    m_seneste->vedLuk(win);
    // The last document closes: the browser goes back to opening.
    if (m_openfilform && dokumenter().size() <= 1)
        m_openfilform->aabenMode();
}




void Tmainform::opdaterFilActions()
{
    const Twinform *w = aktivWin();
    const bool navngivet = w && !w->Filnavn.isEmpty();
    if (m_k.AInsertInSenesteFiler) {
        m_k.AInsertInSenesteFiler->setEnabled(navngivet);
        m_k.AInsertInSenesteMapper->setEnabled(navngivet);
    }
    m_k.aGemFunk->setEnabled(m_openfilform && m_openfilform->isVisible() && m_openfilform->boxType == 0 && w);
    if (m_filPanel)
        m_filPanel->opdaterActions();
}

Topenfilform *Tmainform::openfilform()
{
    if (!m_openfilform) {
        m_openfilform = new Topenfilform(this, this);
        m_openfilform->setGemFunk(m_k.aGemFunk);
        connect(haendelser(), &TDokumentHaendelser::dokumentGemt, m_openfilform, &Topenfilform::updateStrukturer);
        connect(m_openfilform, &Topenfilform::modeSkiftet, this, &Tmainform::opdaterFilActions);
    }
    return m_openfilform;
}

void Tmainform::aGemFunkExecute()
{
    Twinform *w = aktivWin();
    if (!w || !m_openfilform)
        return;
    m_openfilform->gemMode(w->Filnavn.isEmpty() ? QStringLiteral("IkkeNavngivet") : QFileInfo(w->Filnavn).fileName());
    opdaterFilActions();
}

void Tmainform::visFilMappe(const QString &folder)
{
    if (m_openfilform && m_openfilform->isVisible())
        m_openfilform->visMappe(folder);
    else if (filPanel->isVisible() && QDir(m_filPanel->mappe()) != QDir(folder))
        m_filPanel->setMappe(folder);
}

bool Tmainform::gemAktivSom(const QString &path)
{
    return GemSom(aktivWin(), path);
}

bool Tmainform::erTekstType(const QString &ext) const
{
    return shell::erTekstfil(shell::filtyperFraListe(m_nye->filliste()), ext);
}

QString Tmainform::filPanelMappe() const
{
    QString d = m_filPanel ? m_filPanel->mappe() : QString();
    if (!d.isEmpty() && !d.endsWith(u'/'))
        d += u'/';
    return d;
}

TDokumentVaert::Filter Tmainform::filPanelFilter() const
{
    Filter f;
    if (!m_filPanel)
        return f;
    const QComboBox *boks = m_filPanel->filterBoks;
    for (int i = 0; i < boks->count(); ++i)
        f.punkter.append({boks->itemText(i), boks->itemData(i).toString()});
    f.valgt = f.punkter.isEmpty() ? -1 : qBound(0, boks->currentIndex(), int(f.punkter.size()) - 1);
    return f;
}

QString Tmainform::filPanelFil() const
{
    return m_filPanel ? m_filPanel->valgtFil() : QString();
}
