// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/lexere.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qscilexerbatch.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerxml.h>

#include "core/programfolder.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <cstring>

namespace {

// Scintilla's own VBScript lexer ("vbscript"); QScintilla has no class for it.
class TVBScriptLexer : public QsciLexer {
public:
    using QsciLexer::QsciLexer;
    const char *language() const override { return "VBScript"; }
    const char *lexer() const override { return "vbscript"; }
    // VBScript keywords match in any case of letters.
    bool caseSensitive() const override { return false; }
    // Braces are matched only where they carry the Operator style.
    int braceStyle() const override { return Operator; }

    // Only set 1, Scintilla's first keyword list, holds words; any other set gives nullptr and so
    // no words.
    const char *keywords(int set) const override
    {
        // The lexer compares words in lower case.
        if (set == 1)
            return "and as byref byval call case class const dim do each else elseif empty end eqv erase "
                   "error exit explicit false for function get goto if imp in is let loop mod new next not "
                   "nothing null on option or preserve private property public randomize redim rem resume "
                   "select set step sub then to true until wend while with xor";
        return nullptr;
    }

    // Names each style number; an empty string for any other number tells QScintilla that the
    // style is not used.
    QString description(int style) const override
    {
        switch (style) {
        case Default: return QStringLiteral("Default");
        case Comment: return QStringLiteral("Comment");
        case Number: return QStringLiteral("Number");
        case Keyword: return QStringLiteral("Keyword");
        case String: return QStringLiteral("Double-quoted string");
        case Preprocessor: return QStringLiteral("Preprocessor");
        case Operator: return QStringLiteral("Operator");
        case Identifier: return QStringLiteral("Identifier");
        case Date: return QStringLiteral("Date");
        case UnclosedString: return QStringLiteral("Unclosed string");
        default: return {};
        }
    }

    // Numbers share a colour with dates, and strings with unclosed strings; every other style,
    // Operator and Identifier included, is black.
    QColor defaultColor(int style) const override
    {
        switch (style) {
        case Comment: return QColor(0x00, 0x7f, 0x00);
        case Number:
        case Date: return QColor(0x00, 0x7f, 0x7f);
        case Keyword: return QColor(0x00, 0x00, 0x7f);
        case String:
        case UnclosedString: return QColor(0x7f, 0x00, 0x7f);
        case Preprocessor: return QColor(0x7f, 0x7f, 0x00);
        default: return QColor(0x00, 0x00, 0x00);
        }
    }

private:
    // Scintilla's SCE_B_* styles.
    enum { Default, Comment, Number, Keyword, String, Preprocessor, Operator, Identifier, Date, UnclosedString };
};

// The program's element and attribute names, in lower case, read once per program folder.
QByteArray programmetsHtmlOrd()
{
    // Keyed by program folder, so each folder's lists are read at most once, and a change of
    // folder reads the new folder's lists; the cache lasts for the whole run.
    static QHash<QString, QByteArray> ord;
    const QString dir = core::ProgramFolder::programDir();
    auto it = ord.find(dir);
    if (it != ord.end())
        return *it;
    // A set, so a name found in several lists appears once in the result.
    QSet<QByteArray> navne;
    // Reads a list of one name per line; a file that cannot be opened adds nothing, and lines that
    // are empty or still hold a space after trimming are skipped.
    auto laes = [&](const QString &fil) {
        QFile f(fil);
        if (!f.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray &linje : f.readAll().split('\n')) {
            const QByteArray n = linje.trimmed().toLower();
            if (!n.isEmpty() && !n.contains(' '))
                navne.insert(n);
        }
    };
    // findFileNoCase lets AlleKoder.txt match whatever case its letters have on disk.
    laes(core::ProgramFolder::findFileNoCase(dir + QStringLiteral("Dir/Html/"), QStringLiteral("AlleKoder.txt")));
    const QDir attributter(dir + QStringLiteral("Dir/Attributes/"));
    // Every .txt file in Dir/Attributes/ adds its names.
    for (const QString &fil : attributter.entryList({QStringLiteral("*.txt")}, QDir::Files))
        laes(attributter.filePath(fil));
    // Each name is followed by one space, e.g. {div, href} gives "div href " or "href div ", as a
    // QSet keeps no order.
    QByteArray liste;
    for (const QByteArray &n : std::as_const(navne))
        liste += n + ' ';
    // The list is stored even when it is empty, so a folder without lists is not searched again.
    return *ord.insert(dir, liste);
}

// Scintilla's HTML lexer with the program's names besides its own (HTML 4), and the page's
// custom elements.
class THtmlLexer : public QsciLexerHTML {
public:
    // Built once per lexer: Scintilla's own HTML names, a space, then the program's names.
    explicit THtmlLexer(QObject *parent) : QsciLexerHTML(parent)
    {
        m_ord = QByteArray(QsciLexerHTML::keywords(1)) + ' ' + programmetsHtmlOrd();
    }
    // Set 1 is the element and attribute list; the other sets are QsciLexerHTML's own.
    const char *keywords(int set) const override
    {
        return set == 1 ? m_ord.constData() : QsciLexerHTML::keywords(set);
    }
    // Adds a custom element name once; false for a name already added, so the caller knows whether
    // the list changed.
    bool tilfoej(const QByteArray &navn)
    {
        if (m_egne.contains(navn))
            return false;
        m_egne.insert(navn);
        m_ord += ' ' + navn;
        return true;
    }

private:
    // keywords(1) hands out this buffer's pointer, which may move when tilfoej appends to it.
    QByteArray m_ord;
    // The custom names added so far, which keep repeats out of m_ord.
    QSet<QByteArray> m_egne;
};

// Extensions, lower case and with their point, that are read by the HTML lexer.
const QSet<QString> &htmlTyper()
{
    static const QSet<QString> typer{".html", ".htm", ".shtml", ".shtm", ".xhtml", ".hta", ".asp", ".aspx",
                                     ".inc", ".asa", ".php", ".php3", ".php4", ".php5", ".phtml", ".jsp"};
    return typer;
}

} // namespace

// The extension is lower-cased first, so ".HTM" and ".htm" give the same lexer, a new child of
// parent.
QsciLexer *lavLexer(const QString &ext, QObject *parent)
{
    const QString e = ext.toLower();
    if (htmlTyper().contains(e))
        return new THtmlLexer(parent);
    if (e == QLatin1String(".css"))
        return new QsciLexerCSS(parent);
    if (e == QLatin1String(".js") || e == QLatin1String(".mjs") || e == QLatin1String(".json"))
        return new QsciLexerJavaScript(parent);
    if (e == QLatin1String(".vbs") || e == QLatin1String(".wsf"))
        return new TVBScriptLexer(parent);
    if (e == QLatin1String(".bat") || e == QLatin1String(".cmd"))
        return new QsciLexerBatch(parent);
    if (e == QLatin1String(".xml") || e == QLatin1String(".xsl") || e == QLatin1String(".xslt")
        || e == QLatin1String(".svg"))
        return new QsciLexerXML(parent);
    // Any other extension, an empty one included, gives plain text.
    return nullptr;
}

bool tilfoejEgneElementer(QsciLexer *lexer, const char *utf8, qsizetype length)
{
    // Only THtmlLexer takes custom names; any other lexer, or nullptr, gives false.
    auto *html = dynamic_cast<THtmlLexer *>(lexer);
    if (!html)
        return false;
    bool nye = false;
    const auto bogstav = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto navnetegn = [&](char c) { return bogstav(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.'; };
    const char *const slut = utf8 + length;
    // A '<' in the last byte cannot start a name, so memchr searches up to one byte before the end
    // and lt + 1 always lies inside the text.
    for (const char *p = utf8; p + 1 < slut;) {
        const char *lt = static_cast<const char *>(std::memchr(p, '<', size_t(slut - p - 1)));
        if (!lt)
            break;
        const char *j = lt + 1;
        // A closing tag's '/' is skipped, so "</my-tag>" counts like "<my-tag>".
        if (*j == '/')
            ++j;
        // A name must start with a letter; otherwise the search goes on right after this '<', e.g.
        // "<<x-y" goes on to the second '<'.
        if (j >= slut || !bogstav(*j)) {
            p = lt + 1;
            continue;
        }
        const char *start = j;
        bool bindestreg = false;
        // Letters, digits, '-', '_' and '.' make up the name, e.g. "<X-a.b>" gives "x-a.b" once
        // lower-cased.
        for (; j < slut && navnetegn(*j); ++j)
            bindestreg = bindestreg || *j == '-';
        // Only a name with a hyphen is a custom element; the others cost no copy.
        if (bindestreg)
            nye = html->tilfoej(QByteArray(start, j - start).toLower()) || nye;
        // The search resumes at whatever ended the name, such as its '>' or a space.
        p = j;
    }
    return nye;
}
