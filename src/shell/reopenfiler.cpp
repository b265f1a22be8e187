// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reopenfiler.h"

#include "core/textfile.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>

TReopenFiler::TReopenFiler(QObject *parent)
    : QObject(parent)
{
}

void TReopenFiler::InsertItem(const QString &FNavn, const QString &MenuCaption)
{
    // For files, a path that does not exist is not added. Folders and other entries are not
    // checked.
    if (Itemtype == TItemtype::itFil && !QFileInfo(FNavn).isFile())
        return;
    // For files and folders, an older entry with the same name is removed first, so the name moves
    // to the front; itAndet keeps duplicates.
    if (Itemtype != TItemtype::itAndet)
        DeleteItem(FNavn);
    Ropen.prepend({MenuCaption, FNavn});
    // The list is cut to Filantal, and a negative Filantal counts as 0. For example, with Filantal
    // 10 and 10 entries, the new entry goes to the front and the tenth old one is dropped.
    while (Ropen.size() > qMax(Filantal, 0))
        Ropen.removeLast();
}

void TReopenFiler::DeleteItem(const QString &FNavn)
{
    // Only the first match is removed; InsertItem keeps names unique for files and folders.
    for (qsizetype i = 0; i < Ropen.size(); ++i) {
        if (Ropen[i].Filnavn == FNavn) {
            Ropen.removeAt(i);
            return;
        }
    }
}

void TReopenFiler::fjernMenuPunkter()
{
    if (!MainItem)
        return;
    const QList<QAction *> items = MainItem->actions();
    // Actions before MenuStartNr, such as a title and a separator, are kept. Only actions this
    // object owns are deleted, and deleteLater is needed because the clear action can remove
    // itself from inside its own triggered signal.
    for (qsizetype i = MenuStartNr; i < items.size(); ++i) {
        MainItem->removeAction(items[i]);
        if (items[i]->parent() == this)
            items[i]->deleteLater();
    }
}

void TReopenFiler::DeleteAllItems()
{
    // The menu entries are removed only when the list held entries.
    if (!Ropen.isEmpty())
        fjernMenuPunkter();
    Ropen.clear();
}

void TReopenFiler::MakeMenu()
{
    fjernMenuPunkter();
    if (!MainItem || Ropen.isEmpty())
        return;
    for (int j = 0; j < Ropen.size(); ++j) {
        // For files and folders, building stops at the first entry with an empty name, which is an
        // entry klik has emptied.
        if (Itemtype != TItemtype::itAndet && Ropen[j].Filnavn.isEmpty())
            break;
        auto *a = new QAction(Ropen[j].Caption, this);
        a->setStatusTip(Ropen[j].Filnavn);
        a->setToolTip(Ropen[j].Filnavn);
        a->setIcon(QIcon::fromTheme(Itemtype == TItemtype::itBibliotek ? QStringLiteral("folder") : QStringLiteral("text-x-generic")));
        connect(a, &QAction::triggered, this, [this, a] {
            // The index comes from the action's current place in the menu. With MenuStartNr 2, the
            // action at position 4 is entry 2.
            const int index = int(MainItem ? MainItem->actions().indexOf(a) : -1) - MenuStartNr;
            klik(index);
        });
        MainItem->addAction(a);
    }
    if (MedMenuStreg) {
        auto *s = new QAction(this);
        s->setSeparator(true);
        MainItem->addAction(s);
    }
    if (!DeleteItemCap.isEmpty()) {
        auto *d = new QAction(DeleteItemCap, this);
        d->setObjectName(QStringLiteral("sletListen"));
        d->setStatusTip(DeleteItemHint);
        d->setToolTip(DeleteItemHint);
        connect(d, &QAction::triggered, this, &TReopenFiler::DeleteAllItems);
        MainItem->addAction(d);
    }
}

void TReopenFiler::klik(int index)
{
    if (index < 0 || index >= Ropen.size())
        return;
    QString path = Ropen[index].Filnavn;
    const QFileInfo info(path);
    // An itAndet entry always counts as existing.
    const bool findes = Itemtype == TItemtype::itFil ? info.isFile()
                        : Itemtype == TItemtype::itBibliotek ? info.isDir() : true;
    // When the path has vanished, the entry is emptied and OnKlik receives an empty path.
    if (!findes) {
        Ropen[index].Caption.clear();
        Ropen[index].Filnavn.clear();
        path.clear();
    }
    QAction *sender = MainItem && index + MenuStartNr < MainItem->actions().size()
                          ? MainItem->actions().at(index + MenuStartNr) : nullptr;
    emit OnKlik(sender, path);
    // The emptied entry is then removed, because DeleteItem with an empty name finds the first
    // entry whose name is empty.
    if (Itemtype != TItemtype::itAndet && path.isEmpty())
        DeleteItem(QString());
}

core::Result TReopenFiler::GemReopenFiler() const
{
    if (Itemfile.isEmpty())
        return {true, {}};
    // The file layout is the maximum, then the count, then a caption line and a path line for each
    // entry.
    QStringList lines{QString::number(Filantal), QString::number(Ropen.size())};
    for (const TReopenRec &r : Ropen)
        lines << r.Caption << r.Filnavn;
    // The file is written as ANSI when all the text can be encoded that way, and as UTF-8 with a
    // BOM otherwise.
    return core::writeLines(Itemfile, lines, core::canEncode(lines.join(u'\n'), core::Encoding::Ansi)
                                                     ? core::Encoding::Ansi : core::Encoding::Utf8Bom);
}

void TReopenFiler::HentReopenFiler()
{
    // The list is cleared first, so a missing or unreadable file leaves it empty with Filantal
    // unchanged.
    DeleteAllItems();
    if (Itemfile.isEmpty() || !QFileInfo(Itemfile).isFile())
        return;
    QStringList lines;
    if (!core::readLines(Itemfile, lines).ok)
        return;
    bool ok1 = false, ok2 = false;
    const int max = lines.size() >= 2 ? lines[0].trimmed().toInt(&ok1) : 0;
    const int antal = lines.size() >= 2 ? lines[1].trimmed().toInt(&ok2) : 0;
    // A damaged head gives an empty list with the usual maximum.
    if (!ok1 || !ok2 || max < 0 || antal < 0) {
        Filantal = 10;
        return;
    }
    Filantal = max;
    // Only the pairs the file really holds, never more than the maximum.
    const int n = std::min({antal, int((lines.size() - 2) / 2), max});
    for (int i = 0; i < n; ++i)
        Ropen.append({lines[2 + 2 * i], lines[3 + 2 * i]});
}

QString filCaption(const QString &capNavn)
{
    int fjern = 0;
    for (const QChar c : capNavn) {
        if (c.isDigit()) {
            ++fjern;
        } else if (c == u'.') {
            ++fjern;
            break;
        }
    }
    return capNavn.mid(fjern);
}

QString GetBibliotek(const QString &path)
{
    QString p = path;
    const qsizetype slash = p.lastIndexOf(u'/');
    // A point in the last component means a file name, so the path is cut to its folder:
    // "/home/a/b.txt" becomes "/home/a/".
    if (p.indexOf(u'.', slash + 1) >= 0)
        p = p.left(slash + 1);
    if (p.isEmpty() || !QFileInfo(p).isDir())
        return {};
    QString t = p;
    // Trailing slashes are removed, but the root stays "/" and is returned as it is.
    while (t.size() > 1 && t.endsWith(u'/'))
        t.chop(1);
    if (t == QStringLiteral("/"))
        return t;
    return t.mid(t.lastIndexOf(u'/') + 1);
}
