// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/fontform.h"

#include "vaert/dokumentvaert.h"
#include "codewriting/taginfo.h"
#include "core/optionfile.h"
#include "core/programfolder.h"
#include "generators/farvefelt.h"
#include "generators/fontsizebox.h"
#include "generators/fontvalg.h"
#include "generators/sidehjaelp.h"
#include "platform/infobox.h"
#include "platform/vinduesplads.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace generators;

namespace {
// A radio button's id in koder is its index here, and that id is also the code number stored in
// the option file.
const char *const kKoder[] = {"p", "div", "span", "pre", "blockquote", "fieldset"};

QCheckBox *check(const char *name, const QString &caption, const QString &hint = {})
{
    auto *c = navngiv(new QCheckBox(caption), name);
    c->setToolTip(hint);
    return c;
}
}

// A tool window kept above the host window. hentOpt runs last because it writes into nearly every
// widget built here.
Tfontform::Tfontform(TDokumentVaert *mainform, QAction *AudskrivTekst)
    : QWidget(mainform->vaertsvindue(), Qt::Tool | Qt::WindowStaysOnTopHint), m(mainform)
{
    setObjectName(QStringLiteral("Tfontform"));
    setWindowTitle(QStringLiteral("Tekstboks"));
    generators::lukMedEscape(this);
    optFilnavn = core::ProgramFolder::optDir() + QStringLiteral("font.txt");

    Memo = navngiv(new QPlainTextEdit(QStringLiteral("Eksempel")), "Memo");
    Memo->setToolTip(QStringLiteral("Indfør teksten, der skal placeres i valgte html-kode"));
    kodeGroup = navngiv(new QGroupBox(QStringLiteral("Html kode")), "kodeGroup");
    kodeGroup->setToolTip(QStringLiteral("Vælg html-kode"));
    auto *kl = new QGridLayout(kodeGroup);
    koder = new QButtonGroup(kodeGroup);
    // Two columns of three: row i % 3, column i / 3, so "pre" (3) lands in row 0, column 1.
    for (int i = 0; i < 6; ++i) {
        auto *r = new QRadioButton(QString::fromLatin1(kKoder[i]));
        koder->addButton(r, i);
        kl->addWidget(r, i % 3, i / 3);
    }
    koder->button(1)->setChecked(true);
    fontnames = navngiv(new QListWidget, "fontnames");
    fontnames->setToolTip(QStringLiteral("Vælg font"));
    fontnames->addItems(fontFamilier());
    // Wide enough for the longest name, within reason.
    int bredest = 0;
    for (int i = 0; i < fontnames->count(); ++i)
        bredest = qMax(bredest, fontnames->fontMetrics().horizontalAdvance(fontnames->item(i)->text()));
    fontnames->setMinimumWidth(qMin(bredest, 300) + fontnames->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                               + 4 * fontnames->frameWidth() + 8);
    fontnames->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FontSize = new TFontSizeComboBox;
    FontSize->setToolTip(QStringLiteral("Vælg font-størrelse"));
    // The start text runs TFarvefelt's handler before farveAendret is connected below, so the
    // memo's colour is set separately at the end of hentOpt.
    farve = new TFarvefelt("farveEdit", "farveBoks", QStringLiteral("#000000"));
    farve->edit->setToolTip(QStringLiteral("font-color. Kan indføres manuelt eller vælges fra farveboksen."));
    farve->knap->setToolTip(QStringLiteral("Farveboks: font-color"));
    boldCheck = check("boldCheck", QStringLiteral("font-weight: bold"));
    kursivCheck = check("kursivCheck", QStringLiteral("font-style: italic"));
    styleCheck = check("styleCheck", QStringLiteral("Medtag style"), QStringLiteral("style=\" + valgte style-elementer"));
    styleCheck->setChecked(true);
    nameCheck = check("nameCheck", QStringLiteral("font-family"), QStringLiteral("Medtag fontnavn i stylekoden"));
    sizeCheck = check("sizeCheck", QStringLiteral("font-size"), QStringLiteral("Medtag font-størrelse i style-koden"));
    colorCheck = check("colorCheck", QStringLiteral("color"), QStringLiteral("Medtag font-farve i style-koden"));
    listeUdskrivKnap = actionKnap("listeUdskrivKnap", AudskrivTekst);
    lukKnap = navngiv(new QToolButton, "lukKnap");
    lukKnap->setText(QStringLiteral("Luk"));
    lukKnap->setToolTip(QStringLiteral("Luk Tekstboksen"));
    connect(lukKnap, &QToolButton::clicked, this, &QWidget::close);
    infoKnap = generators::infoKnap(m, "infoKnap", QStringLiteral("Information om Tekstboksen"),
                                    QStringLiteral("Programmet.txt"), QStringLiteral("Koder"));

    auto *right = new QWidget;
    auto *rl = new QVBoxLayout(right);
    rl->addWidget(new QLabel(QStringLiteral("Tekst")));
    rl->addWidget(Memo, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(kodeGroup);
    auto *opts = new QGridLayout;
    opts->addWidget(FontSize, 0, 0);
    opts->addWidget(new QLabel(QStringLiteral("color")), 1, 0);
    opts->addWidget(farve, 1, 1);
    opts->addWidget(boldCheck, 2, 0);
    opts->addWidget(kursivCheck, 2, 1);
    opts->addWidget(styleCheck, 3, 0);
    opts->addWidget(nameCheck, 4, 0);
    opts->addWidget(sizeCheck, 4, 1);
    opts->addWidget(colorCheck, 5, 0);
    row->addLayout(opts);
    rl->addLayout(row);
    auto *knapper = new QHBoxLayout;
    knapper->addWidget(infoKnap);
    knapper->addStretch(1);
    knapper->addWidget(listeUdskrivKnap);
    knapper->addWidget(lukKnap);
    rl->addLayout(knapper);
    splitter = new QSplitter;
    splitter->addWidget(fontnames);
    splitter->addWidget(right);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->addWidget(splitter);

    connect(fontnames, &QListWidget::itemClicked, this, &Tfontform::fontnamesClick);
    // Each change starts from a copy of m_font, so bold, italic and family already chosen are
    // kept; setMemoFont stores the result as the new m_font.
    connect(FontSize, &QComboBox::textActivated, this, [this](const QString &t) {
        QFont f = m_font;
        f.setPointSize(t.toInt());
        setMemoFont(f);
    });
    connect(boldCheck, &QCheckBox::toggled, this, [this](bool on) { QFont f = m_font; f.setBold(on); setMemoFont(f); });
    connect(kursivCheck, &QCheckBox::toggled, this, [this](bool on) { QFont f = m_font; f.setItalic(on); setMemoFont(f); });
    connect(farve, &TFarvefelt::farveAendret, this, &Tfontform::setMemoFarve);

    hentOpt();
}

// checkedId gives -1 when no button is checked; qBound turns that into 0, "p", and keeps any id
// within the six entries.
QString Tfontform::kode() const
{
    return QString::fromLatin1(kKoder[qBound(0, koder->checkedId(), 5)]);
}

void Tfontform::setMemoFont(const QFont &font)
{
    m_font = font;
    Memo->setFont(font);
}

void Tfontform::setMemoFarve(const QColor &farve)
{
    m_farve = farve;
    QPalette p = Memo->palette();
    p.setColor(QPalette::Text, farve);
    Memo->setPalette(p);
}

// Shows the font in the list and its sizes in the size box; a size the font does not offer
// gives way to the first offered one.
void Tfontform::vaelgFont(const QString &wanted)
{
    // A font that is not installed (the default one on many desktops) gives way to the
    // desktop's sans-serif, so a font is always chosen and its sizes offered.
    QStringList listed;
    // The names are gathered from the list widget on every call.
    for (int i = 0; i < fontnames->count(); ++i)
        listed << fontnames->item(i)->text();
    // With an empty list the wanted name is used as it stands.
    const QString name = listed.isEmpty() ? wanted : fontEllerStandard(wanted, listed);
    QFont f = m_font;
    f.setFamily(name);
    // MatchFixedString compares case-insensitively, so the list entry may differ in case from
    // name.
    const QList<QListWidgetItem *> found = fontnames->findItems(name, Qt::MatchFixedString);
    if (!found.isEmpty())
        fontnames->setCurrentItem(found.first());
    // setFontName refills the size box with this font's sizes before the current size is looked
    // up.
    FontSize->setFontName(name);
    // A size the font does not offer falls back to the first entry, e.g. size 13 with sizes 8 to
    // 72 becomes 8. With an empty box the index stays -1, the selection is cleared and the font
    // keeps its size.
    int index = FontSize->findText(QString::number(f.pointSize()));
    if (index < 0 && FontSize->count() > 0) {
        index = 0;
        f.setPointSize(FontSize->itemText(0).toInt());
    }
    FontSize->setCurrentIndex(index);
    setMemoFont(f);
    OldFontname = name;
    OldFontSizname = FontSize->currentText();
}

void Tfontform::fontnamesClick()
{
    if (QListWidgetItem *item = fontnames->currentItem())
        vaelgFont(item->text());
}

void Tfontform::hentOpt()
{
    // The 15 fields are read by index and must stay in gemOpt's write order: top, left, height,
    // width, family, size, code, style, colour text, bold, italic, name, size box, colour box,
    // list width.
    core::OptionReader r(optFilnavn, 15);
    struct {
        int top, left, height, width, size, kode, listWidth;
        QString font, farve;
        bool style, bold, kursiv, name, sizeOn, color;
    } o{};
    if (r.exists()) {
        o.top = r.integer(0);
        o.left = r.integer(1);
        o.height = r.integer(2, 50, 10000);
        o.width = r.integer(3, 50, 10000);
        o.font = r.text(4);
        o.size = r.integer(5, 1, 1000);
        o.kode = r.integer(6, 0, 5);
        o.style = r.boolean(7);
        o.farve = r.text(8);
        o.bold = r.boolean(9);
        o.kursiv = r.boolean(10);
        o.name = r.boolean(11);
        o.sizeOn = r.boolean(12);
        o.color = r.boolean(13);
        o.listWidth = r.integer(14, 0, 10000);
        // A file that exists but cannot be read is reported; the default branch below then runs.
        if (!r.ok())
            platform::infoBox(m->vaertsvindue(), QStringLiteral("Tekstboksens indstillinger i %1 kunne ikke læses.\rStandardindstillingerne bruges.")
                                     .arg(optFilnavn));
    }
    QFont f = Memo->font();
    // Saved settings are applied only when the file exists and was read without error; otherwise
    // Verdana 8 in a 560 by 340 window centred on the primary screen is used.
    if (r.exists() && r.ok()) {
        platform::placerVindue(this, o.left, o.top, o.width, o.height);
        f.setFamily(o.font);
        f.setPointSize(o.size);
        f.setBold(o.bold);
        f.setItalic(o.kursiv);
        koder->button(o.kode)->setChecked(true);
        styleCheck->setChecked(o.style);
        // This text change runs TFarvefelt's handler, now connected, so a readable colour reaches
        // setMemoFarve here and again through valgtFarve below.
        farve->edit->setText(o.farve);
        nameCheck->setChecked(o.name);
        sizeCheck->setChecked(o.sizeOn);
        colorCheck->setChecked(o.color);
        // The second pane gets the rest of the saved width; qMax keeps it from going negative when
        // the saved list width is larger than the window.
        splitter->setSizes({o.listWidth, qMax(0, o.width - o.listWidth)});
        boldCheck->setChecked(o.bold);
        kursivCheck->setChecked(o.kursiv);
    } else {
        f.setFamily(QStringLiteral("Verdana"));
        f.setPointSize(8);
        resize(560, 340);
        if (QScreen *s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - rect().center());
    }
    // Falls back to black when the colour field never held a readable colour.
    setMemoFarve(farve->valgtFarve().isValid() ? farve->valgtFarve() : QColor(Qt::black));
    // m_font is set before vaelgFont because vaelgFont starts from a copy of m_font.
    m_font = f;
    vaelgFont(f.family());
}

void Tfontform::gemOpt()
{
    core::OptionWriter w;
    // y is written before x, so top comes before left as hentOpt expects. sizes().value(0) gives 0
    // when the splitter reports no sizes.
    w.add(y()).add(x()).add(height()).add(width()).add(m_font.family()).add(m_font.pointSize())
        .add(koder->checkedId()).add(styleCheck->isChecked()).add(farve->edit->text())
        .add(boldCheck->isChecked()).add(kursivCheck->isChecked()).add(nameCheck->isChecked())
        .add(sizeCheck->isChecked()).add(colorCheck->isChecked()).add(splitter->sizes().value(0));
    // The error is shown, but closeEvent still accepts the close, so the window closes without its
    // settings saved.
    if (const core::Result r = w.write(optFilnavn); !r.ok)
        platform::errorBox(this, QStringLiteral("Tekstboksens indstillinger kunne ikke gemmes i %1.\r%2").arg(optFilnavn, r.error));
}

void Tfontform::closeEvent(QCloseEvent *event)
{
    gemOpt();
    event->accept();
}

void Tfontform::AudskrivTekstExecute()
{
    const QString text = Memo->toPlainText();
    // An empty memo gives no lines rather than one empty line; "a\nb" gives two lines.
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(u'\n');
    // With style on, the current font, colour and the three include flags go to InsFont; otherwise
    // only the lines and the element are written.
    if (styleCheck->isChecked())
        m->tagKomponent()->InsFont(m_font, m_farve, lines, kode(), nameCheck->isChecked(), sizeCheck->isChecked(),
                           colorCheck->isChecked());
    else
        m->tagKomponent()->InsKode(lines, kode());
    m->winInfo();
}
