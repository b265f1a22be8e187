// SPDX-License-Identifier: GPL-3.0-or-later
#include "information/struktur.h"

#include "information/strukturfiler.h"
#include "platform/papirkurv.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// Reads a structure file and its data file into a tree, lets the nodes be edited and writes both
// files back. HentStruktur parses through laesStrukturLinjer and builds the new tree apart from
// the view, so a failed read or a damaged file leaves the old tree in place. GemStruktur walks
// alleNoder depth-first, so data line i and structure line i belong to the same node. Each node
// keeps its data string under DataRolle and its icon index under IndexRolle, both set only through
// saetData. NyNode, RedigerNode, SletNode and the MusDown/MusUp pair change the tree and set
// Modified, and m_fejl holds the reason for the last failed read or write.
constexpr int DataRolle = Qt::UserRole;
constexpr int IndexRolle = Qt::UserRole + 1;

// Ansi when it holds every character, else UTF-8 with a mark, so no title is lost.
core::Encoding skrivbar(const QStringList &linjer, core::Encoding oensket)
{
    // Only a requested Ansi is checked; any other encoding is returned as asked.
    if (oensket != core::Encoding::Ansi)
        return oensket;
    // A single line with a character outside the Ansi code page turns the whole file into UTF-8
    // with a mark.
    for (const QString &l : linjer)
        if (!core::canEncode(l, core::Encoding::Ansi))
            return core::Encoding::Utf8Bom;
    return oensket;
}

// Appends a node before its children, recursively, so a parent always comes before its subtree;
// GemStruktur rebuilds the levels from this order.
void samlNoder(QTreeWidgetItem *node, QList<QTreeWidgetItem *> &ud)
{
    ud << node;
    for (int i = 0; i < node->childCount(); ++i)
        samlNoder(node->child(i), ud);
}

void sorterBoern(QList<QTreeWidgetItem *> &noder, const QCollator &c)
{
    // stable_sort keeps titles that compare equal in their earlier order.
    std::stable_sort(noder.begin(), noder.end(), [&c](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return c.compare(a->text(0), b->text(0)) < 0;
    });
    for (QTreeWidgetItem *n : noder) {
        // Each node's children are taken out, sorted the same way and put back, so every level of
        // the tree gets sorted.
        QList<QTreeWidgetItem *> b = n->takeChildren();
        sorterBoern(b, c);
        n->addChildren(b);
    }
}

} // namespace

TStruktur::TStruktur(QWidget *parent) : QTreeWidget(parent)
{
    // One column with no header: the tree shows titles only.
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    // The chosen entry stays marked while another control has the keyboard.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
}

void TStruktur::setIkoner(const QList<QIcon> &ikoner)
{
    m_ikoner = ikoner;
    // Without DataOn nodes carry no icon, so only the list is kept; with it every existing node
    // gets the icon for its stored index, and an index outside the list gives no icon.
    if (!DataOn)
        return;
    for (QTreeWidgetItem *n : alleNoder()) {
        const int i = ikonIndex(n);
        n->setIcon(0, i >= 0 && i < m_ikoner.size() ? m_ikoner[i] : QIcon());
    }
}

QList<QTreeWidgetItem *> TStruktur::alleNoder() const
{
    QList<QTreeWidgetItem *> ud;
    for (int i = 0; i < topLevelItemCount(); ++i)
        samlNoder(topLevelItem(i), ud);
    return ud;
}

QStringList TStruktur::titler(const QList<QTreeWidgetItem *> &noder)
{
    QStringList ud;
    ud.reserve(noder.size());
    for (const QTreeWidgetItem *n : noder)
        ud << n->text(0);
    return ud;
}

QString TStruktur::dataStreng(const QTreeWidgetItem *node)
{
    // A null node gives an empty string.
    return node ? node->data(0, DataRolle).toString() : QString();
}

QString TStruktur::datatekst(const QTreeWidgetItem *node)
{
    // Drops the first character, the icon digit: "3side" gives "side".
    return dataStreng(node).mid(1);
}

int TStruktur::ikonIndex(const QTreeWidgetItem *node)
{
    const QVariant v = node ? node->data(0, IndexRolle) : QVariant();
    // -1 for a null node or a node with no stored index, as after a load without data.
    return v.isValid() ? v.toInt() : -1;
}

QString TStruktur::sidefil(const QTreeWidgetItem *node) const
{
    const QString d = datatekst(node);
    // An empty or unsafe data text gives no page, so a node cannot name a file outside Infomappe.
    if (d.isEmpty() || !information::sikkerDatatekst(d))
        return {};
    return Infomappe + d + QStringLiteral(".html");
}

void TStruktur::saetData(QTreeWidgetItem *node, const QString &data, int index)
{
    // Without DataOn any earlier data and icon are wiped, so the node shows and saves as a bare
    // title.
    if (!DataOn) {
        node->setData(0, DataRolle, QVariant());
        node->setData(0, IndexRolle, QVariant());
        node->setIcon(0, QIcon());
        return;
    }
    node->setData(0, DataRolle, data);
    node->setData(0, IndexRolle, index);
    node->setIcon(0, index >= 0 && index < m_ikoner.size() ? m_ikoner[index] : QIcon());
}

bool TStruktur::HentStruktur()
{
    // A pending mouse move is dropped, since clear() below may delete its nodes.
    m_fejl.clear();
    m_mouseDown = false;
    m_nodeDown = m_nodeUp = nullptr;
    // No structure file: the tree is emptied and false returned with no reason in fejl(), as for a
    // newly created structure whose file does not exist yet.
    if (Strukturfile.isEmpty() || !QFileInfo(Strukturfile).isFile()) {
        clear();
        return false;
    }
    QStringList linjer;
    core::Encoding enc = core::Encoding::Ansi;
    const core::Result r = core::readLines(Strukturfile, linjer, &enc);
    QList<information::StrukturLinje> noder;
    if (!r.ok) {
        m_fejl = r.error;
        return false;
    }
    if (const core::Result l = information::laesStrukturLinjer(linjer, noder); !l.ok) {
        m_fejl = l.error;
        return false;   // the tree keeps what it showed
    }

    QStringList data;
    bool medData = false;
    if (DataOn) {
        // A missing data file is not an error here: the titles load without data and the call
        // returns false.
        if (Datafile.isEmpty() || !QFileInfo(Datafile).isFile()) {
            medData = false;
        } else {
            const core::Result d = core::readLines(Datafile, data);
            if (!d.ok) {
                m_fejl = d.error;
                return false;
            }
            // Node i takes data line i; extra data lines are ignored, and too few fail. Blank
            // structure lines carry no node and so use up no data line.
            if (data.size() < noder.size()) {
                m_fejl = QStringLiteral("Datafilen er beskadiget:\rDen har %1 linjer, men strukturen har %2 elementer.")
                             .arg(data.size()).arg(noder.size());
                return false;
            }
            medData = true;
        }
    }

    // Built apart from the view and handed over at once: no signal per node.
    clear();
    m_strukturEncoding = enc;
    QList<QTreeWidgetItem *> top;
    QList<QTreeWidgetItem *> sti;   // the last node at each level
    for (qsizetype i = 0; i < noder.size(); ++i) {
        const information::StrukturLinje &l = noder[i];
        auto *n = new QTreeWidgetItem(QStringList{l.tekst});
        if (medData) {
            const QString &s = data[i];
            // The icon index is the first character when it is a digit: "3side" gives 3, an empty
            // line is read as "0", and "side" gives 0 while the whole string is kept.
            const QChar c = s.isEmpty() ? QChar(u'0') : s[0];
            const int index = c.isDigit() ? c.digitValue() : 0;
            saetData(n, s, index);
        }
        // sti holds the last node of each level above; cutting it to niveau leaves exactly the
        // ancestors, and the parser's one-level rule makes sure sti[niveau-1] exists. Example:
        // levels 0,1,1,2,0 for A,B,C,D,E put B and C under A, D under C and E at the top.
        sti.resize(l.niveau);
        if (l.niveau == 0)
            top << n;
        else
            sti[l.niveau - 1]->addChild(n);
        sti << n;
    }
    addTopLevelItems(top);
    Modified = false;
    viewport()->update();
    // True only when the data was loaded as well, or when no data was wanted.
    return !DataOn || medData;
}

bool TStruktur::GemStruktur()
{
    m_fejl.clear();
    if (Strukturfile.isEmpty())
        return false;
    const QList<QTreeWidgetItem *> noder = alleNoder();
    if (DataOn) {
        if (Datafile.isEmpty())
            return false;
        QStringList data;
        data.reserve(noder.size());
        for (const QTreeWidgetItem *n : noder) {
            const QString s = dataStreng(n);
            // A node without data is written as "0", which the reader turns into icon 0 and an
            // empty data text.
            data << (s.isEmpty() ? QStringLiteral("0") : s);
        }
        // The data file is written first; if that fails, the structure file is left untouched.
        const core::Result r = core::writeLines(Datafile, data, skrivbar(data, core::Encoding::Ansi));
        if (!r.ok) {
            m_fejl = r.error;
            return false;
        }
    }
    QList<information::StrukturLinje> linjer;
    linjer.reserve(noder.size());
    for (const QTreeWidgetItem *n : noder) {
        // A node's level is its number of ancestors: a grandchild of a top node gets two tabs.
        int niveau = 0;
        for (const QTreeWidgetItem *p = n->parent(); p; p = p->parent())
            ++niveau;
        linjer.append({niveau, n->text(0)});
    }
    const QStringList tekst = information::strukturLinjer(linjer);
    // The encoding that was read is kept unless a title now needs UTF-8; it is stored only after a
    // successful write.
    const core::Encoding enc = skrivbar(tekst, m_strukturEncoding);
    const core::Result r = core::writeLines(Strukturfile, tekst, enc);
    if (!r.ok) {
        m_fejl = r.error;
        return false;
    }
    m_strukturEncoding = enc;
    Modified = false;
    return true;
}

void TStruktur::anbring(QTreeWidgetItem *node, QTreeWidgetItem *maal, TNodeAttachMode mode)
{
    // No target, as in an empty tree: the node goes last at the top level.
    if (!maal) {
        addTopLevelItem(node);
        return;
    }
    QTreeWidgetItem *far = maal->parent();
    auto indsaet = [this, far, node](int pos) {
        if (far)
            far->insertChild(pos, node);
        else
            insertTopLevelItem(pos, node);
    };
    // Depending on the mode, the node goes among maal's siblings (last, first, or right before
    // maal) or becomes maal's last or first child.
    const int plads = far ? far->indexOfChild(maal) : indexOfTopLevelItem(maal);
    switch (mode) {
    case naAdd:
        indsaet(far ? far->childCount() : topLevelItemCount());
        break;
    case naAddFirst:
        indsaet(0);
        break;
    case naInsert:
        indsaet(plads);
        break;
    case naAddChild:
        maal->addChild(node);
        break;
    case naAddChildFirst:
        maal->insertChild(0, node);
        break;
    }
}

void TStruktur::efterAendring(bool sorter, bool gem)
{
    // Sorting wins over saving: a sorted tree is only marked Modified and has to be saved by hand,
    // while gem saves and, on success, clears Modified.
    if (sorter) {
        sorterAlt();
        Modified = true;
    } else if (gem) {
        GemStruktur();
    } else {
        Modified = true;
    }
}

void TStruktur::NyNode(const QString &Tekst, const QString &Data, int Index, bool sorter, bool gem)
{
    if (Tekst.isEmpty())
        return;
    // The new node is placed relative to the current entry, or else the first top node; its data
    // string is the index followed by the data text, so 3 and "side" give "3side".
    QTreeWidgetItem *maal = currentItem() ? currentItem() : forsteNode();
    auto *node = new QTreeWidgetItem(QStringList{Tekst});
    saetData(node, QString::number(Index) + Data, Index);
    anbring(node, maal, Flytmode);
    efterAendring(sorter, gem);
}

void TStruktur::RedigerNode(const QString &Tekst, const QString &Data, int Index, bool sorter, bool gem)
{
    QTreeWidgetItem *node = currentItem();
    // An empty title or no current entry leaves the tree untouched.
    if (Tekst.isEmpty() || !node)
        return;
    node->setText(0, Tekst);
    saetData(node, QString::number(Index) + Data, Index);
    efterAendring(sorter, gem);
}

void TStruktur::SletNode()
{
    QTreeWidgetItem *node = currentItem();
    if (!node)
        return;
    // The pages of the node and its direct children go to the recycle bin; deleting the node then
    // removes its whole subtree from the tree.
    QList<QTreeWidgetItem *> sider;
    for (int i = 0; i < node->childCount(); ++i)
        sider << node->child(i);
    sider << node;
    if (DataOn) {
        // canonicalFilePath resolves links and is empty for a missing folder, and then no page is
        // deleted.
        const QString mappe = QFileInfo(Infomappe).canonicalFilePath();
        for (const QTreeWidgetItem *n : std::as_const(sider)) {
            const QString fil = sidefil(n);
            if (fil.isEmpty() || !QFileInfo(fil).isFile())
                continue;
            // Only pages that really lie in the page folder (no link leading elsewhere).
            if (mappe.isEmpty() || QFileInfo(QFileInfo(fil).canonicalFilePath()).path() != mappe)
                continue;
            FileDeleteRB(fil);
        }
    }
    // Forgets a pending move whose press or release node is about to be deleted.
    if (node == m_nodeDown || node == m_nodeUp)
        m_nodeDown = m_nodeUp = nullptr, m_mouseDown = false;
    delete node;
    Modified = true;
}

QString TStruktur::SelectedData() const
{
    if (!DataOn)
        return {};
    return datatekst(currentItem());
}

void TStruktur::MusDown(int X, int Y)
{
    // A press while a move is pending cancels it, so a second click aborts the move.
    if (m_mouseDown) {
        m_mouseDown = false;
        unsetCursor();
        return;
    }
    m_nodeDown = itemAt(X, Y);
    // The first top node cannot be picked up; pressing on it or on empty space starts nothing.
    if (m_nodeDown && m_nodeDown != forsteNode()) {
        m_mouseDown = true;
        setCursor(Qt::PointingHandCursor);
    }
}

void TStruktur::MusUp(int X, int Y, bool somGrundnode)
{
    if (!m_mouseDown)
        return;
    unsetCursor();
    m_mouseDown = false;
    m_nodeUp = itemAt(X, Y);
    // Releasing on empty space, on the pressed node itself, or with no pressed node does nothing.
    if (!m_nodeUp || m_nodeUp == m_nodeDown || !m_nodeDown)
        return;
    // A node cannot go inside its own subtree.
    for (QTreeWidgetItem *p = m_nodeUp; p; p = p->parent())
        if (p == m_nodeDown)
            return;
    // The node is taken out before it is placed, so the target's position is computed in the list
    // without it.
    QTreeWidgetItem *far = m_nodeDown->parent();
    QTreeWidgetItem *node = far ? far->takeChild(far->indexOfChild(m_nodeDown))
                                : takeTopLevelItem(indexOfTopLevelItem(m_nodeDown));
    if (somGrundnode)
        insertTopLevelItem(0, node);
    else
        anbring(node, m_nodeUp, Flytmode);
    setCurrentItem(node);
    Modified = true;
}

bool TStruktur::FileDeleteRB(const QString &AFileName)
{
    if (!QFileInfo(AFileName).isFile())
        return false;
    // Only an existing plain file is passed to tilPapirkurv, and its result is returned.
    return platform::tilPapirkurv(AFileName);
}

void TStruktur::sorterAlt()
{
    // Danish order puts Æ, Ø and Å after Z, and case is ignored, so "apple" comes before "Banan".
    QCollator c{QLocale(QLocale::Danish, QLocale::Denmark)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    QTreeWidgetItem *valgt = currentItem();
    QList<QTreeWidgetItem *> top;
    // Every top item is taken out and added back sorted; the current item is then set again, since
    // the moves may clear it.
    while (topLevelItemCount() > 0)
        top << takeTopLevelItem(0);
    sorterBoern(top, c);
    addTopLevelItems(top);
    if (valgt)
        setCurrentItem(valgt);
}
