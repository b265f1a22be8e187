// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ftpstyring.h"

#include "core/programfolder.h"
#include "filemanager/filpanel.h"
#include "ftp/ftpform.h"
#include "ftp/ftpupload.h"
#include "platform/infobox.h"
#include "shell/filhaandtering.h"
#include "shell/mainform.h"
#include "shell/spmform.h"
#include "shell/winform.h"

#include <QAction>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

// The settings form and the uploader are made on first use, through ftpForm and ftpUpload.
TFtpStyring::TFtpStyring(Tmainform *main)
    : QObject(main)
    , m_main(main)
{
}

TftpForm *TFtpStyring::ftpForm()
{
    if (!m_ftpForm) {
        m_ftpForm = new TftpForm(m_main);
        // The form's own questions use it as their parent, and only "Ja" counts as yes.
        m_ftpForm->spoergJa = [this](const QString &q) { return Tspmform::ask(q, m_ftpForm) == Tspmform::Ja; };
    }
    return m_ftpForm;
}

TftpUpload *TFtpStyring::ftpUpload()
{
    if (!m_ftpUpload) {
        m_ftpUpload = new TftpUpload(m_main);
        connect(m_ftpUpload, &TftpUpload::status, this, &TFtpStyring::ftpUploadStatus);
        connect(m_ftpUpload, &TftpUpload::fremdrift, this, [this](const QString &fil, qint64 sendt, qint64 ialt) {
            m_main->visInfo(ftp::fremdriftTekst(QFileInfo(fil).fileName(), sendt, ialt));
        });
        connect(m_ftpUpload, &TftpUpload::faerdig, this, [this](const QString &, bool ok, const QString &besked) {
            // The status bar says how it ended, so an upload never ends unseen.
            m_main->visInfo(ok ? besked : QString());
            if (ok)
                ftpUploadStatus(besked);
            else if (!besked.isEmpty())
                platform::errorBox(m_main, besked);
        });
        // Trusting a server is never the default answer.
        m_ftpUpload->stolPaa = [this](const ftp::Tillid &t, ftp::Opgave &opgave) {
            // The server is trusted only if the user answers "Ja" and the form's stolPaa accepts.
            // Because of &&, the form is consulted only after a yes.
            Tspmform::Knapper knapper;
            knapper.standard = Tspmform::Nej;
            return Tspmform::ask(ftp::tillidSpoergsmaal(t), m_main, knapper) == Tspmform::Ja
                && ftpForm()->stolPaa(t, opgave);
        };
    }
    return m_ftpUpload;
}

bool TFtpStyring::visFtpEgenskaber()
{
    TftpForm *form = ftpForm();
    if (form->exec() != QDialog::Accepted)
        return false;
    // Settings are saved only when the dialog is accepted; the return value tells callers whether
    // that happened.
    form->GemOpt();
    return true;
}

void TFtpStyring::ftpUploadStatus(const QString &text)
{
    Twinform *w = m_main->aktivWin();
    // Text is added only while the active document's pane is visible. It is then scrolled to the
    // bottom so the newest line shows.
    if (w && w->uploadInfo->isVisible()) {
        w->uploadInfo->appendPlainText(text);
        w->uploadInfo->verticalScrollBar()->setValue(w->uploadInfo->verticalScrollBar()->maximum());
    }
}

void TFtpStyring::AuploadExecute()
{
    Twinform *w = m_main->aktivWin();
    if (!w)
        return;
    // Each press starts the visible pane empty.
    if (w->uploadInfo->isVisible())
        w->uploadInfo->clear();
    if (w->Filnavn.isEmpty()) {
        // A document without a file is saved first; the next press sends it.
        m_main->GemSomDokument(w);
        return;
    }
    // A named document whose file is not on disk sends nothing.
    if (QFileInfo(w->Filnavn).isFile())
        uploadFile(w->Filnavn);
}

void TFtpStyring::AuploadFileExecute()
{
    const QString fil = m_main->filPanelFil();
    // The file comes from the panel's selection, which must exist on disk.
    if (!fil.isEmpty() && QFileInfo(fil).isFile())
        uploadFile(fil);
}

void TFtpStyring::uploadFile(const QString &filnavn)
{
    // What is sent is the file on disk: a document changed since it was saved is saved first
    // when the user wants the text on screen to go.
    if (Twinform *w = m_main->vinduePaaFil(filnavn); w && w->isModified()) {
        switch (m_main->spoerg(QStringLiteral("Dokumentet %1 er ændret og ikke gemt.\r"
                                      "Skal det gemmes, før det sendes?\r"
                                      "(Nej sender filen, som den er på disken.)").arg(QFileInfo(filnavn).fileName()))) {
        case Tspmform::Ja:
            // A failed save cancels the send.
            if (!m_main->Gem(w))
                return;
            break;
        case Tspmform::Nej:
            break;
        case Tspmform::Annuller:
            return;
        }
    }
    TftpForm *form = ftpForm();
    // With connection details missing, the settings dialog is shown once. If it is cancelled, or
    // the details are still missing afterwards, nothing is sent and nothing is reported.
    if (ftp::mangler(form->forbindelse())) {
        if (!visFtpEgenskaber())
            return;
        if (ftp::mangler(form->forbindelse()))
            return;
    }
    ftp::Opgave opgave;
    opgave.f = form->forbindelse();
    opgave.fil = filnavn;
    ftpUpload()->upload(opgave);
}

void TFtpStyring::stop()
{
    if (m_ftpUpload)
        m_ftpUpload->stop();
}

void TFtpStyring::fyldFtpBar(Twinform *win)
{
    // The bar's order is: upload action, settings button, pane toggle. Its visibility follows the
    // option that also governs the panel's buttons.
    QToolBar *bar = win->toolbarFtp;
    bar->addAction(m_main->kommandoer().Aupload);
    bar->widgetForAction(m_main->kommandoer().Aupload)->setObjectName(QStringLiteral("ftpKnapHtml"));
    auto *prop = new QToolButton;
    prop->setObjectName(QStringLiteral("ftpPropKnapHtml"));
    prop->setText(QStringLiteral("Sæt ftp egenskaber"));
    prop->setToolTip(QStringLiteral("Sæt ftp egenskaber"));
    prop->setIcon(QIcon::fromTheme(QStringLiteral("configure")));
    connect(prop, &QToolButton::clicked, this, [this] { visFtpEgenskaber(); });
    bar->addWidget(prop);
    auto *info = new QToolButton;
    info->setObjectName(QStringLiteral("ftpInfoKnapHtml"));
    info->setToolTip(QStringLiteral("Vis/Skjul upload informationer"));
    info->setIcon(QIcon::fromTheme(QStringLiteral("dialog-information")));
    // Each document's button toggles that document's own upload pane.
    connect(info, &QToolButton::clicked, win, [win] { win->uploadInfo->setVisible(win->uploadInfo->isHidden()); });
    bar->addWidget(info);
    bar->setVisible(m_main->mainOpt().visFtpFunktioner);
}

void TFtpStyring::visFtpKnapper()
{
    // Every open document's FTP bar follows the option.
    for (Twinform *w : m_main->dokumenter())
        w->toolbarFtp->setVisible(m_main->mainOpt().visFtpFunktioner);
    // The file panel's two FTP buttons follow the same setting (a tool bar shows or hides
    // its widgets through their actions).
    QToolBar *bar = m_main->filhaandtering()->filpanel()->filBar;
    // The panel's buttons are recognised by the object names given in lavFilPanel. Their actions
    // are hidden because a tool bar shows or hides a widget through its action. widgetForAction is
    // null for other actions, which are skipped.
    for (QAction *a : bar->actions())
        if (QWidget *b = bar->widgetForAction(a);
            b && (b->objectName() == QLatin1String("ftpPropKnap") || b->objectName() == QLatin1String("ftpKnap")))
            a->setVisible(m_main->mainOpt().visFtpFunktioner);
}
