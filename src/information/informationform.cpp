// SPDX-License-Identifier: GPL-3.0-or-later
#include "information/informationform.h"

#include "core/programfolder.h"

#include "vaert/dokumentvaert.h"
#include "core/optionfile.h"
#include "information/findinfoform.h"
#include "information/infosoeg.h"
#include "information/struktur.h"
#include "information/strukturfiler.h"
#include "information/strukturikoner.h"
#include "information/urlform.h"
#include "information/webrude.h"
#include "platform/infobox.h"
#include "platform/vinduesplads.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One built-in structure. navn is the structure's folder name; it also forms the top-bar button's
// object name and the "<navn>.txt" that the button passes to HelpInfo. caption and hint are the
// button's text and tooltip. type is what LoadStruktur puts in infoType when a structure of that
// name is opened.
struct Indbygget {
    const char *navn, *caption, *hint;
    TInfoType type;
};
// The order here is the order of the top-bar buttons. LoadStruktur compares names ignoring case,
// so "css" gets itCss. A name not listed, like "Eksempler" itself, ends as itAndet.
constexpr Indbygget kIndbyggede[] = {
    {"Programmet", "Program", "Vis program informations struktur", itProgram},
    {"Information", "HTML", "Vis HTML informations struktur", itHtml},
    {"Eksempler", "Eksempler", "Vis struktur med eksempler", itAndet},
    {"CSS", "CSS", "Vis CSS informations struktur", itCss},
    {"JavaScript", "JavaScript", "Vis JavaScript informations struktur", itJs},
    {"VBS", "VbScript", "Vbs informationsstruktur", itVbs},
};

// The results of the "Søg" tab: a small round bullet in the colour of the visual style, the
// name in black, a thin silver line along the bottom.
class FundTegner : public QStyledItemDelegate {
public:
    // m_vaert may be null; paint then draws as for visual style 0.
    FundTegner(TDokumentVaert *vaert, QObject *parent) : QStyledItemDelegate(parent), m_vaert(vaert) {}
    // The row height is fixed at 20 pixels. The default width is widened by 20 so the text,
    // shifted right past the bullet, is not clipped.
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        return {QStyledItemDelegate::sizeHint(o, i).width() + 20, 20};
    }
    // It draws everything itself instead of calling the base paint. A selected row gets the
    // palette highlight; every other row gets plain white, whatever the palette says.
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        // save and restore around the whole paint keep the pen, brush and antialias hint from
        // leaking into the next row's painting.
        p->save();
        const int stil = m_vaert ? m_vaert->visuelStil() : 0;
        const bool valgt = o.state & QStyle::State_Selected;
        p->fillRect(o.rect, valgt ? o.palette.highlight() : QBrush(Qt::white));
        p->setRenderHint(QPainter::Antialiasing);
        // The 8x8 bullet sits 5 pixels from the left edge and is centred vertically. For a row
        // from y 40 to 59 the centre is 49, so the bullet spans 45 to 53.
        const QRectF prik(o.rect.left() + 5, o.rect.center().y() - 4, 8, 8);
        // Styles 1, 5 and 7 get a red filled square, drawn with fillRect. Style 0 gets a light
        // green circle and every other style a yellow-green one.
        if (stil == 1 || stil == 5 || stil == 7) {
            p->fillRect(prik, QColor(0xd0, 0x20, 0x20));
        } else {
            p->setPen(Qt::NoPen);
            p->setBrush(stil == 0 ? QColor(0x90, 0xee, 0x90) : QColor(0x9a, 0xcd, 0x32));
            p->drawEllipse(prik);
        }
        p->setPen(valgt ? o.palette.highlightedText().color() : QColor(Qt::black));
        // The text starts 20 pixels in, clear of the bullet, which ends at 13.
        p->drawText(o.rect.adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, i.data().toString());
        p->setPen(QColor(0xc0, 0xc0, 0xc0));
        // The silver line is drawn last, on the bottom edge of the row, over the fill.
        p->drawLine(o.rect.bottomLeft(), o.rect.bottomRight());
        p->restore();
    }

private:
    TDokumentVaert *m_vaert;
};

// Builds a tool button with the given object name, text, tooltip and status tip. With an icon name
// it shows only the theme icon; without one it shows its text.
QToolButton *knap(QWidget *parent, const char *navn, const QString &tekst, const QString &hint, const char *ikon = nullptr)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(navn));
    b->setText(tekst);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    if (ikon) {
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(ikon)));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    return b;
}

// Unlike knap, the icon name is always passed to QIcon::fromTheme, so it must not be null. The
// text doubles as tooltip and status tip, and the parent owns the action.
QAction *handling(QObject *parent, const char *navn, const QString &hint, const char *ikon)
{
    auto *a = new QAction(QIcon::fromTheme(QString::fromLatin1(ikon)), hint, parent);
    a->setObjectName(QString::fromLatin1(navn));
    a->setToolTip(hint);
    a->setStatusTip(hint);
    return a;
}

} // namespace

// The order matters. lavVindue creates the splitter, left panel and strukVisKnap that hentOptioner
// sizes and sets. It also creates strukturPU, which createStrukturPU then fills with the names
// found under strukturdir.
Tinfoform::Tinfoform(TDokumentVaert *vaert, const QString &strukturdir_, const QString &optdir, QWidget *parent)
    : QWidget(parent, Qt::Window), strukturdir(strukturdir_), m_vaert(vaert), m_optdir(optdir)
{
    setObjectName(QStringLiteral("Tinfoform"));
    setWindowTitle(QStringLiteral("Strukturer"));
    lavVindue();
    hentOptioner();
    createStrukturPU(information::strukturNavne(strukturdir));
}

Tinfoform::~Tinfoform() = default;

void Tinfoform::lavVindue()
{
    // At least 500 pixels high, the same lower bound hentOptioner applies to a stored height.
    setMinimumHeight(500);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    lay->addWidget(lavTopBar());

    // Children cannot be collapsed by dragging, so the left panel is hidden only through
    // visVenstrePanel or hentOptioner, which keep m_venstreBredde in step.
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    lay->addWidget(m_splitter, 1);

    // Left: the structure and the search tab.
    leftPanel = new QWidget(m_splitter);
    leftPanel->setObjectName(QStringLiteral("leftPanel"));
    auto *vl = new QVBoxLayout(leftPanel);
    vl->setContentsMargins(0, 0, 0, 0);
    infoBog = new QTabWidget(leftPanel);
    infoBog->setObjectName(QStringLiteral("infoBog"));
    vl->addWidget(infoBog);

    // The structure tab is added before the search tab. lavHoejre creates Afirst to Alast, which
    // the opdaterNavigation call below needs, so it must run first.
    lavStrukturSide();
    lavSoegeSide();
    lavHoejre();

    infoBar = new QStatusBar(this);
    infoBar->setObjectName(QStringLiteral("infoBar"));
    lay->addWidget(infoBar);
    opdaterNavigation();
}

// The bar above everything: editing and the program's own structures.
QToolBar *Tinfoform::lavTopBar()
{
    auto *top = new QToolBar(this);
    top->setObjectName(QStringLiteral("topBar"));
    redigerCheck = new QCheckBox(QStringLiteral("Rediger"), top);
    redigerCheck->setObjectName(QStringLiteral("redigerCheck"));
    redigerCheck->setToolTip(QStringLiteral("Rediger dokumenter"));
    redigerCheck->setStatusTip(redigerCheck->toolTip());
    // Ticking the box goes through setRedigerStrukturDokument. That sets the flag sideFaerdig
    // checks before opening each shown page in the document host.
    connect(redigerCheck, &QCheckBox::toggled, this, &Tinfoform::setRedigerStrukturDokument);
    top->addWidget(redigerCheck);
    top->addSeparator();
    // One button per entry of kIndbyggede, with object name "strukturKnap" plus navn, e.g.
    // "strukturKnapCSS".
    for (const Indbygget &s : kIndbyggede) {
        auto *b = knap(top, (QByteArray("strukturKnap") + s.navn).constData(), QString::fromUtf8(s.caption),
                       QString::fromUtf8(s.hint));
        // Without a host, this window's HelpInfo drops the ".txt" again. It truncates at the last
        // dot that comes after any slash, so "CSS.txt" becomes the structure name "CSS".
        const QString navn = QString::fromLatin1(s.navn) + QStringLiteral(".txt");
        connect(b, &QToolButton::clicked, this, [this, navn] {
            if (m_vaert) m_vaert->HelpInfo(navn, {}); else HelpInfo(navn, {});
        });
        top->addWidget(b);
    }
    return top;
}

// The structure tab: its bar and tree.
void Tinfoform::lavStrukturSide()
{
    auto *strukturSide = new QWidget;
    auto *sl = new QVBoxLayout(strukturSide);
    sl->setContentsMargins(2, 2, 2, 2);
    auto *sbar = new QToolBar(strukturSide);
    tbStruktur = knap(sbar, "tbStruktur", QStringLiteral("Strukturer"), QStringLiteral("Alle strukturer"), "view-list-tree");
    // The menu is filled by createStrukturPU. InstantPopup opens it as soon as the button is
    // pressed.
    strukturPU = new QMenu(tbStruktur);
    strukturPU->setObjectName(QStringLiteral("strukturPU"));
    strukturPU->setToolTipsVisible(true);
    tbStruktur->setMenu(strukturPU);
    tbStruktur->setPopupMode(QToolButton::InstantPopup);
    expandKnap = knap(sbar, "expandKnap", QStringLiteral("Udfold"), QStringLiteral("Udfold struktur"), "zoom-in");
    collapseKnap = knap(sbar, "collapseKnap", QStringLiteral("Sammenfold"), QStringLiteral("Sammenfold struktur"), "zoom-out");
    tbSearchFiles = knap(sbar, "tbSearchFiles", QStringLiteral("Søg"), QStringLiteral("Søg i informationen"), "edit-find");
    tbRediger = knap(sbar, "tbRediger", QStringLiteral("Rediger"), QStringLiteral("Åben aktuelle side til redigering"), "document-edit");
    for (QToolButton *b : {tbStruktur, expandKnap, collapseKnap, tbSearchFiles, tbRediger})
        sbar->addWidget(b);
    sl->addWidget(sbar);
    Struktur = new TStruktur(strukturSide);
    Struktur->setObjectName(QStringLiteral("Struktur"));
    Struktur->DataOn = true;
    Struktur->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Struktur->setIkoner(information::strukturIkoner());
    // The filter lets eventFilter turn Return, Enter and Space on the tree into StrukturClick,
    // since itemClicked only covers the mouse.
    Struktur->installEventFilter(this);
    sl->addWidget(Struktur, 1);
    infoBog->addTab(strukturSide, QStringLiteral("Struktur"));
    connect(expandKnap, &QToolButton::clicked, Struktur, &QTreeWidget::expandAll);
    connect(collapseKnap, &QToolButton::clicked, Struktur, &QTreeWidget::collapseAll);
    connect(tbSearchFiles, &QToolButton::clicked, this, &Tinfoform::tbSearchFilesExecute);
    connect(tbRediger, &QToolButton::clicked, this, &Tinfoform::tbRedigerExecute);
    // A click shows the current item's page. Moving with the keyboard only changes the current
    // item, expanding it when autoUdfold is set, without showing a page.
    connect(Struktur, &QTreeWidget::itemClicked, this, [this] { StrukturClick(); });
    connect(Struktur, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *n) {
        if (n && autoUdfold) n->setExpanded(true);
    });
}

// The search tab: the field and what was found.
void Tinfoform::lavSoegeSide()
{
    auto *soegSide = new QWidget;
    auto *gl = new QVBoxLayout(soegSide);
    gl->setContentsMargins(2, 2, 2, 2);
    auto *linje = new QHBoxLayout;
    EditFind = new QLineEdit(soegSide);
    EditFind->setObjectName(QStringLiteral("EditFind"));
    // aSearch is added to this window, so Ctrl+Alt+F works anywhere in it. It starts disabled and
    // is enabled only while EditFind holds text.
    aSearch = handling(this, "aSearch", QStringLiteral("Søg i aktuelle struktur: Ctrl+Alt+F eller skriv og tryk Enter"), "edit-find");
    aSearch->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+F")));
    aSearch->setEnabled(false);
    addAction(aSearch);
    connect(aSearch, &QAction::triggered, this, &Tinfoform::aSearchExecute);
    connect(EditFind, &QLineEdit::textChanged, this, [this](const QString &t) { aSearch->setEnabled(!t.isEmpty()); });
    // Enter triggers the action, and a disabled action does nothing. So an empty field never
    // reaches aSearchExecute this way.
    connect(EditFind, &QLineEdit::returnPressed, aSearch, &QAction::trigger);
    sButton = new QToolButton(soegSide);
    sButton->setObjectName(QStringLiteral("sButton"));
    sButton->setDefaultAction(aSearch);
    linje->addWidget(EditFind, 1);
    linje->addWidget(sButton);
    gl->addLayout(linje);
    FindisBox = new QListWidget(soegSide);
    FindisBox->setObjectName(QStringLiteral("FindisBox"));
    // The delegate gets the host so its bullet follows the host's visual style; FindisBox owns it.
    FindisBox->setItemDelegate(new FundTegner(m_vaert, FindisBox));
    FindisBox->setUniformItemSizes(true);
    // A result's text is a page name without extension: a result "abc" opens Infomappe +
    // "abc.html".
    connect(FindisBox, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) {
        visFil(Struktur->Infomappe + it->text() + QStringLiteral(".html"));
    });
    gl->addWidget(FindisBox, 1);
    infoBog->addTab(soegSide, QStringLiteral("Søg"));
    // Switching tabs clears any status message, such as the count left by aSearchExecute.
    connect(infoBog, &QTabWidget::currentChanged, this, [this] { infoBar->clearMessage(); });
}

void Tinfoform::lavHoejre()
{
    // Right: navigation, address field and the pane.
    auto *hoejre = new QWidget(m_splitter);
    // The right side is never narrower than 400. hentOptioner and visVenstrePanel count 560 as its
    // width.
    hoejre->setMinimumWidth(400);
    auto *hl = new QVBoxLayout(hoejre);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(0);
    auto *nav = new QToolBar(hoejre);
    nav->setObjectName(QStringLiteral("navigationBar"));
    strukVisKnap = knap(nav, "strukVisKnap", QStringLiteral("Struktur"), QStringLiteral("Åben eller luk strukturen"), "view-sidetree");
    // The button starts checked. hentOptioner then sets it from the stored option, and each change
    // of state runs visVenstrePanel.
    strukVisKnap->setCheckable(true);
    strukVisKnap->setChecked(true);
    connect(strukVisKnap, &QToolButton::toggled, this, &Tinfoform::visVenstrePanel);
    nav->addWidget(strukVisKnap);
    Afirst = handling(this, "Afirst", QStringLiteral("Gå til første"), "go-first");
    Aback = handling(this, "Aback", QStringLiteral("Tilbage"), "go-previous");
    Aforward = handling(this, "Aforward", QStringLiteral("Frem"), "go-next");
    Alast = handling(this, "Alast", QStringLiteral("Gå til sidste"), "go-last");
    connect(Afirst, &QAction::triggered, this, [this] { visUrlIndex(0); });
    // Back and forward clamp the index into the list. visUrlIndex ignores an index out of range,
    // which covers an empty list, where Alast would ask for -1.
    connect(Aback, &QAction::triggered, this, [this] { visUrlIndex(qMax(0, besoegte.urlIndex - 1)); });
    connect(Aforward, &QAction::triggered, this, [this] {
        visUrlIndex(qMin(int(besoegte.liste.size()) - 1, besoegte.urlIndex + 1));
    });
    connect(Alast, &QAction::triggered, this, [this] { visUrlIndex(int(besoegte.liste.size()) - 1); });
    nav->addActions({Afirst, Aback, Aforward, Alast});
    Edit = new QLineEdit(nav);
    Edit->setObjectName(QStringLiteral("Edit"));
    nav->addWidget(Edit);
    Ago = handling(this, "Ago", QStringLiteral("Opdater/Gå"), "go-jump");
    // Disabled while the address field is empty; AgoExecute checks for empty text as well.
    Ago->setEnabled(false);
    connect(Ago, &QAction::triggered, this, &Tinfoform::AgoExecute);
    connect(Edit, &QLineEdit::textChanged, this, [this](const QString &t) { Ago->setEnabled(!t.isEmpty()); });
    connect(Edit, &QLineEdit::returnPressed, Ago, &QAction::trigger);
    nav->addAction(Ago);
    urlListeKnap = knap(nav, "urlListeKnap", QStringLiteral("Urlliste"), QStringLiteral("Åben urllisten"), "view-history");
    // urlform creates the URL list window on first use and reuses it after that.
    connect(urlListeKnap, &QToolButton::clicked, this, [this] {
        urlform()->show();
        urlform()->raise();
    });
    nav->addWidget(urlListeKnap);
    hl->addWidget(nav);
    // Web is an empty holder; sikrWeb puts the browser pane into its layout on first need.
    Web = new QWidget(hoejre);
    Web->setObjectName(QStringLiteral("Web"));
    auto *wl = new QVBoxLayout(Web);
    wl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(Web, 1);
    // Only the right side grows when the window widens; the left panel keeps its width.
    m_splitter->setStretchFactor(1, 1);
}

void Tinfoform::hentOptioner()
{
    // Each line that is there and whole counts; the rest keeps its default.
    core::OptionReader r(m_optdir + QStringLiteral("information.txt"), 0);
    // The height is at least 500, default 600. The panel width is clamped to 100..2000, default
    // 300.
    const int hoejde = r.hasInteger(2) ? qMax(500, r.integer(2)) : 600;
    m_venstreBredde = r.hasInteger(3) ? qBound(100, r.integer(3), 2000) : 300;
    const bool vis = r.hasInteger(4) ? r.integer(4) != 0 : true;
    autoUdfold = r.hasInteger(5) ? r.integer(5) != 0 : false;
    // The window width is not stored. It is the panel width plus 560, or 560 alone when the panel
    // is hidden, so the defaults give 860.
    const int bredde = (vis ? m_venstreBredde : 0) + 560;
    int top = r.hasInteger(0) ? r.integer(0) : -1, left = r.hasInteger(1) ? r.integer(1) : -1;
    // A missing or negative position centres the window on the primary screen's available area.
    // For a 1920x1040 area, width 860 and height 600, left = 959 - 430 = 529 and top = 519 - 300 =
    // 219.
    if (top < 0 || left < 0) {
        const QRect s = QGuiApplication::primaryScreen()->availableGeometry();
        left = s.center().x() - bredde / 2;
        top = s.center().y() - hoejde / 2;
    }
    platform::placerVindue(this, left, top, bredde, hoejde);
    m_splitter->setSizes({m_venstreBredde, 560});
    // When vis is true the button is already checked and no toggled signal fires, so the panel is
    // shown here directly. When vis is false, toggled runs visVenstrePanel, which also narrows the
    // window to 560.
    strukVisKnap->setChecked(vis);
    leftPanel->setVisible(vis);
}

void Tinfoform::gemOptioner()
{
    // The width is only read while the panel shows; otherwise the last known width is kept and
    // saved.
    if (leftPanel->isVisible())
        m_venstreBredde = leftPanel->width();
    // The order of the add calls must match the lines hentOptioner reads: y, x, height, panel
    // width, panel shown, autoUdfold.
    core::OptionWriter()
        .add(pos().y()).add(pos().x()).add(height()).add(m_venstreBredde)
        .add(leftPanel->isVisible()).add(autoUdfold)
        .write(m_optdir + QStringLiteral("information.txt"));
}

void Tinfoform::closeEvent(QCloseEvent *event)
{
    // Unticking runs setRedigerStrukturDokument(false) before the options are saved.
    if (redigerStrukturDokument)
        redigerCheck->setChecked(false);
    gemOptioner();
    QWidget::closeEvent(event);
}

// Rebuilds the menu on each call. Each action asks for the structure named by its own text,
// through the host when there is one.
void Tinfoform::createStrukturPU(const QStringList &strukturboks)
{
    strukturPU->clear();
    for (const QString &navn : strukturboks) {
        QAction *a = strukturPU->addAction(navn);
        a->setToolTip(QStringLiteral("Informationsstruktur"));
        a->setStatusTip(a->toolTip());
        connect(a, &QAction::triggered, this, [this, a] {   // PUonclick
            QString n = a->text();
            // Qt treats '&' in action text as a mnemonic marker, so it is removed before the text
            // is used as a structure name.
            n.remove(u'&');
            if (m_vaert) m_vaert->HelpInfo(n, {}); else HelpInfo(n, {});
        });
    }
}

// A dot counts as an extension only when it comes after the last '/' and '\'. "CSS.txt" gives
// "CSS", while "a.b/c" is kept whole. The structure is reloaded only when the name differs
// exactly; LoadStruktur itself compares ignoring case.
void Tinfoform::HelpInfo(const QString &aStrukturnavn, const QString &S)
{
    QString navn = aStrukturnavn;
    const qsizetype punkt = navn.lastIndexOf(u'.');
    if (punkt > navn.lastIndexOf(u'/') && punkt > navn.lastIndexOf(u'\\'))
        navn.truncate(punkt);
    if (navn != strukturnavn)
        LoadStruktur(navn);
    // With notFound true, a text that matches no title falls back to showing the first node.
    goToInfo(S, true);
    if (isHidden())
        show();
    raise();
    activateWindow();
}

// Clears the visit history for the new structure and derives every folder from mappe. For
// ".../CSS", pages are in ".../CSS/tekstfiler/", the tree comes from struktur.txt and data.txt,
// and pictures come from Billeder.
void Tinfoform::saetStrukturFelter(const QString &mappe)
{
    besoegte.slet();
    if (m_urlform)
        m_urlform->opdater();
    Mappe = mappe + QStringLiteral("/tekstfiler");
    Struktur->Strukturfile = mappe + QStringLiteral("/struktur.txt");
    Struktur->Datafile = mappe + QStringLiteral("/data.txt");
    Struktur->Infomappe = Mappe + u'/';
    Struktur->Htmlmappe = Mappe + QStringLiteral("/Design og funktioner/");
    Struktur->Billedmappe = mappe + QStringLiteral("/Billeder/");
    opdaterNavigation();
}

// Returns true only when it switched to a different, existing structure. An empty or rejected
// name, or a missing folder, shows a message and returns false. The current structure, compared
// ignoring case, returns false without reloading.
bool Tinfoform::LoadStruktur(const QString &aStrukturname)
{
    const QString mappe = strukturdir + aStrukturname;
    if (aStrukturname.isEmpty() || !information::sikkerDatatekst(aStrukturname) || !QFileInfo(mappe).isDir()) {
        platform::infoBox(this, QStringLiteral("Strukturen blev ikke fundet!"));
        return false;
    }
    if (aStrukturname.compare(strukturnavn, Qt::CaseInsensitive) == 0)
        return false;
    const bool vbs = aStrukturname.compare(QStringLiteral("VBS"), Qt::CaseInsensitive) == 0;
    // Only the VBS structure uses the object icons.
    Struktur->setIkoner(vbs ? information::objektIkoner() : information::strukturIkoner());
    infoType = itAndet;
    for (const Indbygget &s : kIndbyggede)
        if (aStrukturname.compare(QLatin1String(s.navn), Qt::CaseInsensitive) == 0)
            infoType = s.type;
    saetStrukturFelter(mappe);
    // strukturnavn is set before HentStruktur runs. A load error is shown only when fejl holds
    // text, and the structure still counts as switched.
    strukturnavn = aStrukturname;
    if (!Struktur->HentStruktur() && !Struktur->fejl().isEmpty())
        platform::errorBox(this, Struktur->fejl());
    setWindowTitle(strukturnavn);
    // An empty tree is reported but still counts as loaded.
    if (Struktur->topLevelItemCount() == 0)
        platform::infoBox(this, QStringLiteral("Der er ingen elementer i strukturen!"));
    return true;
}

// Acts only when strukturnavn names a file with an extension in strukturdir; the folder is that
// name without its last extension. Unlike LoadStruktur, it sets no icons or infoType and shows no
// message when nothing is done.
void Tinfoform::LoadStrukturen()
{
    const QString fil = strukturdir + strukturnavn;
    const QFileInfo fi(fil);
    if (fi.suffix().isEmpty() || !fi.isFile())
        return;
    saetStrukturFelter(strukturdir + fi.completeBaseName());
    if (!Struktur->HentStruktur() && !Struktur->fejl().isEmpty())
        platform::errorBox(this, Struktur->fejl());
    setWindowTitle(strukturnavn);
}

bool Tinfoform::goToInfo(const QString &openNodetekst, bool notFound)
{
    const QList<QTreeWidgetItem *> noder = Struktur->alleNoder();
    if (noder.isEmpty())
        return false;
    // indexOf gives -1 when there is no current item. A negative result from findTitel means no
    // title matched.
    const int i = information::findTitel(TStruktur::titler(noder), int(noder.indexOf(Struktur->currentItem())), openNodetekst);
    if (i >= 0) {
        QTreeWidgetItem *n = noder[i];
        Struktur->setCurrentItem(n);
        n->setExpanded(true);
        Struktur->scrollToItem(n);
        // For JavaScript, outside a search from the result list, a found node whose text differs
        // from the sought text makes the message show both texts.
        if (infoType == itJs && !findisSearch && noder[i]->text(0) != openNodetekst)
            platform::infoBox(this, QStringLiteral("Der er en syntaksfejl.") + QString(13, u' ') + QStringLiteral("\r\r")
                                        + openNodetekst + u'\r' + noder[i]->text(0));
        findisSearch = false;
        StrukturClick();
        return true;
    }
    if (!notFound)
        return false;
    // When a search from the result list finds no title, the text is treated as an address and
    // opened via AgoExecute. Otherwise the first node is shown.
    if (findisSearch) {
        findisSearch = false;
        Edit->setText(openNodetekst);
        AgoExecute();
    } else {
        Struktur->setCurrentItem(noder.first());
        StrukturClick();
    }
    return false;
}

// Falls back to the first node when nothing is current. A data text that sikkerDatatekst rejects
// gets a message and no page. A page file that does not exist shows nothing, without a message.
void Tinfoform::StrukturClick()
{
    QTreeWidgetItem *n = Struktur->currentItem() ? Struktur->currentItem() : Struktur->forsteNode();
    if (!n)
        return;
    const QString d = TStruktur::datatekst(n);
    if (!d.isEmpty() && !information::sikkerDatatekst(d)) {
        platform::infoBox(this, information::usikkerDatatekstBesked(d));
        return;
    }
    const QString fil = Struktur->sidefil(n);
    if (!fil.isEmpty() && QFileInfo(fil).isFile())
        visFil(fil);
}

bool Tinfoform::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Struktur && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
            StrukturClick();
            // Returning true consumes the key, so the tree does not also handle it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tinfoform::AgoExecute()
{
    if (Edit->text().isEmpty())
        return;
    // adresseFor turns the typed text into an address relative to Infomappe.
    visUrl(information::adresseFor(Struktur->Infomappe, Edit->text()));
}

// The browser pane is made on first need. If that fails, the error kept in m_webFejl is shown and
// false is returned, and the next call tries again since m_web stays empty.
bool Tinfoform::sikrWeb()
{
    if (m_web)
        return true;
    information::TWebRude *r = information::lavWebRude(Web, &m_webFejl);
    if (!r) {
        platform::errorBox(this, m_webFejl);
        return false;
    }
    m_web.reset(r);
    Web->layout()->addWidget(r->widget());
    // The callbacks capture this. m_web owns the pane object, whose widget lives in Web's layout.
    r->sideFaerdig = [this](bool) { sideFaerdig(m_web->adresse()); };
    r->linkOver = [this](const QUrl &url) { linkOver(url); };
    r->egenMappe = core::ProgramFolder::programDir() + QStringLiteral("Struktur/");
    // A new-window request gets the link last hovered, which linkOver kept in globalUrl; that link
    // also becomes hjemmeside. No hovered link gives an empty QUrl.
    r->nytVindueAdresse = [this] {
        if (globalUrl.isEmpty())
            return QUrl();
        hjemmeside = globalUrl;
        return QUrl(globalUrl);
    };
    return true;
}

void Tinfoform::visFil(const QString &fil)
{
    visUrl(QUrl::fromLocalFile(fil));
}

void Tinfoform::visUrl(const QUrl &url)
{
    // hjemmeside holds a local path for files and the full address otherwise. It is stored even
    // when the pane cannot be made, and tbRedigerExecute opens it only if it is an existing file.
    hjemmeside = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (sikrWeb())
        m_web->visAdresse(url);
}

void Tinfoform::linkOver(const QUrl &url)
{
    infoBar->clearMessage();
    globalUrl.clear();
    // Leaving a link reports an empty url. That clears globalUrl, so a later new-window request
    // gets no address.
    if (url.isValid() && !url.isEmpty()) {
        globalUrl = url.toString();
        infoBar->showMessage(globalUrl);
    }
}

void Tinfoform::sideFaerdig(const QUrl &url)
{
    const QString navn = information::lokationsnavn(Struktur->Infomappe, url);
    if (navn.isEmpty())
        return;   // not a page of the structure
    // A load started by visUrlIndex has set naviKlikket, so moving through the history does not
    // add the page again. Every other load records the page as visited.
    if (naviKlikket)
        naviKlikket = false;
    else
        besoegte.besoegt(navn);
    if (m_urlform)
        m_urlform->opdater();
    opdaterNavigation();
    Edit->setText(navn);
    // The node whose data text equals the page name without extension is selected with signals
    // blocked, so the autoUdfold handler does not expand it.
    const QString base = QFileInfo(navn).completeBaseName();
    for (QTreeWidgetItem *n : Struktur->alleNoder())
        if (TStruktur::datatekst(n) == base) {
            const QSignalBlocker b(Struktur);
            Struktur->setCurrentItem(n);
            Struktur->scrollToItem(n);
            break;
        }
    // In edit mode each new page replaces the previous one in the host. The old file, if it
    // exists, is closed, and the new one is opened as ".html" after its folder is shown. The
    // comparison ignores case, so reloading the same page does not reopen it.
    if (redigerStrukturDokument && m_vaert) {
        const QString fil = Struktur->Infomappe + navn;
        if (fil.compare(filnavn, Qt::CaseInsensitive) != 0) {
            if (!filnavn.isEmpty() && QFileInfo(filnavn).isFile())
                m_vaert->lukFil(filnavn);
            filnavn = fil;
            if (QFileInfo(fil).isFile()) {
                m_vaert->visFilMappe(QFileInfo(fil).absolutePath());
                m_vaert->aabnFil(fil, QStringLiteral(".html"));
            }
        }
    }
    // Emitted for every structure page, history moves included.
    emit sideVist(navn);
}

void Tinfoform::visSidenIgen()
{
    // Reloads the current address; does nothing before the pane exists or while it has no address.
    if (m_web && !m_web->adresse().isEmpty())
        m_web->visAdresse(m_web->adresse());
}

// Moves the history position and shows that entry. naviKlikket makes the following sideFaerdig
// skip recording it.
void Tinfoform::visUrlIndex(int index)
{
    if (index < 0 || index >= besoegte.liste.size())
        return;
    besoegte.urlIndex = index;
    naviKlikket = true;
    if (m_urlform)
        m_urlform->opdater();
    opdaterNavigation();
    visFil(Struktur->Infomappe + besoegte.liste[index]);
}

void Tinfoform::sletListe()
{
    besoegte.slet();
    if (m_urlform)
        m_urlform->opdater();
    opdaterNavigation();
}

void Tinfoform::rensListe()
{
    // The result of rens becomes one message, shown in this window's status bar and in the URL
    // list's when that exists.
    const QString besked = information::rensBesked(besoegte.rens());
    if (m_urlform) {
        m_urlform->opdater();
        m_urlform->infoBar->showMessage(besked);
    }
    infoBar->showMessage(besked);
    opdaterNavigation();
}

// Called after every change to besoegte or its index, so the four actions follow the visit list.
void Tinfoform::opdaterNavigation()
{
    Afirst->setEnabled(besoegte.kanFoerste());
    Aback->setEnabled(besoegte.kanTilbage());
    Aforward->setEnabled(besoegte.kanFrem());
    Alast->setEnabled(besoegte.kanSidste());
}

void Tinfoform::aSearchExecute()
{
    // Mappe is the current structure's text folder; before any structure is loaded it is not a
    // folder, and this message shows.
    if (!QFileInfo(Mappe).isDir()) {
        platform::infoBox(this, QStringLiteral("Filerne blev ikke fundet."));
        return;
    }
    if (EditFind->text().isEmpty()) {
        platform::infoBox(this, QStringLiteral("Der mangler en søgetekst."));
        return;
    }
    FindisBox->clear();
    // The wait cursor covers only the page search itself and is restored before the count is
    // shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QStringList fund = information::soegSider(Mappe, EditFind->text());
    FindisBox->addItems(fund);
    QApplication::restoreOverrideCursor();
    // A count of 3 gives "Der blev fundet 3 sider."; a count of 1 has its own singular text.
    const qsizetype n = fund.size();
    infoBar->showMessage(n == 0 ? QStringLiteral("Der blev ikke fundet forekomster.")
                         : n == 1 ? QStringLiteral("Der blev fundet 1 side.")
                                  : QStringLiteral("Der blev fundet %1 sider.").arg(n));
}

void Tinfoform::tbRedigerExecute()
{
    // The page last asked to be shown opens in the host, with its own suffix as type, e.g.
    // ".html". Without a host nothing happens and no message is shown.
    if (!hjemmeside.isEmpty() && QFileInfo(hjemmeside).isFile()) {
        if (m_vaert)
            m_vaert->aabnFil(hjemmeside, u'.' + QFileInfo(hjemmeside).suffix());
    } else {
        platform::infoBox(this, QStringLiteral("Filen blev ikke fundet."));
    }
}

// Keeps the flag and the check box in step whether it is called from toggled or directly.
// setChecked emits only when the state changes, so the call from toggled does not repeat.
void Tinfoform::setRedigerStrukturDokument(bool on)
{
    redigerStrukturDokument = on;
    if (redigerCheck->isChecked() != on)
        redigerCheck->setChecked(on);
}

// The search window's "Søg i" choice follows infoType: Html 0, Css 1, Js 2, Vbs 3, Program 4. For
// itAndet its previous choice stays.
void Tinfoform::tbSearchFilesExecute()
{
    Tfindinfoform *f = findinfoform();
    static const QHash<int, int> valg = {{itHtml, 0}, {itCss, 1}, {itJs, 2}, {itVbs, 3}, {itProgram, 4}};
    if (valg.contains(infoType))
        f->vaelgStruktur(valg.value(infoType));
    f->show();
    f->raise();
    f->activateWindow();
}

// Hiding the panel remembers its width first. The window then becomes panel width plus 560, or 560
// alone, with the minimum width following, so a 300-pixel panel gives 860.
void Tinfoform::visVenstrePanel(bool vis)
{
    if (!vis && leftPanel->isVisible())
        m_venstreBredde = leftPanel->width();
    leftPanel->setVisible(vis);
    const int b = vis ? m_venstreBredde + 560 : 560;
    setMinimumWidth(b);
    resize(b, height());
    if (vis)
        m_splitter->setSizes({m_venstreBredde, 560});
}

// The URL list window is made on first request and kept; this form is both its owner form and its
// parent.
Turlform *Tinfoform::urlform()
{
    if (!m_urlform)
        m_urlform = new Turlform(this, m_optdir, this);
    return m_urlform;
}

// The search window is made on first use and kept. Its parent is this form's parent widget when
// there is one, otherwise this form.
Tfindinfoform *Tinfoform::findinfoform()
{
    if (!m_findinfoform)
        m_findinfoform = new Tfindinfoform(this, m_vaert, m_optdir, parentWidget() ? parentWidget() : this);
    return m_findinfoform;
}
