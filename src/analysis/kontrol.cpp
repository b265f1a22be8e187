// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/kontrol.h"

#include "analysis/structuremodel.h"
#include "core/taglist.h"
#include "core/programfolder.h"
#include "core/textfile.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace kontrol {

namespace {

// The label up to its first space, or the whole label: "div Mangler slutkode" gives "div". Each
// check relabels from this, so an earlier check's finding is dropped rather than stacked.
QString tagnavn(const QString &text)
{
    const qsizetype space = text.indexOf(u' ');
    return space < 0 ? text : text.left(space);
}

// A tree holding only its root counts as no structure; every check then returns -1 without
// relabelling.
bool tom(const StructureModel &model) { return model.tree().count() < 2; }

// Attribute names of a file, lower case; nullopt when the file does not exist.
std::optional<QSet<QString>> laesNavne(const QString &path)
{
    // An empty path (an unsafe name or a file not found) gives nullopt, just like a missing file,
    // and attributeKontrol reports it as " Ukendt".
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QStringList lines;
    if (!core::readLines(path, lines).ok)
        return std::nullopt;
    QSet<QString> set;
    for (const QString &l : std::as_const(lines))
        set.insert(l.toLower());
    return set;
}

} // namespace

int endtagsKontrol(StructureModel &model, const TagList &tagliste)
{
    if (tom(model))
        return -1;
    int antal = 0;
    model.relabel([&](int, const StructureNode &n) -> std::optional<QString> {
        const QString navn = tagnavn(n.text);
        // Any nonzero TagEnd leaves the bare name; only TagEnd 0 can get a finding.
        if (n.data.TagEnd != 0)
            return navn;
        // Only tags in the list are counted; unknown names are labelled but add nothing to antal.
        if (tagliste.contains(navn)) {
            ++antal;
            return navn + QStringLiteral(" Mangler slutkode");
        }
        return navn + QStringLiteral(" Ukendt kode");
    });
    return antal;
}

int forMangeEndtag(StructureModel &model)
{
    if (tom(model))
        return -1;
    int antal = 0;
    model.relabel([&](int, const StructureNode &n) -> std::optional<QString> {
        const QString navn = tagnavn(n.text);
        // Only TagEnd 3 is flagged. Every other node is reset to its bare name, which clears
        // findings from an earlier check.
        if (n.data.TagEnd == 3) {
            ++antal;
            return navn + QStringLiteral(" Slutkode?");
        }
        return navn;
    });
    return antal;
}

int kodeKontrol(StructureModel &model, const TagList &tagliste, const TagList &alleTagliste)
{
    if (tom(model))
        return -1;
    int antal = 0;
    model.relabel([&](int, const StructureNode &n) -> std::optional<QString> {
        const QString navn = tagnavn(n.text);
        // End tags are looked up in tagliste without their "/" ("/p" looks up "p"); start tags are
        // looked up in alleTagliste.
        if (navn.startsWith(u'/')) {
            const QString slut = navn.mid(1);
            if (tagliste.contains(slut))
                return navn;
            ++antal;
            return navn + QStringLiteral(" Ukendt slutkode");
        }
        if (alleTagliste.contains(navn))
            return navn;
        ++antal;
        return navn + QStringLiteral(" Ukendt kode");
    });
    return antal;
}

int attributeKontrol(StructureModel &model, const QString &attributeDir)
{
    if (tom(model))
        return -1;
    // The shared event lists once, each tag's own file once per check.
    QSet<QString> faelles;
    // A shared file that is missing adds nothing and is not a finding.
    for (const char *fil : {"_formEvents.txt", "_mediaEvents.txt"})
        if (auto navne = laesNavne(core::ProgramFolder::findFileNoCase(attributeDir, QString::fromLatin1(fil))))
            faelles.unite(*navne);
    // Keyed by the lower-case name and caching nullopt too, so "IMG" and "img" nodes read one
    // file, and a missing file is looked for once per check.
    QHash<QString, std::optional<QSet<QString>>> filer;

    int antal = 0;
    model.relabel([&](int, const StructureNode &n) -> std::optional<QString> {
        const QString navn = tagnavn(n.text);
        // A node without attributes needs no file and is never a finding, even when its tag has no
        // file.
        if (n.data.AttrListe.isEmpty())
            return navn;
        const QString noegle = navn.toLower();
        auto it = filer.find(noegle);
        if (it == filer.end()) {
            QString path;
            if (core::ProgramFolder::isSafeName(navn))
                path = core::ProgramFolder::findFileNoCase(attributeDir, navn + QStringLiteral(".txt"));
            it = filer.insert(noegle, laesNavne(path));
        }
        if (!it.value()) {
            ++antal;
            return navn + QStringLiteral(" Ukendt");
        }
        const QSet<QString> &kendte = *it.value();
        QString fund;
        for (const QString &ord : n.data.AttrListe.split(u' ', Qt::SkipEmptyParts)) {
            const QString lav = ord.toLower();
            // Authors may add their own data-… attributes to any element.
            if (lav.size() > 5 && lav.startsWith(QStringLiteral("data-")))
                continue;
            if (kendte.contains(lav) || faelles.contains(lav))
                continue;
            // Each unknown attribute counts once: for <a foo bar> the label becomes "a Ukendt: foo
            // Ukendt: bar" and antal grows by 2.
            ++antal;
            fund += QStringLiteral(" Ukendt: ") + ord;
        }
        return navn + fund;
    });
    return antal;
}

QString statusTekst(Mode mode, int antal)
{
    // Any negative count gives this text, whatever the mode.
    if (antal < 0)
        return QStringLiteral("Der er ikke indlæst struktur");
    const QString n = QString::number(antal);
    switch (mode) {
    case ManglendeSlutkoder:
        return antal == 0 ? QStringLiteral("Der mangler ikke slutkoder")
             : antal == 1 ? QStringLiteral("Der mangler 1 slutkode")
                          : QStringLiteral("Der mangler ") + n + QStringLiteral(" slutkoder");
    case ForMangeSlutkoder:
        return antal == 0 ? QStringLiteral("Der er ikke for mange slutkoder")
             : antal == 1 ? QStringLiteral("Der er 1 slutkode for meget")
                          : QStringLiteral("Der er ") + n + QStringLiteral(" slutkoder for meget");
    case UkendteKoder:
        return antal == 0 ? QStringLiteral("Ingen ukendte koder")
             : antal == 1 ? QStringLiteral("1 ukendt kode")
                          : n + QStringLiteral(" ukendte koder");
    case UkendteAttributter:
        return antal == 0 ? QStringLiteral("Ingen ukendte attributter")
             : antal == 1 ? QStringLiteral("1 ukendt attribut")
                          : n + QStringLiteral(" ukendte attributter");
    case Struktur:
        return antal == 0 ? QStringLiteral("Ingen koder med attributter")
             : antal == 1 ? QStringLiteral("1 kode med attributter")
                          : n + QStringLiteral(" koder med attributter");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

} // namespace kontrol
