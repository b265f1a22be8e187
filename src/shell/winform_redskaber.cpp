// SPDX-License-Identifier: GPL-3.0-or-later
// The document window's tool bars by type (structure buttons, information fields with their
// search buttons and menus, snippet menus) and the object structure pane beside the text.

#include "shell/winform.h"

#include "analysis/jspanel.h"
#include "codewriting/snippets.h"
#include "codewriting/taginfo.h"
#include "editor/editor.h"
#include "information/objektpanel.h"
#include "information/struktur.h"
#include "platform/infobox.h"
#include "platform/vaerktoejsknap.h"
#include "shell/informationstyring.h"
#include "shell/mainform.h"

#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

namespace {

// Appends the platform tool button to the bar and returns it so the caller can keep or extend it.
// The structure buttons pass an empty icon name and then set their icon themselves.
QToolButton *lavKnap(QToolBar *bar, const char *navn, const QString &hint, const char *ikon)
{
    QToolButton *b = platform::vaerktoejsknap(navn, hint, ikon);
    bar->addWidget(b);
    return b;
}

// An open pane shows the collapse image and a closed one the expand image. All six structure
// buttons use this.
QIcon strukturBillede(bool aaben)
{
    return QIcon::fromTheme(aaben ? QStringLiteral("sidebar-collapse-left") : QStringLiteral("sidebar-expand-left"));
}

bool erJs(const QString &ext) { return ext == QLatin1String(".js"); }

} // namespace

// The splitter holds JsPanel at index 0, strukturpanel at index 1 and Edit at index 2.
// visObjektPanel relies on these positions when it sets sizes. Only the editor has a stretch
// factor, so it takes the extra width, and no child can be collapsed to zero. Both panes start
// hidden.
void Twinform::lavObjektPanel()
{
    strukturSplitter = new QSplitter(Qt::Horizontal);
    strukturSplitter->setObjectName(QStringLiteral("strukturSplitter"));
    strukturSplitter->setChildrenCollapsible(false);
    JsPanel = new TJsPanel;
    JsPanel->hide();
    strukturpanel = new TObjektPanel(m_main->programdir + QStringLiteral("Script/"));
    strukturpanel->setMinimumWidth(240);
    strukturpanel->setMaximumWidth(360);
    strukturpanel->hide();
    defaultStrukButton = strukturpanel->defaultStrukButton;
    strukturSplitter->addWidget(JsPanel);
    strukturSplitter->addWidget(strukturpanel);
    strukturSplitter->addWidget(Edit);
    strukturSplitter->setStretchFactor(2, 1);
    // The width is kept only while the pane is visible. It is stored in mainOpt, which every
    // window reads, and visObjektPanel clamps it to between 240 and 360 again.
    connect(strukturSplitter, &QSplitter::splitterMoved, this, [this] {
        if (strukturpanel->isVisible())
            m_main->mainOpt().objStrukturBredde = strukturpanel->width();
    });

    connect(strukturpanel, &TObjektPanel::elementKlikket, this, [this](const QString &titel) {
        // Only a JavaScript document copies the clicked title into its search field; for other
        // types a click does nothing here.
        if (erJs(docExt))
            infoEditJs->setText(titel);
    });
    // Inserting the chosen element is one undo step, after which the focus returns to the text and
    // the status is refreshed.
    connect(strukturpanel, &TObjektPanel::elementValgt, this, [this](const QString &titel) {
        Edit->beginUndoAction();
        Edit->replaceSelection(titel);
        Edit->endUndoAction();
        Edit->setFocus();
        XYinfo();
    });
    connect(JsPanel, &TJsPanel::objektValgt, this, [this](const QString &navn) {
        // The remembered name lets indlaesObjektStruktur reopen the same object in later
        // JavaScript documents. "Events objekter" unfolds only its top level, while any other
        // object unfolds fully.
        m_main->mainOpt().jsObjektName = navn;
        strukturpanel->hentObjekt(navn, navn == QLatin1String("Events objekter") ? TObjektPanel::Udfold::Top
                                                                                 : TObjektPanel::Udfold::Alt);
    });
    connect(JsPanel, &TJsPanel::kategoriSkiftet, this, [this](int i, bool lukket) {
        // An index outside 0 to kKategorier-1 is ignored, so knapboks is only written within its
        // range. true means the category is closed.
        if (i >= 0 && i < TJsPanel::kKategorier)
            m_main->mainOpt().knapboks[i] = lukket;
    });
    // A click on the button box clears the pane's fields.
    connect(JsPanel, &TJsPanel::boksKlikket, strukturpanel, &TObjektPanel::tomFelter);
    // The structures that exist when the window is created are loaded into the pane now. Later
    // lists arrive through saetKonstruerede.
    saetKonstruerede(m_main->information()->konstrueredeObjektStrukturer());
}

// Each bar uses the search field lavToolbar made in the constructor, so this must run after those
// calls.
void Twinform::fyldRedskaber()
{
    fyldHtmlBar();
    fyldCssBar();
    fyldJsBar();
    fyldAspBar();
    fyldScriptBar();
    fyldAndetBar();
}

// A bar's structure button opens and closes the pane; the find button beside it finds the
// caret's element in the structure.
QToolButton *Twinform::strukturKnapPaa(QToolBar *bar, const char *navn, const QString &hint)
{
    // The structure button starts with the closed-pane image because the pane starts hidden. Each
    // bar also gets its own find-in-structure button, and all of them share the object name
    // "findIStrukturKnap".
    QToolButton *b = lavKnap(bar, navn, hint, "");
    b->setIcon(strukturBillede(false));
    connect(b, &QToolButton::clicked, this, &Twinform::skiftObjektPanel);
    QToolButton *f = lavKnap(bar, "findIStrukturKnap", QStringLiteral("Find dokument aktuelle element i strukturen"), "edit-find");
    connect(f, &QToolButton::clicked, this, &Twinform::findIStrukturKnap);
    return b;
}

// A bar's find button: the reference with the field's text, or the information command.
void Twinform::infoSoeg(const QString &struktur, QAction *kommando, const QString &tekst)
{
    // An empty text runs the information command itself. Any other text is looked up in that
    // reference; for example, "div" from the HTML bar gives HelpInfo("Information", "div").
    if (tekst.isEmpty())
        kommando->trigger();
    else
        m_main->HelpInfo(struktur, tekst);
}

// The find button's menu: each reference searched for the word at the caret, or all of them.
void Twinform::soegeMenu(QToolButton *b)
{
    // The menu belongs to the button. Its entries read getTekst() when triggered, which is the
    // visible bar's field. With MenuButtonPopup, the arrow opens this menu while the main part
    // runs the button's own click.
    Tmainform *m = m_main;
    auto *menu = new QMenu(b);
    auto punkt = [this, menu](const char *navn, const QString &tekst, const QString &struktur, QAction *kommando) {
        QAction *a = menu->addAction(tekst);
        a->setObjectName(QString::fromLatin1(navn));
        connect(a, &QAction::triggered, this, [this, struktur, kommando] { infoSoeg(struktur, kommando, getTekst()); });
    };
    punkt("soegHtmlInfo", QStringLiteral("Søg i html information"), QStringLiteral("Information"), m->kommandoer().Ainformation);
    punkt("soegCssInfo", QStringLiteral("Søg i css information"), QStringLiteral("CSS"), m->kommandoer().AcssInformation);
    punkt("soegJsInfo", QStringLiteral("Søg i javascript information"), QStringLiteral("JavaScript"), m->kommandoer().AjsInformation);
    punkt("soegVbsInfo", QStringLiteral("Søg i vbs information"), QStringLiteral("VBS"), m->kommandoer().AvbsInformation);
    menu->addSeparator();
    QAction *alle = menu->addAction(QStringLiteral("Søg i information..."));
    alle->setObjectName(QStringLiteral("soegIInformation"));
    connect(alle, &QAction::triggered, this, [this, m] { m->information()->soegIInformation(getTekst()); });
    b->setMenu(menu);
    b->setPopupMode(QToolButton::MenuButtonPopup);
}

QToolButton *Twinform::findKnapPaa(QToolBar *bar, const char *navn, const QString &hint, QLineEdit *felt,
                                   const QString &struktur, QAction *kommando)
{
    // A click and Return in the field share one search, which uses the text of this bar's own
    // field.
    QToolButton *b = lavKnap(bar, navn, hint, "system-search");
    soegeMenu(b);
    auto soeg = [this, felt, struktur, kommando] { infoSoeg(struktur, kommando, felt->text()); };
    connect(b, &QToolButton::clicked, this, soeg);
    connect(felt, &QLineEdit::returnPressed, this, soeg);
    return b;
}

// A button's menu of snippets, in sub-menus where they name one.
QMenu *Twinform::snippetMenu(QToolButton *b, const QList<codewriting::Snippet> &snippets)
{
    // A sub-menu is made the first time its name appears, at that place in the top menu, and
    // reused after that. For example, snippets A (no sub-menu), B ("Lister") and C ("Lister") give
    // A, then a "Lister" sub-menu holding B and C. The menu is returned so that callers can append
    // actions.
    Tmainform *m = m_main;
    auto *menu = new QMenu(b);
    QMap<QString, QMenu *> under;
    for (const codewriting::Snippet &s : snippets) {
        QMenu *i = menu;
        if (!s.undermenu.isEmpty()) {
            if (!under.contains(s.undermenu))
                under[s.undermenu] = menu->addMenu(s.undermenu);
            i = under[s.undermenu];
        }
        QAction *a = i->addAction(s.tekst);
        a->setObjectName(s.navn);
        a->setToolTip(s.hint);
        a->setStatusTip(s.hint);
        const QString navn = s.navn;
        // The name is captured by value, so each item writes its own snippet.
        connect(a, &QAction::triggered, this, [m, navn] { m->skrivSnippet(navn); });
    }
    b->setMenu(menu);
    return menu;
}

// What the HTML and ASP bars share after their structure button: the information commands,
// the field and its find button, the quick attributes, the style snippets and the end tag.
void Twinform::htmlDel(QToolBar *bar, QLineEdit *felt, const char *findNavn, const char *puNavn, QToolButton *&find,
                       QToolButton *&pu)
{
    // The HTML and ASP bars get the same QAction objects, so their enabled state and checks are
    // shared. find and pu are written into the caller's members.
    Tmainform *m = m_main;
    bar->addActions({m->kommandoer().Ainformation, m->kommandoer().AcssInformation, m->kommandoer().AjsInformation, m->kommandoer().AfindHtml, m->kommandoer().AfindCss});
    bar->addWidget(felt);
    find = findKnapPaa(bar, findNavn, QStringLiteral("Søg i html information"), felt, QStringLiteral("Information"),
                       m->kommandoer().Ainformation);
    // The quick attributes under one drop-down button.
    auto *attribut = new QToolButton;
    attribut->setObjectName(QStringLiteral("attributKnap"));
    attribut->setDefaultAction(m->kommandoer().AstyleAttribut);
    attribut->setPopupMode(QToolButton::MenuButtonPopup);
    auto *attributMenu = new QMenu(attribut);
    attributMenu->addActions({m->kommandoer().AclassAttribut, m->kommandoer().AidAttribut, m->kommandoer().AstyleAttribut, m->kommandoer().AonclickEvent});
    attribut->setMenu(attributMenu);
    bar->addWidget(attribut);
    pu = lavKnap(bar, puNavn, QStringLiteral("Udskriv stylekoder: <style></style>"), "text-css");
    QMenu *menu = snippetMenu(pu, codewriting::htmlSnippets());
    menu->addAction(m->kommandoer().AonclickEvent);
    pu->setPopupMode(QToolButton::MenuButtonPopup);
    // A click on the button itself writes the "puMstyle" snippet. The arrow gives the HTML
    // snippets and the onclick action.
    connect(pu, &QToolButton::clicked, this, [m] { m->skrivSnippet(QStringLiteral("puMstyle")); });
    bar->addAction(m->kommandoer().Aslutkode);
    // widgetForAction returns the button that the bar made for the action. Both the HTML and ASP
    // bars name theirs "slutKodeKnap".
    bar->widgetForAction(m->kommandoer().Aslutkode)->setObjectName(QStringLiteral("slutKodeKnap"));
}

// The HTML bar.
void Twinform::fyldHtmlBar()
{
    Tmainform *m = m_main;
    // The structure button comes first, then the part shared with ASP, then Ago and Akontrol.
    strukturKnapHTML = strukturKnapPaa(toolbarHtml, "strukturKnapHTML", QStringLiteral("Åben/Luk struktur"));
    htmlDel(toolbarHtml, infoEditHtml, "findKnapHtml", "htmlPuKnap", findKnapHtml, htmlPuKnap);
    toolbarHtml->addActions({m->kommandoer().Ago, m->kommandoer().Akontrol});
}

// The CSS bar.
void Twinform::fyldCssBar()
{
    Tmainform *m = m_main;
    strukturKnapCSS = strukturKnapPaa(toolbarCss, "strukturKnapCSS", QStringLiteral("Åben/Luk struktur"));
    toolbarCss->addActions({m->kommandoer().AcssInformation, m->kommandoer().AfindCss});
    toolbarCss->addWidget(infoEditCss);
    findKnap = findKnapPaa(toolbarCss, "findKnap", QStringLiteral("Søg i css information"), infoEditCss, QStringLiteral("CSS"),
                           m->kommandoer().AcssInformation);
    // Opens the "CSS Selectors" part of CSS.txt, whatever the field holds.
    selectorInfoKnap = lavKnap(toolbarCss, "selectorInfoKnap", QStringLiteral("Selector information"), "help-contextual");
    connect(selectorInfoKnap, &QToolButton::clicked, this,
            [m] { m->HelpInfo(QStringLiteral("CSS.txt"), QStringLiteral("CSS Selectors")); });
    nySelectorKnap = lavKnap(toolbarCss, "nySelectorKnap", QStringLiteral("Ny selector blok"), "code-block");
    // The menu offers the CSS snippets after the first one. A click on the button itself writes
    // the snippet named "nySelectorKnap".
    snippetMenu(nySelectorKnap, codewriting::cssSnippets().mid(1));
    nySelectorKnap->setPopupMode(QToolButton::MenuButtonPopup);
    connect(nySelectorKnap, &QToolButton::clicked, this, [m] { m->skrivSnippet(QStringLiteral("nySelectorKnap")); });
    toolbarCss->addAction(m->kommandoer().Ago);
}

// The JavaScript bar.
void Twinform::fyldJsBar()
{
    Tmainform *m = m_main;
    // Unlike HTML and ASP, the JavaScript bar has no attribute, style or end-tag buttons.
    strukturKnapJs = strukturKnapPaa(toolbarJs, "strukturKnapJs", QStringLiteral("Åben/Luk Script strukturen"));
    toolbarJs->addActions({m->kommandoer().AjsInformation, m->kommandoer().AcssInformation});
    toolbarJs->addWidget(infoEditJs);
    findKnapJs = findKnapPaa(toolbarJs, "findKnapJs", QStringLiteral("Søg i javascript information"), infoEditJs,
                             QStringLiteral("JavaScript"), m->kommandoer().AjsInformation);
    toolbarJs->addAction(m->kommandoer().Ago);
}

// The ASP bar.
void Twinform::fyldAspBar()
{
    Tmainform *m = m_main;
    aspKnap = strukturKnapPaa(toolbarAsp, "aspKnap", QStringLiteral("Åben/Luk ASP strukturen"));
    // The ASP bar shares the HTML part, with its own field and buttons.
    htmlDel(toolbarAsp, infoEditAsp, "findKnapAsp", "htmlPuKnap1", findKnapAsp, htmlPuKnap1);
    incButton = lavKnap(toolbarAsp, "incButton", QStringLiteral("Udskriver: <!--#include file=\"FILNAVN.inc\"-->"), "code-context");
    // The menu offers the ASP snippets after the first one. A click writes the snippet named
    // "incButton".
    snippetMenu(incButton, codewriting::aspSnippets().mid(1));
    incButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(incButton, &QToolButton::clicked, this, [m] { m->skrivSnippet(QStringLiteral("incButton")); });
    toolbarAsp->addActions({m->kommandoer().Ago, m->kommandoer().Akontrol});
}

// The VBScript and WSF bar.
void Twinform::fyldScriptBar()
{
    Tmainform *m = m_main;
    strukturKnap = strukturKnapPaa(toolbarScript, "strukturKnap", QStringLiteral("Åben/Luk struktur"));
    toolbarScript->addAction(m->kommandoer().AvbsInformation);
    toolbarScript->addWidget(findEdit);
    // Although its hint speaks of the structure, this button searches the VBS information through
    // infoSoeg.
    findOrdKnap = findKnapPaa(toolbarScript, "findOrdKnap", QStringLiteral("Søg i strukturen"), findEdit, QStringLiteral("VBS"),
                              m->kommandoer().AvbsInformation);
    toolbarScript->addAction(m->kommandoer().Ago);
    tsVbAbc = lavKnap(toolbarScript, "tsVbAbc", QStringLiteral("Rediger ord i forhold til objektstrukturen"), "format-text-capitalize");
    connect(tsVbAbc, &QToolButton::clicked, this, [this, m] { m->information()->retVbOrd(this); });
    vbsKnap = lavKnap(toolbarScript, "vbsKnap", QStringLiteral("VBScript sætninger"), "code-function");
    snippetMenu(vbsKnap, codewriting::vbsSaetninger());
    // InstantPopup makes any click open the menu, because the button has no action of its own.
    vbsKnap->setPopupMode(QToolButton::InstantPopup);
}

// The bar of other files.
void Twinform::fyldAndetBar()
{
    Tmainform *m = m_main;
    strukturKnapAndet = strukturKnapPaa(toolbarAndet, "strukturKnapAndet", QStringLiteral("Åben/Luk struktur"));
    toolbarAndet->addWidget(findEditAndet);
    findOrdKnapAndet = lavKnap(toolbarAndet, "findOrdKnapAndet", QStringLiteral("Søg i strukturen"), "system-search");
    // This bar does not use the information references. An empty field is first filled with the
    // word at the caret, then the structure is searched and the focus goes back to the field.
    auto soegAndet = [this] {
        if (findEditAndet->text().isEmpty())
            findEditAndet->setText(m_main->taginf->FindOrd());
        findIObjektStruktur(findEditAndet->text(), true);
    };
    connect(findOrdKnapAndet, &QToolButton::clicked, this, soegAndet);
    connect(findEditAndet, &QLineEdit::returnPressed, this, soegAndet);
    toolbarAndet->addAction(m->kommandoer().Ago);
}

// Reads the explicit hide flag, so the result is right even before the window is shown.
bool Twinform::objektPanelVises() const { return !strukturpanel->isHidden(); }

void Twinform::visObjektPanel(bool vis)
{
    // There are three cases. Opening a hidden pane also sets the splitter sizes, hiding closes
    // both panes, and showing an already open pane only updates the JavaScript box after a type
    // change.
    const bool jsVises = vis && erJs(docExt);
    if (vis && strukturpanel->isHidden()) {
        strukturpanel->show();
        JsPanel->setVisible(jsVises);
        // The pane takes its kept width; the text keeps the rest.
        QList<int> s = strukturSplitter->sizes();
        // For example, with a total of 900, a non-JavaScript document and a kept width of 500, the
        // sizes become 0, 360 and 540. With a total of 300, the editor still asks for 100.
        const int hele = s[0] + s[1] + s[2];
        s[0] = jsVises ? JsPanel->sizeHint().width() : 0;
        s[1] = qBound(240, m_main->mainOpt().objStrukturBredde, 360);
        s[2] = qMax(100, hele - s[0] - s[1]);
        strukturSplitter->setSizes(s);
    } else if (!vis) {
        strukturpanel->hide();
        JsPanel->hide();
    } else {
        JsPanel->setVisible(jsVises);
    }
    // Every structure button on every bar gets the image, so the hidden bars match when they
    // appear.
    for (QToolButton *b : {strukturKnapHTML, strukturKnapCSS, strukturKnapJs, aspKnap, strukturKnap, strukturKnapAndet})
        b->setIcon(strukturBillede(vis));
}

void Twinform::findIObjektStruktur(const QString &text, bool fraFelt)
{
    // The pane is opened before the search, so the result is visible.
    visObjektPanel(true);
    QString s = text;
    // An empty text is replaced by the tag at the caret, which is also written into the visible
    // search field.
    if (s.isEmpty()) {
        s = m_main->taginf->GetTag();
        setTekst(s);
    }
    strukturpanel->findIObjektStruktur(s);
    if (fraFelt)
        setFokus();
}

void Twinform::findIStrukturKnap()
{
    // hentVentende runs before the tree's item count is checked.
    strukturpanel->hentVentende();
    if (strukturpanel->objektstruktur->topLevelItemCount() == 0) {
        platform::infoBox(m_main, QStringLiteral("Der er ikke indlæst nogen struktur,\rder kan søges i."));
        return;
    }
    // When the search field has the focus, its own text is searched, or the tag at the caret if
    // the field is empty.
    if (getFokus()) {
        findIObjektStruktur(getTekst(), true);
        return;
    }
    // Otherwise the word at the caret is put into the field and searched, and the focus is left
    // where it was.
    const QString ord = m_main->taginf->FindOrd();
    setTekst(ord);
    findIObjektStruktur(ord);
}

void Twinform::saetKonstruerede(const QStringList &navne) { strukturpanel->saetKonstruerede(navne); }

// The structure a document of this type shows when its pane opens.
void Twinform::indlaesObjektStruktur()
{
    using U = TObjektPanel::Udfold;
    const QString e = docExt;
    // Each type gets its own list of built-in structures and a structure to load when the pane
    // shows. ASP opens at the top level, while WScript unfolds nothing.
    if (e == QLatin1String(".asp") || e == QLatin1String(".inc") || e == QLatin1String(".asa")) {
        strukturpanel->saetIndbyggede({QStringLiteral("ASP"), QStringLiteral("Scripting"), QStringLiteral("VbScript")});
        strukturpanel->hentVedVisning(QStringLiteral("ASP"), U::Top);
    } else if (e == QLatin1String(".bat")) {
        strukturpanel->saetIndbyggede({QStringLiteral("Batch")});
        strukturpanel->hentVedVisning(QStringLiteral("batch"), U::Top);
    } else if (e == QLatin1String(".vbs") || e == QLatin1String(".wsf")) {
        strukturpanel->saetIndbyggede({QStringLiteral("WScript"), QStringLiteral("Scripting"), QStringLiteral("VbScript")});
        strukturpanel->hentVedVisning(QStringLiteral("WScript"), U::Intet);
    } else {
        // Every other type has no built-in structures. A JavaScript document restores its
        // categories' closed states and the last chosen object, with "Events objekter" unfolded at
        // the top level only; any other type loads nothing.
        strukturpanel->saetIndbyggede({});
        if (erJs(e)) {
            for (int i = 0; i < TJsPanel::kKategorier; ++i)
                JsPanel->setKategoriLukket(i, m_main->mainOpt().knapboks[i]);
            const QString navn = m_main->mainOpt().jsObjektName;
            if (!navn.isEmpty()) {
                JsPanel->vaelgObjekt(navn);
                strukturpanel->hentVedVisning(navn, navn == QLatin1String("Events objekter") ? U::Top : U::Alt);
            }
        }
    }
    if (objektPanelVises())
        visObjektPanel(true);   // the button box follows a change of type
}
