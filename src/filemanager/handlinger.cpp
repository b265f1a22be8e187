// SPDX-License-Identifier: GPL-3.0-or-later
#include "filemanager/handlinger.h"

#include "core/fejltekst.h"
#include "core/filskriver.h"
#include "filemanager/filnavne.h"
#include "platform/papirkurv.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace filemanager {

namespace {
// Whether two paths name the same file (as on a file system that ignores letter case).
bool sammeFil(const QString &a, const QString &b)
{
    // lstat compares links themselves, not their targets. The same device and inode mean the same
    // entry, as "Fil.txt" and "fil.txt" are on a volume that ignores case. If either path is
    // missing, the result is false.
    struct stat sa, sb;
    return ::lstat(QFile::encodeName(a).constData(), &sa) == 0 && ::lstat(QFile::encodeName(b).constData(), &sb) == 0
           && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool findes(const QString &path)
{
    const QFileInfo i(path);
    // exists follows links and so is false for a dangling link. isSymLink counts such a name as
    // taken, so it is never reused.
    return i.exists() || i.isSymLink();
}

// Guards against a second operation started from the event loop of a running one.
class Travl {
public:
    // A guard made while the flag is clear sets it and clears it again when destroyed. A guard
    // made while the flag is already set reports not ok and leaves the flag alone, so the outer
    // run keeps it set.
    explicit Travl(bool &flag) : m_flag(flag), m_ok(!flag) { flag = true; }
    ~Travl() { if (m_ok) m_flag = false; }
    bool ok() const { return m_ok; }
private:
    bool &m_flag;
    bool m_ok;
};
}

THandlinger::THandlinger(TFilDialoger *dialoger, QObject *parent)
    : TMappeListe(parent), m_dlg(dialoger)
{
}

QString THandlinger::fejlTekst(const QStringList &fejl) const
{
    // At most six errors are listed and the rest counted. Nine errors give six lines plus "… og 3
    // flere."
    QStringList vis = fejl.mid(0, 6);
    if (fejl.size() > vis.size())
        vis << QStringLiteral("… og %1 flere.").arg(fejl.size() - vis.size());
    return QStringLiteral("Der er opstået en fejl.\r") + vis.join(u'\r');
}

void THandlinger::koerJob(TFilJob &job, bool kopi)
{
    // The progress display reads job.status while the worker thread updates it.
    m_dlg->visFremskridt(kopi, &job.status);
    // The job is captured by reference. It stays alive because this function does not return until
    // the thread has ended.
    QThread *t = QThread::create([&job] { job.koer(); });
    QEventLoop loop;
    // The receiver is the loop, so finished is delivered through the event queue. A thread that
    // ends before exec starts still quits the loop.
    QObject::connect(t, &QThread::finished, &loop, &QEventLoop::quit);
    t->start();
    // The local loop keeps the window responsive during the job. It is also the way a second paste
    // or delete can start, which the Travl guard refuses.
    loop.exec();
    // Waiting ensures the thread has fully stopped before the QThread object is deleted.
    t->wait();
    delete t;
    m_dlg->lukFremskridt();
}

int THandlinger::CopyElementer()
{
    // A new registration replaces the previous one. With nothing selected, the registration is
    // left empty.
    FCopyListe1.clear();
    FCopyListe2.clear();
    const QList<int> rows = valgteRaekker();
    if (rows.isEmpty()) {
        m_dlg->info(QStringLiteral("Der er ikke valgt elementer til kopiering."));
        return 0;
    }
    // infoStruktur2 runs first, and its FGrundmappe and FBibmappe then become the two source
    // folders.
    infoStruktur2();
    SourceMappe = FGrundmappe;
    SourceDirectory = FBibmappe;
    for (int row : rows) {
        const StrukturRec &r = m_model->entries().at(row);
        // Files are registered by name only and later joined to SourceMappe. Folders are
        // registered by their full path.
        if (!r.filnavn.isEmpty())
            FCopyListe2 << r.navn;
        else
            FCopyListe1 << r.mappe;
    }
    return int(rows.size());
}

void THandlinger::InitRegister()
{
    FCopyListe1.clear();
    FCopyListe2.clear();
}

bool THandlinger::RegisterElements(const QString &path)
{
    // Adds to the registration without clearing it. Folders are stored as a full clean path, files
    // by name only.
    const QFileInfo info(path);
    if (info.isDir())
        FCopyListe1 << QDir::cleanPath(info.absoluteFilePath());
    else if (info.isFile())
        FCopyListe2 << info.fileName();
    else
        return false;
    // Both sources become this path's parent, so the last registered path decides the folder that
    // file names are joined to.
    SourceMappe = SourceDirectory = foraelder(QDir::cleanPath(info.absoluteFilePath()));
    return true;
}

int THandlinger::PasteElementer(bool move)
{
    // The flag is read before the guard sets it. A nested call finds it set and returns 0 without
    // clearing it.
    bool travl = m_travl;
    Travl guard(m_travl);
    if (travl || !harRegistrering())
        return 0;
    // 1. Destination.
    const QString dest = indsaetDestination();
    if (dest.isEmpty())
        return 0;
    bool deleteAfterCopy = move;
    // Pasting into the source folder itself is refused.
    if (SourceDirectory == dest) {
        m_dlg->info(QStringLiteral("Kildemappe og destignationsmappe er samme mappe."));
        return 0;
    }
    for (const QString &f : std::as_const(FCopyListe1)) {
        // A folder can't go into itself or below itself, such as /a/b into /a/b/c.
        if (erSammeEllerUnder(dest, f)) {
            m_dlg->info(QStringLiteral("Mappen %1 kan ikke kopieres eller flyttes ind i sig selv\reller en af sine egne undermapper.").arg(sidsteDel(f)));
            return 0;
        }
    }
    const bool egenMappe = SourceMappe == dest;
    // A paste into SourceMappe becomes a copy even when moving, since deleting the source would
    // remove what is copied. Folders of the same name then get new names instead of a question.
    if (egenMappe) {
        deleteAfterCopy = false;
        if (!m_dlg->spoergJa(QStringLiteral("Kildemappe er undermappe til destignationsmappen.\rSkal der oprettes en kopi?")))
            return 0;
    }
    // 5. Confirmation.
    if (!bekraeftIndsaettelse(dest, deleteAfterCopy))
        return 0;

    // 7. and 8. What is copied where, asked before anything is copied.
    const QList<Opgave> opgaver = indsaetOpgaver(dest, egenMappe, deleteAfterCopy);
    if (opgaver.isEmpty())
        return 0;

    TFilJob job(opgaver, true);
    koerJob(job, true);
    const bool mapper = !FCopyListe1.isEmpty();
    // After a move, the shown folder may itself be gone, so its parent is shown instead.
    if (mapper && !QFileInfo(FGrundmappe).isDir())
        FGrundmappe = foraelder(FGrundmappe);
    makeStruktur2(FGrundmappe);
    if (!job.fejl.isEmpty()) {
        QString t = fejlTekst(job.fejl);
        if (deleteAfterCopy)
            t += QStringLiteral("\rHvad der ikke blev kopieret, ligger stadig i kildemappen.");
        m_dlg->fejl(t);
        return -1;
    }
    if (deleteAfterCopy)
        InitRegister();   // the registration is used up
    return job.udfoert;
}

// Where pasted elements go: the selected folder, else the folder shown; empty (with a message)
// when there is none.
QString THandlinger::indsaetDestination()
{
    // A selected folder comes before the folder shown.
    if (harValg()) {
        infoStruktur2();
        return FBibmappe;
    } else if (QFileInfo(FGrundmappe).isDir()) {
        return FGrundmappe;
    } else {
        m_dlg->info(QStringLiteral("Der er ikke valgt destignation."));
        return {};
    }
}

// Asks before copying or moving the registered elements to dest.
bool THandlinger::bekraeftIndsaettelse(const QString &dest, bool flyt)
{
    TFilDialoger::Bekraeftelse b;
    if (flyt) {
        b.caption = QStringLiteral("Flytning af elementer");
        b.spoergsmaal = QStringLiteral("Skal valgte elementer flyttes?");
        b.billede = TFilDialoger::Bekraeftelse::Flyt;
    } else {
        b.caption = QStringLiteral("Kopiering af elementer");
        b.spoergsmaal = QStringLiteral("Skal valgte elementer kopieres?");
        b.billede = TFilDialoger::Bekraeftelse::Kopi;
    }
    // Files are listed by name and folders by their last path part.
    b.filer = FCopyListe2;
    for (const QString &f : std::as_const(FCopyListe1))
        b.mapper << sidsteDel(f);
    b.kilde = SourceMappe;
    b.destination = dest;
    return m_dlg->bekraeft(b);
}

// The jobs of a paste: folders first, each asked about when it exists (a copy in its own
// folder gets a new name); then files, those that exist going through the conflict choice.
QList<Opgave> THandlinger::indsaetOpgaver(const QString &dest, bool egenMappe, bool flyt)
{
    // 7. Folders: where each goes, asked before anything is copied.
    QList<Opgave> opgaver;
    for (const QString &f : std::as_const(FCopyListe1)) {
        QString t = tilfoej(dest, sidsteDel(f));
        // In a copy into its own folder, an existing name gets a unique folder name instead of a
        // question.
        if (egenMappe && findes(t)) {
            t = unikMappenavn(t);
        } else if (findes(t)) {
            // Declining skips only this folder. The other folders and the files still follow.
            if (!m_dlg->spoergJaNejForvalgt(QStringLiteral("Mappen eksisterer.\rSkal alle elementer overskrives?")))
                continue;   // neither copied nor, when moving, deleted
        }
        opgaver.append({Opgave::KopierMappe, f, t, flyt, true});
    }
    // 8. Files: those that exist at the destination go through the conflict handling.
    QStringList fList, eList;
    for (const QString &n : std::as_const(FCopyListe2))
        (findes(tilfoej(dest, n)) ? eList : fList) << n;
    auto filOpgave = [&](const QString &name, const QString &target) {
        const QString src = tilfoej(SourceMappe, name);
        // Only a file that would be copied onto itself is skipped here.
        if (src != target)   // a file is never copied onto itself
            opgaver.append({Opgave::KopierFil, src, target, flyt, true});
    };
    for (const QString &n : std::as_const(fList))
        filOpgave(n, tilfoej(dest, n));
    auto spoergFil = [this](const QString &n) {
        return m_dlg->spoergJaNejForvalgt(QStringLiteral("Skal filen \r") + n + QStringLiteral("\roverskrives?"));
    };
    // A single conflict is asked about directly. With several, filerFindes chooses: 1 overwrites
    // all, 2 asks file by file, 3 copies each under a unique name ending " Kopi", and any other
    // value adds nothing.
    if (eList.size() == 1) {
        if (spoergFil(eList.constFirst()))
            filOpgave(eList.constFirst(), tilfoej(dest, eList.constFirst()));
    } else if (eList.size() > 1) {
        switch (m_dlg->filerFindes(eList)) {
        case 1:
            for (const QString &n : std::as_const(eList))
                filOpgave(n, tilfoej(dest, n));
            break;
        case 2:
            for (const QString &n : std::as_const(eList))
                if (spoergFil(n))
                    filOpgave(n, tilfoej(dest, n));
            break;
        case 3: {
            for (const QString &n : std::as_const(eList))
                opgaver.append({Opgave::KopierFil, tilfoej(SourceMappe, n),
                                unikFilnavn(tilfoej(dest, n), QStringLiteral(" Kopi")), flyt, true});
            break;
        }
        default:
            break;   // "Overskriv ingen" or closed: nothing more
        }
    }
    return opgaver;
}

int THandlinger::DeleteElementer(bool tilPapirkurv)
{
    bool travl = m_travl;
    Travl guard(m_travl);
    if (travl)
        return 0;
    const QList<int> rows = valgteRaekker();
    if (rows.isEmpty()) {
        m_dlg->info(QStringLiteral("Der er ikke valgt elementer til sletning."));
        return 0;
    }
    QStringList mapper, filer;
    for (int row : rows) {
        const StrukturRec &r = m_model->entries().at(row);
        // Rows with an odd ID are taken as files and the rest as folders.
        if (r.ID % 2 == 1)
            filer << r.filnavn;
        else
            mapper << r.mappe;
    }
    TFilDialoger::Bekraeftelse b;
    b.caption = QStringLiteral("Sletning af elementer");
    b.spoergsmaal = QStringLiteral("Skal valgte elementer Slettes?");
    b.billede = TFilDialoger::Bekraeftelse::Slet;
    for (const QString &f : std::as_const(filer))
        b.filer << sidsteDel(f);
    for (const QString &m : std::as_const(mapper))
        b.mapper << sidsteDel(m);
    b.kilde = getKildemappe();
    // The destination line tells the user whether elements go to the recycle bin or are deleted
    // permanently.
    b.destination = tilPapirkurv ? QStringLiteral("Papirkurv") : QStringLiteral("Ingen: Elementerne slettes permanent.");
    if (!m_dlg->bekraeft(b))
        return 0;
    QList<Opgave> opgaver;
    // Folders are queued before files.
    for (const QString &m : std::as_const(mapper))
        opgaver.append({Opgave::Slet, m, QString(), false, tilPapirkurv});
    for (const QString &f : std::as_const(filer))
        opgaver.append({Opgave::Slet, f, QString(), false, tilPapirkurv});
    TFilJob job(opgaver, false);
    koerJob(job, false);
    if (!QFileInfo(FGrundmappe).isDir())
        FGrundmappe = foraelder(FGrundmappe);
    makeStruktur2(FGrundmappe);
    if (!job.fejl.isEmpty()) {
        m_dlg->fejl(fejlTekst(job.fejl));
        return -1;
    }
    // Success returns the number of selected rows, not a count from the job.
    return int(rows.size());
}

bool THandlinger::NyMappe(const QString &folder)
{
    // The name starts from "Ny mappe" and is made unique in folder.
    const QString path = unikMappenavn(tilfoej(folder, QStringLiteral("Ny mappe")));
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0) {
        // errno is saved at once, before the next calls can change it.
        const int e = errno;
        m_dlg->info(QStringLiteral("Der kunne ikke oprettes en ny mappe.\rDer opstod en fejl.\r")
                    + core::fejlGrund(e, QString::fromLocal8Bit(std::strerror(e))));
        return false;
    }
    // The listing is rebuilt, then the new folder's row is found by its cleaned path and selected.
    makeStruktur2(folder);
    const QList<StrukturRec> &entries = m_model->entries();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].erMappe() && entries[i].mappe == QDir::cleanPath(path)) {
            vaelg(i);
            break;
        }
    }
    infoStruktur2();
    return true;
}

bool THandlinger::NyTekstfil(const QString &folder)
{
    const QString path = unikFilnavn(tilfoej(folder, QStringLiteral("Ny tekstfil.txt")), QString());
    // The new file is written empty, under a unique name based on "Ny tekstfil.txt".
    const core::Result r = core::writeFileAtomic(path, QByteArray());
    if (!r.ok) {
        m_dlg->info(QStringLiteral("Der kunne ikke oprettes en ny tekstfil.\r") + r.error);
        return false;
    }
    makeStruktur2(folder);
    const QList<StrukturRec> &entries = m_model->entries();
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries[i].erMappe() && entries[i].filnavn == QDir::cleanPath(path)) {
            vaelg(i);
            break;
        }
    }
    infoStruktur2();
    return true;
}

QString THandlinger::RenameNode(int row, const QString &oldText, const QString &newText, bool nyMappe)
{
    // nyMappe skips the unchanged-text shortcut, so a newly made folder is handled even when its
    // typed name stays the same.
    if (!nyMappe && newText == oldText)
        return oldText;
    // The returned text is what the row should show. Any refusal or failure returns oldText
    // unchanged.
    if (row < 0 || row >= m_model->rowCount())
        return oldText;
    if (!gyldigtNavn(newText)) {
        m_dlg->info(QStringLiteral("Navnet \"%1\" kan ikke bruges.\rEt navn må ikke være tomt, \".\" eller \"..\" og må ikke indeholde \"/\".")
                        .arg(newText));
        return oldText;
    }
    const QString base = FGrundmappe;
    const QString oldPath = tilfoej(base, oldText);
    const QFileInfo oldInfo(oldPath);
    QString newPath = tilfoej(base, newText);
    // A symbolic link to a folder counts as a file here, so it can gain an extension.
    const bool mappe = oldInfo.isDir() && !oldInfo.isSymLink();
    // A file name typed without an extension keeps the old one: "brev.txt" renamed to "brev2"
    // becomes "brev2.txt".
    if (!mappe && extensionMedPunktum(newText).isEmpty())
        newPath += extensionMedPunktum(oldText);
    if (newPath == oldPath)
        return oldText;
    // Another element of that name is never replaced: the new name gets a number instead.
    // Only a name that leads to this very element (a change of letter case on a file system
    // that ignores it) is kept as typed.
    if (findes(newPath) && !sammeFil(oldPath, newPath))
        newPath = mappe ? unikMappenavn(newPath) : unikFilnavn(newPath, QString());
    // ::rename is used so errno can explain a failure.
    if (::rename(QFile::encodeName(oldPath).constData(), QFile::encodeName(newPath).constData()) != 0) {
        const int e = errno;
        m_dlg->info(QStringLiteral("%1 kunne ikke omdøbes.\r").arg(oldText)
                    + core::fejlGrund(e, QString::fromLocal8Bit(std::strerror(e)), oldPath));
        return oldText;
    }
    // Only this row and FFilnavn are updated. The listing is not rebuilt.
    StrukturRec &r = m_model->entry(row);
    const QString shown = sidsteDel(newPath);
    if (mappe) {
        r.mappe = newPath;
    } else {
        r.filnavn = newPath;
        FFilnavn = newPath;
    }
    m_model->visTekst(row, shown);
    return shown;
}

int THandlinger::OpenElementer()
{
    const QList<int> rows = valgteRaekker();
    if (rows.isEmpty()) {
        m_dlg->info(QStringLiteral("Der er ikke valgt elementer til kopiering."));
        return 0;
    }
    int n = 0;
    for (int row : rows) {
        const StrukturRec r = m_model->entries().at(row);
        // Only file rows are opened, and only when an openDokument handler is set. The count
        // covers those opened.
        if (!r.filnavn.isEmpty() && openDokument) {
            openDokument(r.filnavn);
            ++n;
        }
    }
    return n;
}

bool THandlinger::EmptyRecycleBin()
{
    // Nothing is removed unless the user agrees.
    if (!m_dlg->spoergJaNejForvalgt(QStringLiteral("Skal alle elementer i papirkurven slettes permanent?")))
        return false;
    QString r;
    if (!platform::toemPapirkurv(&r)) {
        m_dlg->fejl(QStringLiteral("Papirkurven kunne ikke tømmes helt.\r") + r);
        return false;
    }
    return true;
}

}
