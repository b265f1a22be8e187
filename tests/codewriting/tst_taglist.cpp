// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/taglist.h"

#include "testsupport/testenv.h"

#include <QtTest>

// Covers TagList's name lookup, its removal of duplicates and sorting, and loading from a file.
class TestTagList : public QObject {
    Q_OBJECT
private slots:
    void lookupIgnoresCaseButNotBlanks();
    void firstOfDuplicatesStaysAndListIsSorted();
    void loadReadsLinesAndKeepsOldContentOnFailure();
};

// Names match regardless of case but must otherwise be exact: "br " matches only when the blank is
// included, and the empty line is kept as the empty name.
void TestTagList::lookupIgnoresCaseButNotBlanks()
{
    TagList list;
    list.setLines({"P", "br ", "", "Td"});
    QVERIFY(list.contains(u"p"));
    QVERIFY(list.contains(u"TD"));
    QVERIFY(!list.contains(u"br"));   // the line holds a trailing blank
    QVERIFY(list.contains(u"br "));
    QVERIFY(list.contains(u""));     // an empty line is an empty name
    QVERIFY(!list.contains(u"div"));
}

// Of two names that differ only in case, the first spelling is kept: "div" rather than "DIV" and
// "A" rather than "a". The result is sorted without regard to case.
void TestTagList::firstOfDuplicatesStaysAndListIsSorted()
{
    TagList list;
    list.setLines({"div", "A", "DIV", "b", "a"});
    QCOMPARE(list.items(), QStringList({"A", "b", "div"}));
}

// The 8-bit file has no byte-order mark, so byte 0xE6 is read as "æ" and matches "Æ". The final
// line break adds no empty name, which leaves 3. A failed load returns an error and keeps the old
// names.
void TestTagList::loadReadsLinesAndKeepsOldContentOnFailure()
{
    TestProgramFolder folder;
    // ANSI without a mark, CR LF and a final line break.
    folder.writeFile("Dir/Html/MedSlutkode.txt", "p\r\nul\r\nt\xe6st\r\n");
    TagList list;
    QVERIFY(list.load(folder.path("Dir/Html/MedSlutkode.txt")).ok);
    QCOMPARE(list.size(), 3);
    QVERIFY(list.contains(u"T\u00c6ST"));

    const core::Result r = list.load(folder.path("Dir/Html/mangler.txt"));
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(list.size(), 3);
}

// No application object is created, since TagList needs no widgets.
QTEST_APPLESS_MAIN(TestTagList)
#include "tst_taglist.moc"
