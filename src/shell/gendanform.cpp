// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/gendanform.h"

#include "shell/spmform.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Builds one row per post, in the order of `poster`, and keeps its own copy in m_poster so that
// valgte() can pair row i with post i. Every row starts ticked, so "Gendan" without changes
// restores everything.
Tgendanform::Tgendanform(const QList<gendan::GendanPost> &poster, QWidget *parent)
    : QDialog(parent), m_poster(poster)
{
    setObjectName(QStringLiteral("gendanform"));
    setWindowTitle(QStringLiteral("Gendan dokumenter"));
    auto *lag = new QVBoxLayout(this);
    auto *forklaring = new QLabel(QStringLiteral(
        "Tavlevirke blev ikke lukket normalt sidst. Disse dokumenter havde ændringer, som ikke var gemt.\n"
        "\"Gendan\" åbner de afkrydsede som ændrede dokumenter; intet skrives i de oprindelige filer, før du gemmer."));
    forklaring->setWordWrap(true);
    lag->addWidget(forklaring);

    // Nothing here sorts, removes or reorders rows after they are added. valgte() depends on that,
    // because it maps rows to posts by index.
    liste = new QTreeWidget;
    liste->setObjectName(QStringLiteral("gendanListe"));
    liste->setHeaderLabels({QStringLiteral("Fil"), QStringLiteral("Tidspunkt"), QStringLiteral("Størrelse")});
    liste->setRootIsDecorated(false);
    const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    for (const gendan::GendanPost &p : poster) {
        auto *item = new QTreeWidgetItem(liste);
        item->setText(0, gendan::visningsnavn(p));
        // Only the tooltip shows the full path. A post with an empty file name gets "Ikke
        // navngivet" instead, while the row text comes from gendan::visningsnavn.
        item->setToolTip(0, p.filnavn.isEmpty() ? QStringLiteral("Ikke navngivet") : p.filnavn);
        // The stored time is turned into local time and written with Danish month names, down to
        // seconds.
        item->setText(1, dansk.toString(p.tid.toLocalTime(), QStringLiteral("d. MMMM yyyy HH:mm:ss")));
        // The size is the byte count of the saved text, shown in 1024-based units with one decimal
        // and a Danish decimal comma. For example, 1536 bytes shows as about "1,5 KB".
        item->setText(2, dansk.formattedDataSize(p.tekst.size(), 1, QLocale::DataSizeTraditionalFormat));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setCheckState(0, Qt::Checked);
    }
    // The name column takes the spare width. The time and size columns keep the width of their
    // content.
    liste->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    liste->header()->setStretchLastSection(false);
    liste->resizeColumnToContents(1);
    liste->resizeColumnToContents(2);
    lag->addWidget(liste);

    auto *knapper = new QDialogButtonBox;
    // The buttons call vaelg instead of relying on the box's accepted/rejected signals. That way
    // the chosen Valg is recorded, and Slet can be confirmed first. Gendan is the default, so
    // Enter restores.
    auto *gendan = knapper->addButton(QStringLiteral("Gendan"), QDialogButtonBox::AcceptRole);
    auto *slet = knapper->addButton(QStringLiteral("Slet"), QDialogButtonBox::DestructiveRole);
    auto *senere = knapper->addButton(QStringLiteral("Senere"), QDialogButtonBox::RejectRole);
    gendan->setObjectName(QStringLiteral("gendanKnap"));
    slet->setObjectName(QStringLiteral("sletKnap"));
    senere->setObjectName(QStringLiteral("senereKnap"));
    gendan->setDefault(true);
    connect(gendan, &QPushButton::clicked, this, [this] { vaelg(Gendan); });
    connect(slet, &QPushButton::clicked, this, [this] { vaelg(Slet); });
    connect(senere, &QPushButton::clicked, this, [this] { vaelg(Senere); });
    lag->addWidget(knapper);
    resize(620, 320);
}

// Walks the top-level items by index and collects m_poster[i] for each ticked row. It returns an
// empty list when nothing is ticked.
QList<gendan::GendanPost> Tgendanform::valgte() const
{
    QList<gendan::GendanPost> ud;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->checkState(0) == Qt::Checked)
            ud << m_poster[i];
    return ud;
}

// Gendan and Slet accept the dialog, and Senere rejects it. If the Slet question is answered with
// anything but "Ja", the dialog stays open and m_valg is unchanged. Slet with nothing ticked skips
// the question and accepts, which leaves the caller nothing to delete.
void Tgendanform::vaelg(Valg v)
{
    // Deleting throws unsaved work away for good: only after a "Ja".
    Tspmform::Knapper knapper;
    // The question defaults to "Nej", so pressing Enter keeps the copies.
    knapper.standard = Tspmform::Nej;
    if (v == Slet && !valgte().isEmpty()
        && Tspmform::ask(QStringLiteral("Skal de afkrydsede gendannelseskopier slettes?\rÆndringerne i dem kan ikke hentes igen."),
                         this, knapper) != Tspmform::Ja)
        return;
    m_valg = v;
    // Closing the window any other way also rejects, and m_valg then keeps its initial value,
    // Senere.
    if (v == Senere)
        reject();
    else
        accept();
}
