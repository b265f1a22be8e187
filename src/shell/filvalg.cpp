// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/filvalg.h"

#include "platform/navneikoner.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

namespace shell {

namespace {
// A function-local static holds the single program-wide handler. It is empty until
// setFilvalgHandler is called.
std::function<QString(FilvalgMode, const QString &)> &handler()
{
    static std::function<QString(FilvalgMode, const QString &)> h;
    return h;
}
}

void setFilvalgHandler(std::function<QString(FilvalgMode, const QString &)> h)
{
    handler() = std::move(h);
}

bool harFilvalgHandler()
{
    return bool(handler());
}

QString vaelgFil(QWidget *parent, FilvalgMode mode, const QString &proposed)
{
    // With a handler set, its answer is returned and no dialog is shown.
    if (handler())
        return handler()(mode, proposed);
    const bool gem = mode == FilvalgMode::Gem;
    QFileDialog dialog(parent, gem ? QStringLiteral("Gem dokument") : QStringLiteral("Åben dokument"));
    dialog.setObjectName(QStringLiteral("filvalg"));
    platform::brugNavneIkoner(&dialog);
    dialog.setAcceptMode(gem ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(gem ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks about overwriting itself, in its own words.
    if (gem)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // If proposed is a folder, the dialog opens there. If it is a full name, the dialog opens in
    // that name's folder with the name selected. If it is empty, Qt's default folder is used.
    const QFileInfo start(proposed);
    if (start.isDir()) {
        dialog.setDirectory(proposed);
    } else if (!proposed.isEmpty()) {
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    // Room for the size, type and date columns without cutting them, now in Danish words.
    dialog.resize(qMax(dialog.width(), 860), qMax(dialog.height(), 500));
    auto *model = dialog.findChild<QFileSystemModel *>();
    auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    // The dialog's own model and tree are looked up by type and name. If either is not found, the
    // columns keep their default widths.
    if (model && tree) {
        QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, [tree] {
            // Column 0, the name, is skipped. The other columns are fitted again each time a
            // folder finishes loading, since their contents change with the folder.
            for (int c = 1; c < tree->header()->count(); ++c)
                tree->resizeColumnToContents(c);
        });
    }
    // Cancelling, or accepting with nothing selected, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace shell
