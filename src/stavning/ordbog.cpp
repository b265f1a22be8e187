// SPDX-License-Identifier: GPL-3.0-or-later
#include "stavning/ordbog.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <hunspell.hxx>

namespace {

// Answers kept per dictionary before they are let go (a page of many distinct words).
constexpr qsizetype kMaksSvar = 200000;

// A dictionary counts as present only when both path + ".aff" and path + ".dic" exist; the
// constructor and ordbogTil both test this pair before anything else.
bool findes(const QString &sti)
{
    return QFileInfo::exists(sti + QStringLiteral(".aff")) && QFileInfo::exists(sti + QStringLiteral(".dic"));
}

// A word list starts with its number of words. Hunspell takes any file and then knows no word
// at all, which would underline every word of the page.
bool harOrd(const QString &dic)
{
    // Only the first line is read, at most 256 bytes, so a large word list is not loaded twice.
    QFile f(dic);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The count is the leading digits of that line: "12000" gives 12000 and passes, while "0",
    // "abc" or an empty file give no positive count and the dictionary is refused.
    const QByteArray foerste = f.readLine(256).trimmed();
    qsizetype cifre = 0;
    while (cifre < foerste.size() && foerste[cifre] >= '0' && foerste[cifre] <= '9')
        ++cifre;
    return cifre > 0 && foerste.left(cifre).toLongLong() > 0;
}

} // namespace

TOrdbog::TOrdbog(const QString &path)
{
    // When either test fails, m_hunspell stays null: ok() is false, and kendt answers true for
    // every word.
    if (!findes(path) || !harOrd(path + QStringLiteral(".dic")))
        return;
    const QByteArray aff = QFile::encodeName(path + QStringLiteral(".aff"));
    const QByteArray dic = QFile::encodeName(path + QStringLiteral(".dic"));
    m_hunspell = std::make_unique<Hunspell>(aff.constData(), dic.constData());
    // Dictionaries name their encoding as Hunspell spells it ("UTF-8", "ISO8859-1").
    std::string navn = m_hunspell->get_dict_encoding();
    // "ISO8859-1" becomes "ISO-" + "8859-1" = "ISO-8859-1", the form the Qt converters accept,
    // while "UTF-8" passes unchanged.
    if (navn.rfind("ISO8859", 0) == 0)
        navn = "ISO-" + navn.substr(3);
    m_encoder = QStringEncoder(navn.c_str(), QStringConverter::Flag::Stateless);
    m_decoder = QStringDecoder(navn.c_str(), QStringConverter::Flag::Stateless);
    // An encoding name that Qt does not know falls back to UTF-8 for both directions, so the
    // converters are always valid afterwards.
    if (!m_encoder.isValid() || !m_decoder.isValid()) {
        m_encoder = QStringEncoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        m_decoder = QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    }
}

TOrdbog::~TOrdbog() = default;

std::optional<std::string> TOrdbog::kod(QStringView ord)
{
    // The state is reset before each word, so hasError reports only this word and not an earlier
    // one.
    m_encoder.resetState();
    const QByteArray b = m_encoder.encode(ord);
    if (m_encoder.hasError())
        return std::nullopt;
    return b.toStdString();
}

bool TOrdbog::kendt(QStringView ord, bool medPunktum)
{
    if (!m_hunspell || ord.isEmpty())
        return true;
    // The "." is part of the key, so a word asked with and without its period is kept as two
    // answers.
    const QString noegle = medPunktum ? ord.toString() + u'.' : ord.toString();
    if (const auto it = m_svar.constFind(noegle); it != m_svar.cend())
        return *it;
    bool svar = true;
    if (const std::optional<std::string> k = kod(ord)) {
        svar = m_hunspell->spell(*k);
        // The period is tried only after the bare word fails, so an abbreviation such as "bl" is
        // accepted as "bl." when only that form is in the dictionary.
        if (!svar && medPunktum)
            svar = m_hunspell->spell(*k + '.');
    }
    // At the limit, all answers are dropped at once; the following words are asked of Hunspell
    // again.
    if (m_svar.size() >= kMaksSvar)
        m_svar.clear();
    m_svar.insert(noegle, svar);
    return svar;
}

QStringList TOrdbog::forslag(const QString &ord, int max)
{
    QStringList ud;
    const std::optional<std::string> k = kod(ord);
    if (!m_hunspell || !k)
        return ud;
    // max counts only the suggestions kept: undecodable, empty and duplicate ones are skipped and
    // do not use up a place, and a max of 0 gives an empty list.
    for (const std::string &s : m_hunspell->suggest(*k)) {
        if (ud.size() >= max)
            break;
        m_decoder.resetState();
        const QString f = m_decoder.decode(QByteArrayView(s.data(), qsizetype(s.size())));
        if (!m_decoder.hasError() && !f.isEmpty() && !ud.contains(f))
            ud << f;
    }
    return ud;
}

void TOrdbog::tilfoej(const QString &ord)
{
    const std::optional<std::string> k = kod(ord);
    if (!m_hunspell || !k || ord.isEmpty())
        return;
    m_hunspell->add(*k);
    // Earlier "false" answers may now be wrong, so every kept answer goes.
    m_svar.clear();
}

namespace stavning {

QStringList systemetsOrdbogsmapper()
{
    return {QStringLiteral("/usr/share/hunspell/"), QStringLiteral("/usr/share/myspell/dicts/"),
            QStringLiteral("/usr/share/myspell/")};
}

QString ordbogTil(const QString &lang, const QStringList &mapper)
{
    // "en-gb" → "en_GB"; a language without region takes its usual one. Only letters make a
    // name: the value comes from the page.
    static const QRegularExpression kode(QStringLiteral("^[A-Za-z]{1,8}$"));
    // "en-gb" splits into "en" and "gb"; an empty lang leaves sprog empty, which matches nothing
    // below, so only da_DK is tried.
    const QStringList dele = lang.trimmed().split(QLatin1Char('-'), Qt::SkipEmptyParts);
    const QString sprog = dele.value(0).toLower();
    const QString region = dele.value(1).toUpper();
    QStringList navne;
    if (sprog == u"en") {
        navne << QStringLiteral("en_US");
    } else if (sprog == u"da") {
        navne << QStringLiteral("da_DK");
    } else if (kode.match(sprog).hasMatch()) {
        if (kode.match(region).hasMatch())
            navne << sprog + u'_' + region;
        navne << sprog + u'_' + sprog.toUpper();
    }
    navne << QStringLiteral("da_DK");
    // Names come before folders: the first name found in any folder wins over every later name.
    for (const QString &navn : navne) {
        for (const QString &m : mapper) {
            const QString sti = m + (m.endsWith(u'/') ? QString() : QStringLiteral("/")) + navn;
            if (findes(sti))
                return sti;
        }
    }
    return {};
}

} // namespace stavning
