// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/skrivehjaelp.h"

#include "codewriting/emmetudvider.h"
#include "codewriting/fuldfoerer.h"
#include "codewriting/omdoebpar.h"
#include "codewriting/partnertag.h"
#include "codewriting/taginfo.h"
#include "editor/editor.h"
#include "shell/editfontform.h"
#include "shell/egenskaber.h"
#include "shell/mainform.h"
#include "stavning/stavekontrol.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
// Set on an edit control once the helps hear it.
constexpr char kTilknyttet[] = "tavlevirkeSkrivehjaelp";
}

// The constructor makes all five helps as children of this object; four of them get
// main->taginf->Nosluttagliste(), the completion gets the program folder. Each help is switched on
// or off from the edit font page of the settings before any edit control is attached, so a control
// attached later starts with the user's choices.
TSkrivehjaelp::TSkrivehjaelp(Tmainform *main)
    : QObject(main)
    , m_main(main)
    , m_fuldfoerer(new TFuldfoerer(main, main->programdir, this))
    , m_partnerTag(new TPartnerTag(main->taginf->Nosluttagliste(), this))
    , m_omdoebPar(new TOmdoebPar(main->taginf->Nosluttagliste(), this))
    , m_emmet(new TEmmet(main->taginf->Nosluttagliste(), this))
    , m_stavekontrol(new TStavekontrol(main->taginf->Nosluttagliste(), this))
{
    const Teditfontform *f = main->egenskaber()->editfontform();
    m_fuldfoerer->setAktiv(f->fuldfoerelse);
    setSkrivehjaelp(f->emmet, f->omdoebPar, f->stavning);

    QAction *a = main->lavAction("AmatchTag", QStringLiteral("Gå til modsvarende kode"),
                                 QStringLiteral("Gå mellem start- og slutkoden ved markøren: Ctrl+Alt+M"),
                                 QKeySequence(QStringLiteral("Ctrl+Alt+M")));
    // The action is kept in the shared command table as well as connected here. It goes into the
    // "Søg" menu, after a separator, only when a menu named "mSoeg" exists; otherwise it has no
    // menu entry.
    main->kommandoer().AmatchTag = a;
    connect(a, &QAction::triggered, this, &TSkrivehjaelp::AmatchTagExecute);
    main->dokumentKommando(a);
    if (auto *soeg = main->menuBar()->findChild<QMenu *>(QStringLiteral("mSoeg"))) {
        soeg->addSeparator();
        soeg->addAction(a);
    }
}

void TSkrivehjaelp::tilknyt(TEditor *edit)
{
    // A null control is ignored. The kTilknyttet property marks a control once it is attached, so
    // each help is attached to a given control at most once, however often tilknyt is called for
    // it.
    if (!edit || edit->property(kTilknyttet).toBool())
        return;
    edit->setProperty(kTilknyttet, true);
    m_fuldfoerer->tilknyt(edit);
    m_partnerTag->tilknyt(edit);
    m_omdoebPar->tilknyt(edit);
    m_emmet->tilknyt(edit);
    m_stavekontrol->tilknyt(edit);
}

void TSkrivehjaelp::setFuldfoerelse(bool on)
{
    m_fuldfoerer->setAktiv(on);
}

void TSkrivehjaelp::setSkrivehjaelp(bool emmet, bool omdoebPar, bool stavning)
{
    // Only the active flags change; the kTilknyttet marks on controls stay as they are, so no
    // control is attached again.
    m_emmet->setAktiv(emmet);
    m_stavekontrol->setAktiv(stavning);
    m_omdoebPar->setAktiv(omdoebPar);
}

void TSkrivehjaelp::AmatchTagExecute()
{
    // With no active editor the command does nothing. A false result from gaaTilPartner gives an
    // info message instead.
    TEditor *edit = m_main->aktivEditor();
    if (!edit)
        return;
    if (!m_partnerTag->gaaTilPartner(edit))
        m_main->visInfo(QStringLiteral("Ingen modsvarende kode ved markøren."));
}
