// SPDX-License-Identifier: GPL-3.0-or-later
// Emmet abbreviations: the first expansion of a run (the module and the script engine loaded,
// emmet.cjs run), the engine made anew, warm expansions of a handful of abbreviations, and
// Tab at the end of the generated 20 MB page.

#include "benchinput.h"
#include "codewriting/emmet.h"
#include "codewriting/emmetudvider.h"
#include "core/taglist.h"
#include "editor/editor.h"
#include "testside.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using emmet::Syntaks;

struct Forkortelse {
    const char *navn;
    Syntaks syntaks;
    const char *kontekst;
};

const Forkortelse kForkortelser[] = {
    {"ul>li.punkt*3>a", Syntaks::Html, ""},
    {"div#top>p{Hej}", Syntaks::Html, ""},
    {"table>tr*2>td*3", Syntaks::Html, ""},
    {"!", Syntaks::Html, ""},
    {"m10", Syntaks::Css, "@@property"},
    {"bd1-s#f00", Syntaks::Css, "@@property"},
    {"df", Syntaks::CssInline, "@@property"},
};

// Finds the abbreviation at the end of a line and expands it, as a Tab does.
bool udvid(const Forkortelse &f)
{
    const QString linje = QStringLiteral("\t\t") + QLatin1String(f.navn);
    const std::optional<emmet::Forkortelse> fundet = emmet::find(linje, f.syntaks);
    if (!fundet)
        return false;
    emmet::Valg valg;
    valg.syntaks = f.syntaks;
    valg.kontekst = QLatin1String(f.kontekst);
    valg.indrykning = QStringLiteral("\t\t");
    return emmet::udvid(fundet->tekst, valg).has_value();
}

bool klar(benchmark::State &state)
{
    QString fejl;
    if (!emmet::motor(&fejl)) {
        benchinput::fail(state, fejl);
        return false;
    }
    return true;
}

// The first Tab that expands in a run: the module and Qt's script engine are loaded and
// emmet.cjs is run. Once: the module stays loaded.
void BM_Emmet_FoersteUdvidelse(benchmark::State &state)
{
    bool ok = false;
    for (auto _ : state) {
        ok = udvid(kForkortelser[0]);
        if (!ok)
            break;
    }
    if (!ok) {
        QString fejl;
        emmet::motor(&fejl);
        benchinput::fail(state, fejl.isEmpty() ? QStringLiteral("ul>li.punkt*3>a did not expand") : fejl);
    }
}

// The engine made again (the module loaded already): emmet.cjs read and run, then one expansion.
void BM_Emmet_NyMotor(benchmark::State &state)
{
    for (auto _ : state) {
        emmet::brugSkript({});
        if (!udvid(kForkortelser[0])) {
            QString fejl;
            emmet::motor(&fejl);
            benchinput::fail(state, fejl);
            return;
        }
    }
}

// A Tab once the engine is loaded: the abbreviation found at the end of its line, expanded.
void BM_Emmet_Udvid(benchmark::State &state)
{
    if (!klar(state))
        return;
    const Forkortelse &f = kForkortelser[state.range(0)];
    state.SetLabel(f.navn);
    for (auto _ : state) {
        if (!udvid(f)) {
            benchinput::fail(state, QStringLiteral("%1 did not expand").arg(QLatin1String(f.navn)));
            return;
        }
    }
}

// Tab after "ul>li.punkt*3>a" at the end of the body of the 20 MB page, in the edit control:
// the context read at the caret, the expansion written, the caret sent to its first place.
void BM_Emmet_Tab_StorSide(benchmark::State &state)
{
    if (!klar(state))
        return;
    static TagList *nosluttag = [] {
        auto *l = new TagList;
        l->load(QStringLiteral(TAVLEVIRKE_FIXTURES "/taglister/UdenSlutkode.txt"));
        return l;
    }();
    static TEditor *edit = [] {
        auto *e = new TEditor;
        qsizetype deep = 0;
        e->setText(benchside::generatePage(benchside::kPageSize, &deep));
        e->setSprog(QStringLiteral(".html"));
        e->show();
        return e;
    }();
    TEmmet udvider(*nosluttag);
    udvider.tilknyt(edit);
    const QString text = edit->text();
    edit->setCaretPos(text.lastIndexOf(QStringLiteral("</body>")));
    edit->replaceSelection(QStringLiteral("\nul>li.punkt*3>a"));
    bool udvidet = true;
    for (auto _ : state) {
        udvidet = udvider.tab(edit, false) && udvidet;
        state.PauseTiming();
        edit->undo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        state.ResumeTiming();
    }
    edit->undo();
    state.SetLabel(udvidet ? "expanded" : "NOT EXPANDED");
}

BENCHMARK(BM_Emmet_FoersteUdvidelse)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Emmet_NyMotor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Emmet_Udvid)->DenseRange(0, int(std::size(kForkortelser)) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Emmet_Tab_StorSide)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return benchinput::exitCode();
}
