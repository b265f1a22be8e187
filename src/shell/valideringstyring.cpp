// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/valideringstyring.h"

#include "platform/vinduesplads.h"
#include "shell/mainform.h"
#include "validering/valideringsform.h"
#include "validering/vnu.h"

#include <QAction>
#include <QMenuBar>

TValideringStyring::TValideringStyring(Tmainform *main)
    : QObject(main)
    , m_main(main)
{
    // Both commands go into the shared command table. Each first shows the findings window, making
    // it on first use, and only then starts its check, so the window exists before validerExecute
    // or tilgaengelighedExecute runs.
    TKommandoer &k = main->kommandoer();
    k.AValider = m_main->lavAction("AValider", QStringLiteral("Valider (W3C)"),
                         QStringLiteral("Valider siden med W3C's Nu HTML Checker, uden net: Ctrl+Alt+W"),
                         QKeySequence(QStringLiteral("Ctrl+Alt+W")), "tools-check-spelling");
    connect(k.AValider, &QAction::triggered, this, [this] {
        visValideringsform();
        m_valideringsform->validerExecute();
    });
    m_main->dokumentKommando(k.AValider);
    k.ATilgaengelighed = m_main->lavAction("ATilgaengelighed", QStringLiteral("Tilgængelighed (WCAG)"),
                                 QStringLiteral("Kontroller sidens tilgængelighed (WCAG 2.1 AA) i forhåndsvisningen: Ctrl+Alt+U"),
                                 QKeySequence(QStringLiteral("Ctrl+Alt+U")), "preferences-desktop-accessibility");
    connect(k.ATilgaengelighed, &QAction::triggered, this, [this] {
        visValideringsform();
        m_valideringsform->tilgaengelighedExecute();
    });
    m_main->dokumentKommando(k.ATilgaengelighed);

    // Between "Struktur" and "Information", with the HTML check of its own.
    QMenu *kontrol = new QMenu(QStringLiteral("&Kontrol"), m_main->menuBar());
    kontrol->setObjectName(QStringLiteral("mKontrol"));
    kontrol->addAction(k.Akontrol);
    kontrol->addSeparator();
    kontrol->addActions({k.AValider, k.ATilgaengelighed});
    QMenu *info = m_main->menuBar()->findChild<QMenu *>(QStringLiteral("mInformation"));
    // With no "mInformation" menu the before-action is null and "Kontrol" is appended at the end
    // of the menu bar.
    m_main->menuBar()->insertMenu(info ? info->menuAction() : nullptr, kontrol);
}

void TValideringStyring::visValideringsform()
{
    if (!m_valideringsform) {
        // The form is given a function, not the pane: each call switches the preview on through
        // its checkable command when it is off, then returns the preview pane.
        m_valideringsform = new Tvalideringsform(m_main, [this]() -> TVisningsrude * {
            QAction *forhaandsvisning = m_main->kommandoer().Aforhaandsvisning;
            if (!forhaandsvisning->isChecked())
                forhaandsvisning->setChecked(true);
            return m_main->visningsrude();
        }, m_main);
        // Over the lower part of the main window, where the documents' text is least covered.
        const QRect g = m_main->frameGeometry();
        // Placed only when made: 40 right of the main frame's left edge and its own height plus 60
        // above its bottom. A frame bottom of 900 and a form height of 300 give y = 540. Later
        // shows keep the window where it is.
        platform::flytVindue(m_valideringsform, g.left() + 40, g.bottom() - m_valideringsform->height() - 60);
    }
    m_valideringsform->show();
    m_valideringsform->raise();
}

void TValideringStyring::lukValidering()
{
    // Before the window is first made there is no validator, and nothing is stopped.
    if (m_valideringsform)
        m_valideringsform->validator()->afslut();
}
