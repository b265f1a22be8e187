// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the caret analysis, the structure reader and typing in automatic mode on a
// generated 20 MB page, and of the structure reader over the corpus of real pages.

#include "benchinput.h"
#include "codewriting/taginfo.h"
#include "core/textfile.h"
#include "editor/editor.h"
#include "taglister.h"
#include "testside.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace {

using benchside::generatePage;
using benchside::kPageSize;

// Shared fixture: the generated page is put in the editor, the tag lists are read from the
// fixtures folder, and the tag analysis is tied to that editor, so every benchmark asks about the
// same text.
struct Page {
    QString text;
    // Filled by generatePage through its out-pointer, and used as the caret position of
    // BM_GetTag_DeepInLongElement.
    qsizetype deepCaret = 0;
    TEditor edit;
    Tinfotag taginf;
    QString error;   // a tag list that could not be read

    Page()
    {
        text = generatePage(kPageSize, &deepCaret);
        edit.setText(text);
        // An empty string means the lists were read; pageOr checks this before any benchmark uses
        // the page.
        error = laesTaglister(taginf, QStringLiteral(TAVLEVIRKE_FIXTURES "/taglister/"));
        taginf.SetEditor(&edit);
    }
    void setCaret(qsizetype pos)
    {
        edit.setCaretPos(pos);
    }
};

// Built on the first call and kept for the whole run, so a caret position or the automatic mode
// left by one benchmark is still in place for the benchmarks after it.
Page &page()
{
    static Page p;
    return p;
}

// The page, or nullptr after stopping the benchmark when its tag lists are missing.
Page *pageOr(benchmark::State &state)
{
    Page &p = page();
    if (!p.error.isEmpty()) {
        benchinput::fail(state, p.error);
        return nullptr;
    }
    return &p;
}

// The caret is placed once, outside the timed loop, so only GetTag at that position is timed; the
// label is the tag found by the last call.
void getTagAt(benchmark::State &state, qsizetype caret)
{
    Page *pp = pageOr(state);
    if (!pp)
        return;
    Page &p = *pp;
    p.setCaret(caret);
    for (auto _ : state)
        benchmark::DoNotOptimize(p.taginf.GetTag());
    state.SetLabel(p.taginf.PosData().Tag.toStdString());
}

void BM_GetTag_End(benchmark::State &state)
{
    // text.size() puts the caret after the last character of the page.
    getTagAt(state, page().text.size());
}

void BM_GetTag_Middle(benchmark::State &state)
{
    getTagAt(state, page().text.size() / 4 + 37);
}

void BM_GetTag_DeepInLongElement(benchmark::State &state)
{
    getTagAt(state, page().deepCaret);
}

void BM_ReadStructure_WithModel(benchmark::State &state)
{
    Page *pp = pageOr(state);
    if (!pp)
        return;
    Page &p = *pp;
    for (auto _ : state)
        p.taginf.ReadStructure();
    // Counted after the last ReadStructure, so the counter shows the tree of the final read.
    state.counters["nodes"] = p.taginf.TreeModel()->tree().count();
    // Counts QString characters, not encoded bytes.
    state.SetBytesProcessed(state.iterations() * p.text.size());
}

// Relabelling every node that has attributes while a tree view shows the model.
void BM_VisAttributter_WithView(benchmark::State &state)
{
    Page *pp = pageOr(state);
    if (!pp)
        return;
    Page &p = *pp;
    // The view is local, so it is detached from the long-lived tag info at the end of the
    // benchmark, before it is destroyed.
    QTreeView view;
    p.taginf.SetTreeView(&view);
    p.taginf.ReadStructure();
    // The top node is expanded so that the view has child rows on screen while the nodes are
    // relabelled.
    view.expand(p.taginf.TreeModel()->index(0, 0));
    int labelled = 0;
    for (auto _ : state)
        labelled = p.taginf.VisAttributter();
    state.counters["labelled"] = labelled;
    p.taginf.SetTreeView(nullptr);
}

// Misnested tags leave elements open in the middle of the tree, and later nodes go in
// between earlier ones.
void BM_ReadStructure_Misnested(benchmark::State &state)
{
    Page *pp = pageOr(state);
    if (!pp)
        return;
    Page &p = *pp;
    // Each repeat is 30 characters, so the text is 3 000 000 characters long, with the misnesting
    // repeated 100 000 times.
    const QString text = QString("<div><b><i></b></i><p>x</div>\n").repeated(100000);
    // Only the page's tag lists are used here, but pageOr must still succeed to get them.
    const StructureLists lists{p.taginf.Excludeliste(), p.taginf.Nosluttagliste(), p.taginf.Tagliste()};
    qsizetype nodes = 0;
    for (auto _ : state)
        nodes = readStructure(text, lists).count();
    state.counters["nodes"] = double(nodes);
}

void BM_Keystroke_AutoKode_End(benchmark::State &state)
{
    Page *pp = pageOr(state);
    if (!pp)
        return;
    Page &p = *pp;
    p.taginf.SetautoKode(true);
    // Each pass moves the caret back to the original end, types one character and asks for the
    // tag. The undo is not timed, and it restores the text so that every pass starts from the same
    // page.
    for (auto _ : state) {
        p.setCaret(p.text.size());
        p.edit.replaceSelection(QStringLiteral("x"));  // the key
        benchmark::DoNotOptimize(p.taginf.GetTag());  // what the caret move triggers
        state.PauseTiming();
        p.edit.undo();
        state.ResumeTiming();
    }
}

void BM_ReadStructure_Corpus(benchmark::State &state)
{
    const benchinput::Files &corpus = benchinput::corpusPages();
    if (!corpus.ok()) {
        benchinput::fail(state, corpus.error);
        return;
    }
    QStringList pages;
    qsizetype bytes = 0;
    for (const QString &path : corpus.paths) {
        QString text;
        // One unreadable page stops the whole benchmark, so no timing is reported over a partial
        // corpus.
        if (!core::readTextFile(path, text).ok) {
            benchinput::fail(state, QStringLiteral("the corpus page %1 could not be read").arg(path));
            return;
        }
        // Line ends become LF before the characters are counted, so "chars" and bytes processed
        // count the text as parsed.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        bytes += text.size();
        pages << text;
    }
    Page *pp = pageOr(state);
    if (!pp)
        return;
    Page &p = *pp;
    const StructureLists lists{p.taginf.Excludeliste(), p.taginf.Nosluttagliste(), p.taginf.Tagliste()};
    // A single model is reused, and setTree replaces its tree for each page.
    StructureModel model;
    qsizetype nodes = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter holds the node total of one pass over the corpus.
        nodes = 0;
        for (const QString &text : pages) {
            model.setTree(readStructure(text, lists));
            nodes += model.tree().count();
        }
    }
    state.counters["pages"] = double(pages.size());
    state.counters["chars"] = double(bytes);
    state.counters["nodes"] = double(nodes);
    state.SetBytesProcessed(state.iterations() * bytes);
}

BENCHMARK(BM_GetTag_End)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetTag_Middle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetTag_DeepInLongElement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStructure_WithModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisAttributter_WithView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStructure_Misnested)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keystroke_AutoKode_End)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStructure_Corpus)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Made before any benchmark runs, because the benchmarks create widgets such as QTreeView.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return benchinput::exitCode();
}
