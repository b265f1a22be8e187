// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/generatorvinduer.h"

#include "vaert/dokumentvaert.h"
#include "codewriting/taginfo.h"
#include "generators/cssform.h"
#include "generators/fontform.h"
#include "generators/sidehjaelp.h"
#include "platform/infobox.h"

#include <QAction>

using namespace generators;

TGeneratorVinduer::TGeneratorVinduer(TDokumentVaert *mainform) : QObject(mainform->vaertsvindue()), m(mainform)
{
    // The action is added to the host window, so its Ctrl+T shortcut works while that window is
    // active, even before the text box exists.
    Atekstboks = new QAction(QStringLiteral("Tekstboks..."), m->vaertsvindue());
    Atekstboks->setObjectName(QStringLiteral("Atekstboks"));
    Atekstboks->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    Atekstboks->setToolTip(QStringLiteral("Udskriv tekst med valgte egenskaber: Ctrl+T"));
    Atekstboks->setStatusTip(Atekstboks->toolTip());
    m->vaertsvindue()->addAction(Atekstboks);
    connect(Atekstboks, &QAction::triggered, this, &TGeneratorVinduer::visTekstboks);
    AudskrivTekst = dokumentAction(m, "AudskrivTekst", QStringLiteral("Udskriv"), QStringLiteral("Udskriv valgte kode"));
    // The lambda goes through fontform(), so the first use of the print command builds the text
    // box if it is not yet there.
    connect(AudskrivTekst, &QAction::triggered, this, [this] { fontform()->AudskrivTekstExecute(); });
}

Tfontform *TGeneratorVinduer::fontform()
{
    // Built on the first call and returned unchanged on every later call. cssForm() below follows
    // the same rule.
    if (!m_fontform)
        m_fontform = new Tfontform(m, AudskrivTekst);
    return m_fontform;
}

TcssForm *TGeneratorVinduer::cssForm()
{
    if (!m_cssForm)
        m_cssForm = new TcssForm(m);
    return m_cssForm;
}

void TGeneratorVinduer::visTekstboks()
{
    // The text box is written in: it takes the keyboard. (The CSS box leaves it to the page.)
    fontform()->show();
    fontform()->raise();
    // The text box is raised and activated; visCssBoks only raises the CSS box.
    fontform()->activateWindow();
}

void TGeneratorVinduer::visCssBoks()
{
    cssForm()->show();
    cssForm()->raise();
}

QString TGeneratorVinduer::findCss(const QString &word)
{
    visCssBoks();
    // A word shorter than two characters is not looked up. The word is returned unchanged on every
    // path, found or not.
    if (word.size() < 2) {
        platform::infoBox(cssForm(), QStringLiteral("Der er ikke nogen aktuel css-egenskab."));
        return word;
    }
    // The property is looked up in the host's CSS property list.
    if (!cssForm()->findEgenskab(word, m->cssEgenskabsliste()))
        platform::infoBox(cssForm(), word + QStringLiteral(" blev ikke fundet."));
    return word;
}
