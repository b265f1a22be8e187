// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/navneikoner.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>

QMimeType TNavneIkoner::typeAfNavn(const QFileInfo &info) const
{
    // MatchExtension looks at the name only, so no file is opened; a name it does not know gives
    // the database's default type.
    return m_mime.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

QIcon TNavneIkoner::icon(const QFileInfo &info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    if (info.isFile()) {
        const QMimeType t = typeAfNavn(info);
        // The type's own theme icon first, then its generic one; with neither, the plain file icon
        // below.
        for (const QString &name : {t.iconName(), t.genericIconName()}) {
            const QIcon i = QIcon::fromTheme(name);
            if (!i.isNull())
                return i;
        }
    }
    return icon(File);
}

QString TNavneIkoner::type(const QFileInfo &info) const
{
    if (info.isRoot())
        return QStringLiteral("Drev");
    if (info.isDir())
        return QStringLiteral("Mappe");
    if (info.isFile()) {
        const QMimeType t = typeAfNavn(info);
        // The type's description, or its MIME name when it has none.
        return t.comment().isEmpty() ? t.name() : t.comment();
    }
    return QStringLiteral("Ukendt");
}

void platform::brugNavneIkoner(QFileDialog *dialog)
{
    static TNavneIkoner ikoner;   // outlives every dialog, which keeps a pointer to it
    // An icon provider only applies to Qt's own dialog, so the native one is turned off.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setIconProvider(&ikoner);
}
