// SPDX-License-Identifier: GPL-3.0-or-later
#include "visning/kildekort.h"

#include <QRandomGenerator>

#include <limits>

namespace visning {

namespace {

// Only ASCII letters, so "</", "<!" and a lone "<" are never taken for a start tag.
bool erBogstav(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool navnSlut(QChar c)
{
    // "<" ends a name too, so in broken text like "<a<b" the mark goes after "a" and the second
    // "<" is looked at afresh.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'>' || c == u'/' || c == u'<';
}

// Elements whose contents are text to the browser, not tags.
bool tekstElement(QStringView navn)
{
    // Case does not matter, so <SCRIPT> and <Title> count as well.
    for (const char *e : {"script", "style", "textarea", "title"})
        if (navn.compare(QLatin1String(e), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The number after prefix in a message from the page; -1 for another message or no number.
qsizetype talEfter(const QString &message, const QString &prefix)
{
    if (!message.startsWith(prefix))
        return -1;
    bool ok = false;
    // Any text after the digits makes ok false, so "…klik:12x" gives -1.
    const qsizetype v = QStringView(message).mid(prefix.size()).toLongLong(&ok);
    return ok && v >= 0 ? v : -1;
}

} // namespace

QString markerKilde(QStringView html)
{
    QString ud;
    ud.reserve(html.size() + html.size() / 4);
    // The text put in after each tag name, up to the opening quote of the offset.
    const QString attr = QLatin1Char(' ') + QLatin1String(kKildeAttribut) + QStringLiteral("=\"");
    qsizetype i = 0;
    qsizetype kopieret = 0;
    while (i < html.size()) {
        if (html[i] != u'<') {
            ++i;
            continue;
        }
        // A comment is passed over whole; one with no "-->" runs to the end of the text, which is
        // then copied unchanged.
        if (html.mid(i, 4) == u"<!--") {
            const qsizetype slut = html.indexOf(u"-->", i + 4);
            i = slut < 0 ? html.size() : slut + 3;
            continue;
        }
        if (i + 1 >= html.size() || !erBogstav(html[i + 1])) {
            ++i;
            continue;
        }
        qsizetype n = i + 1;
        while (n < html.size() && !navnSlut(html[n]))
            ++n;
        const QStringView navn = html.mid(i + 1, n - i - 1);
        // Copies up to the end of the name, then adds the offset of "<". With "<p>hi" at 0: n is
        // 2, giving "<p data-tvpos=\"0\">hi".
        ud += html.mid(kopieret, n - kopieret);
        ud += attr + QString::number(i) + u'"';
        kopieret = n;
        i = n;
        if (tekstElement(navn)) {
            // On to the element's end tag; its contents stay as they are.
            const qsizetype gt = html.indexOf(u'>', i);
            // The search starts after the start tag's ">", so the tag's own name is not found. The
            // end tag's "</" is passed over later because "/" is not a letter. With no end tag,
            // the rest is left unmarked.
            qsizetype slut = gt < 0 ? -1 : html.indexOf(QStringLiteral("</") + navn.toString(), gt, Qt::CaseInsensitive);
            i = slut < 0 ? html.size() : slut;
        }
    }
    // Whatever follows the last marked name.
    ud += html.mid(kopieret);
    return ud;
}

const QString &beskedNoegle()
{
    // Made once, the first time it is asked for: four random 32-bit numbers as 8 hex digits each,
    // 32 characters in all.
    static const QString noegle = [] {
        QString n;
        for (int i = 0; i < 4; ++i)
            n += QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0');
        return n;
    }();
    return noegle;
}

// %1 is the attribute, %2 rulY and %3 the key. The click handler runs in the capture phase and
// stops the default action, so a link is not followed. Scroll reports come at most every 80 ms.
// The place is set again at load, after pictures may have moved the layout.
QString sideScript(int rulY)
{
    // Only a click the user made counts: the page's own el.click() is not one.
    return QStringLiteral(R"((function(){
var A='%1',K='tavlevirke:%3:';
document.addEventListener('click',function(e){
 if(!e.isTrusted)return;
 var el=e.target;
 while(el&&el.nodeType===1&&!el.hasAttribute(A))el=el.parentElement;
 if(el&&el.nodeType===1){e.preventDefault();console.log(K+'klik:'+el.getAttribute(A));}
},true);
var t=null;
window.addEventListener('scroll',function(){if(t)return;t=setTimeout(function(){t=null;console.log(K+'rul:'+Math.round(window.scrollY));},80);});
window.tvRul=function(p){
 var all=document.querySelectorAll('['+A+']'),best=null,bp=-1;
 for(var i=0;i<all.length;i++){var v=+all[i].getAttribute(A);if(v<=p&&v>bp){bp=v;best=all[i];}}
 if(!best)return -1;
 var r=best.getBoundingClientRect();
 if(r.top<0||r.bottom>window.innerHeight)best.scrollIntoView({block:'center'});
 return Math.round(window.scrollY);
};
var y=%2;
if(y>0){document.addEventListener('DOMContentLoaded',function(){window.scrollTo(0,y);});window.addEventListener('load',function(){window.scrollTo(0,y);});}
})();)")
        .arg(QLatin1String(kKildeAttribut))
        .arg(rulY)
        .arg(beskedNoegle());
}

qsizetype klikOffset(const QString &message)
{
    // The key is part of the prefix, so a message the page logs itself gives -1.
    return talEfter(message, QStringLiteral("tavlevirke:") + beskedNoegle() + QStringLiteral(":klik:"));
}

int rulPosition(const QString &message)
{
    const qsizetype v = talEfter(message, QStringLiteral("tavlevirke:") + beskedNoegle() + QStringLiteral(":rul:"));
    // A position too large for an int counts as no position.
    return v <= std::numeric_limits<int>::max() ? int(v) : -1;
}

} // namespace visning
