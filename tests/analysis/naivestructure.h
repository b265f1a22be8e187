// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A slow, literal structure reader used to check the fast one: every search walks back
// node by node in depth-first order. Shared by the structure test and the fuzz target.

#include "analysis/structure.h"
#include "analysis/taglaeser.h"
#include "analysis/tagscanner.h"
#include "core/taglist.h"

namespace naive {

// The tree as it grows, with each node's children at hand while it is built.
struct Growing {
    StructureTree t;
    // Each add appends exactly one entry here, so kids stays indexed by node id alongside t, and
    // kids[p][r] is the child of p at row r; a node added to t directly would put the two out of
    // step.
    std::vector<std::vector<int>> kids;
    int add(int parent, const QString &text, TData data)
    {
        const int id = t.add(parent, text, std::move(data));
        kids.emplace_back();
        if (parent >= 0)
            kids[size_t(parent)].push_back(id);
        return id;
    }
};

// The node just before n in depth-first order: the parent when n is a first child, otherwise the
// last, deepest descendant of the sibling before it; -1 for the root. Example: root with children
// A (holding B, C) and D gives predecessor(D) = C, and predecessor(B) = A.
inline int predecessor(const Growing &g, int n)
{
    const StructureNode &node = g.t.node(n);
    if (node.parent < 0)
        return -1;
    if (node.row == 0)
        return node.parent;
    int s = g.kids[size_t(node.parent)][size_t(node.row - 1)];
    while (!g.kids[size_t(s)].empty())
        s = g.kids[size_t(s)].back();
    return s;
}

inline StructureTree readStructure(QStringView text, const StructureLists &lists)
{
    Growing g;
    StructureTree &t = g.t;
    g.add(-1, kStructureRootText, {0, 1, {}});
    // The node new tags go under; after an end tag it moves back to the nearest earlier node still
    // open, and stays put when none is.
    int current = 0;
    // Set between a listed script or style start and its end, so that unlisted tag-like text
    // inside them adds nothing.
    bool skip = false;
    auto addEnd = [&](const QString &name, qsizetype offset) {
        int found = -1;
        // Walks back from current itself, so the nearest open start of that name wins; the root
        // has TagEnd 1 and is never matched.
        for (int n = current; n >= 0 && found < 0; n = predecessor(g, n)) {
            if (t.node(n).text == name && t.node(n).data.TagEnd == 0)
                found = n;
        }
        // No open start of that name: the end tag becomes a surplus leaf under current, with state
        // 3.
        if (found < 0) {
            g.add(current, u'/' + name, {offset, 3, {}});
            return;
        }
        t.node(found).data.TagEnd = 1;
        const int parent = t.node(current).parent;
        // The end node goes beside current, under its parent; for "<p></p>", /p lands under the
        // root next to p.
        g.add(parent >= 0 ? parent : current, u'/' + name, {offset, 1, {}});
        // Starts from the node before current, so current is left even when it is still open.
        for (int n = predecessor(g, current); n >= 0; n = predecessor(g, n)) {
            if (t.node(n).data.TagEnd == 0) {
                current = n;
                break;
            }
        }
    };
    auto addStart = [&](const QString &name, qsizetype offset, bool opens) {
        const int id = g.add(current, name, {offset, quint8(opens ? 0 : 1), {}});
        if (opens)
            current = id;
    };

    TagLaeser laeser(text);
    while (const std::optional<TagLaeser::Tag> tag = laeser.naeste()) {
        // Each line break before the tag adds one more, as if it were two characters: for
        // "a\n<b>", start 2 gives offset 3.
        const qsizetype offset = tag->start + std::count(text.begin(), text.begin() + tag->start, u'\n');
        const QString name = text.mid(tag->navnStart, tag->navnSlut - tag->navnStart).toString();
        const bool isEnd = tag->slutkode;
        const bool scriptOrStyle = name.compare(u"script", Qt::CaseInsensitive) == 0
            || name.compare(u"style", Qt::CaseInsensitive) == 0;
        // Excluded names add nothing; names without end tags add a leaf for start and end tag
        // alike.
        if (lists.exclude.contains(name)) {
        } else if (lists.nosluttag.contains(name)) {
            addStart(name, offset, false);
        } else if (lists.tag.contains(name)) {
            if (isEnd)
                addEnd(name, offset);
            else
                addStart(name, offset, true);
            if (scriptOrStyle)
                skip = !isEnd;
        } else if (!skip) {
            if (isEnd)
                addEnd(name, offset);
            else
                addStart(name, offset, true);
        }
    }
    t.finish();
    return std::move(t);
}

// Whether two trees have the same shape, texts, offsets and states (attributes aside).
inline bool sameTree(const StructureTree &a, const StructureTree &b, int na = 0, int nb = 0)
{
    // Compares child by child in position; the attributes, the third part of data, are not looked
    // at.
    const StructureNode &x = a.node(na), &y = b.node(nb);
    if (x.text != y.text || x.data.Index != y.data.Index || x.data.TagEnd != y.data.TagEnd
        || x.children.size() != y.children.size())
        return false;
    for (size_t i = 0; i < x.children.size(); ++i) {
        if (!sameTree(a, b, x.children[i], y.children[i]))
            return false;
    }
    return true;
}

} // namespace naive
