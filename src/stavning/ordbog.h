// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TOrdbog: one Hunspell dictionary (an .aff and a .dic file), and the choice of dictionary
// for a page's language.
//
// Words go to the dictionary in the encoding its .aff names ("SET …") and suggestions come
// back from it; a word the encoding cannot hold is not judged (kendt answers true). Answers
// are kept per word, so a screen checked again costs a look-up per word.

#include <QHash>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

class Hunspell;

class TOrdbog {
public:
    // Opens path + ".aff" and path + ".dic"; see ok().
    explicit TOrdbog(const QString &path);
    ~TOrdbog();
    TOrdbog(const TOrdbog &) = delete;
    TOrdbog &operator=(const TOrdbog &) = delete;

    bool ok() const { return m_hunspell != nullptr; }
    // Whether the word is spelled right; an abbreviation may be asked with its "." (medPunktum).
    bool kendt(QStringView ord, bool medPunktum = false);
    // Up to max suggestions for a word.
    QStringList forslag(const QString &ord, int max = 5);
    // Accepts a word from now on (the personal list, "Ignorer").
    void tilfoej(const QString &ord);

private:
    std::optional<std::string> kod(QStringView ord);

    std::unique_ptr<Hunspell> m_hunspell;
    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
    QHash<QString, bool> m_svar;
};

namespace stavning {

// The folders the system keeps Hunspell's dictionaries in.
QStringList systemetsOrdbogsmapper();

// The dictionary for a page whose lang attribute is lang ("da", "en-GB"…; empty: none), as a
// path without ".aff"/".dic" in one of mapper: the language's own when one is there (en, en-US
// and en-GB take en_US), else the Danish one; empty when that is missing too.
QString ordbogTil(const QString &lang, const QStringList &mapper);

} // namespace stavning
