// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kendtemapper.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {

namespace {
// The XDG public share folder, from user-dirs.dirs, else ~/Public when it exists.
QString delteMappe()
{
    // user-dirs.dirs lies in the XDG config folder.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QFile f(config + QStringLiteral("/user-dirs.dirs"));
    if (f.open(QIODevice::ReadOnly)) {
        // Multiline, so ^ and $ match at each line; the capture runs from the first to the last
        // quote on the line, so XDG_PUBLICSHARE_DIR="$HOME/Offentlig" gives $HOME/Offentlig before
        // the home path is put in.
        static const QRegularExpression re(QStringLiteral("^XDG_PUBLICSHARE_DIR=\"(.*)\"\\s*$"),
                                           QRegularExpression::MultilineOption);
        const auto m = re.match(QString::fromUtf8(f.readAll()));
        if (m.hasMatch()) {
            QString p = m.captured(1);
            p.replace(QStringLiteral("$HOME"), QDir::homePath());
            // A named folder that does not exist falls back to ~/Public, and that in turn to an
            // empty text.
            if (QDir(p).exists())
                return p;
        }
    }
    const QString pub = QDir::homePath() + QStringLiteral("/Public");
    return QDir(pub).exists() ? pub : QString();
}

QString standard(QStandardPaths::StandardLocation loc)
{
    // writableLocation may name a folder that is not there; such a folder counts as none.
    const QString p = QStandardPaths::writableLocation(loc);
    // Without the folder the system's lookup has nothing to give.
    return QDir(p).exists() ? p : QString();
}

QString delt(const char *sub)
{
    const QString base = delteMappe();
    // No share folder gives empty; a null sub asks for the share folder itself.
    if (base.isEmpty() || !sub)
        return base;
    const QString p = base + u'/' + QString::fromUtf8(sub);
    // A missing subfolder gives the share folder: with no ~/Public/Billeder, DelteBilleder gives
    // ~/Public.
    return QDir(p).exists() ? p : base;
}
}

QString kendtMappe(KendtMappe which)
{
    switch (which) {
    case KendtMappe::Dokumenter: return standard(QStandardPaths::DocumentsLocation);
    case KendtMappe::Skrivebord: return standard(QStandardPaths::DesktopLocation);
    case KendtMappe::Billeder: return standard(QStandardPaths::PicturesLocation);
    case KendtMappe::Musik: return standard(QStandardPaths::MusicLocation);
    case KendtMappe::Videoer: return standard(QStandardPaths::MoviesLocation);
    // Always ~/OneDrive, whether it exists or not.
    case KendtMappe::OneDrive: return QDir::homePath() + QStringLiteral("/OneDrive");
    case KendtMappe::DelteDokumenter: return delt(nullptr);
    case KendtMappe::DelteBilleder: return delt("Billeder");
    case KendtMappe::DelteMusik: return delt("Musik");
    case KendtMappe::DelteVideoer: return delt("Videoer");
    }
    // Reached only for values outside the enum.
    return {};
}

}
