// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filregistrering.h"

#include "core/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

// The icon lives in the library's resources, which a static library must register itself.
static void registrerIkon()
{
    // Q_INIT_RESOURCE with the name "platform" registers that resource file; until it has run, the
    // ":/platform/..." path read in skrivEntry cannot be opened.
    Q_INIT_RESOURCE(platform);
}

namespace platform {

namespace {

// The same name as the installed entry, so the user's entry stands in for it in the menus.
const QString kDesktopId = QStringLiteral("dk.tavlevirke.Tavlevirke.desktop");
// The name earlier versions gave the user's entry.
const QString kGammelDesktopId = QStringLiteral("tavlevirke.desktop");

// The user's writable XDG data folder with a trailing slash, so callers append relative paths such
// as "applications/" directly.
QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/';
}

// Likewise for the user's XDG config folder, where mimeapps.list lies.
QString configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/';
}


// An Exec value: the program quoted as the desktop entry specification asks.
QString execArg(const QString &program)
{
    // Each character is copied with its escapes in front: a backslash becomes four backslashes, a
    // double quote, backtick or dollar gets two backslashes, and a percent sign is doubled. For
    // example /opt/a$b gives "/opt/a\\$b" with the quotes around it.
    QString q;
    for (const QChar c : program) {
        // Escaped once for the argument and once more for the key's string value.
        if (c == u'\\')
            q += QStringLiteral("\\\\\\");
        else if (c == u'"' || c == u'`' || c == u'$')
            q += QStringLiteral("\\\\");
        // Not part of the chain above: '%' matches none of its branches and is only doubled to
        // "%%", so the desktop does not read it as a field code.
        if (c == u'%')
            q += u'%';
        q += c;
    }
    return u'"' + q + u'"';
}

// The value of a key in the [Desktop Entry] group of an existing entry.
QStringList mimeTypesI(const QString &entry)
{
    // The first line starting with "MimeType=" wins. mid(9) skips those nine characters, and empty
    // parts are dropped, so the trailing ';' adds no empty type: "MimeType=text/html;text/x-c;"
    // gives text/html and text/x-c. No such line gives an empty list.
    for (const QString &line : entry.split(u'\n')) {
        if (line.startsWith(QStringLiteral("MimeType=")))
            return line.mid(9).split(u';', Qt::SkipEmptyParts);
    }
    return {};
}

QString skriv(const QString &path, const QString &text)
{
    // The parent folder is made first, since the XDG folders may not exist yet on a fresh account.
    QDir().mkpath(QFileInfo(path).path());
    const core::Result r = core::writeFileAtomic(path, text.toUtf8());
    // Empty on success; otherwise a Danish message with "\r" as the line break, followed by the
    // write error's own text.
    return r.ok ? QString() : QStringLiteral("%1 kunne ikke skrives.\r%2").arg(path, r.error);
}

QString laes(const QString &path)
{
    // A file that cannot be opened reads as empty text, so callers treat a missing file and an
    // empty file alike.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Tells the desktop's caches about the change; they are rebuilt in the background.
void opdaterCaches()
{
    const QString apps = dataHome() + QStringLiteral("applications");
    // The tool is looked up on PATH and started detached with -q on the user's applications
    // folder; without it nothing is done and no error is given.
    if (!QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty())
        QProcess::startDetached(QStringLiteral("update-desktop-database"), {QStringLiteral("-q"), apps});
}

// An entry under the earlier name hands its types and associations to the present one.
QString flytGammelEntry()
{
    const QString gammel = dataHome() + QStringLiteral("applications/") + kGammelDesktopId;
    if (!QFileInfo::exists(gammel))
        return {};
    // mimeapps.list is rewritten before the entry is renamed, so when writing fails the old entry
    // stays and the next call tries again.
    QString mimeapps = laes(mimeappsFil());
    if (!mimeapps.isEmpty()) {
        // Matches the old id only as a whole value item, preceded by '=' or ';' and followed by
        // ';' or the line's end. "dk.tavlevirke.Tavlevirke.desktop" has a '.' before "tavlevirke"
        // and is left alone.
        static const QRegularExpression id(QStringLiteral("(?<=[=;])tavlevirke\\.desktop(?=;|$)"),
                                           QRegularExpression::MultilineOption);
        mimeapps.replace(id, kDesktopId);
        if (QString err = skriv(mimeappsFil(), mimeapps); !err.isEmpty())
            return err;
    }
    // The old entry is renamed only when no entry under the new name exists; when one does, the
    // old one is just removed below.
    if (!QFileInfo::exists(desktopFil()) && !QFile::rename(gammel, desktopFil()))
        return QStringLiteral("%1 kunne ikke omdøbes.").arg(gammel);
    QFile::remove(gammel);
    return {};
}

QString skrivEntry(const QString &program, const QStringList &typer)
{
    // The icon is stored under the name that the entry's Icon=tavlevirke refers to, and is copied
    // only when missing, so an icon already there is kept.
    const QString ikon = dataHome() + QStringLiteral("icons/hicolor/scalable/apps/tavlevirke.svg");
    if (!QFileInfo::exists(ikon)) {
        registrerIkon();
        QFile f(QStringLiteral(":/platform/tavlevirke.svg"));
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("Programmets ikon mangler.");
        QDir().mkpath(QFileInfo(ikon).path());
        const core::Result r = core::writeFileAtomic(ikon, f.readAll());
        if (!r.ok)
            return QStringLiteral("%1 kunne ikke skrives.\r%2").arg(ikon, r.error);
    }
    // The entry is always written whole, so its Exec follows the program path given now.
    return skriv(desktopFil(), desktopEntry(program, QStringLiteral("Åbnes med Tavlevirke"), typer));
}

} // namespace

QString desktopFil() { return dataHome() + QStringLiteral("applications/") + kDesktopId; }
QString mimeappsFil() { return configHome() + QStringLiteral("mimeapps.list"); }

QString mimeTypeForExtension(const QString &ext)
{
    // One leading dot is dropped, so ".html" and "html" give the same type.
    QString e = ext.startsWith(u'.') ? ext.mid(1) : ext;
    // The name "x." plus the extension, with MatchExtension, lets the database judge by name alone
    // without reading a file. isDefault() marks its fallback type for names it does not know,
    // which counts as unknown here.
    const QMimeType t = QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + e, QMimeDatabase::MatchExtension);
    if (t.isValid() && !t.isDefault())
        return t.name();
    // The own type's suffix keeps only lowercase ASCII letters, digits, '-' and '+': an unknown
    // "Foo_Bar" gives application/x-tavlevirke-foobar, and an extension with none of these gives
    // ...-fil.
    QString safe;
    for (const QChar c : e.toLower())
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'+')
            safe += c;
    return QStringLiteral("application/x-tavlevirke-") + (safe.isEmpty() ? QStringLiteral("fil") : safe);
}

QString desktopEntry(const QString &program, const QString &kommentar, const QStringList &mimeTypes)
{
    QStringList lines = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Version=1.4"),
        QStringLiteral("Name=Tavlevirke"),
        QStringLiteral("GenericName=Kodeeditor"),
        QStringLiteral("Comment=") + kommentar,
        QStringLiteral("Exec=") + execArg(program) + QStringLiteral(" %F"),
        QStringLiteral("Icon=tavlevirke"),
        QStringLiteral("Terminal=false"),
        QStringLiteral("Categories=Development;TextEditor;Utility;"),
        QStringLiteral("StartupNotify=true"),
    };
    // No MimeType key when there are no types; each type is followed by ';'.
    if (!mimeTypes.isEmpty())
        lines << QStringLiteral("MimeType=") + mimeTypes.join(u';') + u';';
    return lines.join(u'\n') + u'\n';
}

QString saetStandard(const QString &mimeapps, const QString &mime, const QString &desktopId, bool som)
{
    // A trailing newline leaves an empty last item; it is dropped so the final join adds exactly
    // one newline and no blank line grows with each edit.
    QStringList lines = mimeapps.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    auto gruppe = [&](const QString &navn) -> qsizetype {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].trimmed() == u'[' + navn + u']')
                return i;
        return -1;
    };
    // Sets (or removes) desktopId in the value of mime in group; first says where it goes.
    auto ret = [&](const QString &navn, bool first) {
        qsizetype g = gruppe(navn);
        // Removing from a missing group does nothing; adding creates the group at the end, after a
        // blank line unless the text already ends with one.
        if (g < 0) {
            if (!som)
                return;
            if (!lines.isEmpty() && !lines.last().isEmpty())
                lines << QString();
            lines << u'[' + navn + u']';
            g = lines.size() - 1;
        }
        // end is the first line after the header that starts another group, or the line count.
        qsizetype end = g + 1;
        while (end < lines.size() && !lines[end].trimmed().startsWith(u'['))
            ++end;
        // Only the first line whose key equals mime is edited. The id is removed wherever it stood
        // and, when adding, put back at the front or end, so it never appears twice:
        // "text/html=firefox.desktop;" becomes "text/html=ID;firefox.desktop;". A line left
        // without ids is removed.
        for (qsizetype i = g + 1; i < end; ++i) {
            const qsizetype eq = lines[i].indexOf(u'=');
            if (eq < 0 || lines[i].left(eq).trimmed() != mime)
                continue;
            QStringList ids = lines[i].mid(eq + 1).split(u';', Qt::SkipEmptyParts);
            ids.removeAll(desktopId);
            if (som) {
                if (first) ids.prepend(desktopId); else ids.append(desktopId);
            }
            if (ids.isEmpty())
                lines.removeAt(i);
            else
                lines[i] = mime + u'=' + ids.join(u';') + u';';
            return;
        }
        if (som) {
            // After the group's last entry, before any blank lines.
            qsizetype at = end;
            // Steps back over blank lines, so the new line stays inside the group and not after
            // the gap before the next header.
            while (at > g + 1 && lines[at - 1].trimmed().isEmpty())
                --at;
            lines.insert(at, mime + u'=' + desktopId + u';');
        }
    };
    // Both groups put the program first, so it becomes the default and also heads the added
    // associations.
    ret(QStringLiteral("Default Applications"), true);
    ret(QStringLiteral("Added Associations"), true);
    return lines.join(u'\n') + u'\n';
}

// The second parameter is unused. Each step returns its error at once, and the later steps are
// then skipped.
QString registrerFiltype(const QString &ext, const QString &, const QString &program)
{
    const QString mime = mimeTypeForExtension(ext);
    if (mime.startsWith(QStringLiteral("application/x-tavlevirke-"))) {
        // A type of our own for an extension the desktop does not know.
        QString e = ext.startsWith(u'.') ? ext.mid(1) : ext;
        // The extension is XML-escaped in both the comment and the glob; the type is declared a
        // subclass of text/plain.
        const QString xml = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"%1\">\n"
            "    <comment>%2-fil</comment>\n"
            "    <sub-class-of type=\"text/plain\"/>\n"
            "    <glob pattern=\"*.%3\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n").arg(mime, e.toHtmlEscaped(), e.toHtmlEscaped());
        // The package is named after the part after '/', for example x-tavlevirke-foobar.xml.
        const QString pkg = dataHome() + QStringLiteral("mime/packages/") + mime.section(u'/', 1) + QStringLiteral(".xml");
        if (QString err = skriv(pkg, xml); !err.isEmpty())
            return err;
        // QProcess::execute waits until the database is rebuilt, before the entry and defaults
        // name the type; skipped when the tool is not on PATH.
        if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
            QProcess::execute(QStringLiteral("update-mime-database"), {dataHome() + QStringLiteral("mime")});
    }
    if (QString err = flytGammelEntry(); !err.isEmpty())
        return err;
    // Types already in the entry are kept and mime is added once, so several registered extensions
    // gather in one entry.
    QStringList typer = mimeTypesI(laes(desktopFil()));
    if (!typer.contains(mime))
        typer << mime;
    if (QString err = skrivEntry(program, typer); !err.isEmpty())
        return err;
    if (QString err = skriv(mimeappsFil(), saetStandard(laes(mimeappsFil()), mime, kDesktopId, true)); !err.isEmpty())
        return err;
    opdaterCaches();
    return {};
}

QString fjernFiltype(const QString &ext)
{
    const QString mime = mimeTypeForExtension(ext);
    if (QString err = flytGammelEntry(); !err.isEmpty())
        return err;
    // With no mimeapps.list there is nothing to remove, and no file is created.
    if (QFileInfo::exists(mimeappsFil()))
        if (QString err = skriv(mimeappsFil(), saetStandard(laes(mimeappsFil()), mime, kDesktopId, false)); !err.isEmpty())
            return err;
    const QString entry = laes(desktopFil());
    // The entry is rewritten only when one exists, without mime among its types and with the
    // running program's path in Exec.
    if (!entry.isEmpty()) {
        QStringList typer = mimeTypesI(entry);
        typer.removeAll(mime);
        const QString program = QCoreApplication::applicationFilePath();
        if (!program.isEmpty())
            if (QString err = skrivEntry(program, typer); !err.isEmpty())
                return err;
    }
    opdaterCaches();
    return {};
}

} // namespace platform
