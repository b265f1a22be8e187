// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Teditfontform, "Editor font": the font of every document's edit control, kept in
// "editfont.txt" (top, left, height, width, font name, size, then the writing helps, each
// 1 on, 0 off, and on when the file has no line for it: completion as you type, Emmet
// abbreviations on Tab, renaming the partner tag with a tag's name, Danish spelling), and the
// line breaks new documents are written with (0 LF, 1 CR LF; LF when the file has no line).

#include "core/result.h"
#include "core/textfile.h"

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace shell {
struct EditFont {
    bool harPosition = false;
    int top = 0, left = 0, hoejde = 0, bredde = 0;
    QString navn = QStringLiteral("Courier New");
    int dim = 10;
    bool fuldfoerelse = true;
    bool emmet = true;
    bool omdoebPar = true;
    bool stavning = true;
    core::Linjeskift nyeLinjeskift = core::Linjeskift::Lf;
    // Missing or damaged file: the defaults, no position.
    static EditFont hent(const QString &path);
    core::Result gem(const QString &path) const;
};
}

class Teditfontform : public QDialog {
    Q_OBJECT
public:
    explicit Teditfontform(QWidget *parent = nullptr);

    QFont font() const;
    // Writes "editfont.txt"; false (after a message) when it could not be written.
    bool gemOpt();

    void fontnamesClick(const QString &name);
    void FontSizeChange(int size);
    void gendanKnapClick();

    QString fontNavn;
    int fontDim = 10;
    bool fuldfoerelse = true;   // completion as you type
    bool emmet = true;          // Emmet abbreviations expand on Tab
    bool omdoebPar = true;      // a tag's new name goes to its partner as it is typed
    bool stavning = true;       // misspelled words in the page's text are underlined
    core::Linjeskift nyeLinjeskift = core::Linjeskift::Lf;   // what new documents are saved with
    QString OldFontname, OldFontSizname;
    QString optFilnavn;

    QListWidget *fontnames = nullptr;
    QListWidget *FontSize = nullptr;
    QPlainTextEdit *Memo = nullptr;
    QPushButton *okKnap = nullptr;
    QPushButton *gendanKnap = nullptr;
    QPushButton *annullerKnap = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fyldStoerrelser();
    void visEksempel();
};
