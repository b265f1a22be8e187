// SPDX-License-Identifier: GPL-3.0-or-later
#include "validering/axe.h"

#include "core/programfolder.h"
#include "core/textfile.h"
#include "editor/editor.h"
#include "visning/forhaandsvisning.h"
#include "visning/kildekort.h"
#include "visning/visningsrude.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace validering {

namespace {

// The answer lives in the world of the preview's own script: the page cannot see it.
const char kSvarNavn[] = "__tavlevirkeAxe";

// How long a check may take, and how often the page is asked whether it is done.
constexpr int kFristMs = 120000;
// After each answer the single-shot poll timer restarts from zero, so this is the pause between
// one answer and the next question.
constexpr int kSpoergMs = 25;

QString kontrolFil(const char *navn)
{
    return core::ProgramFolder::installedDataDir() + QStringLiteral("Kontrol/") + QLatin1String(navn);
}

} // namespace

bool Kriterier::laes(const QString &fil)
{
    QStringList linjer;
    // A file that cannot be read leaves the names as they are and returns false.
    if (!core::readLines(fil, linjer).ok)
        return false;
    for (const QString &l : std::as_const(linjer)) {
        // '#' starts a comment line. Every other line is number, tab, name; lines with fewer than
        // two fields or an empty number are skipped.
        if (l.startsWith(u'#'))
            continue;
        const QStringList dele = l.split(u'\t');
        if (dele.size() >= 2 && !dele[0].isEmpty())
            m_navne.insert(dele[0].trimmed(), dele[1].trimmed());
    }
    // The result is true when any name is known, including names from an earlier read, since
    // m_navne is never cleared.
    return !m_navne.isEmpty();
}

QString Kriterier::navn(const QString &tag) const
{
    // "wcag" and the criterion's digits: principle, guideline, then the criterion's number.
    if (!tag.startsWith(QLatin1String("wcag")) || tag.size() < 7)
        return {};
    const QStringView tal = QStringView(tag).mid(4);
    for (const QChar c : tal)
        if (!c.isDigit())
            return {};
    // "wcag143" gives "1.4.3" and "wcag1411" gives "1.4.11", since every digit after the second
    // goes to the criterion's number. "wcag2aa" fails the digit test and gives nothing.
    const QString nummer = tal.left(1).toString() + u'.' + tal.mid(1, 1).toString() + u'.' + tal.mid(2).toString();
    const QString n = m_navne.value(nummer);
    // A number missing from the file is shown alone.
    return n.isEmpty() ? nummer : nummer + u' ' + n;
}

// %1 is the attribute carrying a tag's offset, %2 the answer's global name and %3 the locale,
// which is {} without Danish texts. The three-argument arg replaces every marker in one pass, so a
// '%' inside the texts is left alone. The leading ';' ends the axe-core source's last statement.
// The answer is null until a pass ends. The first pass stores its findings with faerdig false when
// heavy rules remain, and the second pass appends to the same list.
QString axeStartScript(const QString &axeKilde, const QString &danskeTekster)
{
    // axe-core is defined in this world only; the page's own variables are not touched.
    // Every element the preview shows from the text carries the offset of its tag; a finding
    // is placed at the nearest such element around the one axe names.
    // The rules that measure the laid-out page (colours behind text, sizes of targets) take
    // most of the time on a large page: they run second, started by axeVidereUdtryk once the
    // others' findings are out (the page's script thread is busy while axe-core runs, so
    // the findings could not be fetched before the end otherwise).
    return axeKilde + QStringLiteral(R"(
;(function(){
var A='%1',S='%2';
window[S]=null;
try{axe.configure({locale:%3});}catch(e){}
var tags=['wcag2a','wcag2aa','wcag21a','wcag21aa','wcag22aa'];
var tunge=['color-contrast','link-in-text-block','target-size'];
var sidst=axe.getRules(tags).filter(function(r){
 return tunge.indexOf(r.ruleId)>=0&&r.tags.indexOf('experimental')<0&&r.tags.indexOf('deprecated')<0;
}).map(function(r){return r.ruleId;});
var ud=[];
function koer(regler){
 var o={elementRef:true,iframes:false,resultTypes:['violations','incomplete']};
 if(regler){o.runOnly={type:'rule',values:regler};}
 else{o.runOnly={type:'tag',values:tags};o.rules={};tunge.forEach(function(r){o.rules[r]={enabled:false};});}
 return axe.run(document,o);
}
function saml(r){
 [['violations',0],['incomplete',1]].forEach(function(p){
  r[p[0]].forEach(function(v){
   v.nodes.forEach(function(n){
    var el=n.element,pos=-1;
    while(el&&el.nodeType===1&&!el.hasAttribute(A))el=el.parentElement;
    if(el&&el.nodeType===1)pos=+el.getAttribute(A);
    ud.push({regel:v.id,impact:n.impact||v.impact||'',tekst:v.help||'',url:v.helpUrl||'',
             tags:v.tags||[],pos:pos,efterse:p[1],detalje:n.failureSummary||''});
   });
  });
 });
}
function fejl(e){window[S]=JSON.stringify({fejl:String(e)});}
window[S+'Videre']=function(){
 window[S+'Videre']=null;
 koer(sidst).then(function(r){saml(r);window[S]=JSON.stringify({fund:ud,faerdig:true});}).catch(fejl);
};
koer(null).then(function(r){
 saml(r);
 window[S]=JSON.stringify({fund:ud,faerdig:!sidst.length});
}).catch(fejl);
return true;
})();)")
        .arg(QLatin1String(visning::kKildeAttribut), QLatin1String(kSvarNavn),
             danskeTekster.trimmed().isEmpty() ? QStringLiteral("{}") : danskeTekster);
}

QString axeVidereUdtryk()
{
    // The call clears the second-pass function before running it. Once it is null the expression
    // just yields true, so a repeated call starts nothing.
    return QStringLiteral("(window.%1Videre&&window.%1Videre(),true)").arg(QLatin1String(kSvarNavn));
}

QString axeSvarUdtryk()
{
    // The expression yields null until the script has stored a JSON string, so an early poll gets
    // a value that is not a string.
    return QStringLiteral("(typeof window.%1==='string'?window.%1:null)").arg(QLatin1String(kSvarNavn));
}

core::Result laesAxeSvar(const QString &json, const Kriterier &kriterier, QList<Fund> *fund, bool *faerdig)
{
    // faerdig starts as true, so an unreadable or failed answer is treated as final.
    if (faerdig)
        *faerdig = true;
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject())
        return {false, QStringLiteral("Tilgængelighedskontrollens svar kunne ikke læses.")};
    const QJsonObject o = doc.object();
    // An error inside axe.run or the second pass arrives as an object holding fejl.
    if (o.contains(u"fejl"))
        return {false, QStringLiteral("Tilgængelighedskontrollen fejlede: %1").arg(o.value(u"fejl").toString())};
    if (faerdig)
        *faerdig = o.value(u"faerdig").toBool(true);
    for (const QJsonValue &v : o.value(u"fund").toArray()) {
        const QJsonObject n = v.toObject();
        Fund f;
        const QString impact = n.value(u"impact").toString();
        // efterse 1 marks axe's incomplete results. Violations with impact critical or serious
        // become errors, and every other impact, including none, becomes a warning.
        if (n.value(u"efterse").toInt() == 1)
            f.alvor = Alvor::Info;   // axe could not decide: the user looks
        else
            f.alvor = impact == u"critical" || impact == u"serious" ? Alvor::Fejl : Alvor::Advarsel;
        f.regel = n.value(u"regel").toString();
        f.meddelelse = n.value(u"tekst").toString();
        f.detalje = n.value(u"detalje").toString();
        f.hjaelp = QUrl(n.value(u"url").toString());
        // pos is -1 when no ancestor of axe's element carries the offset attribute, or when the
        // key is missing.
        f.element = qsizetype(n.value(u"pos").toDouble(-1));
        for (const QJsonValue &t : n.value(u"tags").toArray()) {
            const QString k = kriterier.navn(t.toString());
            // Several tags can yield the same criterion, and each name is listed once.
            if (!k.isEmpty() && !f.kriterier.contains(k))
                f.kriterier << k;
        }
        fund->append(f);
    }
    return {true, {}};
}

// ---------------------------------------------------------------- the run

TTilgaengelighed::TTilgaengelighed(QObject *parent) : QObject(parent)
{
    // The poll timer is single-shot, and each answer starts the next poll, so polls never queue
    // up.
    m_spoerg.setInterval(kSpoergMs);
    m_spoerg.setSingleShot(true);
    connect(&m_spoerg, &QTimer::timeout, this, &TTilgaengelighed::spoerg);
    // The deadline covers the whole run. When it expires, slut ends the run with a failure.
    m_frist.setSingleShot(true);
    connect(&m_frist, &QTimer::timeout, this, [this] {
        slut(QStringLiteral("Tilgængelighedskontrollen blev ikke færdig i tide."));
    });
}

void TTilgaengelighed::kontroller(TVisningsrude *rude)
{
    // stop makes any earlier run's callbacks stale: they compare the m_koersel they captured with
    // the current one.
    stop();
    m_koerer = true;
    ++m_koersel;
    m_forsoeg = 0;
    m_delvis.clear();
    m_rude = rude;
    TEditor *edit = rude ? rude->editor() : nullptr;
    // m_koerer is already set, so slut does emit this reason.
    if (!edit || edit->sprog() != u"HTML") {
        slut(QStringLiteral("Tilgængelighedskontrollen kører på html-dokumenter."));
        return;
    }
    if (edit->byteLength() > TVisningsrude::kMaksStoerrelse) {
        slut(QStringLiteral("Siden er for stor til tilgængelighedskontrol (over %1 MB): forhåndsvisningen, "
                            "som kontrollen kører i, viser den ikke.")
                 .arg(QString::number(double(TVisningsrude::kMaksStoerrelse) / (1024 * 1024), 'f', 1)));
        return;
    }
    // The script and the criteria are read once and kept. The Danish texts are optional; an
    // unopened file gives an empty string and so axe's own locale.
    if (m_script.isEmpty()) {
        QFile axe(kontrolFil("axe.min.js"));
        QFile da(kontrolFil("axe-da.json"));
        if (!axe.open(QIODevice::ReadOnly)) {
            slut(QStringLiteral("Tilgængelighedskontrollen (axe-core) blev ikke fundet i programmets data: %1")
                     .arg(axe.fileName()));
            return;
        }
        const QString danske = da.open(QIODevice::ReadOnly) ? QString::fromUtf8(da.readAll()) : QString();
        m_script = axeStartScript(QString::fromUtf8(axe.readAll()), danske);
        m_kriterier.laes(kontrolFil("wcag-kriterier.txt"));
    }
    m_frist.start(kFristMs);
    // A new version of the page (typing, or the one asked for here) starts the check anew.
    m_vist = connect(rude, &TVisningsrude::vist, this, [this](bool) {
        if (!m_koerer)
            return;
        if (!m_venterPaaSide && ++m_forsoeg > 20) {
            slut(QStringLiteral("Siden blev ved med at ændre sig under kontrollen. Prøv igen, når den står stille."));
            return;
        }
        m_venterPaaSide = false;
        start();
    });
    emit status(QStringLiteral("Kontrollerer tilgængeligheden …"));
    m_venterPaaSide = true;
    // The connection and the flag are set before opdaterNu, so a vist emitted during the call is
    // handled.
    rude->opdaterNu();
    // Without an engine the run ends, with the pane's own reason when it gives one.
    if (!rude->motor()) {
        slut(rude->fejl().isEmpty() ? QStringLiteral("Forhåndsvisningen er ikke vist.") : rude->fejl());
        return;
    }
}

void TTilgaengelighed::start()
{
    if (!m_rude || !m_rude->motor())
        return slut(QStringLiteral("Forhåndsvisningen blev lukket under kontrollen."));
    m_spoerg.stop();
    // The old partial answer is cleared, so the first partial answer from this version of the page
    // is reported.
    m_delvis.clear();
    const int koersel = m_koersel;
    // Polling begins only once the start script's callback returns. A callback from an earlier
    // run, or one arriving after stop, is ignored.
    m_rude->motor()->koerScript(m_script, [this, koersel](const QVariant &) {
        if (koersel == m_koersel && m_koerer)
            m_spoerg.start();
    });
}

void TTilgaengelighed::spoerg()
{
    if (!m_koerer || !m_rude || !m_rude->motor())
        return;
    const int koersel = m_koersel;
    m_rude->motor()->koerScript(axeSvarUdtryk(), [this, koersel](const QVariant &v) {
        if (koersel != m_koersel || !m_koerer)
            return;
        // A value that is not a string is the null sent before the script answers, so the poll is
        // repeated.
        if (v.typeId() != QMetaType::QString) {
            m_spoerg.start();
            return;
        }
        const QString svar = v.toString();
        QList<Fund> fund;
        bool faerdig = true;
        if (const core::Result r = laesAxeSvar(svar, m_kriterier, &fund, &faerdig); !r.ok)
            return slut(r.error);
        if (faerdig)
            return slut({}, fund);
        // A repeated partial answer is neither reported again nor sent a second Videre. A new one
        // reports the first pass's findings and starts the second pass.
        if (svar != m_delvis) {
            m_delvis = svar;
            emit delvis(fund);
            m_rude->motor()->koerScript(axeVidereUdtryk());
        }
        m_spoerg.start();
    });
}

void TTilgaengelighed::stop()
{
    // Calling stop twice does nothing more. Raising the counter turns any callback still pending
    // into a no-op.
    if (!m_koerer)
        return;
    m_koerer = false;
    ++m_koersel;
    m_spoerg.stop();
    m_frist.stop();
    disconnect(m_vist);
}

void TTilgaengelighed::slut(const QString &fejl, const QList<Fund> &fund)
{
    // Only the first ending of a run counts. A later one, such as a timeout after a result, does
    // nothing.
    if (!m_koerer)
        return;
    stop();
    // An empty fejl means success, and the findings go out through faerdig.
    if (fejl.isEmpty())
        emit faerdig(fund);
    else
        emit fejlet(fejl);
}

} // namespace validering
