// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TEgenskaber: the program's settings dialog ("Egenskaber...") and the editor font and
// writing helps it keeps (Egenskaber/editfont.txt).

#include <QFont>
#include <QObject>

class Teditfontform;
class Tegenskabsform;
class Tmainform;

class TEgenskaber : public QObject {
    Q_OBJECT
public:
    explicit TEgenskaber(Tmainform *main);

    Tegenskabsform *egenskabsform();   // made on first use
    Teditfontform *editfontform();     // made on first use; reads its file then
    QFont editorFont() const;
    // "Egenskaber...": the dialog shows; the keyboard goes back to the text after.
    void mEgenskaberClick();
    // Every open document takes the editor font.
    void skiftEditorFont();

private:
    Tmainform *m_main;
    Tegenskabsform *m_egenskabsform = nullptr;
    Teditfontform *m_editfontform = nullptr;
};
