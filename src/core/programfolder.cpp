// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/programfolder.h"

#include "core/filkopi.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace core::ProgramFolder {

namespace {

QString withSlash(QString p)
{
    if (!p.endsWith(u'/')) p += u'/';
    return p;
}

// Folders the program writes into even though the installed tree carries no file there.
const char *const kExpectedFolders[] = {
    "Egenskaber",
    "Egenskaber/Spaltedesign",
    "Egenskaber/Kolonne layout",
    "Egenskaber/Kontainer",
    "Egenskaber/Flex layout",
    "Egenskaber/ftpmappe",
    "Dokumenter",
    "Klicheer",
};

// The folders of the installed tree that stay there (not copied into the program folder):
// the engines of the checks and of Emmet, with their tables.
const char *const kProgrammetsEgne[] = {"Kontrol/", "Emmet/"};

bool programmetsEgen(const QString &rel)
{
    for (const char *f : kProgrammetsEgne)
        if (rel.startsWith(QLatin1String(f)))
            return true;
    return false;
}

// Writes what the file system holds for folder's file system to the disk, in one call.
void synkroniserFilsystem(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::syncfs(fd);
    ::close(fd);
}

} // namespace

QString programDir()
{
    const QString env = qEnvironmentVariable("TAVLEVIRKE_DIR");
    if (!env.isEmpty())
        return withSlash(QDir::cleanPath(QDir(env).absolutePath()));
    return withSlash(QDir::homePath() + QStringLiteral("/Tavlevirke"));
}

QString optDir() { return programDir() + QStringLiteral("Egenskaber/"); }

QString documentsDir() { return programDir() + QStringLiteral("Dokumenter"); }

namespace {

// The data tree where an installed program has it, relative to the program's own folder.
QString installedTree()
{
    if (!QCoreApplication::instance())
        return {};
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" TAVLEVIRKE_INSTALLERET_DATA));
}

} // namespace

bool isInstalled()
{
    const QString tree = installedTree();
    return !tree.isEmpty() && QFileInfo(tree).isDir();
}

QString installedDataDir()
{
    return withSlash(isInstalled() ? installedTree() : QStringLiteral(TAVLEVIRKE_SOURCE_DATA));
}

QStringList install(const QString &from, const QString &to)
{
    QStringList failures;
    QDir target(to);
    if (!target.mkpath(QStringLiteral("."))) {
        failures << QStringLiteral("%1: mappen kan ikke oprettes").arg(to);
        return failures;
    }
    for (const char *folder : kExpectedFolders)
        target.mkpath(QString::fromUtf8(folder));

    const QDir source(from);
    if (from.isEmpty() || !source.exists())
        return failures;
    // Only what is missing is copied. Each copy takes its name only when whole, and none is
    // synced on its own (a sync per file made the first start slow): the folder gets one sync
    // when the copying is done.
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QString lastFolder;
    bool copied = false;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = source.relativeFilePath(file);
        // The checks' engines and tables are the program's, read where they are installed,
        // so an update of the program is never hidden behind an old copy.
        if (programmetsEgen(rel))
            continue;
        const QString dest = target.filePath(rel);
        if (QFileInfo::exists(dest))
            continue;
        const QString folder = QFileInfo(rel).path();
        if (folder != lastFolder) {
            target.mkpath(folder);
            lastFolder = folder;
        }
        int err = 0;
        const Result r = kopierFilAtomisk(file, dest, false, {}, &err);
        if (r.ok)
            copied = true;
        else if (err != EEXIST)
            failures << QStringLiteral("%1: %2").arg(dest, r.error);
    }
    if (copied)
        synkroniserFilsystem(to);
    return failures;
}

bool isSafeName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\')
        && !name.contains(QStringLiteral("..")) && !name.contains(QChar(u'\0'));
}

QString findFileNoCase(const QString &folder, const QString &name)
{
    if (!isSafeName(name))
        return {};
    const QString dir = withSlash(folder);
    const QString exact = dir + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir + e;
    return exact;
}

} // namespace core::ProgramFolder
