// SPDX-License-Identifier: GPL-3.0-or-later
// The two checks on a 200 kB page made of a corpus page: validation with the W3C checker
// (the first run, which starts the checker, and warm runs after it) and the accessibility
// check in the preview's engine (the whole command, which shows the present text first,
// and axe-core alone on a page already loaded). Times are from the command to the findings
// listed and underlined.

#include "benchinput.h"
#include "core/programfolder.h"
#include "editor/editor.h"
#include "testsupport/falskvaert.h"
#include "validering/axe.h"
#include "validering/valideringsform.h"
#include "validering/vnu.h"
#include "visning/forhaandsvisning.h"
#include "visning/visningsrude.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Fixture shared by every case: an edit control holding a 200 kB page built from a corpus page, a
// fake host whose only document is that control, a preview pane, and the validation form. The form
// gets a callback that points the pane at the edit control and the page's path and shows it. The
// callback captures this, which holds because the fixture is never destroyed.
struct Opstilling {
    TEditor edit;
    FalskVaert vaert;
    TVisningsrude rude;
    Tvalideringsform *form = nullptr;
    QString path, error;

    Opstilling()
    {
        const benchinput::Side side = benchinput::gentagetSide(200 * 1024);
        if (!side.error.isEmpty()) {
            error = side.error;
            return;
        }
        path = side.path;
        edit.setSprog(QStringLiteral(".html"));
        edit.setText(side.text);
        // The fake host lists this edit control as its one document.
        vaert.dokumenter = {&edit};
        rude.resize(800, 600);
        form = new Tvalideringsform(&vaert, [this]() -> TVisningsrude * {
            rude.folg(&edit, path);
            rude.show();
            return &rude;
        }, nullptr);
    }

    // Runs a command of the form; false when it did not end within ms.
    bool koer(void (Tvalideringsform::*kommando)(), int ms)
    {
        QEventLoop loop;
        bool slut = false;
        // Connected before the command runs, because the command may finish at once and emit
        // koerselSlut before any loop is running. The check on slut below then skips exec, which
        // would otherwise wait out the whole limit.
        auto c = QObject::connect(form, &Tvalideringsform::koerselSlut, &loop, [&] {
            slut = true;
            loop.quit();
        });
        // The limit: when it fires, the loop quits with slut still false. Tied to the loop, so the
        // timer dies with it if the command ends first.
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        (form->*kommando)();
        if (!slut)
            loop.exec();
        // Dropped before slut and loop go out of scope, so a later koerselSlut reaches neither.
        QObject::disconnect(c);
        return slut;
    }
};

Opstilling &opstilling()
{
    static Opstilling *o = new Opstilling;   // kept to the end: widgets outlive no application
    return *o;
}

// Reports the fixture's error and returns false, so a case can stop before timing anything.
bool klar(benchmark::State &state, Opstilling &o)
{
    if (!o.error.isEmpty()) {
        benchinput::fail(state, o.error);
        return false;
    }
    return true;
}

void BM_Valider_Foerste_200kB(benchmark::State &state)
{
    Opstilling &o = opstilling();
    if (!klar(state, o))
        return;
    if (validering::javaProgram().isEmpty() || validering::vnuJar().isEmpty()) {
        benchinput::fail(state, QStringLiteral("no Java or no vnu.jar (tools/install-deps.sh fetches it)"));
        return;
    }
    for (auto _ : state) {
        // The checker is ended before each timed run, so every iteration pays for starting it
        // again. This is outside the timer, which starts on the next line.
        o.form->validator()->afslut();
        QElapsedTimer t;
        t.start();
        // A run counts only if it ends within the limit and the form's info text holds a '('. Any
        // other outcome stops the benchmark and shows that text. 180 s leaves room for the
        // checker's start.
        if (!o.koer(&Tvalideringsform::validerExecute, 180000) || !o.form->info().contains(u'(')) {
            benchinput::fail(state, QStringLiteral("validation failed: %1").arg(o.form->info()));
            return;
        }
        // Manual time from the timer, in seconds; for example 1 500 000 000 ns gives 1.5.
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
    state.counters["bytes"] = double(o.edit.byteLength());
    state.counters["fund"] = double(o.form->fund().size());
}

void BM_Valider_Varm_200kB(benchmark::State &state)
{
    Opstilling &o = opstilling();
    if (!klar(state, o))
        return;
    // Started here, untimed and with the long limit, when no earlier case left the checker
    // running. The timed runs then meet a warm checker and get only 60 s each.
    if (!o.form->validator()->checkerKoerer() && !o.koer(&Tvalideringsform::validerExecute, 180000)) {
        benchinput::fail(state, QStringLiteral("the checker did not start: %1").arg(o.form->info()));
        return;
    }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!o.koer(&Tvalideringsform::validerExecute, 60000) || !o.form->info().contains(u'(')) {
            benchinput::fail(state, QStringLiteral("validation failed: %1").arg(o.form->info()));
            return;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
    state.counters["fund"] = double(o.form->fund().size());
}

// The command: the preview brought up to the text, then axe-core on it.
void BM_Tilgaengelighed_Kommando_200kB(benchmark::State &state)
{
    Opstilling &o = opstilling();
    if (!klar(state, o))
        return;
    // Once for the engine's start.
    o.koer(&Tvalideringsform::tilgaengelighedExecute, 120000);
    // The untimed run's result is judged here instead: the pane must have an engine and the info
    // text a '('.
    if (!o.rude.motor() || !o.form->info().contains(u'(')) {
        benchinput::fail(state, QStringLiteral("the check did not run: %1 %2").arg(o.form->info(), o.rude.fejl()));
        return;
    }
    // The first findings (the quick rules) are listed before the rules that measure the page end.
    auto *axe = o.form->findChild<validering::TTilgaengelighed *>();
    QElapsedTimer t;
    qint64 foerste = 0;
    std::vector<double> foersteMs;
    // Stores the time since this iteration's t.start. foerste is reset to 0 each iteration, so a
    // run with no delvis signal records 0 ms.
    QObject::connect(axe, &validering::TTilgaengelighed::delvis, axe, [&] { foerste = t.nsecsElapsed(); });
    for (auto _ : state) {
        t.start();
        foerste = 0;
        if (!o.koer(&Tvalideringsform::tilgaengelighedExecute, 60000) || !o.form->info().contains(u'(')) {
            benchinput::fail(state, QStringLiteral("the check failed: %1").arg(o.form->info()));
            return;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        foersteMs.push_back(double(foerste) / 1e6);
    }
    std::sort(foersteMs.begin(), foersteMs.end());
    // Median of the first-finding times. With the 10 iterations set below, size/2 is index 5, the
    // upper of the two middle values.
    state.counters["foerste_fund_ms"] = foersteMs.empty() ? 0 : foersteMs[foersteMs.size() / 2];
    state.counters["fund"] = double(o.form->fund().size());
}

// axe-core alone (both of its rounds), on the page the preview has loaded.
void BM_Tilgaengelighed_AxeAlene_200kB(benchmark::State &state)
{
    Opstilling &o = opstilling();
    if (!klar(state, o))
        return;
    if (!o.rude.motor()) {
        benchinput::fail(state, QStringLiteral("no browser engine: %1").arg(o.rude.fejl()));
        return;
    }
    QFile axe(core::ProgramFolder::installedDataDir() + QStringLiteral("Kontrol/axe.min.js"));
    QFile da(core::ProgramFolder::installedDataDir() + QStringLiteral("Kontrol/axe-da.json"));
    if (!axe.open(QIODevice::ReadOnly) || !da.open(QIODevice::ReadOnly)) {
        benchinput::fail(state, QStringLiteral("axe-core is missing from the data tree"));
        return;
    }
    // Built once outside the loop, so reading the files and assembling the script are not timed.
    const QString script = validering::axeStartScript(QString::fromUtf8(axe.readAll()), QString::fromUtf8(da.readAll()));
    visning::TForhaandsvisning *motor = o.rude.motor();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        motor->koerScript(script);
        QString svar;
        QEventLoop loop;
        // Polls for axe's answer. A string that cannot be read, or that reads as finished, is kept
        // and ends the loop. Otherwise a string result asks axe to go on, and the poll repeats 10
        // ms later. It is a std::function so that the lambda can schedule itself by name.
        std::function<void()> spoerg = [&] {
            motor->koerScript(validering::axeSvarUdtryk(), [&](const QVariant &v) {
                bool faerdig = false;
                QList<validering::Fund> fund;
                if (v.typeId() == QMetaType::QString
                    && (!validering::laesAxeSvar(v.toString(), {}, &fund, &faerdig).ok || faerdig)) {
                    svar = v.toString();
                    loop.quit();
                } else {
                    if (v.typeId() == QMetaType::QString)
                        motor->koerScript(validering::axeVidereUdtryk());
                    QTimer::singleShot(10, &loop, spoerg);
                }
            });
        };
        spoerg();
        // If no answer comes within 60 s, the loop quits and svar stays empty, which fails the
        // case.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        if (svar.isEmpty()) {
            benchinput::fail(state, QStringLiteral("axe-core gave no answer within 60 s"));
            return;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}

// All four cases use manual time, so only the spans their timers measure count, and setup is
// excluded. The fixed iteration counts keep the slow first validation to three runs.
BENCHMARK(BM_Valider_Foerste_200kB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Valider_Varm_200kB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Tilgaengelighed_Kommando_200kB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Tilgaengelighed_AxeAlene_200kB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Ends the checker after the runs, while the application still exists. opstilling() makes the
    // fixture here if no case has made it.
    opstilling().form->validator()->afslut();
    return benchinput::exitCode();
}
