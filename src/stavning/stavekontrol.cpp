// SPDX-License-Identifier: GPL-3.0-or-later
#include "stavning/stavekontrol.h"

#include "analysis/tagscanner.h"
#include "core/programfolder.h"
#include "editor/editor.h"
#include "platform/infobox.h"
#include "stavning/ordbog.h"
#include "stavning/ordliste.h"
#include "stavning/tekstord.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QTimer>

#include <algorithm>

namespace {

// The kind of mark that every call here places, looks up and removes.
constexpr auto kStavefejl = TEditor::Markering::Stavefejl;
// The beginning of a page read for its language.
constexpr qsizetype kSprogBytes = 4096;
// How far back a line's server block is looked for.
constexpr qsizetype kBlokBytes = 65536;
// Of a longer line only this many characters are checked, around the caret when it is on
// the line (a page of one long line is read a screen at a time, not whole).
constexpr qsizetype kLangLinje = 16384;

// Ingen means the page is not checked at all, and its marks are removed.
enum class Art { Ingen, Html, Tekst };

// Plain text is checked only when the edit names no language and the extension is ".txt" in any
// case, such as ".TXT".
Art artAf(const TEditor *edit)
{
    const QString sprog = edit->sprog();
    if (sprog == u"HTML")
        return Art::Html;
    if (sprog.isEmpty() && edit->endelse().compare(u".txt", Qt::CaseInsensitive) == 0)
        return Art::Tekst;
    return Art::Ingen;
}

} // namespace

// What the spelling knows of one edit control; lives as long as the control.
class TStavekontrol::Tilstand : public QObject {
public:
    // The state is a child of the edit, so it is deleted with the edit, and its QPointer in
    // m_tilstande then reads null.
    explicit Tilstand(TEditor *e) : QObject(e), edit(e)
    {
        // Both timers are single-shot and are restarted on each event, so a check runs only after
        // a quiet interval.
        synlig.setSingleShot(true);
        synlig.setInterval(kEfterVisning);
        tast.setSingleShot(true);
        tast.setInterval(kEfterTast);
        e->installEventFilter(this);
    }

    // An edit changed `line` and added (or removed) lines after it: the lines to check move
    // with it.
    void aendret(int line, int added)
    {
        if (lo >= 0 && added != 0) {
            if (lo > line)
                lo = std::max(line, lo + added);
            if (hi > line)
                hi = std::max(line, hi + added);
        }
        lo = lo < 0 ? line : std::min(lo, line);
        hi = std::max(hi, line + std::max(added, 0));
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            synlig.start();
        // Returning false lets the edit handle the event as well.
        return false;
    }

    TEditor *edit;
    QTimer synlig;   // the view came to rest
    QTimer tast;     // typing stopped
    // -1 in both means that no line is waiting.
    int lo = -1, hi = -1;   // the lines edits touched since the last check
    bool skriver = false;   // the user types: the word at the caret waits
    struct Skriveord {
        int linje;
        qsizetype fra, til;
    };
    std::optional<Skriveord> skriveord;   // the word at the caret that the last check left
    QString ordbog;   // the dictionary the marks were made with
};

TStavekontrol::TStavekontrol(const TagList &nosluttag, QObject *parent)
    : QObject(parent), m_nosluttag(nosluttag), m_mapper(stavning::systemetsOrdbogsmapper())
{
}

// Deleting the states ends their connections, which capture this; a state already deleted with its
// edit is a null pointer here, and delete on null does nothing.
TStavekontrol::~TStavekontrol()
{
    for (const QPointer<Tilstand> &t : std::as_const(m_tilstande))
        delete t.data();
}

// Each edit gets one state; a second call for the same edit does nothing.
void TStavekontrol::tilknyt(TEditor *edit)
{
    if (!edit || tilstand(edit))
        return;
    auto *st = new Tilstand(edit);
    m_tilstande.append(st);
    connect(&st->synlig, &QTimer::timeout, st, [this, st] { kontrollerSynlige(st->edit); });
    // Only the touched lines that are also visible are checked; the range is emptied either way,
    // and lines out of view are checked when a later view change shows them.
    connect(&st->tast, &QTimer::timeout, st, [this, st] {
        const int first = std::max(st->lo, st->edit->foersteSynligeLinje());
        const int last = std::min(st->hi, st->edit->sidsteSynligeLinje());
        st->lo = st->hi = -1;
        if (first <= last)
            kontrollerLinjer(st->edit, first, last);
    });
    // The touched lines are recorded even while checking is off, but the timer runs only when it
    // is on.
    connect(edit, &TEditor::linjerAendret, st, [this, st](int line, int added) {
        st->aendret(line, added);
        if (m_aktiv)
            st->tast.start();
    });
    // Any change may shift the offsets of the remembered word, so the word is forgotten.
    connect(edit, &TEditor::tekstAendret, st, [st] { st->skriveord.reset(); });
    connect(edit, &TEditor::tegnSkrevet, st, [st] { st->skriver = true; });
    connect(edit, &TEditor::caretMoved, st, [this, st] {
        if (!st->skriveord)
            return;
        const qsizetype caret = st->edit->caretPos();
        // The word's end counts as inside, so typing at its end keeps it waiting.
        if (caret >= st->skriveord->fra && caret <= st->skriveord->til)
            return;
        // The caret left the word: it is checked as any other.
        st->skriver = false;
        st->aendret(st->skriveord->linje, 0);
        st->skriveord.reset();
        if (m_aktiv)
            st->tast.start();
    });
    connect(edit, &TEditor::visningFlyttet, st, [this, st] {
        if (m_aktiv)
            st->synlig.start();
    });
    if (m_aktiv)
        st->synlig.start();
}

// The search is linear; states already deleted with their edit are skipped.
TStavekontrol::Tilstand *TStavekontrol::tilstand(TEditor *edit) const
{
    for (const QPointer<Tilstand> &t : m_tilstande)
        if (t && t->edit == edit)
            return t;
    return nullptr;
}

void TStavekontrol::setAktiv(bool on)
{
    m_aktiv = on;
    // Null entries must go first, because the loop below dereferences each pointer.
    m_tilstande.removeAll(nullptr);
    for (const QPointer<Tilstand> &t : std::as_const(m_tilstande)) {
        if (on) {
            t->synlig.start();
            continue;
        }
        t->synlig.stop();
        t->tast.stop();
        t->lo = t->hi = -1;
        t->skriveord.reset();
        // The remembered dictionary is cleared, so the next activation does not take the first
        // check as a change of language and remove marks.
        t->ordbog.clear();
        t->edit->fjernMarkeringer(kStavefejl);
    }
}

void TStavekontrol::setOrdbogsmapper(const QStringList &mapper)
{
    m_mapper = mapper;
    // Dictionaries, including ones that failed to open, are reopened from the new folders on their
    // next use.
    m_ordboeger.clear();
    m_ordbogsfejl.clear();
}

// The list is read once, on first need; when reading fails, only a warning is given and the list
// stays empty.
void TStavekontrol::laesOrdliste()
{
    if (m_ordliste)
        return;
    m_ordliste = std::make_unique<TOrdliste>(core::ProgramFolder::optDir() + QStringLiteral("ordbog.txt"));
    const core::Result r = m_ordliste->laes();
    if (!r.ok)
        qWarning("Den personlige ordliste kunne ikke læses: %s", qPrintable(r.error));
}

TOrdbog *TStavekontrol::ordbog(TEditor *edit)
{
    QString lang;
    if (artAf(edit) == Art::Html) {
        // Only the first 4096 bytes are read for the page's language; a text file has no language,
        // so it gets the Danish dictionary.
        const QByteArrayView start = edit->utf8Range(0, std::min(edit->byteLength(), kSprogBytes));
        lang = stavning::sidensSprog(QString::fromUtf8(start));
    }
    const QString sti = stavning::ordbogTil(lang, m_mapper);
    if (sti.isEmpty()) {
        m_ordbogsfejl = QStringLiteral("Stavekontrollen har ingen dansk ordbog (pakken hunspell-da).");
        return nullptr;
    }
    auto it = m_ordboeger.find(sti);
    if (it == m_ordboeger.end()) {
        laesOrdliste();
        // A new dictionary receives the personal words and the words ignored so far, so it agrees
        // with the dictionaries already open.
        auto ob = std::make_shared<TOrdbog>(sti);
        if (ob->ok()) {
            for (const QString &ord : m_ordliste->ord())
                ob->tilfoej(ord);
            for (const QString &ord : std::as_const(m_ignorerede))
                ob->tilfoej(ord);
        } else {
            // The failed dictionary is kept as null, so it is not opened again until
            // setOrdbogsmapper clears the table.
            m_ordbogsfejl = QStringLiteral("Ordbogen %1 kunne ikke åbnes.").arg(sti);
            ob.reset();
        }
        it = m_ordboeger.insert(sti, ob);
    }
    // Another language: the marks made with the dictionary before go, and the view is checked.
    if (Tilstand *st = tilstand(edit); st && st->ordbog != sti) {
        // An empty value means that no check has run yet: the path is only recorded and no marks
        // are removed.
        if (!st->ordbog.isEmpty()) {
            edit->fjernMarkeringer(kStavefejl);
            st->synlig.start();
        }
        st->ordbog = sti;
    }
    // This is null when the dictionary could not be opened.
    return it->get();
}

void TStavekontrol::kontrollerSynlige(TEditor *edit)
{
    kontrollerLinjer(edit, edit->foersteSynligeLinje(), edit->sidsteSynligeLinje());
}

void TStavekontrol::kontrollerLinjer(TEditor *edit, int first, int last)
{
    if (!m_aktiv || !edit)
        return;
    const Art art = artAf(edit);
    if (art == Art::Ingen) {
        edit->fjernMarkeringer(kStavefejl);
        return;
    }
    TOrdbog *ob = ordbog(edit);
    if (!ob)
        return;
    // The range is clamped to existing lines, so a caller may pass visible-line numbers past the
    // end.
    first = std::max(first, 0);
    last = std::min(last, edit->lineCount() - 1);
    if (first > last)
        return;

    std::vector<LinjensTags> tags;
    char blok = 0;
    if (art == Art::Html) {
        tags = linjernesTags(edit, first, last, m_nosluttag);
        const qsizetype b = edit->lineStartByte(first);
        // The server-block state at the first line comes from up to 64 KiB of text before it, so a
        // line inside a server block that began earlier is read right.
        blok = stavning::serverblokVed(QString::fromUtf8(edit->utf8Range(std::max<qsizetype>(0, b - kBlokBytes), b)));
    }
    Tilstand *st = tilstand(edit);
    // While the user types, the word under the caret is skipped and remembered instead of being
    // marked half-finished.
    const bool venter = st && st->skriver;
    const qsizetype caret = edit->caretPos();
    // Only the word that this check finds is kept; an older one is dropped.
    if (st)
        st->skriveord.reset();

    std::vector<stavning::Ord> ord;
    for (int n = first; n <= last; ++n) {
        const qsizetype L = edit->lineStart(n);
        const qsizetype E = edit->lineEnd(n);
        // The line's old marks go first, so a word corrected since the last check loses its mark.
        edit->fjernMarkeringer(kStavefejl, L, E);
        qsizetype tekstStart = L, tekstSlut = E;
        std::vector<stavning::Stykke> stykker;
        const LinjensTags *lt = art == Art::Html && size_t(n - first) < tags.size() ? &tags[size_t(n - first)] : nullptr;
        // The text is widened to cover tags that reach beyond the line, so linjensTekst sees them
        // whole; all offsets into tekst are taken relative to tekstStart.
        if (lt) {
            for (const LinjensTags::Tag &t : lt->tags) {
                tekstStart = std::min(tekstStart, t.start);
                tekstSlut = std::max(tekstSlut, t.slut);
            }
        }
        const QString tekst = edit->textRange(tekstStart, tekstSlut);
        if (lt)
            stykker = stavning::linjensTekst(*lt, E, tekst, tekstStart, blok);
        else
            stykker.push_back({L, E});
        // A long line: the part around the caret, or its beginning.
        qsizetype fra = L, til = E;
        // Worked example: for a line from 0 to 100000 with the caret at 50000, fra is 50000 - 8192
        // = 41808 and til is 58192. With the caret off the line, the window is the first 16384
        // characters.
        if (E - L > kLangLinje) {
            const qsizetype midt = caret >= L && caret <= E ? caret : L;
            fra = std::max(L, midt - kLangLinje / 2);
            til = std::min(E, fra + kLangLinje);
        }
        ord.clear();
        for (const stavning::Stykke &s : stykker) {
            // Each piece is clipped to the window, and a piece outside it yields no words.
            const qsizetype a = std::max(s.fra, fra), b = std::min(s.til, til);
            if (b > a)
                stavning::findOrd(QStringView(tekst).mid(a - tekstStart, b - a), a, ord);
        }
        for (const stavning::Ord &o : ord) {
            // Both ends are inclusive, so a caret just after the word still holds it back.
            if (venter && caret >= o.fra && caret <= o.til) {
                st->skriveord = Tilstand::Skriveord{n, o.fra, o.til};
                continue;
            }
            if (!ob->kendt(QStringView(tekst).mid(o.fra - tekstStart, o.til - o.fra), o.slutPunktum))
                edit->marker(kStavefejl, o.fra, o.til);
        }
    }
    // No word at the caret on a line checked: the word typed last is finished.
    if (venter && !st->skriveord) {
        // The flag is cleared only when the caret's line was checked; otherwise the word at the
        // caret was never looked at.
        const int l = edit->lineOf(caret);
        if (l >= first && l <= last)
            st->skriver = false;
    }
}

std::optional<TStavekontrol::Forslag> TStavekontrol::forslag(TEditor *edit, qsizetype pos)
{
    if (!edit || pos < 0)
        return std::nullopt;
    std::optional<TEditor::Omraade> m = edit->markeringVed(kStavefejl, pos);
    // The mark is also looked for one position back, so a click or caret just after the word still
    // finds it.
    if (!m && pos > 0)
        m = edit->markeringVed(kStavefejl, pos - 1);
    if (!m)
        return std::nullopt;
    Forslag f;
    f.fra = m->fra;
    f.til = m->til;
    f.ord = edit->textRange(m->fra, m->til);
    // Without a dictionary, the suggestion list stays empty and the menu shows "(ingen forslag)".
    if (TOrdbog *ob = ordbog(edit))
        f.forslag = ob->forslag(f.ord, 5);
    return f;
}

core::Result TStavekontrol::tilfoejOrd(const QString &ord)
{
    laesOrdliste();
    // The file is written first; on failure no dictionary changes and the marks stay.
    const core::Result r = m_ordliste->tilfoej(ord);
    if (!r.ok)
        return r;
    for (const std::shared_ptr<TOrdbog> &ob : std::as_const(m_ordboeger))
        if (ob)
            ob->tilfoej(ord);
    fjernOrd(ord);
    return r;
}

// Ignored words live only in memory, and they are kept in m_ignorerede so that dictionaries opened
// later take them too.
void TStavekontrol::ignorer(const QString &ord)
{
    if (!m_ignorerede.contains(ord))
        m_ignorerede << ord;
    for (const std::shared_ptr<TOrdbog> &ob : std::as_const(m_ordboeger))
        if (ob)
            ob->tilfoej(ord);
    fjernOrd(ord);
}

void TStavekontrol::fjernOrd(const QString &ord)
{
    // Null entries are removed first, since each remaining state's edit is dereferenced below.
    m_tilstande.removeAll(nullptr);
    for (const QPointer<Tilstand> &t : std::as_const(m_tilstande)) {
        // Only marks whose text equals the word exactly are removed here.
        for (const TEditor::Omraade &m : t->edit->markeringer(kStavefejl))
            if (t->edit->textRange(m.fra, m.til) == ord)
                t->edit->fjernMarkeringer(kStavefejl, m.fra, m.til);
        // The word's other forms the dictionary now takes ("Ord" for "ord"), where they are seen.
        kontrollerSynlige(t->edit);
    }
}

QList<QAction *> TStavekontrol::menupunkter(TEditor *edit, qsizetype pos, QObject *parent)
{
    QList<QAction *> ud;
    const std::optional<Forslag> f = forslag(edit, pos);
    if (!f)
        return ud;
    // The actions may outlive the edit; through the QPointer they then do nothing.
    const QPointer<TEditor> e(edit);
    for (const QString &s : f->forslag) {
        auto *a = new QAction(s, parent);
        a->setObjectName(QStringLiteral("stavForslag"));
        QFont fed = a->font();
        fed.setBold(true);
        a->setFont(fed);
        connect(a, &QAction::triggered, this, [e, f, s] {
            // The word is replaced only where it still stands.
            if (e && e->textRange(f->fra, f->til) == f->ord)
                e->replaceRange(f->fra, f->til, s);
        });
        ud << a;
    }
    if (f->forslag.isEmpty()) {
        auto *a = new QAction(QStringLiteral("(ingen forslag)"), parent);
        a->setObjectName(QStringLiteral("stavIngenForslag"));
        a->setEnabled(false);
        ud << a;
    }
    auto *tilfoej = new QAction(QStringLiteral("Tilføj til ordbog"), parent);
    tilfoej->setObjectName(QStringLiteral("stavTilfoej"));
    connect(tilfoej, &QAction::triggered, this, [this, e, ord = f->ord] {
        const core::Result r = tilfoejOrd(ord);
        if (!r.ok)
            platform::errorBox(e, QStringLiteral("Ordet %1 kunne ikke føjes til ordbogen.\r%2").arg(ord, r.error));
    });
    auto *ignorer = new QAction(QStringLiteral("Ignorer"), parent);
    ignorer->setObjectName(QStringLiteral("stavIgnorer"));
    connect(ignorer, &QAction::triggered, this, [this, ord = f->ord] { this->ignorer(ord); });
    auto *skille = new QAction(parent);
    skille->setSeparator(true);
    ud << tilfoej << ignorer << skille;
    return ud;
}
