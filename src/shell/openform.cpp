// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/openform.h"

#include "core/optionfile.h"
#include "core/programfolder.h"
#include "platform/vinduesplads.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The rows when the file type list is empty.
const char *const kIndbyggede[][2] = {
    {"Hjemmeside", ".html"}, {"XML", ".xml"}, {"Javascript", ".js"}, {"Stylesheet", ".css"},
    {"ASP", ".asp"}, {"Includefile", ".inc"}, {"Tekstfil", ".txt"}, {"Rich Text", ".rtf"},
    {"Windows script fil", ".wsf"}, {"Batch fil", ".bat"}, {"Andet", ""}};
}

Topenform::Topenform(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Topenform"));
    setWindowTitle(QStringLiteral("Vælg filtype"));
    // This file keeps the window position and the ticks. It is read on the first show and written
    // on every hide.
    optfil = core::ProgramFolder::optDir() + QStringLiteral("openfiltyper.txt");

    filliste = new QTreeWidget;
    filliste->setObjectName(QStringLiteral("filliste"));
    filliste->setHeaderLabels({QStringLiteral("Dokument type"), QStringLiteral("Type")});
    filliste->setRootIsDecorated(false);
    filliste->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // A double click accepts the dialog with the clicked row as the current item.
    connect(filliste, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });

    okKnap = new QPushButton(QStringLiteral("OK"));
    okKnap->setObjectName(QStringLiteral("okKnap"));
    okKnap->setDefault(true);
    annullerKnap = new QPushButton(QStringLiteral("Annuller"));
    annullerKnap->setObjectName(QStringLiteral("annullerKnap"));
    connect(okKnap, &QPushButton::clicked, this, &QDialog::accept);
    connect(annullerKnap, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okKnap);
    buttons->addWidget(annullerKnap);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filliste);
    layout->addLayout(buttons);
    resize(360, 340);

    QList<shell::Filtype> rows;
    for (const auto &r : kIndbyggede)
        rows.append({QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), false});
    fyldRaekker(rows);
}

void Topenform::fyldRaekker(const QList<shell::Filtype> &rows)
{
    // Clearing drops the old rows together with their ticks. Every new row is checkable and starts
    // unticked.
    filliste->clear();
    for (const shell::Filtype &t : rows) {
        auto *item = new QTreeWidgetItem(filliste, {t.tekst, t.maske});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
}

int Topenform::rowCount() const { return filliste->topLevelItemCount(); }

bool Topenform::harValg() const { return filliste->currentItem() != nullptr; }

QString Topenform::valgtType() const
{
    const QTreeWidgetItem *item = filliste->currentItem();
    if (!item)
        return {};
    QString t = item->text(1);
    // Only one leading asterisk is removed: "*.html" gives ".html", ".css" stays as it is, and
    // "Andet" gives an empty type.
    if (t.startsWith(u'*'))
        t.remove(0, 1);
    return t;
}

bool Topenform::valgtAfkrydset() const
{
    const QTreeWidgetItem *item = filliste->currentItem();
    return item && item->checkState(0) == Qt::Checked;
}

void Topenform::hentTicks()
{
    // Top and left, then one tick per row; a damaged file changes nothing.
    core::OptionReader r(optfil, 2);
    if (!r.exists())
        return;
    // The first value is top and the second is left, the same order hideEvent writes them.
    const int top = r.integer(0);
    const int left = r.integer(1);
    QList<bool> ticks;
    // Ticks are read only for rows that exist and lines that are present. For example, 11 rows and
    // a file of 6 lines tick only the first 4 rows, and extra lines are ignored.
    for (int i = 0; i < rowCount() && 2 + i < r.lineCount(); ++i)
        ticks << r.boolean(2 + i);
    // ok is checked after all the reads, so a single bad value means neither the position nor any
    // tick is applied.
    if (!r.ok())
        return;
    m_pos = QPoint(left, top);
    m_harPos = true;
    for (int i = 0; i < ticks.size(); ++i)
        filliste->topLevelItem(i)->setCheckState(0, ticks[i] ? Qt::Checked : Qt::Unchecked);
}

void Topenform::showEvent(QShowEvent *event)
{
    // The ticks are read only on the first show, after the constructor and LoadFilliste have
    // filled the rows.
    if (!m_vist) {
        m_vist = true;
        hentTicks();
    }
    // Shown again, the window manager may place it one frame lower; it shows where it was left.
    if (m_harPos)
        platform::flytVindue(this, m_pos.x(), m_pos.y());
    QDialog::showEvent(event);
}

void Topenform::hideEvent(QHideEvent *event)
{
    // Every hide writes top, then left, then one tick per row, which is the order hentTicks reads
    // back.
    m_pos = pos();
    m_harPos = true;
    core::OptionWriter w;
    w.add(m_pos.y()).add(m_pos.x());
    for (int i = 0; i < rowCount(); ++i)
        w.add(filliste->topLevelItem(i)->checkState(0) == Qt::Checked);
    w.write(optfil);
    QDialog::hideEvent(event);
}
