// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/structuretreeview.h"

#include <QKeyEvent>

#include <vector>

namespace {

int levelOf(QModelIndex index)
{
    int level = 0;
    // Invalid parents end the walk, so the model's top-level node counts as level 0.
    for (index = index.parent(); index.isValid(); index = index.parent())
        ++level;
    return level;
}

} // namespace

int StructureTreeView::expandBounded(const QModelIndex &from)
{
    QAbstractItemModel *m = model();
    if (!m)
        return -1;
    struct Item {
        QModelIndex index;
        int level;
    };
    std::vector<Item> stack;
    if (from.isValid()) {
        stack.push_back({from, levelOf(from)});
    } else {
        // Rows are pushed last to first so row 0 pops first and nodes are expanded in the order
        // they are shown.
        for (int r = m->rowCount(rootIndex()) - 1; r >= 0; --r)
            stack.push_back({m->index(r, 0, rootIndex()), 0});
    }
    // With a layout pending, expand() only records the node; the view is laid out once
    // at the end instead of once per node.
    scheduleDelayedItemsLayout();
    bool cut = false;
    while (!stack.empty()) {
        const Item item = stack.back();
        stack.pop_back();
        const int rows = m->rowCount(item.index);
        // A leaf needs no expand() and cannot make the result kMaxLevel.
        if (rows == 0)
            continue;
        // A node at kMaxLevel keeps its children folded; cut records that something stayed hidden.
        if (item.level >= kMaxLevel) {
            cut = true;
            continue;
        }
        expand(item.index);
        for (int r = rows - 1; r >= 0; --r)
            stack.push_back({m->index(r, 0, item.index), item.level + 1});
    }
    executeDelayedItemsLayout();
    if (!cut)
        return -1;
    emit tooDeep(kMaxLevel);
    return kMaxLevel;
}

void StructureTreeView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QModelIndex shown = index;
    // Each step up lowers the level by one: a node at level 2003 is shown by its ancestor three
    // levels up.
    for (int level = levelOf(index); level > kMaxLevel; --level)
        shown = shown.parent();
    QTreeView::scrollTo(shown, hint);
}

void StructureTreeView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                    const QList<int> &roles)
{
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    // The model's notice covers only the top-level rows, so the whole viewport is repainted to
    // show deeper relabelled rows too.
    viewport()->update();
}

void StructureTreeView::keyPressEvent(QKeyEvent *event)
{
    // "*" with a current node is handled here and not passed to QTreeView, so the expansion stays
    // within kMaxLevel.
    if (event->key() == Qt::Key_Asterisk && currentIndex().isValid()) {
        expandBounded(currentIndex());
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}
