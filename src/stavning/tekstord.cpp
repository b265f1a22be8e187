// SPDX-License-Identifier: GPL-3.0-or-later
#include "stavning/tekstord.h"

#include "analysis/taglaeser.h"

#include <algorithm>
#include <cctype>

namespace stavning {

namespace {

bool blank(QChar c)
{
    return c.isSpace();
}

// Whether text[i] (with the low half of a pair after it) is a letter; its length in len.
bool bogstavVed(QStringView text, qsizetype i, qsizetype &len)
{
    const QChar c = text[i];
    // A high surrogate counts together with its low half only when that half follows. A lone
    // surrogate is judged as a single unit.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        len = 2;
        const char32_t u = QChar::surrogateToUcs4(c, text[i + 1]);
        // Combining marks count as letters, so a decomposed "é" (e followed by U+0301) stays
        // inside one word.
        return QChar::isLetter(u) || QChar::isMark(u);
    }
    len = 1;
    return c.isLetter() || c.isMark();
}

// The length of the character reference at text[i] ("&amp;", "&#230;", "&#xE6;"), 0 when
// none starts there.
qsizetype referenceLaengde(QStringView text, qsizetype i)
{
    if (text[i] != u'&')
        return 0;
    qsizetype k = i + 1;
    // A reference is looked for only within 40 characters of the '&'. One whose ';' lies further
    // away is no reference.
    const qsizetype stop = std::min(text.size(), i + 40);
    if (k < stop && text[k] == u'#') {
        ++k;
        const bool hex = k < stop && (text[k] == u'x' || text[k] == u'X');
        if (hex)
            ++k;
        const qsizetype cifre = k;
        // Only ASCII digits count. They are hex digits when the reference began with "&#x" or
        // "&#X", and decimal ones otherwise.
        while (k < stop && (hex ? isxdigit(text[k].toLatin1()) : text[k].isDigit()) && text[k].unicode() < 128)
            ++k;
        // For "&#230;", k stops at the ';' after three digits and the length 6 is returned. "&#;",
        // "&#x;" and a missing ';' give 0.
        return k > cifre && k < stop && text[k] == u';' ? k + 1 - i : 0;
    }
    const qsizetype navn = k;
    // A named reference is ASCII letters and digits up to a ';', as in "&aelig;" or "&nbsp;".
    while (k < stop && text[k].unicode() < 128 && text[k].isLetterOrNumber())
        ++k;
    return k > navn && k < stop && text[k] == u';' ? k + 1 - i : 0;
}

// Whether the character reference ref ("&…;") stands for a letter.
bool bogstavReference(QStringView ref)
{
    // ref is the whole "&…;" that referenceLaengde measured. Dropping its first and last character
    // leaves "#230", "#xE6" or "aelig".
    const QStringView navn = ref.mid(1, ref.size() - 2);
    if (navn.startsWith(u'#')) {
        bool ok = false;
        // toUInt fails on an empty or malformed number, and ok then makes the reference no letter.
        const uint u = navn.size() > 1 && (navn[1] == u'x' || navn[1] == u'X') ? navn.mid(2).toUInt(&ok, 16)
                                                                               : navn.mid(1).toUInt(&ok, 10);
        return ok && QChar::isLetter(char32_t(u));
    }
    // The named letters: a letter with its mark ("eacute", "aring", "oslash"), the ligatures
    // ("aelig", "szlig") and the old letters.
    static const char16_t *const efter[] = {u"grave", u"acute", u"circ", u"tilde", u"uml", u"ring", u"cedil",
                                            u"slash", u"lig", u"caron", u"ogon", u"macr", u"breve", u"dot",
                                            u"strok", u"dblac"};
    // The first character must be a letter and the rest must end with a suffix. "aring" is 'a' +
    // "ring" and "szlig" ends in "lig". "amp", "nbsp" and "quot" match none.
    if (navn.size() >= 3 && navn[0].isLetter())
        for (const char16_t *e : efter)
            if (navn.mid(1).endsWith(QStringView(e)))
                return true;
    // These four names are the only ones taken without a suffix.
    return navn == u"eth" || navn == u"ETH" || navn == u"thorn" || navn == u"THORN";
}

// A piece of a word at text[i]: a letter, a digit or "_", or a character reference that
// stands for a letter. Its length; 0 when none is there. uden: set when the word must be
// skipped for this piece.
qsizetype ordDel(QStringView text, qsizetype i, bool &uden)
{
    qsizetype len = 1;
    if (bogstavVed(text, i, len))
        return len;
    const QChar c = text[i];
    // A digit or '_' still extends the word, so "mp3" is read as one run. It also marks the whole
    // run to be skipped.
    if (c.isDigit() || c == u'_') {
        uden = true;
        return 1;
    }
    // A letter written as a reference joins the run too, so "N&aelig;ste" stays one run, and it
    // marks the run as skipped.
    if (const qsizetype ref = referenceLaengde(text, i); ref > 0 && bogstavReference(text.mid(i, ref))) {
        uden = true;
        return ref;
    }
    return 0;
}

bool binder(QChar c)
{
    // A joiner stays inside a word only when a word piece follows it directly, which ordIStykke
    // checks. A trailing '-' or '.' therefore ends the word.
    return c == u'-' || c == u'\'' || c == u'\u2019' || c == u'.';
}

// Capitals only, two letters or more.
bool forkortelse(QStringView ord)
{
    // Characters that are neither lower nor upper case, such as marks or '-', are passed over.
    // "HTML" has four capitals and counts, "I" has one and does not, and "Tv" fails on its
    // lower-case letter.
    int store = 0;
    for (QChar c : ord) {
        if (c.isLower())
            return false;
        if (c.isUpper())
            ++store;
    }
    return store >= 2;
}

bool adresse(QStringView stykke)
{
    return stykke.contains(u'@') || stykke.contains(u"://") || stykke.contains(u"www.", Qt::CaseInsensitive);
}

void ordIStykke(QStringView s, qsizetype offset, std::vector<Ord> &ord)
{
    qsizetype j = 0;
    const qsizetype n = s.size();
    while (j < n) {
        // The flag is reset for each word. Any piece of the word, including one after a joiner,
        // can set it.
        bool uden = false;
        qsizetype del = ordDel(s, j, uden);
        if (del == 0) {
            const qsizetype ref = referenceLaengde(s, j);   // "&nbsp;" and the like part words
            j += ref > 0 ? ref : 1;
            continue;
        }
        const qsizetype start = j;
        // The word grows piece by piece. "bl.a" runs from 'b' to 'a', while the '-' in "e- " ends
        // the word because no piece follows it.
        for (;;) {
            j += del;
            if (j >= n)
                break;
            if ((del = ordDel(s, j, uden)) > 0)
                continue;
            bool efter = false;
            // efter only asks whether a piece follows. That piece's own flag is taken when it is
            // read again into uden just below.
            if (binder(s[j]) && j + 1 < n && ordDel(s, j + 1, efter) > 0) {
                j += 1;
                del = ordDel(s, j, uden);
                continue;
            }
            break;
        }
        // Skipped and all-capital words are dropped only after their end is found, so their
        // remaining letters never start a new word.
        if (!uden && !forkortelse(s.mid(start, j - start))) {
            Ord o;
            o.fra = offset + start;
            o.til = offset + j;
            // A '.' after the word was not joined because no piece followed it. slutPunktum
            // records it for abbreviations such as "f.eks.".
            o.slutPunktum = j < n && s[j] == u'.';
            ord.push_back(o);
        }
    }
}

bool blankEllerSlut(QChar c)
{
    return blank(c) || c == u'/' || c == u'>';
}

// Where the server block begun with "<" + kind ends in text from fra (after its "%>" or
// "?>"); -1 when it does not end there.
qsizetype blokSlut(QStringView text, char kind, qsizetype fra)
{
    // The array holds kind and '>' ("%>" or "?>") ending in a zero, so the view is those two
    // characters. The result points just past them.
    const char16_t slut[] = {char16_t(kind), u'>', 0};
    const qsizetype k = text.indexOf(QStringView(slut), fra);
    return k < 0 ? -1 : k + 2;
}

// Where the next "<%" or "<?" starts in text from fra; -1 when none does.
qsizetype blokStart(QStringView text, qsizetype fra, char &kind)
{
    // Each '<' is tried in turn. A '<' in the last position cannot start a block.
    for (qsizetype k = text.indexOf(u'<', fra); k >= 0 && k + 1 < text.size(); k = text.indexOf(u'<', k + 1)) {
        if (text[k + 1] == u'%' || text[k + 1] == u'?') {
            kind = char(text[k + 1].unicode());
            return k;
        }
    }
    return -1;
}

void udenFor(std::vector<Stykke> &ud, Stykke s, qsizetype fra, qsizetype til)
{
    // The piece is clipped to [fra, til). A piece lying wholly outside that range adds nothing.
    s.fra = std::max(s.fra, fra);
    s.til = std::min(s.til, til);
    if (s.til > s.fra)
        ud.push_back(s);
}

// [fra, til) without the pieces in ud (which are sorted here), appended to tekst.
void traekFra(qsizetype fra, qsizetype til, std::vector<Stykke> &ud, std::vector<Stykke> &tekst)
{
    // [0,10) less {2,4} and {3,6} gives [0,2) and [6,10). pos moves to the furthest end seen, so
    // overlapping and nested pieces are handled.
    std::sort(ud.begin(), ud.end(), [](const Stykke &a, const Stykke &b) { return a.fra < b.fra; });
    qsizetype pos = fra;
    for (const Stykke &u : ud) {
        if (u.fra > pos)
            tekst.push_back({pos, std::min(u.fra, til)});
        pos = std::max(pos, u.til);
        if (pos >= til)
            return;
    }
    if (pos < til)
        tekst.push_back({pos, til});
}

} // namespace

void findOrd(QStringView text, qsizetype offset, std::vector<Ord> &ord)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // Blanks split the text into pieces. Each piece is tested for an address first and then
        // scanned, with positions shifted by offset plus the piece's start.
        while (i < n && blank(text[i]))
            ++i;
        const qsizetype s = i;
        while (i < n && !blank(text[i]))
            ++i;
        const QStringView stykke = text.mid(s, i - s);
        if (!stykke.isEmpty() && !adresse(stykke))
            ordIStykke(stykke, offset + s, ord);
    }
}

std::vector<Attribut> attributter(QStringView tag, qsizetype navnSlut)
{
    std::vector<Attribut> ud;
    const qsizetype n = tag.size();
    // Scanning starts after the tag's name.
    qsizetype k = navnSlut;
    auto springBlanke = [&] {
        while (k < n && blank(tag[k]))
            ++k;
    };
    while (k < n) {
        const QChar c = tag[k];
        if (c == u'>' || c == u'<')
            break;
        // Quotes, '=' and '/' outside a value are stepped over, so stray ones never become names.
        if (blank(c) || c == u'/' || c == u'"' || c == u'\'' || c == u'=') {
            ++k;
            continue;
        }
        Attribut a;
        a.navn.fra = k;
        while (k < n && !blankEllerSlut(tag[k]) && tag[k] != u'=' && tag[k] != u'<')
            ++k;
        a.navn.til = k;
        springBlanke();
        if (k < n && tag[k] == u'=') {
            ++k;
            springBlanke();
            if (k < n && (tag[k] == u'"' || tag[k] == u'\'')) {
                // A quoted value ends at the same kind of quote, and vaerdi excludes both quotes.
                // With no closing quote the value runs to the tag's end.
                const qsizetype luk = tag.indexOf(tag[k], k + 1);
                a.vaerdi = {k + 1, luk < 0 ? n : luk};
                k = luk < 0 ? n : luk + 1;
            } else {
                a.vaerdi.fra = k;
                // An unquoted value ends at a blank or a '>'.
                while (k < n && !blank(tag[k]) && tag[k] != u'>')
                    ++k;
                a.vaerdi.til = k;
            }
        }
        // An attribute without '=' keeps vaerdi at {-1, -1}.
        ud.push_back(a);
    }
    return ud;
}

bool tekstAttribut(QStringView navn)
{
    return navn.compare(u"alt", Qt::CaseInsensitive) == 0 || navn.compare(u"title", Qt::CaseInsensitive) == 0
        || navn.compare(u"placeholder", Qt::CaseInsensitive) == 0;
}

QString sidensSprog(QStringView begyndelse)
{
    TagLaeser laeser(begyndelse);
    while (const std::optional<TagLaeser::Tag> t = laeser.naeste()) {
        const QStringView navn = begyndelse.mid(t->navnStart, t->navnSlut - t->navnStart);
        if (t->slutkode)
            continue;
        if (navn.compare(u"html", Qt::CaseInsensitive) == 0) {
            const QStringView tag = begyndelse.mid(t->start, t->slut - t->start);
            for (const Attribut &a : attributter(tag, t->navnSlut - t->start)) {
                // A lang without a value is passed over. The first lang with a value wins, trimmed
                // of blanks.
                if (tag.mid(a.navn.fra, a.navn.til - a.navn.fra).compare(u"lang", Qt::CaseInsensitive) == 0
                    && a.vaerdi.fra >= 0)
                    return tag.mid(a.vaerdi.fra, a.vaerdi.til - a.vaerdi.fra).trimmed().toString();
            }
            // An html tag without lang ends the search, and no later html tag is looked at.
            return {};
        }
        // The html tag comes first; past the head's or the body's start it is not coming.
        if (navn.compare(u"head", Qt::CaseInsensitive) == 0 || navn.compare(u"body", Qt::CaseInsensitive) == 0)
            return {};
    }
    return {};
}

char serverblokke(QStringView linje, char blok, std::vector<Stykke> &blokke)
{
    qsizetype pos = 0;
    // When the line begins inside a block, the block runs to the first kind + '>'. With none on
    // the line, it covers the whole line and carries on to the next.
    if (blok) {
        const qsizetype e = blokSlut(linje, blok, 0);
        if (e < 0) {
            blokke.push_back({0, linje.size()});
            return blok;
        }
        blokke.push_back({0, e});
        pos = e;
    }
    for (;;) {
        char kind = 0;
        const qsizetype s = blokStart(linje, pos, kind);
        // No further block starts, so the line ends outside any block.
        if (s < 0)
            return 0;
        // The end is searched from after the "<%", so "<%>" is not taken as closed at once.
        const qsizetype e = blokSlut(linje, kind, s + 2);
        if (e < 0) {
            blokke.push_back({s, linje.size()});
            return kind;
        }
        blokke.push_back({s, e});
        pos = e;
    }
}

// foer is read from its start as lying outside any block. The result is the block still open at
// its end.
char serverblokVed(QStringView foer)
{
    std::vector<Stykke> blokke;
    return serverblokke(foer, 0, blokke);
}

std::vector<Stykke> linjensTekst(const LinjensTags &tags, qsizetype linjeSlut, QStringView tekst,
                                 qsizetype tekstStart, char &blok)
{
    // L and E are absolute positions. tekst begins at tekstStart, so the line is cut from it at L
    // - tekstStart.
    const qsizetype L = tags.start, E = linjeSlut;
    const QStringView linje = tekst.mid(L - tekstStart, E - L);
    std::vector<Stykke> blokke;
    blok = serverblokke(linje, blok, blokke);
    // Block positions are relative to linje and are moved to absolute ones, since tags and fields
    // use those.
    for (Stykke &b : blokke) {
        b.fra += L;
        b.til += L;
    }

    // ud collects everything that is not text: the server blocks, then the tags and fields clipped
    // to the line. These are cut out of the line at once.
    std::vector<Stykke> ud = blokke;
    for (const LinjensTags::Tag &t : tags.tags)
        udenFor(ud, {t.start, t.slut}, L, E);
    for (const LinjensTags::Felt &f : tags.felter) {
        // Every field is cut out except the content of textarea and title, which is text.
        const QStringView element = f.raatekst ? TagLaeser::raatekstNavn(f.raatekst) : QStringView();
        if (element != u"textarea" && element != u"title")
            udenFor(ud, {f.fra, f.til}, L, E);
    }
    // Declarations ("<!DOCTYPE html>") are no tags to the reader, nor text.
    for (qsizetype k = linje.indexOf(u"<!"); k >= 0; k = linje.indexOf(u"<!", k + 2)) {
        // Only "<!" followed by a letter is treated here as a declaration, so "<!--" is not
        // matched.
        if (k + 2 < linje.size() && TagLaeser::bogstav(linje[k + 2])) {
            const qsizetype gt = linje.indexOf(u'>', k);
            // A declaration with no '>' on the line runs to the line's end.
            udenFor(ud, {L + k, gt < 0 ? E : L + gt + 1}, L, E);
        }
    }
    std::vector<Stykke> res;
    traekFra(L, E, ud, res);

    // The values of alt, title and placeholder, less the server blocks in them.
    for (const LinjensTags::Tag &t : tags.tags) {
        // End tags and tags lying wholly outside the line are skipped. The values of a tag
        // spanning lines are clipped to this line below.
        if (t.slutkode || t.slut <= L || t.start >= E)
            continue;
        const QStringView tag = tekst.mid(t.start - tekstStart, t.slut - t.start);
        for (const Attribut &a : attributter(tag, t.navnSlut - t.start)) {
            if (a.vaerdi.fra < 0 || !tekstAttribut(tag.mid(a.navn.fra, a.navn.til - a.navn.fra)))
                continue;
            const qsizetype fra = std::max(L, t.start + a.vaerdi.fra);
            const qsizetype til = std::min(E, t.start + a.vaerdi.til);
            if (til > fra) {
                // Each value gets its own copy of the blocks, because traekFra sorts the list it
                // is given. Server blocks inside the value are left out.
                std::vector<Stykke> iVaerdi = blokke;
                traekFra(fra, til, iVaerdi, res);
            }
        }
    }
    // Attribute values were appended after the line's text, so the pieces are sorted again into
    // line order.
    std::sort(res.begin(), res.end(), [](const Stykke &a, const Stykke &b) { return a.fra < b.fra; });
    return res;
}

} // namespace stavning
