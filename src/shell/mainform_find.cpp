// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of searching: the "Søg" menu, the find and replace dialogs, the
// window "Søg i dokumenter", and what they may ask of the main window.

#include "editor/editor.h"
#include "search/finddialog.h"
#include "search/findform.h"
#include "shell/dokumentfaner.h"
#include "shell/dokumentnavne.h"
#include "shell/mainform.h"
#include "shell/winform.h"

#include <QMdiArea>

QList<TDokumentVaert::Dokument> Tmainform::aabneDokumenter() const
{
    // The active window first, then the others from the most recently active.
    const QList<QMdiSubWindow *> historik = m_faner->omraade()->subWindowList(QMdiArea::ActivationHistoryOrder);
    QList<Dokument> list;
    Twinform *aktiv = aktivWin();
    if (aktiv)
        list.append({aktiv->Edit, aktiv->Filnavn, aktiv->capNavn});
    for (auto it = historik.crbegin(); it != historik.crend(); ++it)
        if (auto *w = qobject_cast<Twinform *>(*it); w && w != aktiv)
            list.append({w->Edit, w->Filnavn, w->capNavn});
    return list;
}

TEditor *Tmainform::visDokument(const QString &capNavn)
{
    for (Twinform *w : dokumenter())
        if (w->capNavn == capNavn) {
            m_faner->aktiverDokument(w);
            return w->Edit;
        }
    return nullptr;
}

Tfindform *Tmainform::findform()
{
    if (!m_findform)
        m_findform = new Tfindform(this, this);
    return m_findform;
}

TfindDialog *Tmainform::findDialog(bool erstat)
{
    TfindDialog *&d = erstat ? m_erstatDialog : m_findDialog;
    if (!d)
        d = new TfindDialog(this, erstat, this);
    return d;
}

