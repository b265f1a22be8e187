// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling on a 20 MB page made of the corpus's real pages: a key typed at the page's end
// with spelling switched off and on (on must cost no more than half a millisecond more per
// key), the check of the edited line once typing stops, and the check of one screen of lines,
// near the start, at the end, and at the end on a page just loaded (the tag reader's line
// states are then read from the start once).
//
// The personal word list of 50 000 and 100 000 words (the time must grow in proportion):
// reading it, and the first check of a small page with it, which opens the dictionary and
// gives it every word of the list (0 words: the dictionary alone).

#include "benchinput.h"
#include "core/taglist.h"
#include "editor/editor.h"
#include "stavning/ordliste.h"
#include "stavning/stavekontrol.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Side {
    benchinput::Side side;
    TEditor edit;
    TagList nosluttag;
    TStavekontrol *stav = nullptr;
    QTemporaryDir programmappe;   // the personal word list's folder
    qsizetype bodyEnd = 0;        // before "</body>"
    QString error;

    Side()
    {
        side = benchinput::gentagetSide(20 * 1024 * 1024);
        error = side.error;
        if (!error.isEmpty())
            return;
        if (!nosluttag.load(QStringLiteral(TAVLEVIRKE_FIXTURES "/taglister/UdenSlutkode.txt")).ok) {
            error = QStringLiteral("the tag list UdenSlutkode.txt could not be read");
            return;
        }
        qputenv("TAVLEVIRKE_DIR", programmappe.path().toLocal8Bit() + "/");
        edit.resize(1000, 800);
        edit.setSprog(QStringLiteral(".html"));
        edit.setText(side.text);
        edit.show();
        stav = new TStavekontrol(nosluttag);
        stav->tilknyt(&edit);
        bodyEnd = side.text.lastIndexOf(QStringLiteral("</body>"), -1, Qt::CaseInsensitive);
        // A paragraph being written at the end, the view there, its screen checked.
        edit.setCaretPos(bodyEnd);
        edit.replaceSelection(QStringLiteral("<p>Her skrives en ny linje "));
        QCoreApplication::sendPostedEvents();
        stav->kontrollerSynlige(&edit);
        if (!stav->ordbogsfejl().isEmpty())
            error = stav->ordbogsfejl();
        std::fprintf(stderr, "page: %lld characters, %d lines\n", static_cast<long long>(edit.length()),
                     edit.lineCount());
    }
};

Side &side()
{
    // Kept to the end of the run: widgets may not outlive the application object.
    static Side *s = new Side;
    return *s;
}

QWidget *taster(TEditor &edit)
{
    return edit.findChild<QWidget *>(QStringLiteral("scintilla"));
}

// One key as the user types it: the event, the control's work and the reports it queues
// (what the event loop runs after the key, painting aside). Undone between iterations.
void tast(benchmark::State &state, bool paa, bool medKontrol)
{
    Side &s = side();
    if (!s.error.isEmpty()) {
        benchinput::fail(state, s.error);
        return;
    }
    s.stav->setAktiv(paa);
    QWidget *w = taster(s.edit);
    w->setFocus();
    const int linje = s.edit.caretLine();
    for (auto _ : state) {
        QKeyEvent tryk(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
        QKeyEvent slip(QEvent::KeyRelease, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
        QCoreApplication::sendEvent(w, &tryk);
        QCoreApplication::sendEvent(w, &slip);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // Typing stopped: the edited line is checked.
        if (medKontrol)
            s.stav->kontrollerLinjer(&s.edit, linje, linje);
        state.PauseTiming();
        s.edit.undo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        state.ResumeTiming();
    }
    s.stav->setAktiv(true);
}

void BM_Tast_Slut_StavningFra(benchmark::State &state) { tast(state, false, false); }
void BM_Tast_Slut_StavningTil(benchmark::State &state) { tast(state, true, false); }
void BM_Tast_Slut_KontrolEfterPause(benchmark::State &state) { tast(state, true, true); }

// One screen of lines checked: the lines in view at pos.
void skaerm(benchmark::State &state, qsizetype pos)
{
    Side &s = side();
    if (!s.error.isEmpty()) {
        benchinput::fail(state, s.error);
        return;
    }
    s.edit.setCaretPos(pos);
    QCoreApplication::sendPostedEvents();
    const int foerste = s.edit.foersteSynligeLinje(), sidste = s.edit.sidsteSynligeLinje();
    for (auto _ : state)
        s.stav->kontrollerSynlige(&s.edit);
    state.SetLabel(QStringLiteral("%1 lines in view, %2 words underlined in the page")
                       .arg(sidste - foerste + 1)
                       .arg(s.edit.markeringer(TEditor::Markering::Stavefejl).size())
                       .toStdString());
}

void BM_Skaerm_Start(benchmark::State &state) { skaerm(state, side().side.bodyPos); }
void BM_Skaerm_Slut(benchmark::State &state) { skaerm(state, side().bodyEnd); }

// The first screen at the end of a page just loaded: the line states up to there are read once.
void BM_Skaerm_Slut_NyIndlaest(benchmark::State &state)
{
    Side &s = side();
    if (!s.error.isEmpty()) {
        benchinput::fail(state, s.error);
        return;
    }
    TEditor edit;
    edit.resize(1000, 800);
    edit.setSprog(QStringLiteral(".html"));
    edit.show();
    for (auto _ : state) {
        state.PauseTiming();
        edit.setText(s.side.text);
        edit.setCaretPos(s.bodyEnd);
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        s.stav->kontrollerSynlige(&edit);
    }
}

// A program folder whose personal list holds n distinct words, CR LF after each.
struct Ordliste {
    QTemporaryDir programmappe;
    QString sti;
    QString error;

    explicit Ordliste(int n)
    {
        const QStringList stammer{"rødgrød", "æble", "skov", "tavle", "søm", "vinduesglas", "Århus", "kage"};
        const QString bogstaver = QStringLiteral("abcdefghijklmnopqrstuvwxyzæøå");
        QByteArray bytes;
        for (int i = 0; i < n; ++i) {
            QString ord = stammer[i % stammer.size()];
            for (int k = i / int(stammer.size()); k > 0; k /= int(bogstaver.size()))
                ord += bogstaver[k % bogstaver.size()];
            bytes += ord.toUtf8() + "\r\n";
        }
        QDir().mkpath(programmappe.filePath(QStringLiteral("Egenskaber")));
        sti = programmappe.filePath(QStringLiteral("Egenskaber/ordbog.txt"));
        if (!core::writeFileAtomic(sti, bytes).ok)
            error = QStringLiteral("the word list could not be written");
    }
};

void BM_Ordliste_Laes(benchmark::State &state)
{
    Ordliste liste(int(state.range(0)));
    if (!liste.error.isEmpty()) {
        benchinput::fail(state, liste.error);
        return;
    }
    qsizetype ord = 0;
    for (auto _ : state) {
        TOrdliste l(liste.sti);
        if (!l.laes().ok) {
            benchinput::fail(state, QStringLiteral("the word list could not be read"));
            return;
        }
        ord = l.ord().size();
    }
    state.SetLabel(QStringLiteral("%1 words").arg(ord).toStdString());
}

// From a new spelling check to the underlines of a small page: the list is read and every
// word goes to the dictionary.
void BM_Ordliste_FoersteKontrol(benchmark::State &state)
{
    Ordliste liste(int(state.range(0)));
    if (!liste.error.isEmpty()) {
        benchinput::fail(state, liste.error);
        return;
    }
    const QByteArray foer = qgetenv("TAVLEVIRKE_DIR");
    qputenv("TAVLEVIRKE_DIR", liste.programmappe.path().toLocal8Bit() + "/");
    TagList nosluttag;
    TEditor edit;
    edit.resize(1000, 800);
    edit.setSprog(QStringLiteral(".html"));
    edit.setText(QStringLiteral("<html lang=\"da\">\n<p>rødgrød og æbleb og fejll</p>"));
    edit.show();
    qsizetype fejl = 0;
    for (auto _ : state) {
        TStavekontrol stav(nosluttag);
        stav.tilknyt(&edit);
        stav.kontrollerLinjer(&edit, 0, edit.lineCount() - 1);
        if (!stav.ordbogsfejl().isEmpty()) {
            benchinput::fail(state, stav.ordbogsfejl());
            break;
        }
        fejl = edit.markeringer(TEditor::Markering::Stavefejl).size();
    }
    qputenv("TAVLEVIRKE_DIR", foer);
    state.SetLabel(QStringLiteral("%1 words underlined").arg(fejl).toStdString());
}

BENCHMARK(BM_Ordliste_Laes)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ordliste_FoersteKontrol)->Arg(0)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(BM_Tast_Slut_StavningFra)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tast_Slut_StavningTil)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tast_Slut_KontrolEfterPause)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Skaerm_Start)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Skaerm_Slut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Skaerm_Slut_NyIndlaest)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return benchinput::exitCode();
}
