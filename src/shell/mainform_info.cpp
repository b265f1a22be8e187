// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part of the reference library: the information commands and menus, and
// what the library asks of the host (opening and closing files, the visual style).

#include "shell/mainform.h"

#include "editor/editor.h"
#include "information/findinfoform.h"
#include "information/informationform.h"
#include "information/strukturform.h"
#include "shell/dokumentnavne.h"
#include "shell/informationstyring.h"
#include "shell/visualstyles.h"
#include "shell/winform.h"

#include <QAction>
#include <QMenu>

TEditor *Tmainform::aabnFil(const QString &path, const QString &ext)
{
    Twinform *w = openwin(path, ext.isEmpty() ? shell::extensionOf(path) : ext);
    return w ? w->Edit : nullptr;
}

void Tmainform::lukFil(const QString &path)
{
    if (Twinform *w = vinduePaaFil(path))
        lukDokument(w);
}

int Tmainform::visuelStil() const
{
    return qMax(0, int(shell::visualStyleNames().indexOf(m_opt.designName)));
}

void Tmainform::lavInfoActions()
{
    connect(m_k.Aprograminfo, &QAction::triggered, this, [this] { HelpInfo(QStringLiteral("Programmet"), {}); });
    m_k.Ainformation = lavAction("Ainformation", QStringLiteral("HTML information..."), QStringLiteral("Html kode information: Ctrl+I"),
                             QKeySequence(QStringLiteral("Ctrl+I")), "help-contextual");
    m_k.AcssInformation = lavAction("AcssInformation", QStringLiteral("CSS information..."), QStringLiteral("CSS information: Ctrl+Alt+I"),
                                QKeySequence(QStringLiteral("Ctrl+Alt+I")), "text-css");
    m_k.AjsInformation = lavAction("AjsInformation", QStringLiteral("JavaScript information..."), QStringLiteral("JavaScript information: Ctrl+J"),
                               QKeySequence(QStringLiteral("Ctrl+J")), "text-x-javascript");
    m_k.AvbsInformation = lavAction("AvbsInformation", QStringLiteral("Vbs information..."), QStringLiteral("Scribt information: Ctrl+Alt+V"),
                                QKeySequence(QStringLiteral("Ctrl+Alt+V")), "text-x-script");
    connect(m_k.Ainformation, &QAction::triggered, m_info, &TInformationStyring::AinformationExecute);
    connect(m_k.AcssInformation, &QAction::triggered, m_info, &TInformationStyring::AcssInformationExecute);
    connect(m_k.AjsInformation, &QAction::triggered, m_info, &TInformationStyring::AjsInformationExecute);
    connect(m_k.AvbsInformation, &QAction::triggered, m_info, &TInformationStyring::AvbsInformationExecute);
    addActions({m_k.Ainformation, m_k.AcssInformation, m_k.AjsInformation, m_k.AvbsInformation});
    m_k.mStrukturKon = lavAction("mStrukturKon", QStringLiteral("Strukturkonstruktøren..."), QString());
    connect(m_k.mStrukturKon, &QAction::triggered, this, [this] {
        Tstrukturform *f = m_info->strukturform();
        f->show();
        f->raise();
        f->activateWindow();
    });
    m_k.mFindIInformation = lavAction("mFindIInformation", QStringLiteral("Find i information..."), QStringLiteral("Søg i informationsfiler"));
    connect(m_k.mFindIInformation, &QAction::triggered, this, [this] {
        Tfindinfoform *f = m_info->infoform()->findinfoform();
        f->show();
        f->raise();
        f->activateWindow();
    });
}

void Tmainform::lavInfoMenuer(QMenu *soeg, QMenu *struktur, QMenu *info, QMenu *infoSub, QMenu *komp)
{
    soeg->addAction(m_k.mFindIInformation);
    struktur->addAction(m_k.mStrukturKon);
    auto punkt = [this](QMenu *menu, const char *navn, const char *tekst, const char *s, const char *titel) {
        QAction *a = menu->addAction(QString::fromUtf8(tekst));
        a->setObjectName(QString::fromLatin1(navn));
        const QString st = QString::fromLatin1(s), t = QString::fromUtf8(titel);
        connect(a, &QAction::triggered, this, [this, st, t] { HelpInfo(st, t); });
    };
    punkt(infoSub, "infMgenvejstaster", "Genvejstaster...", "Programmet.txt", "Genvejstaster");
    punkt(infoSub, "infMhovedmenu", "Hovedmenuen...", "Programmet.txt", "Hovedmenuen");
    punkt(infoSub, "infMkodeskrivning", "Kodeskrivning...", "Programmet.txt", "Kodeskrivning");
    info->addActions({m_k.Ainformation, m_k.AcssInformation, m_k.AjsInformation, m_k.AvbsInformation});
    punkt(info, "infEksempler", "Eksempler...", "Eksempler.txt", "");
    info->addMenu(komp);
    punkt(komp, "infKdato", "Dato og klokken...", "Eksempler.txt", "Dato komponenter");
    punkt(komp, "infKknapper", "Knapper...", "Eksempler.txt", "Knapper");
    punkt(komp, "infKmenulinjer", "Menulinjer...", "Eksempler.txt", "Menulinier");
    punkt(komp, "infKmenuspalter", "Menuspalter...", "Eksempler.txt", "Menuspalter");
}

void Tmainform::HelpInfo(const QString &structure, const QString &title)
{
    m_info->HelpInfo(structure, title);
}
