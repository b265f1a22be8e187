// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TNyeDokumenter: new documents and the file type list. The page skeletons (HTML, ASP, WSF,
// ASA), "Nyt dokument...", templates ("Fra kliche..."), "Åbn..." and the file types that
// feed the template chooser and the file panel's filter (Egenskaber/typeliste.txt).

#include "shell/filtyper.h"

#include <QList>
#include <QObject>
#include <QStringList>

class Tmainform;
class Tnewform;
class Topenform;
class Ttypeform;
namespace shell {
struct Skelet;
}

class TNyeDokumenter : public QObject {
    Q_OBJECT
public:
    explicit TNyeDokumenter(Tmainform *main);

    void nytHtml();                 // AnewHtml: the page skeleton
    void nytAsp();                  // MpuAsp
    void nytWsf();                  // MpuWsf
    void nytAsa();                  // MpuAsa
    void AnewDokumentExecute();     // "Nyt dokument..."
    void mKlicheDokumentClick();    // "Fra kliche..."
    void FileOpenExecute();         // "Åbn..."

    Tnewform *newform();     // made on first use
    Topenform *openform();   // made on first use
    Ttypeform *typeform();   // made on first use

    // --- The file type list, three lines per type
    // Reads the list at start-up; the file panel's filter follows.
    void hentTypeliste();
    const QStringList &filliste() const { return m_filliste; }
    const QList<shell::FilterEntry> &filterListe() const { return m_filterListe; }
    void byggFilter(bool medVaelger);
    void LoadFilliste();
    void GemTypeliste(const QList<shell::Filtype> &typer);
    void visFiltyper();

signals:
    // The file panel's filter entries changed.
    void filterAendret(const QList<shell::FilterEntry> &entries);

private:
    // Writes lines with InsertLine into the active (new, empty) window; the line at caretLine
    // remembers the caret, the last line brings it back there.
    void skrivLinier(const QStringList &lines, int caretLine);
    void skrivSkelet(const QString &ext, const shell::Skelet &s);

    Tmainform *m_main;
    QString m_typelisteNavn;
    QStringList m_filliste;
    QList<shell::FilterEntry> m_filterListe;
    Tnewform *m_newform = nullptr;
    Topenform *m_openform = nullptr;
    Ttypeform *m_typeform = nullptr;
};
