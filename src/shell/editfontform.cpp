// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/editfontform.h"

#include "core/optionfile.h"
#include "core/programfolder.h"
#include "generators/fontsizebox.h"
#include "platform/infobox.h"
#include "platform/vinduesplads.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace shell {

EditFont EditFont::hent(const QString &path)
{
    // Positions 0 to 5 (position, size, font name, point size) are the required part; r.ok()
    // afterwards tells whether all of them could be read.
    core::OptionReader r(path, 6);
    EditFont f;
    f.top = r.integer(0);
    f.left = r.integer(1);
    f.hoejde = r.integer(2);
    f.bredde = r.integer(3);
    f.navn = r.text(4).trimmed();
    // The point size is read with the bounds 1 and 400.
    f.dim = r.integer(5, 1, 400);
    // Any failed read or a blank font name returns a default EditFont (Courier New 10, every help
    // on, LF, harPosition false), so the dialog is resized rather than placed.
    if (!r.ok() || f.navn.isEmpty())
        return {};
    if (r.hasInteger(6))
        f.fuldfoerelse = r.integer(6) != 0;
    if (r.hasInteger(7))
        f.emmet = r.integer(7) != 0;
    if (r.hasInteger(8))
        f.omdoebPar = r.integer(8) != 0;
    if (r.hasInteger(9))
        f.stavning = r.integer(9) != 0;
    // Only the value 1 means CR LF; 0 and any other integer give LF.
    if (r.hasInteger(10))
        f.nyeLinjeskift = r.integer(10) == 1 ? core::Linjeskift::CrLf : core::Linjeskift::Lf;
    f.harPosition = true;
    return f;
}

core::Result EditFont::gem(const QString &path) const
{
    // The write order must match the indexes hent reads: top, left, height, width, name, size, the
    // four helps as 1/0, then line breaks as 1 for CR LF.
    return core::OptionWriter().add(top).add(left).add(hoejde).add(bredde).add(navn).add(dim).add(fuldfoerelse).add(emmet).add(omdoebPar)
        .add(stavning).add(nyeLinjeskift == core::Linjeskift::CrLf ? 1 : 0).write(path);
}

} // namespace shell

Teditfontform::Teditfontform(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Teditfontform"));
    setWindowTitle(QStringLiteral("Editor font"));
    setModal(true);
    optFilnavn = core::ProgramFolder::optDir() + QStringLiteral("editfont.txt");

    fontnames = new QListWidget;
    fontnames->setObjectName(QStringLiteral("fontnames"));
    fontnames->setToolTip(QStringLiteral("Vælg font"));
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    fontnames->addItems(families);
    FontSize = new QListWidget;
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setToolTip(QStringLiteral("Vælg font-størrelse"));
    FontSize->setMaximumWidth(90);
    Memo = new QPlainTextEdit;
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setPlainText(QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<title></title>\n</head>\n<body>\n\n</body>\n</html>"));
    // Clicks and keyboard moves both reach fontnamesClick; the guard on currentTextChanged skips
    // the change a click already handled, since fontNavn then equals the text.
    connect(fontnames, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) { fontnamesClick(it->text()); });
    connect(fontnames, &QListWidget::currentTextChanged, this, [this](const QString &t) {
        if (!t.isEmpty() && t != fontNavn)
            fontnamesClick(t);
    });
    // toInt fails on the empty text the list reports when cleared, so clearing never sets a size
    // of 0.
    connect(FontSize, &QListWidget::currentTextChanged, this, [this](const QString &t) {
        bool ok = false;
        const int s = t.toInt(&ok);
        if (ok)
            FontSizeChange(s);
    });

    okKnap = new QPushButton(QStringLiteral("Ok"));
    okKnap->setObjectName(QStringLiteral("okKnap"));
    gendanKnap = new QPushButton(QStringLiteral("Gendan"));
    gendanKnap->setObjectName(QStringLiteral("gendanKnap"));
    // With autoDefault off, Enter goes to Ok rather than to the focused button.
    gendanKnap->setAutoDefault(false);
    annullerKnap = new QPushButton(QStringLiteral("Annuller"));
    annullerKnap->setObjectName(QStringLiteral("annullerKnap"));
    annullerKnap->setAutoDefault(false);
    connect(okKnap, &QPushButton::clicked, this, &QDialog::accept);
    connect(gendanKnap, &QPushButton::clicked, this, &Teditfontform::gendanKnapClick);
    connect(annullerKnap, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Vælg font")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Vælg font-størrelse")), 0, 1);
    grid->addWidget(fontnames, 1, 0);
    grid->addWidget(FontSize, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Eksempel")), 2, 0);
    grid->addWidget(Memo, 3, 0, 1, 2);
    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(okKnap);
    knapper->addWidget(gendanKnap);
    knapper->addWidget(annullerKnap);
    grid->addLayout(knapper, 4, 0, 1, 2);

    // The stored settings are read once, when the dialog is built; later changes live in the
    // members until gemOpt writes them.
    const shell::EditFont f = shell::EditFont::hent(optFilnavn);
    fontNavn = f.navn;
    fontDim = f.dim;
    fuldfoerelse = f.fuldfoerelse;
    emmet = f.emmet;
    omdoebPar = f.omdoebPar;
    stavning = f.stavning;
    nyeLinjeskift = f.nyeLinjeskift;
    if (f.harPosition) {
        // qMax keeps the dialog at least 200 by 200 even when the file holds a smaller size.
        platform::placerVindue(this, f.left, f.top, qMax(f.bredde, 200), qMax(f.hoejde, 200));
    } else {
        resize(460, 420);
    }
}

QFont Teditfontform::font() const
{
    // A font the system lacks (the default "Courier New" on many) would be replaced by the
    // system's default face, often a serif one; the text takes the system's fixed-pitch font
    // instead, in the editor and in the example alike. The chosen name is kept.
    if (!QFontDatabase::hasFamily(fontNavn)) {
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // QFontInfo reports the face Qt actually resolved, which may not be fixed pitch although a
        // fixed font was asked for.
        if (!QFontInfo(f).fixedPitch()) {
            // A platform that names no fixed font of its own: the first installed one.
            for (const QString &familie : QFontDatabase::families())
                if (QFontDatabase::isFixedPitch(familie) && !QFontDatabase::isPrivateFamily(familie)) {
                    f = QFont(familie);
                    break;
                }
        }
        f.setPointSize(fontDim);
        return f;
    }
    // The Monospace hint only matters if Qt must substitute a face for this family.
    QFont f(fontNavn, fontDim);
    f.setStyleHint(QFont::Monospace);
    return f;
}

bool Teditfontform::gemOpt()
{
    shell::EditFont f;
    f.top = pos().y();
    f.left = pos().x();
    f.hoejde = height();
    f.bredde = width();
    f.navn = fontNavn;
    f.dim = fontDim;
    f.fuldfoerelse = fuldfoerelse;
    f.emmet = emmet;
    f.omdoebPar = omdoebPar;
    f.stavning = stavning;
    f.nyeLinjeskift = nyeLinjeskift;
    if (const core::Result r = f.gem(optFilnavn); !r.ok) {
        platform::errorBox(this, QStringLiteral("Editorens font kunne ikke gemmes i %1.\r%2").arg(optFilnavn, r.error));
        return false;
    }
    return true;
}

void Teditfontform::showEvent(QShowEvent *event)
{
    // MatchFixedString compares without case; the blocker keeps the selection from reaching
    // fontnamesClick through currentTextChanged.
    const QList<QListWidgetItem *> hits = fontnames->findItems(fontNavn, Qt::MatchFixedString);
    if (!hits.isEmpty()) {
        QSignalBlocker b(fontnames);
        fontnames->setCurrentItem(hits.first());
        fontnames->scrollToItem(hits.first());
    }
    // Sizes are filled before the example is shown because fyldStoerrelser may replace fontDim.
    fyldStoerrelser();
    visEksempel();
    QDialog::showEvent(event);
}

void Teditfontform::fyldStoerrelser()
{
    // The sizes of the face the text is shown in (the fallback when the chosen one is missing).
    const QString familie = font().family();
    // The sizes come from the family font() resolves to, so a missing chosen face lists the
    // fallback's sizes.
    const QStringList sizes = TFontSizeComboBox::storrelser(QFontDatabase::isScalable(familie),
                                                           QFontDatabase::pointSizes(familie));
    // Blocked so clear, addItems and setCurrentItem do not reach FontSizeChange through
    // currentTextChanged.
    QSignalBlocker b(FontSize);
    FontSize->clear();
    FontSize->addItems(sizes);
    QList<QListWidgetItem *> hit = FontSize->findItems(QString::number(fontDim), Qt::MatchExactly);
    // A size the face does not offer is replaced by the first listed one: fontDim 11 with sizes 8,
    // 9, 10, 12 becomes 8. An empty list leaves fontDim alone.
    if (hit.isEmpty() && FontSize->count() > 0) {
        fontDim = FontSize->item(0)->text().toInt();
        hit = {FontSize->item(0)};
    }
    if (!hit.isEmpty())
        FontSize->setCurrentItem(hit.first());
    OldFontSizname = QString::number(fontDim);
}

void Teditfontform::visEksempel()
{
    Memo->setFont(font());
    // OldFontname and OldFontSizname record the name and size last shown.
    OldFontname = fontNavn;
}

void Teditfontform::fontnamesClick(const QString &name)
{
    fontNavn = name;
    // A new face may offer other sizes, so the list is rebuilt before the example.
    fyldStoerrelser();
    visEksempel();
}

void Teditfontform::FontSizeChange(int size)
{
    fontDim = size;
    visEksempel();
}

void Teditfontform::gendanKnapClick()
{
    // These are the same defaults EditFont has. If the face is not installed, the selection is
    // cleared and font() falls back to the system's fixed-pitch font.
    fontNavn = QStringLiteral("Courier New");
    fontDim = 10;
    const QList<QListWidgetItem *> hits = fontnames->findItems(fontNavn, Qt::MatchFixedString);
    QSignalBlocker b(fontnames);
    // Blocked so selecting the default does not run fontnamesClick a second time.
    fontnames->setCurrentItem(hits.isEmpty() ? nullptr : hits.first());
    fyldStoerrelser();
    visEksempel();
}
