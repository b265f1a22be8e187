// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/testenv.h"

#include "core/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

TestProgramFolder::TestProgramFolder(bool seedFromData)
{
    // Saved before anything is set, so the destructor can put them back; an unset variable reads
    // as a null QByteArray.
    m_oldDir = qgetenv("TAVLEVIRKE_DIR");
    m_oldData = qgetenv("XDG_DATA_HOME");
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    QDir(m_dir.path()).mkpath(QStringLiteral("Tavlevirke"));
    QDir(m_dir.path()).mkpath(QStringLiteral("xdg-data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("xdg-config"));
    // These paths must match programDir(), which is this Tavlevirke folder plus a trailing slash.
    qputenv("TAVLEVIRKE_DIR", QFile::encodeName(m_dir.path() + QStringLiteral("/Tavlevirke")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/xdg-data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/xdg-config")));
    // The ingen-data folder is never made, so install gets a source path that does not exist.
    if (seedFromData)
        core::ProgramFolder::install(core::ProgramFolder::installedDataDir(), programDir());
    else   // the folders a first start makes, without any data
        core::ProgramFolder::install(m_dir.path() + QStringLiteral("/ingen-data"), programDir());
}

TestProgramFolder::~TestProgramFolder()
{
    auto restore = [](const char *name, const QByteArray &old) {
        // isNull, not isEmpty: a variable that was unset is unset again, while one set to an empty
        // value gets that value back.
        if (old.isNull()) qunsetenv(name); else qputenv(name, old);
    };
    restore("TAVLEVIRKE_DIR", m_oldDir);
    restore("XDG_DATA_HOME", m_oldData);
    restore("XDG_CONFIG_HOME", m_oldConfig);
}

QString TestProgramFolder::programDir() const
{
    return m_dir.path() + QStringLiteral("/Tavlevirke/");
}

QString TestProgramFolder::path(const QString &relative) const
{
    return programDir() + relative;
}

void TestProgramFolder::writeFile(const QString &relative, const QByteArray &bytes) const
{
    const QString p = path(relative);
    // Parent folders come first, so a relative path such as "a/b/c.txt" works in a fresh folder.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    // On failure QVERIFY2 fails the test and returns from this helper only; the calling test goes
    // on.
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(p));
    f.write(bytes);
}

QByteArray TestProgramFolder::readFile(const QString &relative) const
{
    QFile f(path(relative));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString fixturePath(const QString &relative)
{
    return QStringLiteral(TAVLEVIRKE_FIXTURES "/") + relative;
}
