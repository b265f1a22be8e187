// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tmainform: the main window. It holds the document windows, their tabs, the code book,
// the side panels, the menus and tool bar, and the program-wide settings.

#include "shell/filtyper.h"
#include "shell/kommandoer.h"
#include "shell/mainopt.h"
#include "shell/spmform.h"
#include "vaert/dokumentvaert.h"

#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace core {
enum class Encoding;
}
class QAction;
class QTimer;
class QKeyEvent;
class QLabel;
class QMdiArea;
class QMenu;
class QSplitter;
class QTabBar;
class TDokumentFaner;
class TFilVagt;
class TKodebog;
class TKodepaneler;
class QTabWidget;
class QToolBar;
class QToolButton;
class TEditor;
class TInformationStyring;
class Tinfotag;
class TKodekontrol;
class TValideringStyring;
class TNyeDokumenter;
class Twinform;
class TFilhaandtering;
class Tfindform;
class TfindDialog;
class Tprintform;
class TFtpStyring;
class TEgenskaber;
class TSkrivehjaelp;
class TVisningsrude;
class TGendanStyring;

class Tmainform : public QMainWindow, public TDokumentVaert {
    Q_OBJECT
public:
    // params: files from the command line, opened at the first showing.
    explicit Tmainform(const QStringList &params = {}, QWidget *parent = nullptr);
    ~Tmainform() override;

    // --- Documents
    // Opens a file (or a new document of type aExt when Name is empty); returns the window
    // that shows it, or nullptr when the file went to the desktop or was ignored.
    Twinform *openwin(const QString &Name, const QString &aExt);
    // Creates, places and fills a document window (newDocFilename set by the caller).
    Twinform *nytVindue(const QString &docExt);
    Twinform *aktivWin() const;
    QList<Twinform *> dokumenter() const;   // in creation order
    void aabnDroppedeFiler(const QList<QUrl> &urls);
    // Files a second start of the program handed over: the window comes forward and opens
    // them one per turn of the event loop, after asking when there are many.
    void aabnFraAndenStart(const QStringList &files);
    // The desktop ends the program (logout, kill): modified documents go to their recovery
    // files, which the next start offers, settings are kept, and the program ends at once.
    void afslutUdenSpoergsmaal();

    // Saving. Each returns true when the document was written.
    bool Gem(Twinform *win);
    bool GemSomDokument(Twinform *win);
    bool GemSom(Twinform *win, const QString &Filnavnet);

    // The first window other than `undtagen` on the file (compared without regard to case).
    Twinform *vinduePaaFil(const QString &filnavn, const Twinform *undtagen = nullptr) const;
    // Files changed by other programs.
    TFilVagt *filVagt() const { return m_filVagt; }
    // Asks one window to close; false when the user kept it open.
    bool lukDokument(Twinform *win);

    // Closing: closes every document, stopping at the first "Annuller".
    void lukAlleDokumenter();
    // Steps a closing document window runs once it is sure to close.
    void dokumentLukker(Twinform *win);

    // --- Recovery of unsaved work (kept under Gendan/ while a document is modified)
    TGendanStyring *gendan() const { return m_gendan; }

    // --- The document area, its tabs and the windows' arrangement
    TDokumentFaner *faner() const { return m_faner; }
    // The commands of the menus, which document windows show on their tool bars too.
    TKommandoer &kommandoer() { return m_k; }
    // A command of the main window; its hint is "short|long": tool tip and status text.
    QAction *lavAction(const char *name, const QString &caption, const QString &hint,
                       const QKeySequence &shortcut = {}, const char *icon = nullptr);

    // --- Status and code
    void winInfo() override;
    void attachEditor(TEditor *edit);
    void visInfo(const QString &text) override;
    void Info(const QString &hint);   // the long part of a hint ("short|long") into the status bar

    // --- New documents and the file type list
    TNyeDokumenter *nyeDokumenter() const { return m_nye; }

    // Enables the commands by the open documents and the active one's state.
    void opdaterActions();

    // --- Information: the reference library's browser, constructor and commands
    TInformationStyring *information() const { return m_info; }
    void HelpInfo(const QString &structure, const QString &title) override;
    TEditor *aabnFil(const QString &path, const QString &ext = {}) override;
    void lukFil(const QString &path) override;
    int visuelStil() const override;

    // --- What the subsystems may ask of the main window
    QWidget *vaertsvindue() override { return this; }
    Tinfotag *tagKomponent() override { return taginf; }
    TEditor *aktivEditor() const override;
    TEditor *nytDokument(const QString &ext, const QString &text) override;
    void dokumentKommando(QAction *action) override;
    QString cssEgenskabsliste() const override { return findCssFilename; }
    bool spoergJa(const QString &question, QWidget *owner = nullptr) override;
    bool spoergJaNejForvalgt(const QString &question, QWidget *owner = nullptr) override;
    bool gemAktivSom(const QString &path) override;
    void visFilMappe(const QString &folder) override;
    bool erTekstType(const QString &ext) const override;
    std::optional<GemteBytes> gemteBytes(const TEditor *edit) const override;
    QList<Dokument> aabneDokumenter() const override;
    TEditor *visDokument(const QString &capNavn) override;
    QString filPanelMappe() const override;
    QString filPanelFil() const override;
    Filter filPanelFilter() const override;

    // --- Files: the file panel, the file browser and the recent lists
    TFilhaandtering *filhaandtering() const { return m_filer; }

    // --- FTP: uploads, its settings window and tool bars
    TFtpStyring *ftp() const { return m_ftp; }

    // --- The settings dialog and the editor font
    TEgenskaber *egenskaber() const { return m_egenskaber; }

    // --- Search and printing (each made on first use)
    Tfindform *findform();
    TfindDialog *findDialog(bool erstat);
    Tprintform *printform();
    void AprintDokumentExecute();
    // A snippet by its name, from the document tool bars.
    void skrivSnippet(const QString &navn);

    // --- Line numbers in every document (Vis menu), kept in Egenskaber/linjenumre.txt
    bool linjenumre() const { return m_linjenumre; }
    void setLinjenumre(bool on);

    // --- The code book under the tabs
    TKodebog *kodebog() const { return m_kodebog; }

    // --- The code panel and the attribute panel
    TKodepaneler *kodepaneler() const { return m_kodepaneler; }

    // --- The HTML check
    TKodekontrol *kodekontrol() const { return m_kodekontrol; }

    // --- The helps while writing: completion, the matching tag, Emmet, renaming, spelling
    TSkrivehjaelp *skrivehjaelp() const { return m_skrivehjaelp; }
    // The live preview beside the documents (Vis menu, tool bar, Ctrl+Alt+P).
    void AforhaandsvisningExecute(bool on);
    TVisningsrude *visningsrude() const { return m_visningsrude; }

    // --- Settings: mainopt.txt's values live here alone; windows read and change them here,
    // and gemMainOpt writes them with the window's place and the panels' sizes of the moment.
    shell::MainOpt &mainOpt() { return m_opt; }
    void hentMainOpt();
    void standardMainOpt();
    void gemMainOpt();

    // Whether a key press is the shortcut of one of the document commands.
    bool erProgramGenvej(const QKeyEvent *event) const;

    // --- Shared
    Tspmform::Svar spoerg(const QString &question, const Tspmform::Knapper &knapper = {});
    void visEditMenu(const QPoint &globalPos);

    // The program folder's paths (each folder ends with "/").
    QString programdir, optdir, optfil;
    QString htmllistedir, attributedir, betweendir, valuedir;
    QString findCssFilename, klichedir;
    // A new document window takes its number and file name from these (nytVindue).
    int newCount = 0;
    QString newDocFilename;
    // False once the user kept a document open while the program or all documents close.
    bool LukProgram = true;
    // The tag analysis of the active document, which the code helps share.
    Tinfotag *taginf = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // What every end of the program keeps: window places, lists and settings.
    void gemVedAfslutning();
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Writes the text in its encoding (asking before changing it); false when nothing was written.
    bool skrivDokument(Twinform *win, const QString &path);
    // Settles the encoding a save writes in: asks when the text holds characters enc cannot
    // hold, or when the page declares another encoding. False when the user cancels.
    bool kodningAfklaret(Twinform *win, core::Encoding &enc);
    // Changes the page's encoding declaration to name enc, as one undoable edit.
    void retErklaering(Twinform *win, core::Encoding enc);
    void FormCreate();
    void FormShow();
    void lavArbejdsflade();
    void anvendMainOpt(const shell::MainOpt &o);
    void onSubWindowActivated();
    void startVisning();
    void visningTilknyt(TEditor *edit);   // each document's edit control, on activation
    void aabnNaesteOverdragne();

    QStringList m_params;
    bool m_opstart = true;
    QStringList m_manglendeFiler;         // data files missing at start-up, reported once
    QSplitter *m_arbejdsflade = nullptr;   // the panels, the documents and the file panel side by side
    QLabel *m_infobar = nullptr;           // the status text
    TDokumentFaner *m_faner = nullptr;
    TKommandoer m_k;
    TKodebog *m_kodebog = nullptr;
    TKodepaneler *m_kodepaneler = nullptr;
    TKodekontrol *m_kodekontrol = nullptr;
    TInformationStyring *m_info = nullptr;
    TFtpStyring *m_ftp = nullptr;
    TNyeDokumenter *m_nye = nullptr;
    TFilhaandtering *m_filer = nullptr;
    TEgenskaber *m_egenskaber = nullptr;
    shell::MainOpt m_opt;
    Tfindform *m_findform = nullptr;
    TfindDialog *m_findDialog = nullptr;
    TfindDialog *m_erstatDialog = nullptr;
    Tprintform *m_printform = nullptr;
    QList<QAction *> m_documentActions; // enabled only while a document is open
    bool m_linjenumre = true;
    TGendanStyring *m_gendan = nullptr;
    TSkrivehjaelp *m_skrivehjaelp = nullptr;
    TVisningsrude *m_visningsrude = nullptr;
    TValideringStyring *m_validering = nullptr;
    TFilVagt *m_filVagt = nullptr;
    QStringList m_overdragne;              // handed over by second starts, not opened yet
};
