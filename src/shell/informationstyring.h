// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TInformationStyring: the main window's part of the reference library. It makes the
// information browser and the structure constructor on first use, looks up the word at the
// caret for the information keys (HTML, CSS, JavaScript, VBScript), and serves the document
// tool bars (the constructed object structures, the information search, VBScript words).

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Tinfoform;
class Tmainform;
class Tstrukturform;
class Twinform;

class TInformationStyring : public QObject {
    Q_OBJECT
public:
    explicit TInformationStyring(Tmainform *main);

    Tinfoform *infoform();             // made on first use
    Tstrukturform *strukturform();     // made on first use
    bool harInfoform() const { return m_infoform != nullptr; }

    // Opens an entry of an information structure in the browser.
    void HelpInfo(const QString &structure, const QString &title);
    // Tests take the requests instead of opening the browser; an empty function restores it.
    void setHelpInfoHandler(std::function<void(const QString &, const QString &)> handler) { m_helpInfoHandler = std::move(handler); }

    // The information keys: the word at the caret (or the code panels' tag) in the browser.
    void AinformationExecute();
    void AcssInformationExecute();
    void AjsInformationExecute();
    void AvbsInformationExecute();

    // The browser's "Alle strukturer" menu from the folder of structures.
    void createStrukturPU();
    // A saved document that is the information page being edited shows again in the browser.
    void infoSideGemt(const Twinform *w);
    // At exit: the browser closes (and keeps its place).
    void lukInfoVinduer();

    // The document tool bars' commands: the object structures the user built (sorted),
    // "Søg i information..." with a text, and the capitalisation of VBScript words after
    // the VBScript reference.
    QStringList konstrueredeObjektStrukturer() const;
    void soegIInformation(const QString &tekst);
    void retVbOrd(Twinform *win);

    QString infoS;     // pending word of the HTML information command
    QString infoCSS;   // pending word of the CSS information command

private:
    Tmainform *m_main;
    QString m_strukturdir;   // the information structures, with "/"
    Tinfoform *m_infoform = nullptr;
    Tstrukturform *m_strukturform = nullptr;
    std::function<void(const QString &, const QString &)> m_helpInfoHandler;
};
