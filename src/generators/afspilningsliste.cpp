// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/afspilningsliste.h"

#include <QFileInfo>

namespace generators {

namespace {

// '&' is replaced first, so the ampersands of the entities added after it are not escaped again;
// for example, "a<b&c" becomes "a&lt;b&amp;c".
QString htmlTekst(QString s)
{
    return s.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
}

// Adds quote escaping on top of htmlTekst, for values placed between double quotes.
QString htmlAttribut(const QString &s)
{
    return htmlTekst(s).replace(u'"', QStringLiteral("&quot;"));
}

// Characters that would change what a URL points to, or end a string or tag around it.
QString urlSti(const QString &s)
{
    QString r;
    for (const QChar c : s) {
        // Code units below 0x20 and the listed characters become % followed by two uppercase hex
        // digits: '#' gives "%23" and '?' gives "%3F". Everything else, spaces included, is kept
        // as it is.
        if (c.unicode() < 0x20 || QStringView(u"%#?\\\"<>").contains(c))
            r += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            r += c;
    }
    return r;
}

} // namespace

QString relativAdresse(const QString &fil, const QString &grundmappe)
{
    // The file must exist, be strictly longer than the base and start with it, compared
    // case-sensitively. Example: base "/musik/" and file "/musik/rock/a.mp3" give "rock/a.mp3",
    // while the base itself gives an empty result.
    if (!QFileInfo::exists(fil) || fil.size() <= grundmappe.size() || !fil.startsWith(grundmappe, Qt::CaseSensitive))
        return {};
    return fil.mid(grundmappe.size());
}

QString titelAf(const QString &fil)
{
    // "sang.live.mp3" gives "sang.live": only the last extension is removed.
    return QFileInfo(fil).completeBaseName();
}

QStringList afspilningsside(Medietype type, const QString &listenavn, const QString &grundmappe,
                            const QStringList &adresser, const QStringList &titler)
{
    const bool audio = type == Medietype::Audio;
    const QString navn = htmlTekst(listenavn);
    // Addresses are percent-encoded once, here. The script strings take them as they are, and the
    // source attribute also passes them through htmlAttribut.
    QStringList a;
    for (const QString &adresse : adresser)
        a << urlSti(adresse);

    // The base element makes the relative addresses resolve against grundmappe, which is
    // percent-encoded and then attribute-escaped.
    QStringList l{QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<html>"), QStringLiteral("<head>"),
                  QStringLiteral("<title>") + navn + QStringLiteral("</title>"),
                  QStringLiteral("<base href=\"") + htmlAttribut(urlSti(grundmappe)) + QStringLiteral("\">"),
                  QString(),
                  QStringLiteral("<script>"), QStringLiteral("function afspil(melodiNo,checkid){"),
                  QStringLiteral("var eleSrc;"), QStringLiteral("switch(melodiNo){")};
    // Case i of the switch sets address i, so the number passed by row i's button selects the
    // matching file. Example: three addresses give cases 0 to 2.
    for (qsizetype i = 0; i < a.size(); ++i)
        l << QStringLiteral("case %1:").arg(i) << QStringLiteral("eleSrc=\"") + a[i] + QStringLiteral("\";")
          << QStringLiteral("break;");
    // afspil loads the chosen source, starts playback and checks the row's radio button. The
    // radios are disabled, so only this script changes them. With no addresses, a.value(0) gives
    // an empty initial source.
    l << QStringLiteral("}") << QStringLiteral("var ele=document.getElementById(\"afspiller\");")
      << QStringLiteral("ele.src=eleSrc;") << QStringLiteral("ele.autoplay=true;")
      << QStringLiteral("document.getElementById(checkid).checked=true;}") << QStringLiteral("</script>") << QString()
      << QStringLiteral("<style type=\"text/css\">")
      << QStringLiteral("*{font-family: Verdana; font-size: 9pt; color: #000000;}")
      << QStringLiteral("caption{") << QStringLiteral("color: #0000FF;") << QStringLiteral("margin-bottom: 4px;")
      << QStringLiteral("}")
      << QStringLiteral("table,th,td{") << QStringLiteral("border: 1px solid #888888;")
      << QStringLiteral("border-collapse:collapse;") << QStringLiteral("}")
      << QStringLiteral("th{") << QStringLiteral("padding-left: 4px;") << QStringLiteral("padding-right: 4px;")
      << QStringLiteral("padding-top: 4px;") << QStringLiteral("padding-bottom: 4px;") << QStringLiteral("color: #FFFFFF;")
      << QStringLiteral("background-color:#228822;") << QStringLiteral("text-align: left;") << QStringLiteral("}")
      << QStringLiteral("td{") << QStringLiteral("padding-left: 4px;") << QStringLiteral("padding-right: 4px;")
      << QStringLiteral("padding-top: 2px;") << QStringLiteral("padding-bottom: 2px;") << QStringLiteral("}")
      << QStringLiteral("button::before{")
      << (audio ? QStringLiteral("content: \"\\266C\" \" \";") : QStringLiteral("content: \"\\25B6\" \" \";"))
      << QStringLiteral("}")
      << QStringLiteral("</style>") << QString() << QStringLiteral("</head>") << QStringLiteral("<body>") << QString()
      << (audio ? QStringLiteral("<audio controls id=\"afspiller\" style=\"width: auto;\">")
                : QStringLiteral("<video controls id=\"afspiller\" style=\"width: auto;\">"))
      << QStringLiteral("<source src=\"") + htmlAttribut(a.value(0)) + QStringLiteral("\">")
      << (audio ? QStringLiteral("</audio><br>") : QStringLiteral("</video><br>")) << QString()
      << QStringLiteral("<table>") << QStringLiteral("<caption>") + navn + QStringLiteral("</caption>")
      << QStringLiteral("<colgroup>")
      << QStringLiteral(" <col span=\"1\" style=\"background-color: #DDDDDD;\">")
      << QStringLiteral(" <col span=\"1\" style=\"background-color: #FFFFFF;\">")
      << QStringLiteral(" <col style=\"background-color: #FFFFFF;\">") << QStringLiteral("</colgroup>")
      << QStringLiteral("<tr><th>&nbsp;</th><th>Titel</th><th>&nbsp;</th></tr>");
    // Row ids melodi0, melodi1 and so on pair with afspil's checkid, and the first row starts
    // checked to match the player's initial source. titler.value(i) gives an empty title where
    // titler is shorter than adresser.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString id = QStringLiteral("melodi%1").arg(i);
        l << QStringLiteral("<tr>")
          << QStringLiteral(" <td><input type=\"radio\" name=\"aktuel\" id=\"") + id
                 + (i == 0 ? QStringLiteral("\" disabled checked></td>") : QStringLiteral("\" disabled></td>"))
          << QStringLiteral(" <td>") + htmlTekst(titler.value(i)) + QStringLiteral("</td>")
          << QStringLiteral(" <td><button onclick=\"afspil(%1,'%2')\">Afspil</button></td>").arg(i).arg(id)
          << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>") << QString() << QStringLiteral("</body>") << QStringLiteral("</html>");
    return l;
}

} // namespace generators
