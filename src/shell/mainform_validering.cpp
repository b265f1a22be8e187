// SPDX-License-Identifier: GPL-3.0-or-later
// Validation with the W3C checker and the accessibility check: the "Kontrol" menu and the
// window that lists their findings.

#include "shell/mainform.h"

#include "validering/valideringsform.h"
#include "platform/vinduesplads.h"
#include "validering/vnu.h"

#include <QAction>
#include <QMenuBar>

void Tmainform::lavValidering()
{
    m_k.AValider = lavAction("AValider", QStringLiteral("Valider (W3C)"),
                         QStringLiteral("Valider siden med W3C's Nu HTML Checker, uden net: Ctrl+Alt+W"),
                         QKeySequence(QStringLiteral("Ctrl+Alt+W")), "tools-check-spelling");
    connect(m_k.AValider, &QAction::triggered, this, [this] {
        visValideringsform();
        m_valideringsform->validerExecute();
    });
    dokumentKommando(m_k.AValider);
    m_k.ATilgaengelighed = lavAction("ATilgaengelighed", QStringLiteral("Tilgængelighed (WCAG)"),
                                 QStringLiteral("Kontroller sidens tilgængelighed (WCAG 2.1 AA) i forhåndsvisningen: Ctrl+Alt+U"),
                                 QKeySequence(QStringLiteral("Ctrl+Alt+U")), "preferences-desktop-accessibility");
    connect(m_k.ATilgaengelighed, &QAction::triggered, this, [this] {
        visValideringsform();
        m_valideringsform->tilgaengelighedExecute();
    });
    dokumentKommando(m_k.ATilgaengelighed);

    // Between "Struktur" and "Information", with the HTML check of its own.
    QMenu *kontrol = new QMenu(QStringLiteral("&Kontrol"), menuBar());
    kontrol->setObjectName(QStringLiteral("mKontrol"));
    kontrol->addAction(m_k.Akontrol);
    kontrol->addSeparator();
    kontrol->addActions({m_k.AValider, m_k.ATilgaengelighed});
    QMenu *info = menuBar()->findChild<QMenu *>(QStringLiteral("mInformation"));
    menuBar()->insertMenu(info ? info->menuAction() : nullptr, kontrol);
}

void Tmainform::visValideringsform()
{
    if (!m_valideringsform) {
        m_valideringsform = new Tvalideringsform(this, [this]() -> TVisningsrude * {
            if (!m_k.Aforhaandsvisning->isChecked())
                m_k.Aforhaandsvisning->setChecked(true);
            return m_visningsrude;
        }, this);
        // Over the lower part of the main window, where the documents' text is least covered.
        const QRect g = frameGeometry();
        platform::flytVindue(m_valideringsform, g.left() + 40, g.bottom() - m_valideringsform->height() - 60);
    }
    m_valideringsform->show();
    m_valideringsform->raise();
}

void Tmainform::lukValidering()
{
    if (m_valideringsform)
        m_valideringsform->validator()->afslut();
}
