// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/gendanstyring.h"

#include "core/sidekodning.h"
#include "editor/editor.h"
#include "gendan/gendanlager.h"
#include "gendan/gendanvagt.h"
#include "platform/infobox.h"
#include "shell/dokumentfaner.h"
#include "shell/gendanform.h"
#include "shell/mainform.h"
#include "shell/winform.h"

TGendanStyring::TGendanStyring(Tmainform *main)
    : QObject(main)
    , m_main(main)
    , m_lager(new gendan::TGendanLager(main->programdir, this))
{
    connect(m_lager, &gendan::TGendanLager::skrivFejl, this, &TGendanStyring::skrivFejl);
}

void TGendanStyring::startVagt(Twinform *w)
{
    w->gendanVagt = new gendan::TGendanVagt(m_lager, w->docNo, w->Edit, [w] {
        gendan::GendanPost post;
        post.filnavn = w->Filnavn;
        post.ext = w->docExt;
        post.kodning = w->encoding;
        post.linjeskift = w->linjeskift;
        return post;
    }, w);
}

void TGendanStyring::tilbyd()
{
    if (!m_lager->aktiv())
        return;
    const gendan::TGendanLager::Fund fund = m_lager->efterladte();
    if (!fund.beskadigede.isEmpty()) {
        platform::infoBox(m_main, QStringLiteral("Disse gendannelseskopier er beskadigede og springes over "
                                               "(de er omdøbt til *.beskadiget):\r")
                                    + fund.beskadigede.join(QChar(u'\r')));
    }
    if (fund.poster.isEmpty()) {
        m_lager->frigiv();
        return;
    }
    Tgendanform form(fund.poster, m_main);
    form.exec();
    const QList<gendan::GendanPost> valgte = form.valgte();
    if (form.valg() == Tgendanform::Gendan) {
        for (const gendan::GendanPost &post : valgte)
            if (gendanDokument(post))
                m_lager->slet(post);   // after the restored window's own copy is written
    } else if (form.valg() == Tgendanform::Slet) {
        for (const gendan::GendanPost &post : valgte)
            m_lager->slet(post);
    }
    m_lager->frigiv();
}

Twinform *TGendanStyring::gendanDokument(const gendan::GendanPost &post)
{
    const QString tekst = QString::fromUtf8(post.tekst);
    Twinform *w = post.filnavn.isEmpty() ? nullptr : m_main->vinduePaaFil(post.filnavn);
    if (w) {
        // The file is open already (named on the command line): its window takes the text,
        // and one undo brings the file's own text back.
        w->Edit->replaceRange(0, w->Edit->length(), tekst);
        w->Edit->setCaretPos(0);
        m_main->faner()->aktiverDokument(w);
    } else {
        m_main->newDocFilename = post.filnavn;
        m_gendannetTekst = &tekst;
        w = m_main->nytVindue(post.filnavn.isEmpty() ? post.ext : QString());
        m_gendannetTekst = nullptr;
    }
    w->encoding = post.kodning;
    if (post.linjeskift) {
        w->linjeskift = *post.linjeskift;
    } else if (!post.filnavn.isEmpty()) {
        // A copy that did not record them: the file's own line breaks.
        QString filTekst;
        if (core::readSide(post.filnavn, filTekst).ok)
            w->laerLinjeskift(filTekst);
    }
    w->visKodning();
    w->setModified(true);
    // The copy in this run's own folder is written before the old one goes.
    w->gendanVagt->skrivNu();
    return w;
}

void TGendanStyring::skrivFejl(const QString &besked)
{
    m_main->visInfo(besked);
    if (m_fejlVist)
        return;
    // Once per run: without the copies a crash would lose what is typed, and the user should
    // know, but not be stopped every few seconds while typing.
    m_fejlVist = true;
    platform::infoBox(m_main, besked);
}
