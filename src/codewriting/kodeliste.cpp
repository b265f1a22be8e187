// SPDX-License-Identifier: GPL-3.0-or-later
#include "codewriting/kodeliste.h"

#include <QHeaderView>
#include <QKeyEvent>

// Keeps the search kind and the start text for the type-ahead search in keyPressEvent; the rest
// sets up a one-column, read-only list with one selected row at a time.
TKodeListe::TKodeListe(const QString &objectName, kodepanel::Soegning soegning, const QString &start,
                       QWidget *parent)
    : QTreeWidget(parent), m_soegning(soegning), m_start(start)
{
    setObjectName(objectName);
    setColumnCount(1);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With a single column, stretching the last section makes that column fill the whole width of
    // the list.
    header()->setStretchLastSection(true);
    // Styling the items (for the grid lines) makes the style draw a selected row from the
    // style sheet alone, so the selection's colours are named here too.
    setStyleSheet(QStringLiteral("QTreeView::item { border-bottom: 1px solid palette(midlight); }"
                                 "QTreeView::item:selected { background: palette(highlight);"
                                 " color: palette(highlighted-text); }"));
    // A click emits klik and a double click emits skriv, each with the row's text; Enter in
    // keyPressEvent emits both, in that order.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { emit klik(item->text(0)); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { emit skriv(item->text(0)); });
}

// Clears first, so nothing from an earlier fill stays; the rows are built in one list and added in
// one call.
void TKodeListe::fyld(const kodepanel::Indhold &indhold)
{
    clear();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(indhold.items.size());
    for (const QString &item : indhold.items)
        rows << new QTreeWidgetItem(QStringList{item});
    addTopLevelItems(rows);
    // An empty header keeps the header already shown, which is what laes returns when the file is
    // missing or unreadable.
    if (!indhold.header.isEmpty())
        setOverskrift(indhold.header);
}

void TKodeListe::toem() { clear(); }

void TKodeListe::setOverskrift(const QString &text) { setHeaderLabel(text); }

QString TKodeListe::overskrift() const { return headerItem()->text(0); }

QStringList TKodeListe::items() const
{
    QStringList list;
    for (int i = 0; i < topLevelItemCount(); ++i)
        list << topLevelItem(i)->text(0);
    return list;
}

// The current item can exist without being selected; then the result is empty, the same as with no
// current item.
QString TKodeListe::valgt() const
{
    const QTreeWidgetItem *item = currentItem();
    return item && item->isSelected() ? item->text(0) : QString();
}

// The first item that matches wins; the search does not touch kodeBuffer.
bool TKodeListe::vaelg(const QString &text)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = topLevelItem(i);
        if (item->text(0).compare(text, Qt::CaseInsensitive) == 0) {
            setCurrentItem(item);
            scrollToItem(item);
            return true;
        }
    }
    return false;
}

// Each time the list gets the focus the search starts over from m_start, so with "<" the first
// letter typed in the code list looks for "<" plus that letter.
void TKodeListe::focusInEvent(QFocusEvent *event)
{
    kodeBuffer = m_start;
    QTreeWidget::focusInEvent(event);
}

void TKodeListe::keyPressEvent(QKeyEvent *event)
{
    const QString t = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        kodeBuffer = m_start;
        const QString item = valgt();
        if (!item.isEmpty()) {
            emit klik(item);
            emit skriv(item);
        }
        return;
    }
    // Only a single lowercase letter a-z with no modifier extends the search; with start "<",
    // typing "t" then "a" looks for "<ta" and selects the first item matching it.
    if (t.size() == 1 && t[0] >= u'a' && t[0] <= u'z' && event->modifiers() == Qt::NoModifier) {
        kodeBuffer += t;
        for (int i = 0; i < topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = topLevelItem(i);
            if (kodepanel::matcher(item->text(0), kodeBuffer, m_soegning)) {
                setCurrentItem(item);
                scrollToItem(item);
                return;
            }
        }
        // The whole buffer goes back to m_start, not just the last letter, so the next letter
        // begins a new search.
        kodeBuffer = m_start;   // no match: the letter is dropped
        return;
    }
    // Any other key, such as an arrow, restarts the search and then gets the tree's own handling.
    kodeBuffer = m_start;
    QTreeWidget::keyPressEvent(event);
}
