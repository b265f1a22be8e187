// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFtpStyring: the main window's side of FTP. The upload commands of the "Fil" menu, the file
// panel and the document windows, the FTP settings window, the document windows' FTP tool
// bars and their upload logs.

#include <QObject>

class Tmainform;
class TftpForm;
class TftpUpload;
class Twinform;

class TFtpStyring : public QObject {
    Q_OBJECT
public:
    explicit TFtpStyring(Tmainform *main);

    TftpForm *ftpForm();       // made on first use
    TftpUpload *ftpUpload();   // made on first use

    // Uploads the active document's file; a document without a file is saved first.
    void AuploadExecute();
    // Uploads the file chosen in the file panel.
    void AuploadFileExecute();
    // Uploads one file with the settings in force; asks for missing settings first.
    void uploadFile(const QString &filnavn);
    // Shows the FTP settings window; writes its settings when closed with "Anvend".
    bool visFtpEgenskaber();
    // Sets a document window's FTP tool bar up.
    void fyldFtpBar(Twinform *win);
    // The FTP buttons of the file panel and the document windows follow the setting.
    void visFtpKnapper();
    // The program closes: the upload under way ends now, those waiting are dropped.
    void stop();

private:
    // A status text of the FTP client: into the active document's upload log when it shows.
    void ftpUploadStatus(const QString &text);

    Tmainform *m_main;
    TftpForm *m_ftpForm = nullptr;
    TftpUpload *m_ftpUpload = nullptr;
};
