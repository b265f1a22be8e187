// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/egenskaber.h"

#include "editor/editor.h"
#include "information/informationform.h"
#include "shell/editfontform.h"
#include "shell/egenskabsform.h"
#include "shell/informationstyring.h"
#include "shell/mainform.h"
#include "shell/winform.h"

TEgenskaber::TEgenskaber(Tmainform *main)
    : QObject(main)
    , m_main(main)
{
}

Teditfontform *TEgenskaber::editfontform()
{
    // One font dialog, a child of the main window, serves the whole program; building it reads
    // editfont.txt.
    if (!m_editfontform)
        m_editfontform = new Teditfontform(m_main);
    return m_editfontform;
}

Tegenskabsform *TEgenskaber::egenskabsform()
{
    if (!m_egenskabsform) {
        // The settings dialog gets the same font dialog, so what it saves there is what editorFont
        // returns.
        m_egenskabsform = new Tegenskabsform(m_main, editfontform());
        // The information tree's folding is kept with the information browser.
        connect(m_egenskabsform, &Tegenskabsform::autoUdfoldAendret, this, [this](bool on) {
            m_main->information()->infoform()->autoUdfold = on;
        });
    }
    return m_egenskabsform;
}

void TEgenskaber::mEgenskaberClick()
{
    // Copied before showing because the dialog's showEvent puts autoUdfold into its check box.
    egenskabsform()->autoUdfold = m_main->information()->infoform()->autoUdfold;
    egenskabsform()->vis();
    // vis returns when the modal dialog closes, so focus goes back to the text only then.
    if (Twinform *w = m_main->aktivWin())
        w->Edit->setFocus();
}

void TEgenskaber::skiftEditorFont()
{
    const QFont f = editorFont();
    for (Twinform *w : m_main->dokumenter())
        w->Edit->setEditorFont(f);
}

QFont TEgenskaber::editorFont() const
{
    // The font dialog keeps the editor font; it reads its file when first asked.
    return const_cast<TEgenskaber *>(this)->editfontform()->font();
}
