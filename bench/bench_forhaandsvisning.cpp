// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview on a 200 kB page made of a corpus page (its style sheets beside it):
// the time from an edit to the new version loaded (the wait after the last key included),
// and the main thread's share of one refresh (the engine works on its own).

#include "benchinput.h"
#include "editor/editor.h"
#include "visning/forhaandsvisning.h"
#include "visning/visningsrude.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

struct Preview {
    QString path;
    TEditor edit;
    TVisningsrude rude;
    qsizetype bodyPos = 0;
    QString error;   // why there is no page to show

    Preview()
    {
        // The largest corpus page, its body repeated to 200 kB.
        benchinput::Side side = benchinput::gentagetSide(200 * 1024);
        if (!side.error.isEmpty()) {
            error = side.error;
            return;
        }
        path = side.path;
        const QString text = side.text;
        edit.setSprog(QStringLiteral(".html"));
        edit.setText(text);
        bodyPos = side.bodyPos;
        rude.resize(800, 600);
        rude.folg(&edit, path);
        rude.show();
        if (!venteVist(60000) && rude.motor())
            error = QStringLiteral("the first version of the page was not shown within 60 s");
    }

    bool venteVist(int ms)
    {
        QEventLoop loop;
        bool ok = false;
        auto c = QObject::connect(&rude, &TVisningsrude::vist, &loop, [&](bool v) {
            ok = v;
            loop.quit();
        });
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(c);
        return ok;
    }
};

Preview &preview()
{
    // Kept to the end of the run: widgets may not outlive the application object.
    static Preview *p = new Preview;
    return *p;
}

void BM_Preview_EditToShown_200kB(benchmark::State &state)
{
    Preview &p = preview();
    if (!p.error.isEmpty()) {
        benchinput::fail(state, p.error);
        return;
    }
    if (!p.rude.motor()) {
        benchinput::fail(state, QStringLiteral("no browser engine: %1").arg(p.rude.fejl()));
        return;
    }
    state.counters["bytes"] = double(p.edit.byteLength());
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        p.edit.replaceRange(p.bodyPos, p.bodyPos, QStringLiteral("x"));   // the key
        if (!p.venteVist(10000)) {
            benchinput::fail(state, QStringLiteral("no new version shown within 10 s"));
            return;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
    state.counters["wait_ms"] = TVisningsrude::kForsinkelse;
}

// What a refresh costs the main thread: the text, its map to the source and the hand-over
// to the engine; the page is laid out elsewhere.
void BM_Preview_MainThreadPerRefresh_200kB(benchmark::State &state)
{
    Preview &p = preview();
    if (!p.error.isEmpty() || !p.rude.motor()) {
        benchinput::fail(state, p.error.isEmpty() ? QStringLiteral("no browser engine: %1").arg(p.rude.fejl()) : p.error);
        return;
    }
    state.counters["bytes"] = double(p.edit.byteLength());
    for (auto _ : state) {
        p.rude.opdaterNu();
        state.PauseTiming();
        p.venteVist(10000);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Preview_EditToShown_200kB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Preview_MainThreadPerRefresh_200kB)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return benchinput::exitCode();
}
