// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TKodebog: the code book, the page control under the tabs whose pages write code into the
// document: "Koder" (drop-down buttons of HTML elements), "Musik og film", "Skema", "Lister",
// "Links", "Specialtegn" and "Design".

#include <QObject>

class QTabWidget;
class QToolButton;
class QWidget;
class Tmainform;

class TKodebog : public QObject {
    Q_OBJECT
public:
    explicit TKodebog(Tmainform *main);

    QTabWidget *bog() const { return m_bog; }   // objectName "bog"
    // The first page at its low height.
    void lille();
    // "Kodebogen" in the Vis menu: shows or hides the book.
    void AkodebogExecute();
    // "Find CSS": the CSS box with the property at the caret.
    void AfindCssExecute();
    // Writes a tag-menu entry: the text before the caret and the text after it.
    void skrivTagmenu(const QString &caption);

private:
    QWidget *lavForside();   // the page "Koder"

    Tmainform *m_main;
    QTabWidget *m_bog = nullptr;
    QToolButton *m_tekstboksKnap = nullptr;     // objectName "ToolButton51"
    QToolButton *m_specialtegnKnap = nullptr;   // objectName "ToolButton52"
};
