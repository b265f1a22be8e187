// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview beside the documents, and the helps while writing on each document.

#include "shell/mainform.h"

#include "editor/editor.h"
#include "shell/dokumentfaner.h"
#include "shell/skrivehjaelp.h"
#include "shell/winform.h"
#include "visning/visningsrude.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>

namespace {

// The file shown by edit, empty when it has none.
QString filAf(const TDokumentVaert &vaert, const TEditor *edit)
{
    for (const TDokumentVaert::Dokument &d : vaert.aabneDokumenter())
        if (d.edit == edit)
            return d.filnavn;
    return {};
}

} // namespace

void Tmainform::startVisning()
{
    m_skrivehjaelp = new TSkrivehjaelp(this);

    m_k.Aforhaandsvisning = lavAction("Aforhaandsvisning", QStringLiteral("Forhåndsvisning"),
                                  QStringLiteral("Forhåndsvisning|Vis/Skjul siden som browseren viser den: Ctrl+Alt+P"),
                                  QKeySequence(QStringLiteral("Ctrl+Alt+P")), "document-preview");
    m_k.Aforhaandsvisning->setCheckable(true);
    connect(m_k.Aforhaandsvisning, &QAction::toggled, this, &Tmainform::AforhaandsvisningExecute);
    if (auto *vis = menuBar()->findChild<QMenu *>(QStringLiteral("mVis")))
        vis->addAction(m_k.Aforhaandsvisning);
    if (auto *toolbar = findChild<QToolBar *>(QStringLiteral("toolbar")))
        toolbar->addAction(m_k.Aforhaandsvisning);
}

void Tmainform::visningTilknyt(TEditor *edit)
{
    // The preview follows the active document; once the last one is closed it shows nothing
    // (checked after the closing is done, as another document may become the active one).
    if (m_visningsrude && m_visningsrude->isVisible()) {
        if (edit) {
            m_visningsrude->folg(edit, filAf(*this, edit));
        } else {
            QTimer::singleShot(0, this, [this] {
                if (m_visningsrude && !aktivEditor()) {
                    m_visningsrude->folg(nullptr, {});
                    m_visningsrude->opdaterNu();
                }
            });
        }
    }
    m_skrivehjaelp->tilknyt(edit);
}

void Tmainform::AforhaandsvisningExecute(bool on)
{
    if (!m_visningsrude) {
        if (!on)
            return;
        m_visningsrude = new TVisningsrude;
        m_visningsrude->setMinimumWidth(200);
        m_visningsrude->hide();
        m_arbejdsflade->addWidget(m_visningsrude);
    }
    if (on) {
        TEditor *edit = aktivEditor();
        m_visningsrude->folg(edit, filAf(*this, edit));
    }
    const bool foersteGang = on && !m_visningsrude->property("harBredde").toBool();
    m_visningsrude->setVisible(on);
    if (foersteGang) {
        // The first time the pane takes a useful share of the window from the documents' area;
        // after that it keeps the width the user gives it.
        m_visningsrude->setProperty("harBredde", true);
        QList<int> sizes = m_arbejdsflade->sizes();
        const int rude = m_arbejdsflade->indexOf(m_visningsrude), doks = m_arbejdsflade->indexOf(m_faner->omraade());
        const int bredde = qMax(m_visningsrude->minimumWidth(), width() * 2 / 5);
        const int tag = qMin(bredde, qMax(0, sizes[doks] - 300));
        if (tag > sizes[rude]) {
            sizes[doks] -= tag - sizes[rude];
            sizes[rude] = tag;
            m_arbejdsflade->setSizes(sizes);
        }
    }
    if (on)   // the area takes its new width once the splitter has laid out
        QTimer::singleShot(0, m_faner, &TDokumentFaner::tilpasVinduer);
}

