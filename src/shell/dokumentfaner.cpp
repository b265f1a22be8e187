// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dokumentfaner.h"

#include "editor/editor.h"
#include "shell/winform.h"

#include <QTabBar>

// The MDI area and the tab bar are both children of vindue, and so is this object, so all three
// live and die with that window.
TDokumentFaner::TDokumentFaner(QWidget *vindue)
    : QObject(vindue)
    , m_mdi(new QMdiArea(vindue))
    , m_tc(new QTabBar(vindue))
{
    m_mdi->setObjectName(QStringLiteral("mdi"));
    // Closing a document brings back the one used before it.
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_tc->setObjectName(QStringLiteral("tc"));
    m_tc->setExpanding(false);
    m_tc->setDocumentMode(true);
    m_tc->setElideMode(Qt::ElideNone);
    // Only a click on a tab activates a document. The code's own tab changes run under a
    // QSignalBlocker, so they emit nothing.
    connect(m_tc, &QTabBar::tabBarClicked, this, &TDokumentFaner::tcChange);
}

QList<Twinform *> TDokumentFaner::dokumenter() const
{
    QList<Twinform *> list;
    if (!m_mdi)
        return list;
    // Sub-windows that are not Twinform are left out. Creation order keeps the list the same
    // whichever window is active.
    for (QMdiSubWindow *s : m_mdi->subWindowList(QMdiArea::CreationOrder))
        if (auto *w = qobject_cast<Twinform *>(s))
            list << w;
    return list;
}

Twinform *TDokumentFaner::aktivWin() const
{
    if (!m_mdi)
        return nullptr;
    // activeSubWindow is null when focus is outside the MDI area, while currentSubWindow still
    // names the last active window.
    if (auto *w = qobject_cast<Twinform *>(m_mdi->activeSubWindow()))
        return w;
    if (auto *w = qobject_cast<Twinform *>(m_mdi->currentSubWindow()))
        return w;
    return nullptr;
}

void TDokumentFaner::aktiverDokument(Twinform *w)
{
    // A minimised window is brought back to normal size before it is activated.
    if (w->isMinimized())
        w->showNormal();
    m_mdi->setActiveSubWindow(w);
    w->Edit->setFocus();   // an already active window hears of no activation
}

// ---------------------------------------------------------------- tabs

void TDokumentFaner::InsertTab(const QString &capNavn)
{
    const QSignalBlocker block(m_tc);
    m_tc->addTab(capNavn);
}

void TDokumentFaner::RenameTab(const QString &oldCap, const QString &newCap)
{
    // Only the first min(tabs, documents) tabs are searched. When captions repeat, only the first
    // matching tab is renamed.
    const int n = qMin(m_tc->count(), int(dokumenter().size()));
    for (int i = 0; i < n; ++i) {
        if (m_tc->tabText(i) == oldCap) {
            m_tc->setTabText(i, newCap);
            return;
        }
    }
}

void TDokumentFaner::CloseTab(const QString &capNavn)
{
    for (int i = 0; i < m_tc->count(); ++i) {
        if (m_tc->tabText(i) == capNavn) {
            const QSignalBlocker block(m_tc);
            m_tc->removeTab(i);
            return;
        }
    }
}

// Moves the tab bar's selection to the active window's tab. Nothing happens when no window is
// active or no tab has its caption.
void TDokumentFaner::SetTCindex()
{
    Twinform *w = aktivWin();
    if (!w)
        return;
    const int n = qMin(m_tc->count(), int(dokumenter().size()));
    for (int i = 0; i < n; ++i) {
        if (m_tc->tabText(i) == w->capNavn) {
            const QSignalBlocker block(m_tc);
            m_tc->setCurrentIndex(i);
            return;
        }
    }
}

void TDokumentFaner::tcChange(int index)
{
    // tabBarClicked gives -1 for a click that lands on no tab.
    if (index < 0 || index >= m_tc->count())
        return;
    // The signal goes out before any lookup, even when no document has that caption.
    emit faneKlikket();
    const QString cap = m_tc->tabText(index);
    for (Twinform *w : dokumenter()) {
        if (w->capNavn == cap) {
            aktiverDokument(w);
            return;
        }
    }
}

// ---------------------------------------------------------------- arrangement

QList<Twinform *> TDokumentFaner::synligeVinduer() const
{
    QList<Twinform *> wins;
    for (Twinform *w : dokumenter())
        if (!w->isMinimized())
            wins << w;
    return wins;
}

void TDokumentFaner::tileHorizontally()
{
    const QList<Twinform *> wins = synligeVinduer();
    if (wins.isEmpty())
        return;
    const QRect area = m_mdi->viewport()->rect();
    // For example, a 600-pixel-high viewport with 4 visible windows gives h = 150, so rows start
    // at 0, 150, 300 and 450. Any pixels left over by the integer division stay empty at the
    // bottom.
    const int h = area.height() / int(wins.size());
    for (int i = 0; i < wins.size(); ++i) {
        // A maximised window is made normal first so that it takes the geometry set next.
        wins[i]->showNormal();
        wins[i]->setGeometry(0, i * h, area.width(), h);
    }
}

void TDokumentFaner::tileVertically()
{
    const QList<Twinform *> wins = synligeVinduer();
    if (wins.isEmpty())
        return;
    const QRect area = m_mdi->viewport()->rect();
    const int wdt = area.width() / int(wins.size());
    for (int i = 0; i < wins.size(); ++i) {
        wins[i]->showNormal();
        wins[i]->setGeometry(i * wdt, 0, wdt, area.height());
    }
}

void TDokumentFaner::arrangeIcons()
{
    // Minimised windows in a row along the bottom edge.
    const QRect area = m_mdi->viewport()->rect();
    int x = 0;
    // Windows are placed left to right in creation order. x grows by each window's width and never
    // wraps.
    for (Twinform *w : dokumenter()) {
        if (!w->isMinimized())
            continue;
        const QSize s = w->size();
        w->move(x, area.height() - s.height());
        x += s.width();
    }
}

// Pulls windows that reach past the viewport's right edge back inside it; maximised and minimised
// windows are left alone.
void TDokumentFaner::tilpasVinduer()
{
    const QRect flade = m_mdi->viewport()->rect();
    for (QMdiSubWindow *w : m_mdi->subWindowList()) {
        if (w->isMaximized() || w->isMinimized())
            continue;
        QRect g = w->geometry();
        if (g.right() <= flade.right())
            continue;
        g.setWidth(qMin(g.width(), flade.width()));
        // For example, with a viewport 800 wide (right edge 799), a window at x 600 with width 400
        // moves to x 400. A window wider than 800 is narrowed to 800 and placed at x 0.
        g.moveLeft(qMax(0, flade.right() + 1 - g.width()));
        w->setGeometry(g);
    }
}
