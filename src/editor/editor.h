// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TEditor: the edit control of a document window, over Scintilla.
//
// Positions count characters (UTF-16 code units, as a QString does) from the start of the
// text, with a line break counted as one: the text holds LF line breaks, and text the
// program inserts may use CR for a line break. Scintilla counts UTF-8 bytes; the
// conversion happens here and nowhere else. A position inside a surrogate pair (half an
// emoji) cannot be a caret position and moves to the pair's start.
//
// The caret line and column are taken at the end of the selection. Lines are text lines
// (0-based here). Whole-document readers may read the UTF-8 buffer in place (utf8Range).

#include <QByteArrayView>
#include <QFrame>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QPainter;
class QPrinter;
class QsciLexer;
class QsciScintilla;

class TEditor : public QFrame {
    Q_OBJECT
public:
    explicit TEditor(QWidget *parent = nullptr);
    ~TEditor() override;

    // --- the text
    QString text() const;                 // LF line breaks
    void setText(const QString &text);    // any line breaks; empties undo, clears modified
    qsizetype length() const;
    QChar charAt(qsizetype pos) const;
    QString textRange(qsizetype from, qsizetype to) const;

    // --- caret and selection
    qsizetype SelStart() const;
    qsizetype SelLength() const;
    QString SelText() const;              // LF line breaks
    qsizetype caretPos() const;
    qsizetype anchorPos() const;
    bool hasSelection() const { return SelLength() > 0; }
    void setSelection(qsizetype anchor, qsizetype caret);   // scrolls the caret into view
    void setCaretPos(qsizetype pos) { setSelection(pos, pos); }
    void scrollToCaret();

    // --- lines
    int lineCount() const;
    int lineOf(qsizetype pos) const;
    qsizetype lineStart(int line) const;
    qsizetype lineEnd(int line) const;    // before its line break
    QString lineText(int line) const;     // without its line break
    int caretLine() const;                // line of the selection's end
    int caretColumn() const;              // characters before the selection's end in its line

    // --- editing; each call is one undo step
    void replaceSelection(const QString &text);   // leaves the caret after the text
    void replaceRange(qsizetype from, qsizetype to, const QString &text);
    // Groups several edits into one undo step (nestable).
    void beginUndoAction();
    void endUndoAction();
    void undo();
    void redo();   // the step undo took back
    void cut();
    void copy();
    void paste();
    void selectAll();
    void deleteForward();                 // the selection, or the character after the caret

    bool isModified() const;
    void setModified(bool modified);

    // First position at or after `from` where `what` starts and ends at or before `to` (the
    // end of the text when negative); -1 when there is none.
    qsizetype find(const QString &what, qsizetype from, bool matchCase = false, bool wholeWord = false,
                   qsizetype to = -1) const;

    // --- look
    void setEditorFont(const QFont &font);
    // Colouring by the document's extension (".html", ".css", ".vbs" …; any case).
    void setSprog(const QString &ext);
    QString sprog() const;   // the language's name, empty for plain text
    void setLinjenumre(bool on);
    bool linjenumre() const { return m_linjenumre; }
    int linjenummerBredde() const;        // of the number margin, in pixels; 0 when hidden
    // Whether long lines wrap: they do but on a page of more than a megabyte, where laying
    // out every line would take the machine a minute.
    bool ombrydes() const;
    // The name of the colour class at pos ("Tag", "Keyword" …), after colouring the text
    // up to there; empty for plain text.
    QString stilVed(qsizetype pos) const;

    // --- printing
    // A printer the control prints on: the control's own printer class, which keeps the
    // colouring. It prints on the system's default printer unless told otherwise.
    static std::unique_ptr<QPrinter> lavPrinter();
    // Prints the whole text as the control shows it (font, colours; long lines wrapped) into
    // area, given in printer pixels from the printable area's corner, page after page, with
    // painter already active on printer (one made by lavPrinter). Returns false when it could not.
    bool print(QPrinter *printer, QPainter &painter, const QRect &area) const;

    // --- the buffer, for readers of the whole document and of the caret's neighbourhood
    qsizetype byteLength() const;
    qsizetype bytePos(qsizetype pos) const;
    qsizetype charPos(qsizetype bytePos) const;
    int lineOfByte(qsizetype bytePos) const;
    qsizetype lineStartByte(int line) const;
    // The bytes in [from, to); valid until the next edit. Reading before the caret leaves
    // the buffer where it is.
    QByteArrayView utf8Range(qsizetype from, qsizetype to) const;
    // A copy of the whole text as UTF-8 (LF line breaks), taken without moving the buffer's
    // gap: one memory copy, so a snapshot of a large page costs the window next to nothing.
    QByteArray utf8Kopi() const;
    // The same into `copy`, reusing its memory when nothing else holds it.
    void utf8Kopi(QByteArray &copy) const;

    // Reports the edits made so far by linjerAendret now rather than later.
    void meldAendringer();

    // --- the completion list
    // Shows items under the caret, the prefixLength characters before the caret being the
    // part of an entry typed so far; the control picks entries without regard to case. Enter
    // or Tab chooses an entry: listeValgt reports it and the control writes nothing itself.
    void visListe(const QStringList &items, int prefixLength);
    bool listeVises() const;
    void lukListe();

    // --- marks over ranges of text; they move with edits before them
    // Partner: the matching tag. Fund: a finding of the HTML check. Fejl, Advarsel, Info: a
    // finding of the validator or the accessibility check, each in a colour of its own.
    // Stavefejl: a misspelled word (no tip).
    enum class Markering { Partner, Fund, Fejl, Advarsel, Info, Stavefejl };
    // Marks [from, to); a finding's tip shows while the mouse rests on its range. Returns the
    // mark's number (for markering), 0 when the range is empty.
    int marker(Markering kind, qsizetype from, qsizetype to, const QString &tip = {});
    void fjernMarkeringer(Markering kind);
    // Only those in [from, to).
    void fjernMarkeringer(Markering kind, qsizetype from, qsizetype to);
    struct Omraade {
        qsizetype fra = 0, til = 0;
        QString tip;
        bool operator==(const Omraade &) const = default;
    };
    QList<Omraade> markeringer(Markering kind) const;
    // Where the mark numbered nummer (returned by marker) lies now; empty when it is gone
    // (its text was deleted).
    std::optional<Omraade> markering(Markering kind, int nummer) const;
    // The tips of the marks at pos (one per line), empty when none.
    QString tipVed(qsizetype pos) const;
    // The mark of this kind holding the character at pos; empty when none does.
    std::optional<Omraade> markeringVed(Markering kind, qsizetype pos) const;

    // --- the view
    // The first and last text lines shown (a wrapped line partly shown counts).
    int foersteSynligeLinje() const;
    int sidsteSynligeLinje() const;
    // The position of the character under a point of the screen; -1 when none is there.
    qsizetype posVedPunkt(const QPoint &globalPos) const;
    // The extension the colouring was chosen for (as given to setSprog).
    QString endelse() const { return m_ext; }

    // Keys the program's commands take before the control sees them.
    void setProgramGenvej(std::function<bool(const QKeyEvent *)> test) { m_programGenvej = std::move(test); }
    // Keys pressed in the text before the control acts on them (Tab before it indents), while
    // no completion list is shown: the list takes its own keys. True when the key was taken.
    void setTastHandler(std::function<bool(const QKeyEvent *)> handler) { m_tastHandler = std::move(handler); }

signals:
    void caretMoved();
    void modificationChanged(bool modified);
    void linesChanged();
    // An edit changed `line` and added (or, when negative, removed) lines right after it.
    // Sent once the edit is made: at the next edit, when control returns to the event
    // loop, or at meldAendringer().
    void linjerAendret(int line, int linesAdded);
    // The text is about to change (typing, a command, undo); sent before each edit.
    void tekstAendret();
    // The same with the edit's place, in bytes of the UTF-8 buffer (see bytePos): slettet
    // bytes from bytePos are about to be removed, or indsat inserted there. fortrydelse: the
    // edit is an undo or redo. The text must not be changed from here.
    void redigering(qsizetype bytePos, qsizetype slettet, qsizetype indsat, bool fortrydelse);
    // undo() or redo() is about to run.
    void fortrydes();
    // A key pressed in the text, before the control or any handler acts on it.
    void tastTrykket(const QKeyEvent *event);
    void tastSluppet();
    // A character typed by the user (not one written by the program).
    void tegnSkrevet(QChar c);
    // An entry chosen in the completion list.
    void listeValgt(const QString &item);
    void museTrykket();
    void museSluppet();
    void kontekstmenu(const QPoint &globalPos);
    // Other lines came into view: the view scrolled, or the control changed size.
    void visningFlyttet();
    void filerSluppet(const QList<QUrl> &urls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The constructor's parts, in this order.
    void indstilKontrol();
    void forbindKontrol();
    void indstilListe();
    void indstilMarkeringer();
    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const;
    void foerRedigering(int position, int type);
    void foerIndsaettelse(int position, int type, const char *text, int length);
    void foerEndring(int position, int type, const char *text, int length);
    void beholdIndrykning();
    void insertBytes(qsizetype from, qsizetype to, const QByteArray &utf8);
    void opdaterMargen();
    void anvendFont();

    QsciScintilla *m_sci = nullptr;
    std::optional<std::pair<qsizetype, qsizetype>> m_egneBytes;   // inserted text, to read for custom elements
    bool m_egneBytesVenter = false;
    QsciLexer *m_lexer = nullptr;
    QString m_ext;            // the extension the colouring was chosen for
    bool m_harSprog = false;
    QFont m_font;
    bool m_linjenumre = true;
    bool m_tvungetModificeret = false;   // set by the program without a change of text
    int m_margenCifre = 0;
    bool m_efterRedigeringVenter = false;   // linesChanged may be on its way
    bool m_linjerAendret = false;
    struct Ventende {
        int linje;    // the line the edit starts on
        int linjer;   // the number of lines before it
    };
    std::optional<Ventende> m_ventende;   // an edit not yet reported by linjerAendret
    std::function<bool(const QKeyEvent *)> m_programGenvej;
    std::function<bool(const QKeyEvent *)> m_tastHandler;
    // The tips of the finding marks, by kind; a mark's value is its index + 1.
    QHash<int, QStringList> m_tips;
};

// Text as the control holds it: CR LF and lone CR become LF.
QString kontrolTekst(QString text);
