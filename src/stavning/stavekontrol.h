// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStavekontrol: misspelled words in the text of a page (or of a plain .txt document) are
// underlined (TEditor::Markering::Stavefejl). One per main window.
//
// Only what is seen is checked, never a whole page at once: the lines in view once the view
// has come to rest after a scroll, a change of size or a load, and the lines an edit touched
// a short while after typing stops. A word being typed at the caret is left until the caret
// leaves it. The lines are read from the tag reader's states, which the caret analysis keeps
// for each control: nosluttag must be the list the caret analysis is given, or the states are
// read again from the page's start.
//
// The dictionary follows the page's lang attribute (ordbogTil) and is opened on first use.
// "Tilføj til ordbog" writes the word to the personal word list (Egenskaber/ordbog.txt in the
// program folder, read at first use); "Ignorer" accepts a word until the program ends.

#include "core/filskriver.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

class QAction;
class TEditor;
class TOrdbog;
class TOrdliste;
class TagList;

class TStavekontrol : public QObject {
    Q_OBJECT
public:
    explicit TStavekontrol(const TagList &nosluttag, QObject *parent = nullptr);
    ~TStavekontrol() override;

    // How long after the last key the edited lines are checked, and after a scroll the view.
    static constexpr int kEfterTast = 300;
    static constexpr int kEfterVisning = 100;

    // Connects a document's edit control; once per control.
    void tilknyt(TEditor *edit);
    // Off: every underline goes, and nothing is checked until it is on again.
    void setAktiv(bool on);
    bool aktiv() const { return m_aktiv; }

    // Checks the lines in view, or lines [first, last], now.
    void kontrollerSynlige(TEditor *edit);
    void kontrollerLinjer(TEditor *edit, int first, int last);

    // The underlined word at pos (or just before it) and up to five suggestions for it.
    struct Forslag {
        qsizetype fra = 0, til = 0;
        QString ord;
        QStringList forslag;
    };
    std::optional<Forslag> forslag(TEditor *edit, qsizetype pos);
    // Accepts a word from now on, written to the personal list; when the list cannot be
    // written nothing changes and the reason is returned.
    core::Result tilfoejOrd(const QString &ord);
    // Accepts a word until the program ends.
    void ignorer(const QString &ord);
    // The context menu's entries for the underlined word at pos: the suggestions (choosing
    // one replaces the word in one undo step), "Tilføj til ordbog", "Ignorer" and a
    // separator; none when no underlined word is there.
    QList<QAction *> menupunkter(TEditor *edit, qsizetype pos, QObject *parent);

    // Where dictionaries are looked for; the system's folders unless set.
    void setOrdbogsmapper(const QStringList &mapper);
    // Why nothing is checked, in Danish, when no dictionary could be opened; else empty.
    QString ordbogsfejl() const { return m_ordbogsfejl; }

private:
    class Tilstand;
    Tilstand *tilstand(TEditor *edit) const;
    TOrdbog *ordbog(TEditor *edit);
    void laesOrdliste();
    // Takes the underlines off every place the word stands underlined.
    void fjernOrd(const QString &ord);

    const TagList &m_nosluttag;
    bool m_aktiv = true;
    QStringList m_mapper;
    QString m_ordbogsfejl;
    QList<QPointer<Tilstand>> m_tilstande;
    QHash<QString, std::shared_ptr<TOrdbog>> m_ordboeger;   // by path; null: could not be opened
    std::unique_ptr<TOrdliste> m_ordliste;                  // read at first use
    QStringList m_ignorerede;
};
