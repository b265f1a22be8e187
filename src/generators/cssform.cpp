// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/cssform.h"

#include "vaert/dokumentvaert.h"
#include "codewriting/taginfo.h"
#include "core/optionfile.h"
#include "core/programfolder.h"
#include "core/textfile.h"
#include "generators/sidehjaelp.h"
#include "platform/infobox.h"
#include "platform/vinduesplads.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace generators;

namespace {
// The fixed group list of the first list. Each name is also used as a file name under Properties
// and as a folder name under Values when LoadPropertyListe is given that group.
const char *const kGrupper[] = {
    "Animation", "Background and Border", "Basic Box", "Basic User Interface", "Color", "Filter Effects",
    "Flexible Box Layout", "Font", "Generated Content for Paged Media", "Image values and Replaced Content",
    "Lists and Counters", "Marquee", "Masking", "Multi-column Layout", "Paged Media", "Speech", "Table", "Text",
    "Text Decoration", "Transform", "Transitions", "Writing Modes"};

// Builds a flat one-column list that is only for picking lines. Whole rows are selected and items
// cannot be edited, so clicks and double clicks only ever read the item text.
QTreeWidget *liste(const char *name, const QString &caption)
{
    auto *t = navngiv(new QTreeWidget, name);
    t->setColumnCount(1);
    t->setHeaderLabel(caption);
    t->setRootIsDecorated(false);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

// Lines of a list file named after a group or property; nothing for an unsafe name.
QStringList laesListe(const QString &folder, const QString &name)
{
    // Returns an empty list when the name fails isSafeName or no regular file is found. The caller
    // then shows an empty list rather than an error.
    QStringList lines;
    if (!core::ProgramFolder::isSafeName(name))
        return lines;
    // The file is looked up through findFileNoCase as name plus ".txt". It is read only when the
    // resulting path is an existing regular file.
    const QString path = core::ProgramFolder::findFileNoCase(folder, name + QStringLiteral(".txt"));
    if (QFileInfo(path).isFile())
        core::readLines(path, lines);
    return lines;
}

// Appends one item per line, in file order, in a single call. It does not clear the tree first, so
// callers clear it before filling.
void fyld(QTreeWidget *t, const QStringList &lines)
{
    QList<QTreeWidgetItem *> items;
    for (const QString &l : lines)
        items << new QTreeWidgetItem(QStringList{l});
    t->addTopLevelItems(items);
}

// Compares each top-level item's text without regard to case and returns the first match. It
// returns null when nothing matches, so every caller checks the result.
QTreeWidgetItem *findPunkt(QTreeWidget *t, const QString &text)
{
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        if (t->topLevelItem(i)->text(0).compare(text, Qt::CaseInsensitive) == 0)
            return t->topLevelItem(i);
    return nullptr;
}
} // namespace

// The host is kept in m so double clicks can write into its document and open its help. The window
// is a tool window that stays on top of the host window.
TcssForm::TcssForm(TDokumentVaert *mainform) : QWidget(mainform->vaertsvindue(), Qt::Tool | Qt::WindowStaysOnTopHint), m(mainform)
{
    setObjectName(QStringLiteral("TcssForm"));
    setWindowTitle(QStringLiteral("CSS"));
    generators::lukMedEscape(this);
    cssDir = core::ProgramFolder::programDir() + QStringLiteral("CSS/");
    propertyDir = cssDir + QStringLiteral("Properties/");
    optFilnavn = core::ProgramFolder::optDir() + QStringLiteral("css.txt");

    gruppeListe = liste("gruppeListe", QStringLiteral("Egenskabs grupper"));
    for (const char *g : kGrupper)
        gruppeListe->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(g)}));
    propertyListe = liste("propertyListe", QStringLiteral("Egenskaber"));
    valueListe = liste("valueListe", QStringLiteral("Værdier"));
    infoKnapProgram = generators::infoKnap(m, "infoKnapProgram", QStringLiteral("information om CSS boksen"),
                                           QStringLiteral("Programmet.txt"), QStringLiteral("CSS boksen"));
    infoKnap = generators::infoKnap(m, "infoKnap", QStringLiteral("Information: "), QStringLiteral("CSS.txt"), QString());
    cssSelectorInfoknap = generators::infoKnap(m, "cssSelectorInfoknap", QStringLiteral("CSS information: Selectors"),
                                               QStringLiteral("CSS.txt"), QStringLiteral("CSS Selectors"));

    auto *left = new QSplitter(Qt::Vertical);
    left->addWidget(gruppeListe);
    left->addWidget(propertyListe);
    splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(valueListe);
    auto *knapper = new QHBoxLayout;
    knapper->addWidget(infoKnapProgram);
    knapper->addWidget(infoKnap);
    knapper->addWidget(cssSelectorInfoknap);
    knapper->addStretch(1);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addLayout(knapper);
    l->addWidget(splitter, 1);

    // A single click on a group reloads the properties, and a single click on a property shows its
    // values. Double clicks on a property or a value write into the document or open help.
    connect(gruppeListe, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) { LoadPropertyListe(it->text(0)); });
    connect(propertyListe, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) { vaelgEgenskab(it->text(0)); });
    connect(propertyListe, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *it) { propertyDoubleClick(it->text(0)); });
    connect(valueListe, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *it) { valueDoubleClick(it->text(0)); });

    // Five integers are read in the order top, left, height, width and left panel width, the same
    // order closeEvent writes them. Height and width are given the range 50 to 10000, and the
    // panel 0 to 10000.
    core::OptionReader r(optFilnavn, 5);
    const int top = r.integer(0), left0 = r.integer(1), height = r.integer(2, 50, 10000), width = r.integer(3, 50, 10000),
              panel = r.integer(4, 0, 10000);
    if (r.ok()) {
        platform::placerVindue(this, left0, top, width, height);
        // The value list gets what remains of the width after the left panel. qMax keeps that
        // share from going negative, e.g. width 400 and saved panel 450 gives 0.
        splitter->setSizes({panel, qMax(0, width - panel)});
    } else {
        // Without usable saved options the window gets a default size and is centred on the
        // primary screen's available area. With no primary screen it is left where Qt places it.
        resize(520, 420);
        if (QScreen *s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - rect().center());
    }
    // Starts on the Animation group with the @keyframes values. This order is needed because
    // LoadValueListe reads valueDir, which only LoadPropertyListe sets.
    LoadPropertyListe(QStringLiteral("Animation"));
    LoadValueListe(QStringLiteral("@keyframes"));
}

void TcssForm::LoadPropertyListe(const QString &group)
{
    // Both lists are emptied, since the old values belong to a property of the previous group. The
    // values stay empty until a property is chosen.
    valueListe->clear();
    propertyListe->clear();
    setWindowTitle(group);
    // The folder of this group's value files, e.g. group "Font" gives cssDir + "Values/Font/".
    // Every later LoadValueListe reads from here until another group is loaded.
    valueDir = cssDir + QStringLiteral("Values/") + group + u'/';
    fyld(propertyListe, laesListe(propertyDir, group));
    valueListe->setHeaderLabel(QStringLiteral("Værdier"));
    propertyListe->setHeaderLabel(group);
}

void TcssForm::LoadValueListe(const QString &property)
{
    valueListe->clear();
    fyld(valueListe, laesListe(valueDir, property));
    valueListe->setHeaderLabel(property);
    // Remembered so that a double-clicked value is written together with this property by
    // valueDoubleClick.
    aProperty = property;
    // The info button's tooltip and its infoTitel property both follow the property whose values
    // are shown.
    infoKnap->setToolTip(QStringLiteral("Information: ") + property);
    infoKnap->setProperty("infoTitel", property);
}

bool TcssForm::vaelgEgenskab(const QString &property)
{
    // Searches only the properties of the currently loaded group. When the name is absent it
    // returns false and changes nothing.
    QTreeWidgetItem *it = findPunkt(propertyListe, property);
    if (!it)
        return false;
    propertyListe->setCurrentItem(it);
    propertyListe->scrollToItem(it);
    LoadValueListe(it->text(0));
    // infoCSS is set only when the property was found in the list.
    infoCSS = it->text(0);
    return true;
}

void TcssForm::propertyDoubleClick(const QString &property)
{
    // A name beginning with '@' opens the help text under that name in CSS.txt. Any other name is
    // written into the document followed by ": ".
    if (property.startsWith(u'@'))
        m->HelpInfo(QStringLiteral("CSS.txt"), property);
    else
        m->tagKomponent()->UdskrivKoder(property + QStringLiteral(": "), u' ', 1);
}

// Decides from the text alone, and the order of the tests matters. "LENGTH" and "PROCENT" give
// Enheder, and "COLOR" gives Farver; both are checked before the upper-case test that would
// otherwise make them Ingenting. "Auto" or ":hover" gives Ingenting, "a. color" gives Egenskab
// (second character '.'), and "auto" or an empty string gives Skriv.
TcssForm::Vaerdi TcssForm::vaerdiHandling(const QString &value)
{
    if (value == u"LENGTH" || value == u"PROCENT")
        return Vaerdi::Enheder;
    if (value == u"COLOR")
        return Vaerdi::Farver;
    if (!value.isEmpty() && ((value[0] >= u'A' && value[0] <= u'Z') || value[0] == u':'))
        return Vaerdi::Ingenting;
    if (value.size() >= 2 && value[1] == u'.')
        return Vaerdi::Egenskab;
    return Vaerdi::Skriv;
}

void TcssForm::valueDoubleClick(const QString &value)
{
    switch (vaerdiHandling(value)) {
    case Vaerdi::Enheder:
        m->HelpInfo(QStringLiteral("CSS.txt"), QStringLiteral("CSS Units"));
        break;
    case Vaerdi::Farver:
        m->HelpInfo(QStringLiteral("CSS.txt"), QStringLiteral("CSS Colors"));
        break;
    case Vaerdi::Ingenting:
        break;
    case Vaerdi::Egenskab:
        // An Egenskab line names another property from its fourth character on, e.g. "a. color"
        // selects "color". That property is only found within the current group.
        vaelgEgenskab(value.mid(3));
        break;
    case Vaerdi::Skriv:
        // The value is written together with the property whose values are shown.
        m->tagKomponent()->udskrivCssValue(aProperty, value);
        break;
    }
}

bool TcssForm::findEgenskab(const QString &word, const QString &indexFile)
{
    // A file that cannot be read gives false. The index is read as pairs: a property name, then
    // its group on the next line.
    QStringList index;
    if (!core::readLines(indexFile, index).ok)
        return false;
    // The i + 1 bound skips a trailing unpaired line. Only the first pair whose name matches is
    // used, so a later pair for the same word is never tried.
    for (qsizetype i = 0; i + 1 < index.size(); i += 2) {
        if (index[i].compare(word, Qt::CaseInsensitive) != 0)
            continue;
        QTreeWidgetItem *group = findPunkt(gruppeListe, index[i + 1]);
        if (!group)
            return false;
        gruppeListe->setCurrentItem(group);
        // The group is switched before the word is searched in it. If the group file lacks the
        // word, the result is false but the new group stays shown.
        LoadPropertyListe(group->text(0));
        return vaelgEgenskab(word);
    }
    return false;
}

void TcssForm::closeEvent(QCloseEvent *event)
{
    core::OptionWriter w;
    // Writes top, left, height, width and left panel width, the order the constructor reads.
    // value(0) gives 0 if the splitter reports no sizes.
    w.add(y()).add(x()).add(height()).add(width()).add(splitter->sizes().value(0));
    // A failed write shows the error, but the window still closes.
    if (const core::Result r = w.write(optFilnavn); !r.ok)
        platform::errorBox(this, QStringLiteral("CSS boksens indstillinger kunne ikke gemmes i %1.\r%2").arg(optFilnavn, r.error));
    event->accept();
}
