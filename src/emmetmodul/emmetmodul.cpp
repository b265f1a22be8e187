// SPDX-License-Identifier: GPL-3.0-or-later
// Emmet's engine in Qt's script engine, loaded as a module on first use (see codewriting/emmet.h).

#include "codewriting/emmet.h"

#include <QJSEngine>
#include <QJSValue>
#include <QJSValueList>
#include <QLoggingCategory>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

using emmet::Felt;
using emmet::Forkortelse;
using emmet::Syntaks;
using emmet::Udvidelse;
using emmet::Valg;

// The engine writes each place to fill as U+E000, its number, U+E001, its default value and
// U+E002; they are taken out again and their places kept. Characters of the private use area
// that no abbreviation needs.
constexpr char16_t kFeltStart = 0xE000;
constexpr char16_t kFeltVaerdi = 0xE001;
constexpr char16_t kFeltSlut = 0xE002;

bool harMarkoer(const QString &s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) {
        return c.unicode() >= kFeltStart && c.unicode() <= kFeltSlut;
    });
}

// emmet.cjs is a CommonJS file that imports nothing: run with a module object of its own,
// it hands back its exports.
QString somModul(const QString &skript)
{
    return QStringLiteral("(function () { var module = { exports: {} }; var exports = module.exports;\n")
        + skript + QStringLiteral("\n;return module.exports; })()");
}

// The script engine's compiler warns about emmet.cjs's own style (a variable used before its
// declaration) every time the file is run; nothing the user can act on, so it is not logged.
QLoggingCategory::CategoryFilter s_forrigeFilter = nullptr;

void udenOversaetterAdvarsler(QLoggingCategory *kategori)
{
    if (qstrcmp(kategori->categoryName(), "qt.qml.compiler") == 0)
        kategori->setEnabled(QtWarningMsg, false);
    else if (s_forrigeFilter)
        s_forrigeFilter(kategori);
}

// What the program asks of the engine, over its exports.
const char kBro[] = R"JS(
(function (emmet) {
    'use strict';
    function field(index, placeholder) {
        return '\uE000' + index + '\uE001' + (placeholder || '') + '\uE002';
    }
    // The engine keeps what it reads from its snippets here between calls: without it every
    // style sheet abbreviation parses all of them again.
    var cache = {};
    return {
        find: function (line, type) {
            var found = emmet.extract(line, line.length, { type: type, lookAhead: false });
            return found ? [found.start, found.abbreviation] : null;
        },
        expand: function (abbreviation, syntax, context, indent) {
            var markup = syntax === 'html';
            var config = {
                type: markup ? 'markup' : 'stylesheet',
                syntax: markup ? 'html' : 'css',
                // Repeated elements in all: "li*100000" must not hold up the editor.
                maxRepeat: 1000,
                cache: cache,
                variables: { lang: 'da', locale: 'da-DK' },
                options: {
                    'output.field': field,
                    'output.indent': '\t',
                    'output.baseIndent': indent,
                    'output.newline': '\n',
                    // A style attribute holds its declarations on one line.
                    'output.format': syntax !== 'inline'
                }
            };
            if (context)
                config.context = { name: context };
            return emmet['default'](abbreviation, config);
        }
    };
})
)JS";

// The expansion without its markers, and the places they marked in the order Tab visits
// them: by number, the last place (number 0) at the end; nothing when a marker is broken.
std::optional<Udvidelse> udenMarkoerer(const QString &ud)
{
    struct Nummereret {
        int nr;
        Felt felt;
    };
    QList<Nummereret> felter;
    Udvidelse u;
    u.tekst.reserve(ud.size());
    for (qsizetype i = 0; i < ud.size();) {
        if (ud[i] != kFeltStart) {
            u.tekst += ud[i++];
            continue;
        }
        const qsizetype v = ud.indexOf(QChar(kFeltVaerdi), i + 1);
        const qsizetype s = v < 0 ? -1 : ud.indexOf(QChar(kFeltSlut), v + 1);
        if (s < 0)
            return std::nullopt;
        bool ok = false;
        const int nr = QStringView(ud).mid(i + 1, v - i - 1).toInt(&ok);
        if (!ok)
            return std::nullopt;
        const QStringView vaerdi = QStringView(ud).mid(v + 1, s - v - 1);
        felter.append(Nummereret{nr == 0 ? std::numeric_limits<int>::max() : nr,
                                 Felt{u.tekst.size(), u.tekst.size() + vaerdi.size()}});
        u.tekst += vaerdi;
        i = s + 1;
    }
    std::stable_sort(felter.begin(), felter.end(),
                     [](const Nummereret &a, const Nummereret &b) { return a.nr < b.nr; });
    for (const Nummereret &f : std::as_const(felter))
        u.felter.append(f.felt);
    return u;
}

QString syntaksNavn(Syntaks s)
{
    switch (s) {
    case Syntaks::Html: return QStringLiteral("html");
    case Syntaks::Css: return QStringLiteral("css");
    case Syntaks::CssInline: return QStringLiteral("inline");
    }
    return {};
}

class TQjsMotor : public emmet::TMotor {
public:
    bool start(const QString &skript, QString *fejl)
    {
        s_forrigeFilter = QLoggingCategory::installFilter(udenOversaetterAdvarsler);
        const QJSValue exports = m_js.evaluate(somModul(skript), QStringLiteral("emmet.cjs"));
        QLoggingCategory::installFilter(s_forrigeFilter);
        if (kastet(exports, fejl))
            return false;
        const QJSValue bro = m_js.evaluate(QString::fromUtf8(kBro), QStringLiteral("tavlevirke-emmet.js"));
        if (kastet(bro, fejl))
            return false;
        if (!exports.property(QStringLiteral("extract")).isCallable()
            || !exports.property(QStringLiteral("default")).isCallable()) {
            if (fejl)
                *fejl = QStringLiteral("emmet.cjs har ikke funktionerne extract og default");
            return false;
        }
        const QJSValue funktioner = bro.call({exports});
        if (kastet(funktioner, fejl))
            return false;
        m_find = funktioner.property(QStringLiteral("find"));
        m_udvid = funktioner.property(QStringLiteral("expand"));
        return true;
    }

    std::optional<Forkortelse> find(const QString &foerCaret, Syntaks syntaks) override
    {
        if (foerCaret.isEmpty())
            return std::nullopt;
        const QJSValue r = m_find.call({foerCaret, syntaks == Syntaks::Html ? QStringLiteral("markup")
                                                                            : QStringLiteral("stylesheet")});
        if (kastet(r) || !r.isArray())
            return std::nullopt;
        Forkortelse f;
        f.start = r.property(0).toInt();
        f.tekst = r.property(1).toString();
        if (f.tekst.isEmpty() || f.start < 0 || f.start + f.tekst.size() != foerCaret.size())
            return std::nullopt;
        return f;
    }

    std::optional<Udvidelse> udvid(const QString &forkortelse, const Valg &valg) override
    {
        if (forkortelse.trimmed().isEmpty() || harMarkoer(forkortelse) || harMarkoer(valg.indrykning))
            return std::nullopt;
        const QJSValue r = m_udvid.call({forkortelse, syntaksNavn(valg.syntaks),
                                         valg.kontekst.isEmpty() ? QJSValue(QJSValue::NullValue) : QJSValue(valg.kontekst),
                                         valg.indrykning});
        if (kastet(r) || !r.isString())
            return std::nullopt;
        std::optional<Udvidelse> u = udenMarkoerer(r.toString());
        // What the engine did not know it gives back as it was, or nothing.
        if (!u || u->tekst.isEmpty() || u->tekst == forkortelse)
            return std::nullopt;
        return u;
    }

private:
    // Whether v is an exception the script threw; its text into fejl.
    bool kastet(const QJSValue &v, QString *fejl = nullptr)
    {
        bool fejlet = v.isError();
        if (m_js.hasError()) {
            const QJSValue e = m_js.catchError();
            if (fejl)
                *fejl = e.toString();
            fejlet = true;
        } else if (fejlet && fejl) {
            *fejl = v.toString();
        }
        return fejlet;
    }

    QJSEngine m_js;
    QJSValue m_find;
    QJSValue m_udvid;
};

} // namespace

extern "C" Q_DECL_EXPORT emmet::TMotor *tavlevirke_lavEmmet(const QString &skript, QString *fejl)
{
    auto motor = std::make_unique<TQjsMotor>();
    if (!motor->start(skript, fejl))
        return nullptr;
    return motor.release();
}
