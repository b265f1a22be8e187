// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TDokumentFaner: the document area and the row of tabs above it. Each document window has
// a tab with its caption; a click on a tab brings its window forward. It also arranges the
// windows: side by side, one above the other, minimised ones in a row, clear of the preview.

#include <QList>
#include <QMdiArea>
#include <QObject>
#include <QPointer>

class QTabBar;
class Twinform;

class TDokumentFaner : public QObject {
    Q_OBJECT
public:
    // The area and the tab row are made as children of `vindue`, which places them.
    explicit TDokumentFaner(QWidget *vindue);

    QMdiArea *omraade() const { return m_mdi; }   // objectName "mdi"
    QTabBar *faneraekke() const { return m_tc; }   // objectName "tc"

    QList<Twinform *> dokumenter() const;   // in creation order
    // The active document window; without focus (another program active) the last active one.
    Twinform *aktivWin() const;
    // Brings a document window forward with the keyboard in its text.
    void aktiverDokument(Twinform *w);

    void InsertTab(const QString &capNavn);
    void RenameTab(const QString &oldCap, const QString &newCap);
    void CloseTab(const QString &capNavn);
    // The active window's tab becomes the current one.
    void SetTCindex();
    // A click on tab `index`: its window comes forward; a tab without a window does nothing.
    void tcChange(int index);

    void tileHorizontally();
    void tileVertically();
    void arrangeIcons();
    // Moves and narrows the windows that reach past the area's right edge (after the preview
    // took part of it), so none hides behind the preview.
    void tilpasVinduer();

signals:
    // A tab was clicked, before its window comes forward.
    void faneKlikket();

private:
    QList<Twinform *> synligeVinduer() const;
    QPointer<QMdiArea> m_mdi;   // the main window removes it first when it closes
    QTabBar *m_tc;
};
