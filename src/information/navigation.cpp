// SPDX-License-Identifier: GPL-3.0-or-later
#include "information/navigation.h"

namespace information {

// Searches the titles case-insensitively, starting just after the selected entry, so that repeated
// lookups of the same title step through its matches one after another.
int findTitel(const QStringList &titler, int valgt, const QString &s)
{
    const int n = int(titler.size());
    if (n == 0)
        return -1;
    // If `valgt` is negative, or is the last entry or beyond it, the search starts at 0 and runs
    // once. For example, with n = 5 and valgt = 2 it checks 3 and 4, then 0 to 4 again; with valgt
    // = 4 it checks only 0 to 4.
    const int start = (valgt < 0 || valgt >= n - 1) ? 0 : valgt + 1;
    for (int i = start; i < n; ++i)
        if (titler[i].compare(s, Qt::CaseInsensitive) == 0)
            return i;
    // The second pass covers the whole list, including `valgt` itself, so a title whose only match
    // is the selected entry finds that entry again.
    if (start > 0)
        for (int i = 0; i < n; ++i)
            if (titler[i].compare(s, Qt::CaseInsensitive) == 0)
                return i;
    return -1;
}

void TBesoegteSider::besoegt(const QString &navn)
{
    // Example: liste [a, b, c] with urlIndex 0; besoegt("x") gives [a, x, b, c] with urlIndex 1.
    // When the position is at the end, or there is no position, the name is appended instead.
    if (!liste.isEmpty() && urlIndex >= 0 && urlIndex < liste.size() - 1) {
        liste.insert(urlIndex + 1, navn);
        ++urlIndex;
    } else {
        liste.append(navn);
        urlIndex = int(liste.size()) - 1;
    }
    // Only the entry just before is compared. For example, [a, b] at index 0 plus "A" first
    // becomes [a, A, b] and then goes back to [a, b] at index 0.
    if (urlIndex > 0 && liste[urlIndex - 1].compare(liste[urlIndex], Qt::CaseInsensitive) == 0) {
        liste.removeAt(urlIndex);
        --urlIndex;
    }
}

int TBesoegteSider::rens()
{
    // This is null when urlIndex points nowhere, so urlIndex stays -1 after the cleanup.
    const QString aktuel = urlIndex >= 0 && urlIndex < liste.size() ? liste[urlIndex] : QString();
    QStringList ny;
    // The first occurrence is kept with its own capitals, and later ones that differ only in case
    // are dropped.
    for (const QString &s : std::as_const(liste)) {
        bool findes = false;
        for (const QString &t : std::as_const(ny))
            if (t.compare(s, Qt::CaseInsensitive) == 0) {
                findes = true;
                break;
            }
        if (!findes)
            ny << s;
    }
    const int slettet = int(liste.size() - ny.size());
    liste = ny;
    urlIndex = -1;
    // The current page is found again by its first occurrence. For example, [a, b, a] at index 2
    // becomes [a, b] at index 0.
    if (!aktuel.isNull())
        for (int i = 0; i < liste.size(); ++i)
            if (liste[i].compare(aktuel, Qt::CaseInsensitive) == 0) {
                urlIndex = i;
                break;
            }
    return slettet;
}

void TBesoegteSider::slet()
{
    liste.clear();
    urlIndex = -1;
}

QString rensBesked(int slettet)
{
    if (slettet == 0)
        return QStringLiteral("Der var ingen dobbeltgængere");
    if (slettet == 1)
        return QStringLiteral("Der blev slettet 1 dobbeltgænger");
    return QStringLiteral("Der blev slettet %1 dobbeltgængere").arg(slettet);
}

} // namespace information

#include <QDir>
#include <QFileInfo>

namespace information {

namespace {
// The file infomappe + rel when it stays inside the folder; empty otherwise.
QString indeni(const QString &infomappe, const QString &rel)
{
    // Empty, absolute, or NUL-containing names are refused before any path is built.
    if (rel.isEmpty() || infomappe.isEmpty() || rel.contains(QChar(u'\0')) || QDir::isAbsolutePath(rel))
        return {};
    // The trailing "/" keeps a sibling folder from passing. With "/x/info/", the path "/x/info2/p"
    // and the path "../y" (cleaned to outside) both give empty, and so does "." (cleaned to
    // "/x/info").
    const QString mappe = QDir::cleanPath(infomappe) + u'/';
    const QString fil = QDir::cleanPath(mappe + rel);
    return fil.startsWith(mappe) ? fil : QString();
}
}

QUrl adresseFor(const QString &infomappe, const QString &tekst)
{
    const QString t = tekst.trimmed();
    // The exact name is tried first, then the name with ".html" appended; only an existing regular
    // file counts.
    for (const QString &navn : {t, t + QStringLiteral(".html")}) {
        const QString fil = indeni(infomappe, navn);
        if (!fil.isEmpty() && QFileInfo(fil).isFile())
            return QUrl::fromLocalFile(fil);
    }
    // The trimmed text is percent-encoded, so spaces and "&" stay inside the q parameter.
    return QUrl::fromEncoded("https://duckduckgo.com/?q=" + QUrl::toPercentEncoding(t), QUrl::StrictMode);
}

QString lokationsnavn(const QString &infomappe, const QUrl &url)
{
    if (!url.isLocalFile() || infomappe.isEmpty())
        return {};
    const QString fil = QDir::cleanPath(url.toLocalFile());
    const QString mappe = QDir::cleanPath(infomappe) + u'/';
    // The file must exist as well as lie inside the folder.
    if (!fil.startsWith(mappe) || !QFileInfo(fil).isFile())
        return {};
    // Example: infomappe "/x/info" and file "/x/info/a/b.html" give "a/b.html".
    return fil.mid(mappe.size());
}

QStringList strukturNavne(const QString &strukturdir)
{
    QStringList ud;
    const QFileInfoList l = QDir(strukturdir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                           QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &fi : l)
        if (!fi.fileName().contains(u'.'))
            ud << fi.fileName();
    return ud;
}

} // namespace information
