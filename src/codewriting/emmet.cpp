// SPDX-License-Identifier: GPL-3.0-or-later
#include "codewriting/emmet.h"

#include "core/modul.h"
#include "core/programfolder.h"
#include "core/textfile.h"

#include <QCoreApplication>
#include <QLibrary>

#include <memory>

namespace emmet {

namespace {

QLibrary *s_modul = nullptr;
std::unique_ptr<TMotor> s_motor;
QString s_fejl;     // why the engine could not be made; not tried again once set
QString s_skript;   // the script to use instead of the installed one

QString grundTekst(const QString &grund)
{
    return QStringLiteral("Emmet-forkortelser kan ikke udvides.\r%1").arg(grund);
}

// Makes the engine, or says why it could not.
QString lavMotor()
{
    if (!s_modul) {
        QString grund;
        s_modul = core::indlaesModul(QStringLiteral("tavlevirke_emmet"), LavMotorNavn, &grund);
        if (!s_modul)
            return grundTekst(QStringLiteral("Modulet tavlevirke_emmet kunne ikke indlæses.\r(%1)").arg(grund));
    }
    const QString sti = s_skript.isEmpty()
        ? core::ProgramFolder::installedDataDir() + QStringLiteral("Emmet/emmet.cjs") : s_skript;
    QString skript;
    const core::Result laest = core::readTextFile(sti, skript);
    if (!laest.ok)
        return grundTekst(QStringLiteral("%1 kan ikke læses: %2").arg(sti, laest.error));
    auto lav = reinterpret_cast<LavMotorFunktion>(s_modul->resolve(LavMotorNavn));
    QString fejl;
    s_motor.reset(lav ? lav(skript, &fejl) : nullptr);
    if (!s_motor)
        return grundTekst(QStringLiteral("%1 kunne ikke køres.\r(%2)").arg(sti, fejl));
    // The script engine goes with the application, not after it at the program's exit.
    static const bool ryddes = [] {
        qAddPostRoutine([] { s_motor.reset(); });
        return true;
    }();
    Q_UNUSED(ryddes);
    return {};
}

} // namespace

TMotor *motor(QString *fejl)
{
    if (!s_motor && s_fejl.isEmpty())
        s_fejl = lavMotor();
    if (!s_motor && fejl)
        *fejl = s_fejl;
    return s_motor.get();
}

bool indlaest()
{
    return s_motor != nullptr;
}

void brugSkript(const QString &sti)
{
    s_motor.reset();
    s_fejl.clear();
    s_skript = sti;
}

std::optional<Forkortelse> find(const QString &foerCaret, Syntaks syntaks, QString *fejl)
{
    TMotor *m = motor(fejl);
    return m ? m->find(foerCaret, syntaks) : std::nullopt;
}

std::optional<Udvidelse> udvid(const QString &forkortelse, const Valg &valg, QString *fejl)
{
    TMotor *m = motor(fejl);
    return m ? m->udvid(forkortelse, valg) : std::nullopt;
}

} // namespace emmet
