// SPDX-License-Identifier: GPL-3.0-or-later
#include "codewriting/kodepanelfiler.h"

#include "core/taglist.h"
#include "core/programfolder.h"
#include "core/textfile.h"

#include <QFileInfo>

namespace kodepanel {

namespace {

// A file named after a tag or attribute; empty for names that could leave the folder.
QString datafil(const QString &folder, const QString &name)
{
    // An empty path makes laes report the file as missing.
    if (!core::ProgramFolder::isSafeName(name))
        return {};
    // The name gets ".txt" added and is looked up in the folder through findFileNoCase.
    return core::ProgramFolder::findFileNoCase(folder, name + QStringLiteral(".txt"));
}

// An empty path or a path that is not a regular file gives fundet false, no items and an empty
// header. The header is set only when reading succeeded, so a failed read leaves the header
// already on the panel.
Indhold laes(const QString &path, const QString &header)
{
    Indhold ind;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return ind;
    ind.fundet = core::readLines(path, ind.items).ok;
    if (ind.fundet)
        ind.header = header;
    return ind;
}

} // namespace

// Built once, on the first call; the returned reference and the pointers from kodekategori stay
// valid afterwards. The numbers are not consecutive, and the list order is the tool bar's order,
// not numeric order.
const QList<Kategori> &kodekategorier()
{
    static const QList<Kategori> k = {
        {0, "_Koder.txt", "Alle koder", "Alle koder", "view-list-text"},
        {1, "_grundkoder.txt", "Grundkoder", "Grundkoder", "text-html"},
        {10, "_meta.txt", "Metakoder", "Metakoder", "documentinfo"},
        {11, "_programmering.txt", "Programmeringskoder", "Programmeringskoder", "code-function"},
        {7, "_indhold.txt", "Sideopbygningskoder", "Strukturkoder", "view-split-left-right"},
        {3, "_audioVideo.txt", "Audio og video koder", "Audio og video koder", "media-playback-start"},
        {4, "_billeder.txt", "Billedkoder", "Billedkoder", "image-x-generic"},
        {5, "_form.txt", "Formkoder", "Formkoder", "document-edit"},
        {6, "_formatering.txt", "Tekst: formateringskoder", "Formateringskoder", "format-text-bold"},
        {14, "_tekst.txt", "Tekst: indholdskoder", "Indholdskoder", "format-text-italic"},
        {8, "_links.txt", "Linkkoder", "Linkkoder", "insert-link"},
        {9, "_lists.txt", "Listekoder", "Listekoder", "format-list-unordered"},
        {13, "_tables.txt", "Tabelkoder", "Tabelkoder", "insert-table"},
        {12, "_frames.txt", "Rammekoder", "Rammekoder", "view-split-top-bottom"},
    };
    return k;
}

// A linear search by nummer; a number with no entry, such as 2, gives nullptr.
const Kategori *kodekategori(int nummer)
{
    for (const Kategori &k : kodekategorier())
        if (k.nummer == nummer)
            return &k;
    return nullptr;
}

// These categories are found by their position in the list (0 to 3), unlike the code categories,
// which are found by nummer.
const QList<AttributKategori> &attributkategorier()
{
    static const QList<AttributKategori> k = {
        {"globaleAttributterKnap", "Globale attributter", "_globaleAttributter.txt", "Globale Attributter"},
        {"globaleEventsKnap", "Globale events", "_globaleEvents.txt", "Globale events"},
        {"formEventsKnap", "Form events", "_formEvents.txt", "Form events"},
        {"mediaEventsKnap", "Media events", "_mediaEvents.txt", "Media events"},
    };
    return k;
}

// An unknown category number gives an empty Indhold with fundet false.
Indhold kodeliste(const QString &htmllistedir, int kategori)
{
    const Kategori *k = kodekategori(kategori);
    if (!k)
        return {};
    return laes(core::ProgramFolder::findFileNoCase(htmllistedir, QString::fromLatin1(k->fil)),
                QString::fromUtf8(k->header));
}

Indhold attributKategori(const QString &attributedir, int kategori)
{
    // The index is checked before it is used, so an out-of-range category gives an empty Indhold
    // instead of reading past the list.
    if (kategori < 0 || kategori >= attributkategorier().size())
        return {};
    const AttributKategori &k = attributkategorier()[kategori];
    return laes(core::ProgramFolder::findFileNoCase(attributedir, QString::fromLatin1(k.fil)),
                QString::fromUtf8(k.header));
}

Indhold attributliste(const QString &attributedir, const QString &tag)
{
    // The header is "<" and the tag, so tag "div" gives "<div".
    return laes(datafil(attributedir, tag), QStringLiteral("<") + tag);
}

// The header is set even when the file is missing or the name is unsafe: tag "p" always gives
// "<p>".
Indhold betweenliste(const QString &betweendir, const QString &tag)
{
    Indhold ind = laes(datafil(betweendir, tag), QString());
    ind.header = QStringLiteral("<") + tag + QStringLiteral(">");   // set in every case
    return ind;
}

// For tag "input" and attribute "type", the file "type_input.txt" is tried first, then "type.txt",
// and the header is "<input type=\"". An attribute found in standalone gets no "=\"" after it.
Indhold valueliste(const QString &valuedir, const QString &tag, const QString &attribut,
                   const TagList &standalone)
{
    const QString header = standalone.contains(attribut)
                               ? QStringLiteral("<") + tag + u' ' + attribut
                               : QStringLiteral("<") + tag + u' ' + attribut + QStringLiteral("=\"");
    QString path = datafil(valuedir, attribut + u'_' + tag);
    // If the tag-specific file is missing, or its name was rejected, the lookup falls back to the
    // file for the attribute alone.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        path = datafil(valuedir, attribut);
    return laes(path, header);
}

// Without a ">" the name runs to the end of the item, so "<br" also gives "br".
QString tagnavn(const QString &item)
{
    const qsizetype end = item.indexOf(u'>');
    return end < 0 ? item.mid(1) : item.mid(1, end - 1);
}

// Only ASCII capitals count, and both of the first two characters must be capitals, so "Ab" and a
// one-character item are not headings.
bool erOverskrift(const QString &item)
{
    auto capital = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    return item.size() >= 2 && capital(item[0]) && capital(item[1]);
}

// Both kinds compare with regard to case, unlike vaelg. With FraAndetTegn, item "<table>" matches
// buffer "ta" (found at index 1) but not "ab" (found at index 2).
bool matcher(const QString &item, const QString &buffer, Soegning soegning)
{
    if (soegning == Soegning::StarterMed)
        return item.startsWith(buffer);
    // The buffer's first occurrence must be at the item's second character.
    return item.indexOf(buffer) == 1;
}

} // namespace kodepanel
