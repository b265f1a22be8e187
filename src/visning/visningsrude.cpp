// SPDX-License-Identifier: GPL-3.0-or-later
#include "visning/visningsrude.h"

#include "core/programfolder.h"
#include "editor/editor.h"
#include "visning/forhaandsvisning.h"
#include "visning/kildekort.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

// Builds only the bar. The engine is made by startMotor, the first time opdaterNu runs while the
// pane is visible.
TVisningsrude::TVisningsrude(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Forhaandsvisning"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 0);
    m_netCheck = new QCheckBox(QStringLiteral("Tillad net for siden"));
    m_netCheck->setObjectName(QStringLiteral("tilladNetCheck"));
    m_netCheck->setToolTip(QStringLiteral("Lad siden hente fra nettet (ellers kun lokale filer)"));
    m_rodBox = new QComboBox;
    m_rodBox->setObjectName(QStringLiteral("rodBox"));
    m_rodBox->setToolTip(QStringLiteral("Siden kan læse filer i denne mappe og mapperne under den – vælg webstedets rodmappe, "
                                        "hvis siden henter filer fra mapper over sin egen"));
    m_rodBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_info = new QLabel;
    m_info->setObjectName(QStringLiteral("visningInfo"));
    bar->addWidget(m_netCheck);
    bar->addWidget(m_rodBox);
    bar->addStretch(1);
    bar->addWidget(m_info);
    m_layout->addLayout(bar);
    // The net choice is kept per file name, so folg can set the box again when the user comes back
    // to a file. The page is then loaded again under the new setting.
    connect(m_netCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_netSider.insert(m_fil);
        else
            m_netSider.remove(m_fil);
        if (m_motor)
            m_motor->setTilladNet(on);
        opdaterNu();
    });
    // activated comes only from the user's pick, not from fyldRodBox filling the box.
    connect(m_rodBox, &QComboBox::activated, this, &TVisningsrude::rodValgt);

    // Each change restarts this single-shot timer, so the page is loaded again only once typing
    // has paused for kForsinkelse.
    m_tekstTimer.setSingleShot(true);
    m_tekstTimer.setInterval(kForsinkelse);
    connect(&m_tekstTimer, &QTimer::timeout, this, &TVisningsrude::opdaterNu);
    // Caret moves that come close together lead to a single scroll.
    m_rulTimer.setSingleShot(true);
    m_rulTimer.setInterval(60);
    connect(&m_rulTimer, &QTimer::timeout, this, &TVisningsrude::rulTilCaret);
}

TVisningsrude::~TVisningsrude()
{
    // The engine is held by a plain pointer with no parent, so the pane deletes it.
    delete m_motor;
}

void TVisningsrude::setInfo(const QString &text)
{
    m_info->setText(text);
}

void TVisningsrude::folg(TEditor *edit, const QString &filnavn)
{
    if (edit == m_edit && filnavn == m_fil)
        return;
    // Without this, the old editor's typing would still reload this pane.
    for (const QMetaObject::Connection &c : std::as_const(m_forbindelser))
        disconnect(c);
    m_forbindelser.clear();
    const bool andet = edit != m_edit;
    m_edit = edit;
    m_fil = filnavn;
    // The scroll place is reset only for another editor; the same editor under a new file name
    // keeps its place.
    if (andet)
        m_rulY = 0;
    {
        // Keeps toggled from firing, which would change m_netSider and reload the page.
        const QSignalBlocker b(m_netCheck);
        m_netCheck->setChecked(m_netSider.contains(m_fil));
    }
    if (m_motor)
        m_motor->setTilladNet(m_netCheck->isChecked());
    fyldRodBox();
    if (edit) {
        // Typing starts the wait anew; the preview follows once the keys rest.
        m_forbindelser << connect(edit, &TEditor::tekstAendret, this, [this] {
            if (isVisible())
                m_tekstTimer.start();
        });
        m_forbindelser << connect(edit, &TEditor::caretMoved, this, [this] {
            if (isVisible())
                m_rulTimer.start();
        });
    }
    // When hidden, showEvent does the update later.
    if (isVisible())
        opdaterNu();
}

void TVisningsrude::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Timers start only while the pane is visible, so changes made while it was hidden are picked
    // up here.
    opdaterNu();
}

bool TVisningsrude::startMotor()
{
    if (m_motor)
        return true;
    // A failure is remembered, so the module is tried only once and only one label with the reason
    // is added.
    if (!m_fejl.isEmpty())
        return false;
    m_motor = visning::lavForhaandsvisning(this, &m_fejl);
    if (!m_motor) {
        auto *label = new QLabel(m_fejl);
        label->setWordWrap(true);
        m_layout->addWidget(label, 1);
        return false;
    }
    m_layout->addWidget(m_motor->widget(), 1);
    m_motor->setTilladNet(m_netCheck->isChecked());
    m_motor->konsol = [this](const QString &m) { konsol(m); };
    m_motor->vist = [this](bool ok) { emit vist(ok); };
    // The message stays until the next setInfo, which comes with the next update.
    m_motor->svarerIkke = [this] {
        setInfo(QStringLiteral("Siden svarer ikke – forhåndsvisningen genstartes ved næste ændring"));
    };
    return true;
}

void TVisningsrude::opdaterNu()
{
    // A pending timeout would only load the same text again.
    m_tekstTimer.stop();
    if (!isVisible() || !startMotor())
        return;
    if (!m_edit || m_edit->sprog() != u"HTML") {
        setInfo(QStringLiteral("Forhåndsvisningen viser html dokumenter."));
        // Anything but HTML empties the preview, so no older page stays on show.
        m_motor->vis(QString(), QUrl(QStringLiteral("about:blank")));
        return;
    }
    if (m_edit->byteLength() > kMaksStoerrelse) {
        setInfo(QStringLiteral("Siden er for stor til forhåndsvisning."));
        // The version already shown stays in place.
        return;
    }
    // A page that reaches above its folder shows without those files until the site's root
    // is picked; say so rather than leave the user guessing.
    const QString tekst = m_edit->text();
    // Only when no higher root is picked. For example, href="../style.css" in a page in
    // ~/site/sider with the root left at that folder gives the hint.
    const bool op = rod() == sideMappe() && sideMappe() != u"/"
        && (tekst.contains(QLatin1String("=\"../")) || tekst.contains(QLatin1String("='../"))
            || tekst.contains(QLatin1String("url(../")) || tekst.contains(QLatin1String("url(\"../")));
    setInfo(op ? QStringLiteral("Siden henter filer over sin mappe – vælg webstedets rod") : QString());
    // The trailing "/" makes relative addresses resolve inside the folder: "a.css" against "/x/y/"
    // gives "/x/y/a.css", but against "/x/y" it gives "/x/a.css".
    const QUrl base = QUrl::fromLocalFile(sideMappe() + u'/');
    m_motor->setRod(rod());
    m_motor->vis(visning::markerKilde(tekst), base, visning::sideScript(m_rulY));
}

QString TVisningsrude::sideMappe() const
{
    // A file without a name uses the documents folder. cleanPath keeps comparisons with the stored
    // roots exact.
    const QString mappe = m_fil.isEmpty() ? core::ProgramFolder::documentsDir() : QFileInfo(m_fil).absolutePath();
    return QDir::cleanPath(QDir(mappe).absolutePath());
}

namespace {
bool iMappe(const QString &mappe, const QString &rod)
{
    // Adding "/" keeps "/home/ab" out of "/home/a"; the root "/" holds every folder.
    return mappe == rod || mappe.startsWith(rod == u"/" ? rod : rod + u'/');
}
} // namespace

// The deepest root the user picked that holds the page's folder, else the folder itself.
QString TVisningsrude::rod() const
{
    // With roots /home/u and /home/u/site and a page in /home/u/site/sider, the longer
    // /home/u/site wins.
    const QString mappe = sideMappe();
    QString valgt = mappe;
    for (const QString &r : m_roedder)
        if (iMappe(mappe, r) && (valgt == mappe || r.size() > valgt.size()))
            valgt = r;
    return valgt;
}

// The page's folder and the folders above it, up to the home folder when it lies there;
// never the whole disk.
void TVisningsrude::fyldRodBox()
{
    // clear and addItem change the current item; the blocker keeps that quiet.
    const QSignalBlocker b(m_rodBox);
    m_rodBox->clear();
    const QString hjem = QDir::cleanPath(QDir::homePath());
    const bool underHjem = iMappe(sideMappe(), hjem);
    QDir d(sideMappe());
    // At most 8 entries. Outside home, "/" is listed only when it is the page's own folder: for
    // /srv/www/site the entries end at /srv.
    for (int i = 0; i < 8; ++i) {
        const QString sti = d.absolutePath();
        if (sti == u"/" && i > 0)
            break;
        QString vist = QDir::toNativeSeparators(sti);
        // For example, /home/u/site is shown as "~/site".
        if (underHjem)
            vist = u'~' + vist.mid(hjem.size());
        m_rodBox->addItem(QStringLiteral("Rod: %1").arg(vist), sti);
        if ((underHjem && sti == hjem) || !d.cdUp())
            break;
    }
    // A root not in the list (findData gives -1) shows the page's folder, at index 0.
    m_rodBox->setCurrentIndex(std::max(0, m_rodBox->findData(rod())));
}

void TVisningsrude::rodValgt(int index)
{
    const QString valgt = m_rodBox->itemData(index).toString();
    const QString mappe = sideMappe();
    // Any stored root that holds this folder is dropped, so the new pick replaces it. This also
    // affects other pages under the same root.
    m_roedder.erase(std::remove_if(m_roedder.begin(), m_roedder.end(),
                                   [&](const QString &r) { return iMappe(mappe, r); }),
                    m_roedder.end());
    if (!valgt.isEmpty() && valgt != mappe)
        m_roedder << valgt;
    opdaterNu();
}

void TVisningsrude::konsol(const QString &message)
{
    const qsizetype klik = visning::klikOffset(message);
    if (klik >= 0 && m_edit) {
        // The offset is limited to the text's length, since the text may have changed since the
        // page was loaded.
        m_edit->setCaretPos(std::min(klik, m_edit->length()));
        m_edit->scrollToCaret();
        m_edit->setFocus();
        return;
    }
    const int y = visning::rulPosition(message);
    // Kept so the next version of the page opens at the same place.
    if (y >= 0)
        m_rulY = y;
}

void TVisningsrude::rulTilCaret()
{
    if (!m_motor || !m_edit)
        return;
    const qsizetype pos = m_edit->caretPos();
    // Before the page's script has run, tvRul is missing and the answer is -1. Only a real
    // position updates m_rulY and m_rulletTil and emits rullet.
    m_motor->koerScript(QStringLiteral("window.tvRul ? tvRul(%1) : -1").arg(pos), [this, pos](const QVariant &y) {
        if (y.toInt() >= 0) {
            m_rulY = y.toInt();
            m_rulletTil = pos;
            emit rullet(pos);
        }
    });
}
