// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/musikside.h"

#include "vaert/dokumentvaert.h"
#include "codewriting/taginfo.h"
#include "generators/afspilningsliste.h"
#include "generators/sidehjaelp.h"
#include "platform/infobox.h"
#include "platform/navneikoner.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace generators;

namespace {
// The list name the field starts with, and gets back when a new list is begun; while mfEditClear
// is set, the next focus on the field empties it for the user's own name.
const QString kStandardNavn = QStringLiteral("Afspilningsliste");

// The caption is shown as text and the tooltip stays empty unless a hint is given.
QToolButton *tekstKnap(const char *name, const QString &caption, const QString &hint = {})
{
    auto *b = navngiv(new QToolButton, name);
    b->setText(caption);
    b->setToolTip(hint);
    return b;
}
}

// The page is built left to right: the two info buttons, the grid of name, folder and file choices
// with the action buttons under it, the Audio/Video choice, then the two lists side by side.
TMusikside::TMusikside(TDokumentVaert *mainform) : QObject(mainform->vaertsvindue()), m(mainform)
{
    // Like a drive without a chosen folder: the root of the file system.
    mfMappe = QDir::rootPath();

    side4 = navngiv(new QWidget, "side4");
    auto *page = new QHBoxLayout(side4);
    page->setContentsMargins(2, 2, 2, 2);

    auto *info = new QVBoxLayout;
    infMusikOgFilm = infoKnap(m, "infMusikOgFilm", QStringLiteral("Information: Musik og film"),
                              QStringLiteral("Programmet.txt"), QStringLiteral("Musik og film"));
    infAudioVideoKoder = infoKnap(m, "infAudioVideoKoder", QStringLiteral("Information om audio-koden"),
                                  QStringLiteral("Information.txt"), QStringLiteral("audio"));
    info->addWidget(infMusikOgFilm);
    info->addWidget(infAudioVideoKoder);
    info->addStretch(1);
    page->addLayout(info);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    mfListenavnEdit = navngiv(new QLineEdit(kStandardNavn), "mfListenavnEdit");
    // The page object filters the name field's events, so eventFilter can empty it on its first
    // focus after a new list.
    mfListenavnEdit->installEventFilter(this);
    grid->addWidget(new QLabel(QStringLiteral("Afspilningslistes navn")), 0, 0);
    grid->addWidget(mfListenavnEdit, 0, 1);
    mfMappeLabel = navngiv(new QLabel(QStringLiteral("Musikmappe")), "mfMappeLabel");
    mfMappeEdit = navngiv(new QLineEdit, "mfMappeEdit");
    // Read-only: the folder only changes through the folder dialog and vaelgMappe, which keeps the
    // trailing slash.
    mfMappeEdit->setReadOnly(true);
    mfMappeKnap = tekstKnap("mfMappeKnap", QStringLiteral("Vælg mappe"));
    grid->addWidget(mfMappeLabel, 1, 0);
    grid->addWidget(mfMappeEdit, 1, 1);
    grid->addWidget(mfMappeKnap, 1, 2);
    mfUrlLabel = navngiv(new QLabel, "mfUrlLabel");
    // The empty caption and the empty label beside it get their audio or video texts from
    // mfTypeCheckClick at the end of the constructor.
    mfUrlKnap = tekstKnap("mfUrlKnap", QString());
    grid->addWidget(mfUrlLabel, 2, 0);
    grid->addWidget(mfUrlKnap, 2, 2);
    mfUdskrivSide = tekstKnap("mfUdskrivSide", QStringLiteral("Udskriv hjemmeside"),
                              QStringLiteral("Udskriv hjemmesiden med afspilningslisten"));
    mfClearKnap = tekstKnap("mfClearKnap", QStringLiteral("Opret ny liste"),
                            QStringLiteral("Slet listerne og klargør til ny afspilningsliste"));
    auto *knapper = new QHBoxLayout;
    knapper->addWidget(mfUdskrivSide);
    knapper->addWidget(mfClearKnap);
    knapper->addStretch(1);
    grid->addLayout(knapper, 3, 1, 1, 2);
    page->addLayout(grid);

    mfTypeCheck = navngiv(new QGroupBox(QStringLiteral("Type")), "mfTypeCheck");
    auto *typer = new QVBoxLayout(mfTypeCheck);
    typer->setContentsMargins(4, 2, 4, 2);
    mfTyper = new QButtonGroup(mfTypeCheck);
    for (const QString &t : {QStringLiteral("Audio"), QStringLiteral("Video")}) {
        auto *r = new QRadioButton(t);
        // Each id is the count of buttons already added, so Audio gets 0 and Video 1; video()
        // depends on Video being id 1.
        mfTyper->addButton(r, int(mfTyper->buttons().size()));
        typer->addWidget(r);
    }
    // Checking a button in code emits no idClicked, which is why the constructor calls
    // mfTypeCheckClick itself below.
    mfTyper->button(0)->setChecked(true);
    page->addWidget(mfTypeCheck, 0, Qt::AlignTop);

    // Makes one labelled list column whose context menu holds a single removal action; the action
    // is returned through the reference so the member is set, and stretch 1 lets both lists share
    // the spare width.
    auto liste = [&](const char *name, const QString &label, const char *actionName, QAction *&action) {
        auto *col = new QVBoxLayout;
        col->setSpacing(1);
        col->addWidget(new QLabel(label));
        auto *l = navngiv(new QListWidget, name);
        l->setContextMenuPolicy(Qt::CustomContextMenu);
        action = new QAction(QStringLiteral("Fjern aktuelle musikstykke"), l);
        action->setObjectName(QString::fromLatin1(actionName));
        // The menu is built at each request and runs modally where the user clicked, mapped from
        // the viewport to screen coordinates.
        connect(l, &QListWidget::customContextMenuRequested, l, [l, action](const QPoint &pos) {
            QMenu menu;
            menu.addAction(action);
            menu.exec(l->viewport()->mapToGlobal(pos));
        });
        col->addWidget(l);
        page->addLayout(col, 1);
        return l;
    };
    // The two lists are kept row-aligned: row i of the address list and row i of the title list
    // belong to the same file.
    mfUrlliste = liste("mfUrlliste", QStringLiteral("Urlliste"), "mFjernUrl", mFjernUrl);
    mfTitelliste = liste("mfTitelliste", QStringLiteral("Titelliste"), "mFjernTitel", mFjernTitel);

    // Both dialogs belong to the host window and are kept, so each one is reused with its settings
    // at every opening.
    mappeDia = navngiv(new QFileDialog(m->vaertsvindue()), "mappeDia");
    mappeDia->setFileMode(QFileDialog::Directory);
    mappeDia->setOption(QFileDialog::ShowDirsOnly);
    mfUrlDia = navngiv(new QFileDialog(m->vaertsvindue()), "mfUrlDia");
    mfUrlDia->setFileMode(QFileDialog::ExistingFiles);
    mfUrlDia->setNameFilter(QStringLiteral("Alle filer (*)"));
    for (QFileDialog *d : {mappeDia, mfUrlDia})
        platform::brugNavneIkoner(d);

    connect(mfTyper, &QButtonGroup::idClicked, this, &TMusikside::mfTypeCheckClick);
    connect(mfMappeKnap, &QToolButton::clicked, this, &TMusikside::mfMappeKnapClick);
    connect(mfUrlKnap, &QToolButton::clicked, this, &TMusikside::mfUrlKnapClick);
    connect(mfUdskrivSide, &QToolButton::clicked, this, &TMusikside::mfUdskrivSideClick);
    connect(mfClearKnap, &QToolButton::clicked, this, &TMusikside::mfClearKnapClick);
    connect(mFjernUrl, &QAction::triggered, this, &TMusikside::mFjernUrlClick);
    connect(mFjernTitel, &QAction::triggered, this, &TMusikside::mFjernTitelClick);
    // Gives every caption its audio text, since Audio is checked first.
    mfTypeCheckClick();
    // This tooltip replaces the one mfTypeCheckClick just set, until the type is next clicked.
    infAudioVideoKoder->setToolTip(QStringLiteral("Information om audio-koden"));
}

bool TMusikside::video() const
{
    // True only while the second button, Video, is checked.
    return mfTyper->checkedId() == 1;
}

void TMusikside::mfTypeCheckClick()
{
    // tekst picks the audio or the video variant of each caption from the current choice.
    const bool v = video();
    auto tekst = [v](const char *audio, const char *video) { return QString::fromUtf8(v ? video : audio); };
    mfMappeLabel->setText(tekst("Musikmappe", "Filmmappe"));
    mfMappeKnap->setToolTip(tekst("Vælg grundmappe for alt musik der skal med i afspilningslisten",
                                  "Vælg grundmappe for alle film der skal med i afspilningslisten"));
    mfUrlLabel->setText(tekst("Opret musikliste", "Opret filmliste"));
    mfUrlKnap->setText(tekst("Vælg musik", "Vælg film"));
    mfUrlKnap->setToolTip(tekst("Vælg musik ud fra grundmappen", "Vælg film ud fra grundmappen"));
    infAudioVideoKoder->setToolTip(tekst("Information om Audio-koden", "Information om Video-koden"));
    mappeDia->setWindowTitle(tekst("Vælg musikmappe", "Vælg filmmappe"));
    mfUrlDia->setWindowTitle(tekst("Vælg musik til afspilningslisten", "Vælg film til afspilningslisten"));
    // The info button reads this property when clicked (see infoKnap), so its help page follows
    // the choice.
    infAudioVideoKoder->setProperty("infoTitel", tekst("audio", "video"));
}

void TMusikside::mfMappeKnapClick()
{
    // mfMappe starts as the file system root, so the current path is used only if it has been
    // emptied.
    mappeDia->setDirectory(mfMappe.isEmpty() ? QDir::currentPath() : mfMappe);
    // Only the first selected path is used as the base folder.
    if (mappeDia->exec() == QDialog::Accepted && !mappeDia->selectedFiles().isEmpty())
        vaelgMappe(mappeDia->selectedFiles().first());
}

void TMusikside::vaelgMappe(const QString &mappe)
{
    // Example: "/home/x/Musik" is stored as "/home/x/Musik/"; a path already ending with "/", such
    // as the root, is kept as it is.
    mfMappe = mappe.endsWith(u'/') ? mappe : mappe + u'/';
    mfMappeEdit->setText(mfMappe);
    mfMappeEdit->setToolTip(mfMappe);
}

// Checked before files are chosen: an empty base folder or one that is not an existing directory
// gives a message on the host window and false.
bool TMusikside::grundmappeOk()
{
    if (mfMappe.isEmpty()) {
        platform::infoBox(m->vaertsvindue(), QStringLiteral("Der mangler en grundurl.\rVælg mappe."));
        return false;
    }
    if (!QFileInfo(mfMappe).isDir()) {
        platform::infoBox(m->vaertsvindue(), QStringLiteral("Grundurlen blev ikke fundet!\rVælg mappe."));
        return false;
    }
    return true;
}

void TMusikside::mfUrlKnapClick()
{
    if (!grundmappeOk())
        return;
    // mfMappe cannot be empty here, since grundmappeOk has passed.
    mfUrlDia->setDirectory(mfMappe.isEmpty() ? QDir::currentPath() : mfMappe);
    if (mfUrlDia->exec() == QDialog::Accepted)
        tilfoejFiler(mfUrlDia->selectedFiles());
}

// Adds each file's address relative to the base folder and its title to the two lists in the same
// order, keeping them aligned.
void TMusikside::tilfoejFiler(const QStringList &filer)
{
    for (const QString &fil : filer) {
        const QString adresse = relativAdresse(fil, mfMappe);
        // The first file without a relative address stops the loop with a message; files before it
        // stay in both lists.
        if (adresse.isEmpty()) {
            platform::infoBox(m->vaertsvindue(), QStringLiteral("Fejl i oprettelsen af urlliste.\rDer er muligvist ikke valgt ud fra "
                                                "grundurlen..\rVælg igen!"));
            return;
        }
        mfUrlliste->addItem(adresse);
        mfTitelliste->addItem(titelAf(fil));
    }
}

// Removes the same row from both lists, whichever list's menu was used, so addresses and titles
// stay paired.
void TMusikside::fjern(QListWidget *liste)
{
    const int row = liste->currentRow();
    if (row < 0) {
        platform::infoBox(m->vaertsvindue(), QStringLiteral("Der er ikke valgt et element i listen!"));
        return;
    }
    // takeItem hands the removed item to the caller, hence the delete; for a row past a list's end
    // it returns null, and deleting null does nothing.
    for (QListWidget *l : {mfUrlliste, mfTitelliste})
        delete l->takeItem(row);
}

void TMusikside::mFjernUrlClick() { fjern(mfUrlliste); }
void TMusikside::mFjernTitelClick() { fjern(mfTitelliste); }

void TMusikside::mfClearKnapClick()
{
    // Restores the default name and arms the flag, so the next focus on the field empties it for a
    // new name.
    mfListenavnEdit->setText(kStandardNavn);
    mfEditClear = true;
    mfUrlliste->clear();
    mfTitelliste->clear();
}

bool TMusikside::eventFilter(QObject *watched, QEvent *event)
{
    // The flag is cleared before clearing the text, so this happens once per new list; the event
    // still goes on to the base filter.
    if (watched == mfListenavnEdit && event->type() == QEvent::FocusIn && mfEditClear) {
        mfEditClear = false;
        mfListenavnEdit->clear();
    }
    return QObject::eventFilter(watched, event);
}

// Returns the new document's editor, or null when the address list is empty.
TEditor *TMusikside::mfUdskrivSideClick()
{
    if (mfUrlliste->count() == 0) {
        platform::infoBox(m->vaertsvindue(), QStringLiteral("Vælg filer til afspilning!"));
        return nullptr;
    }
    QStringList adresser, titler;
    for (int i = 0; i < mfUrlliste->count(); ++i) {
        adresser << mfUrlliste->item(i)->text();
        // A title list shorter than the address list gives empty titles instead of reading past
        // its end.
        titler << (i < mfTitelliste->count() ? mfTitelliste->item(i)->text() : QString());
    }
    // The page is built from the media type, list name, base folder and the paired addresses and
    // titles, and its lines joined with "\n" become a new .html document.
    const QStringList lines = afspilningsside(video() ? Medietype::Video : Medietype::Audio, mfListenavnEdit->text(),
                                              mfMappe, adresser, titler);
    return m->nytDokument(QStringLiteral(".html"), lines.join(u'\n'));
}
