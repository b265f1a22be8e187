// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/kodebogsider.h"

#include "vaert/dokumentvaert.h"
#include "codewriting/taginfo.h"
#include "generators/kodeskrivere.h"
#include "generators/sidehjaelp.h"
#include "platform/infobox.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace generators;

namespace {

// A column of at most four rows.
QVBoxLayout *kolonne(QHBoxLayout *page, QWidget *frame = nullptr)
{
    // Spacing between rows is zero, so four rows fit the height of a page.
    auto *l = new QVBoxLayout;
    l->setSpacing(0);
    // Narrow margins: the widest page ("Skema") must fit the window at its minimum width.
    l->setContentsMargins(2, 0, 2, 0);
    // With a frame, the frame takes the layout and is added to the page. Without one, the layout
    // is nested directly in the page. None of the calls in this file pass a frame.
    if (frame) {
        frame->setLayout(l);
        page->addWidget(frame);
    } else {
        page->addLayout(l);
    }
    return l;
}

QHBoxLayout *sideLayout(QWidget *page)
{
    // Passing the page to the constructor installs the layout on it. Every column built by
    // kolonne() goes into this layout.
    auto *l = new QHBoxLayout(page);
    l->setContentsMargins(2, 0, 2, 0);
    l->setSpacing(2);
    return l;
}

} // namespace

// The actions must be created before the pages are built, because the page buttons made by
// actionKnap take these action pointers. Built the other way round, the buttons would get
// uninitialised pointers.
TGeneratorSider::TGeneratorSider(TDokumentVaert *mainform) : QObject(mainform->vaertsvindue()), m(mainform)
{
    AudskrivTabel = dokumentAction(m, "AudskrivTabel", QStringLiteral("Udskriv table"), QStringLiteral("Udskriv tabel"));
    // The colgroup command has an empty status tip.
    AudskrivColgroup = dokumentAction(m, "AudskrivColgroup", QStringLiteral("Udskriv colgroup"), QString());
    AudskrivTabelCSS = dokumentAction(m, "AudskrivTabelCSS", QStringLiteral("Udskriv CSS"),
                                      QStringLiteral("Udskriv CSS-koder til table-koder"));
    AudskrivListe = dokumentAction(m, "AudskrivListe", QStringLiteral("Udskriv liste"), QStringLiteral("Udskriv valgte liste"));
    AudskrivOptgroup = dokumentAction(m, "AudskrivOptgroup", QStringLiteral("Udskriv optgroup"),
                                      QStringLiteral("Udskriv optgroup med valgte antal options"));
    AudskrivListeCSS = dokumentAction(m, "AudskrivListeCSS", QStringLiteral("Udskriv CSS"),
                                      QStringLiteral("Udskriv CSS-koder til valgte liste-kode"));
    AudskrivLinks = dokumentAction(m, "AudskrivLinks", QStringLiteral("Udskriv link"), QStringLiteral("Udskriv links"));
    AudskrivLinkCSS = dokumentAction(m, "AudskrivLinkCSS", QStringLiteral("Udskriv CSS"),
                                     QStringLiteral("Udskriv CSS-koder til a-kode"));
    connect(AudskrivTabel, &QAction::triggered, this, &TGeneratorSider::AudskrivTabelExecute);
    connect(AudskrivColgroup, &QAction::triggered, this, &TGeneratorSider::AudskrivColgroupExecute);
    connect(AudskrivTabelCSS, &QAction::triggered, this, &TGeneratorSider::AudskrivTabelCSSExecute);
    connect(AudskrivListe, &QAction::triggered, this, &TGeneratorSider::AudskrivListeExecute);
    connect(AudskrivOptgroup, &QAction::triggered, this, &TGeneratorSider::AudskrivOptgroupExecute);
    connect(AudskrivListeCSS, &QAction::triggered, this, &TGeneratorSider::AudskrivListeCSSExecute);
    connect(AudskrivLinks, &QAction::triggered, this, &TGeneratorSider::AudskrivLinksExecute);
    connect(AudskrivLinkCSS, &QAction::triggered, this, &TGeneratorSider::AudskrivLinkCSSExecute);
    // Each page is built once, here. side1, side2 and side3 stay null until these calls have run.
    lavSkema();
    lavLister();
    lavLinks();
}

void TGeneratorSider::lavSkema()
{
    // "Skema" has six columns: info buttons, general table settings, plain rows, structured
    // sections, colgroup and table CSS.
    side1 = navngiv(new QWidget, "side1");
    QHBoxLayout *page = sideLayout(side1);

    QVBoxLayout *info = kolonne(page);
    infSkema = infoKnap(m, "infSkema", QStringLiteral("Information: Skema"), QStringLiteral("Programmet.txt"),
                        QStringLiteral("Skema"));
    infSkemaKoder = infoKnap(m, "infSkemaKoder", QStringLiteral("Information om table-koden"),
                             QStringLiteral("Information.txt"), QStringLiteral("table"));
    info->addWidget(infSkema);
    info->addWidget(infSkemaKoder);
    info->addStretch(1);

    QVBoxLayout *table = kolonne(page);
    tableCaptionEdit = navngiv(new QLineEdit, "tableCaptionEdit");
    tableCaptionEdit->setToolTip(QStringLiteral("Overskrift til skemaet"));
    tableCaptionEdit->setFixedWidth(90);
    // Clearing the caption leaves it out of the table, because skrivTabel writes a caption element
    // only when the text is not empty.
    tableClearCaptionKnap = nulKnap("tableClearCaptionKnap", QStringLiteral("Fjern caption så den ikke medtages"));
    connect(tableClearCaptionKnap, &QToolButton::clicked, tableCaptionEdit, &QLineEdit::clear);
    tableKolonneEdit = talFelt("tableKolonneEdit");
    // Starts checked, which writes each row on one line (for example
    // "<tr><td></td><td></td></tr>"); unchecked, each cell gets a line of its own.
    linieCheck = afkrydsning("linieCheck", QStringLiteral("Udskriv som tr-linier"), true,
                       QStringLiteral("Eksempel: <tr><td></td><td></td></tr>"));
    table->addWidget(feltRaekke(QStringLiteral("caption"), tableCaptionEdit, QString(), tableClearCaptionKnap));
    table->addWidget(feltRaekke(QStringLiteral("Antal"), tableKolonneEdit, QStringLiteral("kolonner")));
    table->addWidget(linieCheck);
    table->addWidget(actionKnap("tableUdskrivKnap", AudskrivTabel));

    QVBoxLayout *plain = kolonne(page);
    // The plain mode starts checked and strukturCheck starts unchecked, so exactly one of the two
    // modes is chosen from the start.
    tableStrukturCheck = afkrydsning("tableStrukturCheck", QStringLiteral("Uden strukturelle elementer"), true);
    tableRowEdit = talFelt("tableRowEdit");
    tablethCheck = afkrydsning("tablethCheck", QStringLiteral("Medtag en th-række"), false);
    plain->addWidget(tableStrukturCheck);
    plain->addWidget(feltRaekke(QStringLiteral("Antal"), tableRowEdit, QStringLiteral("rækker")));
    plain->addWidget(tablethCheck);
    plain->addStretch(1);

    QVBoxLayout *structured = kolonne(page);
    strukturCheck = afkrydsning("strukturCheck", QStringLiteral("Med strukturelle elementer"), false);
    tableHeadRowEdit = talFelt("tableHeadRowEdit");
    tableBodyRowEdit = talFelt("tableBodyRowEdit");
    tableFootRowEdit = talFelt("tableFootRowEdit");
    structured->addWidget(strukturCheck);
    structured->addWidget(feltRaekke(QStringLiteral("thead"), tableHeadRowEdit, QStringLiteral("rækker")));
    structured->addWidget(feltRaekke(QStringLiteral("tbody"), tableBodyRowEdit, QStringLiteral("rækker")));
    structured->addWidget(feltRaekke(QStringLiteral("tfoot"), tableFootRowEdit, QStringLiteral("rækker")));
    // The two boxes are always opposite: they choose the table mode.
    connect(strukturCheck, &QCheckBox::clicked, this, [this] { tableStrukturCheck->setChecked(!strukturCheck->isChecked()); });
    connect(tableStrukturCheck, &QCheckBox::clicked, this,
            [this] { strukturCheck->setChecked(!tableStrukturCheck->isChecked()); });
    // The four row fields are watched by eventFilter, so moving focus into one of them switches
    // the table mode to the one that field belongs to.
    for (QLineEdit *e : {tableRowEdit, tableHeadRowEdit, tableBodyRowEdit, tableFootRowEdit})
        e->installEventFilter(this);

    // The colgroup column writes a colgroup on its own, with its own count of col elements, apart
    // from the table command.
    QVBoxLayout *colgroup = kolonne(page);
    tableColEdit = talFelt("tableColEdit");
    tableColEdit->setToolTip(QStringLiteral("Antal col i colgroup"));
    tableSpanCheck = afkrydsning("tableSpanCheck", QStringLiteral("Medtag attribut span"), false);
    tableStyleCheck = afkrydsning("tableStyleCheck", QStringLiteral("Medtag attribut style"), false);
    colgroup->addWidget(feltRaekke(QStringLiteral("Antal"), tableColEdit, QStringLiteral("col")));
    colgroup->addWidget(tableSpanCheck);
    colgroup->addWidget(tableStyleCheck);
    // The object names "Button3", "Button1" and "Button2" are used as they stand.
    colgroup->addWidget(actionKnap("Button3", AudskrivColgroup));

    QVBoxLayout *css = kolonne(page);
    tableStyleKodeCheck = afkrydsning("tableStyleKodeCheck", QStringLiteral("Medtag style-kode"), false);
    css->addWidget(tableStyleKodeCheck);
    css->addWidget(actionKnap("tableUdskrivCSS", AudskrivTabelCSS));
    css->addStretch(1);
    // The final stretch keeps the columns packed to the left when the window is wider than the
    // page.
    page->addStretch(1);
}

void TGeneratorSider::lavLister()
{
    side2 = navngiv(new QWidget, "side2");
    QHBoxLayout *page = sideLayout(side2);

    QVBoxLayout *info = kolonne(page);
    infLister = infoKnap(m, "infLister", QStringLiteral("Information: Lister"), QStringLiteral("Programmet.txt"),
                         QStringLiteral("Lister"));
    infListerKoder = infoKnap(m, "infListerKoder", QStringLiteral("Information om ul-koden"),
                              QStringLiteral("Information.txt"), QStringLiteral("ul"));
    info->addWidget(infLister);
    info->addWidget(infListerKoder);
    info->addStretch(1);

    // The checked id of listeTyper is passed as the list type to skrivListe, skrivListeCSS and
    // listeTag. Their tables run ul, ol, dl, select, datalist, so the labels here must keep that
    // order.
    listeTypeGroup = radioGruppe("listeTypeGroup", QStringLiteral("Listetype"),
                                 {QStringLiteral("Punktliste: ul"), QStringLiteral("Ordnet liste: ol"),
                                  QStringLiteral("Definitionsliste: dl"), QStringLiteral("Valgliste: select"),
                                  QStringLiteral("Dataliste: datalist")},
                                 2, listeTyper);
    page->addWidget(listeTypeGroup);
    // Choosing a list type retitles the tag help button (listeTypeGroupClick).
    connect(listeTyper, &QButtonGroup::idClicked, this, &TGeneratorSider::listeTypeGroupClick);

    QVBoxLayout *liste = kolonne(page);
    // The count starts at "0". A zero count writes an empty list with the caret on the line inside
    // it.
    listeAntalEdit = talFelt("listeAntalEdit", QStringLiteral("0"));
    filtrerTal(listeAntalEdit);
    listeAntalClearKnap = nulKnap("listeAntalClearKnap", QStringLiteral("Sæt antal til nul"));
    // Resetting writes "0" rather than clearing the field.
    connect(listeAntalClearKnap, &QToolButton::clicked, this, [this] { listeAntalEdit->setText(QStringLiteral("0")); });
    listeStyleSelCheck = afkrydsning("listeStyleSelCheck", QStringLiteral("Kun valgte liste-kode"), false);
    listeStyleKodeCheck = afkrydsning("listeStyleKodeCheck", QStringLiteral("Medtag style-kode"), false);
    liste->addWidget(feltRaekke(QStringLiteral("Antal"), listeAntalEdit, QStringLiteral("punkter"), listeAntalClearKnap));
    liste->addWidget(actionKnap("listeUdskrivKnap", AudskrivListe));
    liste->addWidget(listeStyleSelCheck);
    liste->addWidget(listeStyleKodeCheck);

    QVBoxLayout *opt = kolonne(page);
    listeOptgroupEdit = talFelt("listeOptgroupEdit");
    // The count fields are passed through filtrerTal. Any text that still cannot be read as a
    // count is rejected later by the writers with their own message.
    filtrerTal(listeOptgroupEdit);
    listeOptgroupClearKnap = nulKnap("listeOptgroupClearKnap", QStringLiteral("Sæt antal til nul"));
    connect(listeOptgroupClearKnap, &QToolButton::clicked, this,
            [this] { listeOptgroupEdit->setText(QStringLiteral("0")); });
    opt->addWidget(new QLabel(QStringLiteral("Valgliste: optgroup")));
    opt->addWidget(feltRaekke(QStringLiteral("Antal"), listeOptgroupEdit, QStringLiteral("punkter"), listeOptgroupClearKnap));
    opt->addWidget(actionKnap("listeOptUdskrivKnap", AudskrivOptgroup));
    // The list CSS button sits in the optgroup column, under the optgroup button.
    opt->addWidget(actionKnap("Button1", AudskrivListeCSS));
    page->addStretch(1);
}

void TGeneratorSider::lavLinks()
{
    side3 = navngiv(new QWidget, "side3");
    QHBoxLayout *page = sideLayout(side3);

    QVBoxLayout *info = kolonne(page);
    infLinks = infoKnap(m, "infLinks", QStringLiteral("Information: Links"), QStringLiteral("Programmet.txt"),
                        QStringLiteral("Links"));
    infLinksKoder = infoKnap(m, "infLinksKoder", QStringLiteral("Information om a-koden"),
                             QStringLiteral("Information.txt"), QStringLiteral("a"));
    info->addWidget(infLinks);
    info->addWidget(infLinksKoder);
    info->addStretch(1);

    // The checked id is compared with Ahref, AhrefBr, StyleSheet and Script in linkGroupClick and
    // skrivLinks, so the label order follows those values.
    linkGroup = radioGruppe("linkGroup", QStringLiteral("Linktype"),
                            {QStringLiteral("a href"), QStringLiteral("a href med <br>"),
                             QStringLiteral("link til style sheet"), QStringLiteral("script til JavaScript")},
                            2, linkTyper);
    page->addWidget(linkGroup);
    connect(linkTyper, &QButtonGroup::idClicked, this, &TGeneratorSider::linkGroupClick);

    QVBoxLayout *medtag = kolonne(page);
    linkTargetCheck = afkrydsning("linkTargetCheck", QStringLiteral("target"), false,
                            QStringLiteral("Angiver hvor linket skal åbnes"));
    linkNavCheck = afkrydsning("linkNavCheck", QStringLiteral("nav"), false, QStringLiteral("Kontainer for links"));
    medtag->addWidget(new QLabel(QStringLiteral("Medtag attribut")));
    medtag->addWidget(linkTargetCheck);
    medtag->addWidget(new QLabel(QStringLiteral("Medtag html-kode")));
    medtag->addWidget(linkNavCheck);

    QVBoxLayout *antal = kolonne(page);
    // The link count starts at "1", and its reset button restores 1 rather than 0, unlike the list
    // counts.
    linksAntalEdit = talFelt("linksAntalEdit", QStringLiteral("1"));
    filtrerTal(linksAntalEdit);
    linkAntalClearKnap = nulKnap("linkAntalClearKnap", QStringLiteral("Sæt antal til 1"));
    connect(linkAntalClearKnap, &QToolButton::clicked, this, [this] { linksAntalEdit->setText(QStringLiteral("1")); });
    // This box is placed in the last column, not in the count column where it is created.
    linkMedtagCSScheck = afkrydsning("linkMedtagCSScheck", QStringLiteral("Medtag style-kode"), false);
    antal->addWidget(new QLabel(QStringLiteral("Antal a-koder")));
    antal->addWidget(feltRaekke(QString(), linksAntalEdit, QString(), linkAntalClearKnap));
    antal->addWidget(actionKnap("linkUdskrivKnap", AudskrivLinks));
    antal->addStretch(1);

    QVBoxLayout *css = kolonne(page);
    css->addWidget(linkMedtagCSScheck);
    css->addWidget(actionKnap("Button2", AudskrivLinkCSS));
    css->addStretch(1);
    page->addStretch(1);
}

bool TGeneratorSider::eventFilter(QObject *watched, QEvent *event)
{
    // Going into a row field chooses the table mode it belongs to.
    if (event->type() == QEvent::FocusIn) {
        // Only the four row fields are watched, so any field other than tableRowEdit is one of
        // thead, tbody or tfoot, and all three choose the structured mode.
        const bool plain = watched == tableRowEdit;
        tableStrukturCheck->setChecked(plain);
        strukturCheck->setChecked(!plain);
    }
    // The base call does not filter the event, so the field still receives its focus.
    return QObject::eventFilter(watched, event);
}

// An empty message means the writer wrote its code. Status is then refreshed unless medWinInfo is
// false. After a refusal only the message is shown.
void TGeneratorSider::afslut(const QString &message, bool medWinInfo)
{
    if (!message.isEmpty())
        platform::infoBox(m->vaertsvindue(), message);
    else if (medWinInfo)
        m->winInfo();
}

void TGeneratorSider::AudskrivTabelExecute()
{
    // The initialiser is positional, so these values must stay in the order of Tabelvalg's
    // members: caption, columns, line mode, plain mode, rows, th row, thead, tbody, tfoot.
    const Tabelvalg valg{tableCaptionEdit->text(),  tableKolonneEdit->text(), linieCheck->isChecked(),
                         tableStrukturCheck->isChecked(), tableRowEdit->text(), tablethCheck->isChecked(),
                         tableHeadRowEdit->text(), tableBodyRowEdit->text(), tableFootRowEdit->text()};
    afslut(skrivTabel(*m->tagKomponent(), valg));
}

void TGeneratorSider::AudskrivColgroupExecute()
{
    // Passing false means a successful colgroup write does not refresh the status.
    afslut(skrivColgroup(*m->tagKomponent(), tableColEdit->text(), tableSpanCheck->isChecked(), tableStyleCheck->isChecked()),
           false);
}

void TGeneratorSider::AudskrivTabelCSSExecute()
{
    // The CSS writers return no message, so the status is refreshed on every call.
    skrivTabelCSS(*m->tagKomponent(), tableStyleKodeCheck->isChecked());
    m->winInfo();
}

void TGeneratorSider::AudskrivListeExecute()
{
    // An empty count is written back as "0", so the field shows the count that was used.
    // valgfritAntal would read empty as 0 anyway.
    if (listeAntalEdit->text().isEmpty())
        listeAntalEdit->setText(QStringLiteral("0"));
    afslut(skrivListe(*m->tagKomponent(), listeTyper->checkedId(), listeAntalEdit->text()));
}

void TGeneratorSider::AudskrivOptgroupExecute()
{
    // Same rule as for the list count: an empty optgroup count is shown as "0".
    if (listeOptgroupEdit->text().isEmpty())
        listeOptgroupEdit->setText(QStringLiteral("0"));
    afslut(skrivOptgroup(*m->tagKomponent(), listeOptgroupEdit->text()));
}

void TGeneratorSider::AudskrivListeCSSExecute()
{
    skrivListeCSS(*m->tagKomponent(), listeTyper->checkedId(), listeStyleSelCheck->isChecked(), listeStyleKodeCheck->isChecked());
    m->winInfo();
}

void TGeneratorSider::AudskrivLinksExecute()
{
    // An empty link count is written back as "1". Left empty, valgfritAntal would read it as 0,
    // and no a-elements would be written.
    if (linksAntalEdit->text().isEmpty())
        linksAntalEdit->setText(QStringLiteral("1"));
    afslut(skrivLinks(*m->tagKomponent(), Linkvalg{linkTyper->checkedId(), linkTargetCheck->isChecked(),
                                           linkNavCheck->isChecked(), linksAntalEdit->text()}));
}

void TGeneratorSider::AudskrivLinkCSSExecute()
{
    skrivLinkCSS(*m->tagKomponent(), linkMedtagCSScheck->isChecked());
    m->winInfo();
}

void TGeneratorSider::listeTypeGroupClick()
{
    // listeTag clamps the id, so a group with no button checked (id -1) names "ul".
    const QString tag = listeTag(listeTyper->checkedId());
    infListerKoder->setToolTip(QStringLiteral("Information om ") + tag + QStringLiteral("-koden"));
    // The help button's infoTitel property follows the chosen tag, just as its tooltip does.
    infListerKoder->setProperty("infoTitel", tag);
}

void TGeneratorSider::linkGroupClick()
{
    const int type = linkTyper->checkedId();
    // target and nav apply only to the two a-link types, so they are disabled for style sheet and
    // script. skrivLinks ignores both flags for those types.
    const bool a = type == Ahref || type == AhrefBr;
    linkTargetCheck->setEnabled(a);
    linkNavCheck->setEnabled(a);
    // Any id other than the a-types and StyleSheet, including -1 when nothing is checked, names
    // "script".
    const QString tag = a ? QStringLiteral("a") : type == StyleSheet ? QStringLiteral("link") : QStringLiteral("script");
    infLinksKoder->setToolTip(QStringLiteral("Information om ") + tag + QStringLiteral("-koden"));
    infLinksKoder->setProperty("infoTitel", tag);
}
