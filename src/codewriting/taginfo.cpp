// SPDX-License-Identifier: GPL-3.0-or-later
#include "codewriting/taginfo.h"

#include "analysis/kontrol.h"

#include "analysis/scantext.h"
#include "analysis/wordreader.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace {

// Shows the wait cursor for the lifetime of the object.
struct WaitCursor {
    // Copying is deleted so each override set here is restored exactly once, when the one object
    // goes out of scope.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Length of text in the editor, where CR LF becomes one line break.
qsizetype editLength(const QString &text)
{
    // The editor counts CR LF as one position, so every writer measures inserted text this way
    // before adding it to a start position.
    return kontrolTekst(text).size();
}

// The text line holding the end of the selection, and the caret's column in it.
struct CaretLine {
    QString text;
    int column = 0;
    // Outside the line this gives a null QChar, e.g. before(1) at column 0, so comparisons with '
    // ', '=' or '"' simply fail there.
    QChar before(int n) const { return column - n >= 0 && column - n < text.size() ? text[column - n] : QChar(); }
    QChar after() const { return column < text.size() ? text[column] : QChar(); }
};

CaretLine caretLine(const TEditor *editor)
{
    return {editor->lineText(editor->caretLine()), editor->caretColumn()};
}

} // namespace

Tinfotag::Tinfotag(QObject *parent) : QObject(parent)
{
}

void Tinfotag::SetTreeView(QTreeView *view)
{
    // The tree model lives in this object and outlives any view; a null view only clears the
    // pointer and leaves the model unattached.
    FTreeView = view;
    if (view)
        view->setModel(&FStructure);
}

QString Tinfotag::AutoKodeRefusal() const
{
    if (!FEditor)
        return TekstIngenAabneDokumenter;
    // The length is tested first so charAt(0) is never read in an empty document; an empty
    // document is refused as not HTML.
    if (FEditor->length() == 0 || FEditor->charAt(0) != u'<')
        return TekstIkkeHtmlDokument;
    return {};
}

// --- writing code ---

void Tinfotag::finish(qsizetype caret, bool setModified)
{
    // Every writer opens an undo group with beginUndoAction before calling this, and this call
    // closes it, so the two must always pair.
    FEditor->setCaretPos(caret);
    if (setModified)
        FEditor->setModified(true);
    FEditor->endUndoAction();
    FEditor->setFocus();
}

void Tinfotag::UdskrivKoden(const QString &S)
{
    if (!FEditor)
        return;
    FEditor->beginUndoAction();
    FEditor->replaceSelection(S);
    // The caret stays wherever replaceSelection left it, i.e. after the inserted text.
    finish(FEditor->caretPos(), true);
}

void Tinfotag::UdskrivKode(const QString &S1, const QString &S2)
{
    if (!FEditor)
        return;
    FEditor->beginUndoAction();
    // Start is taken before replacing. For S1 "<b>", S2 "</b>" and a selection starting at 10, the
    // caret ends at 13, between the two tags.
    const qsizetype start = FEditor->SelStart();
    FEditor->replaceSelection(S1 + S2);
    finish(start + editLength(S1), true);
}

void Tinfotag::UdskrivKoder(const QString &S, QChar CurGoto, int antal)
{
    if (!FEditor)
        return;
    // Finds the index just after the antal-th CurGoto. For S ` href=""`, CurGoto '"' and antal 1,
    // k is 7 and the caret sits between the quotes; with too few occurrences k stays 0 and the
    // caret stays at the start.
    qsizetype k = 0;
    for (qsizetype i = 0, seen = 0; i < S.size(); ++i) {
        if (S[i] == CurGoto && ++seen == antal) {
            k = i + 1;
            break;
        }
    }
    FEditor->beginUndoAction();
    const qsizetype p = FEditor->SelStart();
    FEditor->replaceSelection(S);
    finish(p + editLength(S.left(k)), false);  // the document marks itself modified
}

void Tinfotag::UdskrivTekst(const QString &S1, QString S2, bool getCurpos, bool setCurpos, bool newLine)
{
    if (!FEditor)
        return;
    FEditor->beginUndoAction();
    FEditor->replaceSelection(S1);
    // The position between S1 and S2 is kept in cursPos and survives the call, so a later call
    // with setCurpos can return the caret here.
    if (getCurpos)
        cursPos = FEditor->caretPos();
    if (newLine)
        S2 += u'\r';
    FEditor->replaceSelection(S2);
    // cursPos may come from an earlier call on a document that has since shrunk, so it is clamped
    // to the current length.
    finish(setCurpos ? std::min(cursPos, FEditor->length()) : FEditor->caretPos(), true);
}

void Tinfotag::InsertLine(QString S, bool newLine, bool defCursPos, bool setCursPos)
{
    if (!FEditor)
        return;
    if (newLine)
        S += u'\r';
    const int line = FEditor->caretLine();
    const qsizetype start = FEditor->lineStart(line);
    FEditor->beginUndoAction();
    // Only the text of the caret's line is replaced; start is that line's first position, so S
    // lands at column 0.
    FEditor->replaceRange(start, FEditor->lineEnd(line), S);
    const qsizetype after = start + editLength(S);
    if (defCursPos)
        cursPos = after;
    // With setCursPos the caret goes to the stored cursPos, clamped like in UdskrivTekst;
    // otherwise it ends just after S.
    finish(setCursPos ? std::min(cursPos, FEditor->length()) : after, true);
}

void Tinfotag::insertElement(const QString &startTag, const QStringList &aTekst, const QString &aKode)
{
    const QString endTag = QStringLiteral("</") + aKode + u'>';
    // With no lines, the element is written with the caret between its start and end tag.
    if (aTekst.isEmpty()) {
        UdskrivKode(startTag, endTag);
        return;
    }
    QString t = startTag;
    // Each line starts on its own CR line; every line but the last gets "<br>", except in pre. For
    // {"a","b"} and "p" the text is "<p>\ra<br>\rb\r</p>".
    for (qsizetype i = 0; i < aTekst.size(); ++i) {
        t += u'\r' + aTekst[i];
        if (i != aTekst.size() - 1 && aKode != u"pre")
            t += QStringLiteral("<br>");
    }
    UdskrivKoden(t + u'\r' + endTag);
}

void Tinfotag::InsKode(const QStringList &aTekst, const QString &aKode)
{
    insertElement(u'<' + aKode + u'>', aTekst, aKode);
}

void Tinfotag::InsFont(const QFont &AFont, const QColor &fontColor, const QStringList &aTekst,
                       const QString &aKode, bool aName, bool aSize, bool aColor)
{
    // Each chosen part ends with ';' and they are joined by spaces, e.g. "font-family: Arial;
    // font-size: 11pt; color: #FF0000; font-weight: bold;".
    QStringList parts;
    if (aName)
        parts << QStringLiteral("font-family: ") + AFont.family() + u';';
    if (aSize)
        parts << QStringLiteral("font-size: %1pt;").arg(std::lround(AFont.pointSizeF()));
    if (aColor)
        parts << QStringLiteral("color: ") + GetColor(fontColor) + u';';
    const QString style = GetStyle(AFont);
    if (!style.isEmpty())
        parts << style;
    insertElement(u'<' + aKode + QStringLiteral(" style=\"") + parts.join(u' ') + QStringLiteral("\">"), aTekst,
                  aKode);
}

QString Tinfotag::GetStyle(const QFont &font)
{
    // Both flags are tested first so a bold italic font gets one combined string rather than only
    // one of the two.
    if (font.bold() && font.italic())
        return QStringLiteral("font-style: Italic; font-weight: bold;");
    if (font.bold())
        return QStringLiteral("font-weight: bold;");
    if (font.italic())
        return QStringLiteral("font-style: italic;");
    return {};
}

QString Tinfotag::GetColor(quint32 Col)
{
    // Lowest byte first: 0x0000FF gives "#FF0000", and 0x123456 gives "#563412"; each byte is two
    // upper-case hex digits.
    return QStringLiteral("#%1%2%3")
        .arg(Col & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((Col >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((Col >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString Tinfotag::GetColor(const QColor &color)
{
    // Packs red into the lowest byte so the string reads red, green, blue; QColor(255, 128, 0)
    // gives "#FF8000".
    return GetColor(quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16);
}

void Tinfotag::udskrivAttribut(const QString &aAttribut)
{
    if (!FEditor)
        return;
    const CaretLine line = caretLine(FEditor);
    // Nothing is written unless the line has at least two characters and the caret is past column
    // 1, e.g. after "<a".
    if (line.text.size() <= 1 || line.column <= 1)
        return;
    // A space separates the attribute from the text before it unless that text already ends in
    // one.
    const QString a = line.before(1) == u' ' ? aAttribut : u' ' + aAttribut;
    // Attributes on FUAttributliste are written bare; any other gets `=""`, and UdskrivKoder puts
    // the caret after its first quote.
    if (FUAttributliste.contains(aAttribut))
        UdskrivKoden(a);
    else
        UdskrivKoder(a + QStringLiteral("=\"\""), u'"', 1);
}

void Tinfotag::udskrivAttValue(const QString &aAttribut, QString aValue)
{
    if (!FEditor)
        return;
    const CaretLine line = caretLine(FEditor);
    const QChar before = line.before(1);
    QString text;
    bool inValue = false;
    // Value mode needs the caret past column 2. A value that is itself on FUAttributliste is
    // written as a bare attribute instead.
    if (line.text.size() > 1 && line.column > 2) {
        if (FUAttributliste.contains(aValue)) {
            // The value is itself a stand-alone attribute.
            text = before == u' ' ? aValue : u' ' + aValue;
            inValue = true;
        } else if (before == u'=' || (before == u'"' && line.before(2) == u'=')) {
            if (before == u'=')
                aValue.prepend(u'"');
            if (line.after() != u'"')
                aValue += u'"';
            text = aValue;
            inValue = true;
        }
    }
    // Outside a value, a full `attr="value"` pair is written when the caret is past column 1.
    const bool writePair = !inValue && line.text.size() > 1 && line.column > 1;
    if (writePair)
        text = (before == u' ' ? aAttribut : u' ' + aAttribut) + QStringLiteral("=\"") + aValue + u'"';
    // The undo group is opened even when nothing is written, so finish's endUndoAction always has
    // its pair.
    FEditor->beginUndoAction();
    if (inValue || writePair)
        FEditor->replaceSelection(text);
    finish(FEditor->caretPos(), true);
}

void Tinfotag::udskrivCssValue(const QString &aProp, const QString &aValue, bool semikolon)
{
    if (!FEditor)
        return;
    const CaretLine line = caretLine(FEditor);
    const QChar before = line.before(1);
    // For "color:" the text is " red;", for "color: " it is "red;", elsewhere "color: red;";
    // semikolon false drops the ';'.
    const bool afterColon = line.text.size() > 1 && line.column > 1
        && (before == u':' || (before == u' ' && line.before(2) == u':'));
    QString text;
    const QString slut = semikolon ? QStringLiteral(";") : QString();
    if (afterColon && before == u' ')
        text = aValue + slut;
    else if (afterColon)
        text = u' ' + aValue + slut;
    else
        text = aProp + QStringLiteral(": ") + aValue + slut;
    FEditor->beginUndoAction();
    FEditor->replaceSelection(text);
    finish(FEditor->caretPos(), true);
}

// --- end tags ---

bool Tinfotag::UdskrivSlutkode()
{
    // Relies on FPosData from the last scan: the tag must be on FTagliste and the caret between
    // tags.
    if (!FEditor || !FTagliste.contains(FPosData.Tag) || FPosData.CurPos != cpBetween)
        return false;
    const qsizetype start = FEditor->SelStart();
    FEditor->beginUndoAction();
    FEditor->replaceSelection(QStringLiteral("</") + FPosData.Tag + u'>');
    // The caret returns to where the end tag starts, so it stays inside the element. Unlike the
    // other writers this neither marks the document modified nor focuses it.
    FEditor->setCaretPos(start);
    FEditor->endUndoAction();
    return true;
}

Tinfotag::SlutkodeResult Tinfotag::Slutkode(const QString &koden)
{
    // In automatic mode the main window's tag is used and FPosData stays as last scanned;
    // otherwise GetTag rescans and refreshes FPosData.
    const QString current = FautoKode ? koden : GetTag();
    if (current.isEmpty())
        return SlutkodeResult::NoCurrentTag;
    if (FPosData.Tag.isEmpty() || FPosData.CurPos != cpBetween)
        return SlutkodeResult::Nothing;
    // NotFound covers every refusal left for UdskrivSlutkode, such as a tag missing from
    // FTagliste.
    return UdskrivSlutkode() ? SlutkodeResult::Written : SlutkodeResult::NotFound;
}

bool Tinfotag::SlutkodeEnabled(bool documentOpen) const
{
    // In automatic mode the last scan decides; otherwise the command is enabled whenever a
    // document is open.
    if (FautoKode)
        return !FPosData.Tag.isEmpty() && FPosData.CurPos == cpBetween;
    return documentOpen;
}

// --- reading the code ---

QString Tinfotag::GetTag()
{
    if (!FEditor)
        return {};
    const ScanText text(FEditor.data());
    const std::optional<TPosData> pos = scanCaret(text, FEditor->SelStart(), FNosluttagliste);
    if (!pos)
        return {};
    // FPosData only changes on a successful scan; a failed scan returns empty but keeps the
    // previous data.
    FPosData = *pos;
    return FPosData.Tag;
}

void Tinfotag::ReadStructure()
{
    // Progress is reported as 0 and 100 even without an editor, so the display is always reset and
    // completed.
    emit OnProgress(0);
    if (FEditor) {
        WaitCursor wait;
        const QString text = FEditor->text();
        // The new tree takes over the old one's storage.
        FStructure.setTree(readStructure(text, {FExcludeliste, FNosluttagliste, FTagliste},
                                         [this](int percent) { emit OnProgress(percent); }, FStructure.takeTree()));
    }
    emit OnProgress(100);
}

void Tinfotag::GotoTag()
{
    if (FTreeView)
        GotoTag(FTreeView->currentIndex());
}

qsizetype Tinfotag::findTagPos(qsizetype index, const QString &name) const
{
    // Searches for "<name" from the editor position of the node's stored index; adding 1 skips the
    // '<', so the selection covers the name. Not found gives 0.
    const qsizetype found = FEditor->find(u'<' + name, editPosition(FEditor, index));
    return found < 0 ? 0 : found + 1;
}

void Tinfotag::GotoTag(const QModelIndex &node)
{
    // Ids outside the tree are ignored; id 0 only moves the caret to the document start.
    const int id = StructureModel::nodeId(node);
    if (!FEditor || id < 0 || id >= FStructure.tree().count())
        return;
    if (id == 0) {
        FEditor->setCaretPos(0);
        return;
    }
    const StructureNode &n = FStructure.tree().node(id);
    const QString name = GetNodeTag(n.text);
    const qsizetype start = findTagPos(n.data.Index, name);
    const qsizetype length = FKontrolMode == 4 && n.data.TagEnd == 3 ? 2 : name.size();
    // The end is clamped so the selection never passes the document's end.
    FEditor->setSelection(start, std::min(start + length, FEditor->length()));
}

QString Tinfotag::GetNodeTag(const QString &S)
{
    // The tag is the label up to its first space: "div class=x" gives "div"; without a space the
    // whole label.
    const qsizetype space = S.indexOf(u' ');
    return space < 0 ? S : S.left(space);
}

int Tinfotag::VisAttributter()
{
    if (!FEditor || FStructure.tree().isEmpty())
        return -1;
    WaitCursor wait;
    int count = 0;
    // Nodes with an empty AttrListe keep their label (nullopt) and are not counted; others become
    // e.g. `a href="x"`. The count of relabeled nodes is returned.
    FStructure.relabel([&count](int, const StructureNode &n) -> std::optional<QString> {
        if (n.data.AttrListe.isEmpty())
            return std::nullopt;
        ++count;
        return GetNodeTag(n.text) + u' ' + n.data.AttrListe;
    });
    return count;
}

bool Tinfotag::kanKontrollere() const
{
    // Shared by the four checks; each returns -1 when this fails.
    return FEditor && FTreeView && !FStructure.tree().isEmpty();
}

int Tinfotag::EndtagsKontrol()
{
    if (!kanKontrollere())
        return -1;
    WaitCursor wait;
    return kontrol::endtagsKontrol(FStructure, FTagliste);
}

int Tinfotag::ForMangeEndtag()
{
    if (!kanKontrollere())
        return -1;
    WaitCursor wait;
    return kontrol::forMangeEndtag(FStructure);
}

int Tinfotag::KodeKontrol()
{
    if (!kanKontrollere())
        return -1;
    WaitCursor wait;
    return kontrol::kodeKontrol(FStructure, FTagliste, FAlleTagliste);
}

int Tinfotag::AttributeKontrol(const QString &AttributeDir)
{
    if (!kanKontrollere())
        return -1;
    WaitCursor wait;
    return kontrol::attributeKontrol(FStructure, AttributeDir);
}

QString Tinfotag::findWord(WordKind kind) const
{
    if (!FEditor)
        return {};
    // A selection is returned only when takesSelection accepts it for this kind; otherwise the
    // word around the caret in its line.
    if (FEditor->hasSelection() && takesSelection(kind))
        return FEditor->SelText();
    const CaretLine line = caretLine(FEditor);
    return wordAt(line.text, line.column, kind);
}

// The four readers differ only in the WordKind they pass.
QString Tinfotag::FindOrd() const { return findWord(WordKind::Ord); }
QString Tinfotag::FindOrdAttribut() const { return findWord(WordKind::Attribut); }
QString Tinfotag::FindOrdCSS() const { return findWord(WordKind::Css); }
QString Tinfotag::FindOrdJs() const { return findWord(WordKind::Js); }
