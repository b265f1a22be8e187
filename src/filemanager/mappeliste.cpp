// SPDX-License-Identifier: GPL-3.0-or-later
#include "filemanager/mappeliste.h"

#include "core/fejltekst.h"
#include "filemanager/filnavne.h"
#include "platform/drev.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QMimeData>
#include <QUrl>

#include <QScopedValueRollback>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace filemanager {

// The reason, as laesMappe put it into *fejl, follows the fixed sentence after a "\r".
QString ulaeseligMappeTekst(const QString &grund)
{
    return QStringLiteral("Mappen kan ikke læses.\r") + grund;
}

// Folders and files are collected separately and each list is sorted on its own. The files are
// then appended, so every folder row comes before every file row.
QList<StrukturRec> laesMappe(const QString &folder, QString *fejl)
{
    QList<StrukturRec> mapper, filer;
    if (fejl)
        fejl->clear();
    DIR *d = ::opendir(QFile::encodeName(folder).constData());
    if (!d) {
        // Copied at once, before closing or any other call can overwrite errno.
        const int e = errno;
        if (fejl)
            *fejl = core::fejlGrund(e, QString::fromLocal8Bit(std::strerror(e)), folder);
        // An unreadable folder gives an empty list. makeStruktur2 still shows it, with the reason
        // in FLaesefejl.
        return {};
    }
    // One slash is added only when missing: "/home/a" gives "/home/a/", while "/" stays "/", so
    // the paths read "/etc" and not "//etc".
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    const QByteArray baseBytes = QFile::encodeName(base);
    while (const dirent *e = ::readdir(d)) {
        // Every name starting with "." is skipped, which covers "." and ".." without a test of
        // their own.
        if (e->d_name[0] == '.')   // ".", ".." and hidden entries
            continue;
        // readdir's type is used when it says folder or regular file, which saves a stat call for
        // most entries.
        bool dir = e->d_type == DT_DIR;
        bool reg = e->d_type == DT_REG;
        if (!dir && !reg) {
            // Links and file systems without types: ask what the name leads to.
            struct stat st;
            // stat follows a link, so a link to a folder lists as a folder. An entry that cannot
            // be stat'ed, such as a broken link, is dropped.
            if (::stat((baseBytes + e->d_name).constData(), &st) != 0)
                continue;
            dir = S_ISDIR(st.st_mode);
            // Anything that is not a folder, a device or fifo included, is listed as a file.
            reg = !dir;
        }
        const QString navn = QFile::decodeName(e->d_name);
        // For a file, mappe is the folder exactly as passed, without the added slash, and filnavn
        // is its full path.
        if (dir)
            mapper.append({navn, base + navn, QString(), 0});
        else
            filer.append({navn, folder, base + navn, 1});
    }
    ::closedir(d);
    auto byName = [](const StrukturRec &a, const StrukturRec &b) {
        const int c = a.navn.compare(b.navn, Qt::CaseInsensitive);
        // The case-sensitive tie-break gives a fixed order for names that differ only in case:
        // "Notes" sorts before "notes", since 'N' < 'n'.
        return c != 0 ? c < 0 : a.navn < b.navn;
    };
    std::sort(mapper.begin(), mapper.end(), byName);
    std::sort(filer.begin(), filer.end(), byName);
    mapper.append(filer);
    return mapper;
}

// ---------------------------------------------------------------- model

void TStrukturModel::saet(QList<StrukturRec> entries)
{
    // After the reset no old index is valid, and the selection model drops its selection.
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int TStrukturModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

namespace {
QIcon ikonFor(const StrukturRec &r)
{
    // A static cache, so QIcon::fromTheme runs only once per theme name.
    static QHash<QString, QIcon> cache;
    QString name;
    if (r.erMappe()) {
        name = QStringLiteral("folder");
    } else {
        // Lower-cased, so ".JPG" and ".jpg" get the same icon.
        const QString ext = extensionMedPunktum(r.filnavn).toLower();
        if (erDetEnTekstfil(ext))
            name = ext == QStringLiteral(".html") ? QStringLiteral("text-html") : QStringLiteral("text-x-generic");
        else if (erDetEnBilledfil(ext))
            name = QStringLiteral("image-x-generic");
        else if (ext == QStringLiteral(".mp3") || ext == QStringLiteral(".m4a") || ext == QStringLiteral(".wav"))
            name = QStringLiteral("audio-x-generic");
        else if (ext == QStringLiteral(".mp4") || ext == QStringLiteral(".m4v") || ext == QStringLiteral(".avi")
                 || ext == QStringLiteral(".mpg"))
            name = QStringLiteral("video-x-generic");
        else if (ext == QStringLiteral(".exe"))
            name = QStringLiteral("application-x-executable");
        else if (ext == QStringLiteral(".lnk"))
            name = QStringLiteral("emblem-symbolic-link");
        else if (ext == QStringLiteral(".iss") || ext == QStringLiteral(".pas"))
            name = QStringLiteral("text-x-script");
        else
            name = QStringLiteral("unknown");
    }
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, QIcon::fromTheme(name));
    return *it;
}
}

QVariant TStrukturModel::data(const QModelIndex &index, int role) const
{
    // Rows past the end yield an empty value.
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const StrukturRec &r = m_entries[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return r.navn;
    case Qt::DecorationRole:
        return ikonFor(r);
    case Qt::ToolTipRole:
        // The tool tip is the full path: a folder's own path, or a file's path.
        return r.erMappe() ? r.mappe : r.filnavn;
    default:
        return {};
    }
}

bool TStrukturModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // The entry is not changed here. The slot decides, through RenameNode and visTekst, what the
    // row shows after the edit.
    emit tekstRedigeret(index.row(), value.toString());
    return true;
}

void TStrukturModel::visTekst(int row, const QString &text)
{
    // A row out of range is ignored.
    if (row < 0 || row >= m_entries.size())
        return;
    m_entries[row].navn = text;
    emit dataChanged(index(row), index(row));
}

Qt::ItemFlags TStrukturModel::flags(const QModelIndex &index) const
{
    // The root returns drop-enabled, so a drop on empty space below the entries is still accepted.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
           | Qt::ItemIsDropEnabled;
}

QStringList TStrukturModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

QMimeData *TStrukturModel::mimeData(const QModelIndexList &indexes) const
{
    QList<QUrl> urls;
    for (const QModelIndex &i : indexes) {
        const StrukturRec &r = m_entries[i.row()];
        // Folders go as their own path and files as their full path, each as a local file URL.
        urls << QUrl::fromLocalFile(r.erMappe() ? r.mappe : r.filnavn);
    }
    // The caller takes the new object; a drag owns its mime data.
    auto *m = new QMimeData;
    m->setUrls(urls);
    return m;
}

// ---------------------------------------------------------------- state

TMappeListe::TMappeListe(QObject *parent)
    : QObject(parent), m_model(new TStrukturModel(this)), m_sel(new QItemSelectionModel(m_model, this))
{
}

bool TMappeListe::makeStruktur2(const QString &folder)
{
    // Returns before any field changes, so the current listing stays intact.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // FOldgrundmappe always holds the folder shown before this call.
    FOldgrundmappe = FGrundmappe;
    FFilnavn.clear();
    // Made absolute and cleaned, so a relative "a/../b" becomes a full path ending in b.
    QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    FGrundmappe = FBibmappe = f;
    QList<StrukturRec> entries = laesMappe(f, &FLaesefejl);
    // Folder entries have ID 0, so they are counted by erMappe; the rest are files.
    FAntalGrundmapper = int(std::count_if(entries.cbegin(), entries.cend(), [](const StrukturRec &r) { return r.erMappe(); }));
    FAntalGrundfiler = int(entries.size()) - FAntalGrundmapper;
    // bygger() reads true through the clearing, the first selection and the mappenChange below,
    // and turns false when this function returns.
    QScopedValueRollback bygger(m_bygger, true);
    m_sel->clear();
    m_model->saet(std::move(entries));
    // Row 0 is selected only when the folder holds at least one file. With 2 folders and 3 files,
    // row 0 is a folder and FFilnavn stays empty; with no folders, it is the first file.
    if (FAntalGrundfiler > 0) {
        vaelg(0);
        const StrukturRec &r = m_model->entries().constFirst();
        if (!r.erMappe())
            FFilnavn = r.filnavn;
    }
    emit mappenChange();
    return true;
}

QList<int> TMappeListe::valgteRaekker() const
{
    QList<int> rows;
    for (const QModelIndex &i : m_sel->selectedRows())
        rows << i.row();
    // selectedRows follows the order of selecting, so the rows are sorted into list order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TMappeListe::aktuelRaekke() const
{
    const QModelIndex cur = m_sel->currentIndex();
    // The cursor row counts only while it is selected; otherwise the lowest selected row is used,
    // or -1 when nothing is selected.
    if (cur.isValid() && m_sel->isSelected(cur))
        return cur.row();
    const QList<int> rows = valgteRaekker();
    return rows.isEmpty() ? -1 : rows.constFirst();
}

void TMappeListe::vaelg(int row, bool alene)
{
    const QModelIndex i = m_model->index(row);
    // Rows selects the whole row. ClearAndSelect replaces the selection, while Select adds to it.
    m_sel->setCurrentIndex(i, (alene ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select)
                                  | QItemSelectionModel::Rows);
}

void TMappeListe::infoStruktur2()
{
    const int row = aktuelRaekke();
    // With nothing selected, the current folder stands for both the folder and the absence of a
    // file.
    if (row < 0) {
        FBibmappe = FGrundmappe;
        FFilnavn.clear();
    } else {
        const StrukturRec &r = m_model->entries().at(row);
        if (r.erMappe()) {
            FFilnavn.clear();
            FBibmappe = r.mappe;
        } else {
            FBibmappe = FGrundmappe;
            FFilnavn = r.filnavn;
        }
    }
    emit mappenChange();
}

bool TMappeListe::IsSelectedDirectory() const
{
    const int row = aktuelRaekke();
    return row >= 0 && m_model->entries().at(row).erMappe();
}

QString TMappeListe::getKildemappe() const
{
    const int row = aktuelRaekke();
    if (row < 0)
        return FGrundmappe;
    const StrukturRec &r = m_model->entries().at(row);
    // A folder entry's mappe is the folder itself, so its parent is taken. A file entry's mappe
    // already is its folder.
    return r.erMappe() ? foraelder(r.mappe) : r.mappe;
}

QString TMappeListe::foersteDrev()
{
    // The first drive that is ready, has a menu caption and whose root is a folder. "/" is the
    // fallback when none qualifies.
    for (const platform::Drev &d : platform::drevListe())
        if (d.klar && !platform::drevMenuTekst(d).isEmpty() && QFileInfo(d.rod).isDir())
            return d.rod;
    return QStringLiteral("/");
}

void TMappeListe::udfoldFilDirectory()
{
    const int row = aktuelRaekke();
    if (row < 0)
        return;
    // Taken as a copy: makeStruktur2 replaces the entries, and a reference into them would dangle
    // while r.mappe is passed on.
    const StrukturRec r = m_model->entries().at(row);
    if (!r.erMappe()) {
        // A selected file only becomes FFilnavn, and only if it still exists; otherwise nothing
        // changes.
        if (QFileInfo::exists(r.filnavn)) {
            FFilnavn = r.filnavn;
            emit mappenChange();
        }
        return;
    }
    if (QFileInfo(r.mappe).isDir()) {
        makeStruktur2(r.mappe);
        return;
    }
    emit besked(QStringLiteral("Mappen eller drevet eksisterer ikke.\rStrukturene vil blive genindlæst."));
    makeStruktur2(foersteDrev());
}

QString TMappeListe::getFocusFilDirectory(int row)
{
    // File rows pass too, since their mappe is their folder: a drop on a file selects it and
    // returns its folder.
    if (row >= 0 && row < m_model->rowCount()) {
        const StrukturRec &r = m_model->entries().at(row);
        if (QFileInfo(r.mappe).isDir()) {
            vaelg(row);
            FBibmappe = r.mappe;
            return r.mappe;
        }
    }
    return FGrundmappe;
}

void TMappeListe::SelectMapperFiler(int how)
{
    const int n = m_model->rowCount();
    if (n == 0)
        return;
    // The range covers rows 0 to n-1.
    const QItemSelection alt(m_model->index(0), m_model->index(n - 1));
    switch (how) {
    // Choice 1 adds every row and choice 3 toggles each row. Other values change nothing.
    case 1:
        m_sel->select(alt, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        break;
    case 2:
        m_sel->clearSelection();
        FFilnavn.clear();
        break;
    case 3:
        m_sel->select(alt, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
        break;
    }
    // FBibmappe and FFilnavn are read again after every choice.
    infoStruktur2();
}

}
