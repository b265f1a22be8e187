// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/skeletter.h"

namespace shell {

namespace {
// The page from "<!DOCTYPE html>" to "</html>", the caret after "<body>". New documents are
// saved as UTF-8, and the page says so.
const QStringList kHoved = {QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<html>"),
                            QStringLiteral("<head>"), QStringLiteral("<meta charset=\"utf-8\">"),
                            QStringLiteral("<title></title>")};
const QStringList kKrop = {QStringLiteral("</head>"), QStringLiteral("<body>"), QString(),
                           QStringLiteral("</body>"), QStringLiteral("</html>")};

Skelet side(const QString &foerste)
{
    Skelet s;
    if (!foerste.isEmpty())
        s.lines << foerste;
    s.lines << kHoved << kKrop;
    s.caretLine = int(s.lines.indexOf(QStringLiteral("<body>")));
    return s;
}
}

Skelet htmlSkelet() { return side({}); }

Skelet aspSkelet()
{
    // Code page 65001 is UTF-8: the server reads the page's text as the file holds it.
    return side(QStringLiteral("<%@LANGUAGE=\"VBSCRIPT\" CODEPAGE=\"65001\"%>"));
}

Skelet wsfSkelet()
{
    // The XML declaration names the file's encoding; with it the script host reads the file as
    // XML, so the script stands in a CDATA section.
    return {{QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"), QStringLiteral("<job id=\"\">"),
             QStringLiteral("<script language=\"VBScript\">"), QStringLiteral("<![CDATA["), QString(),
             QStringLiteral("]]>"), QStringLiteral("</script>"), QStringLiteral("</job>")},
            3};
}

Skelet asaSkelet()
{
    Skelet s;
    s.lines << QStringLiteral("<SCRIPT LANGUAGE=VBScript RUNAT=Server>") << QString();
    for (const char *sub : {"Sub Application_OnStart", "Sub Application_OnEnd", "Sub Session_OnStart",
                            "Sub Session_OnEnd"}) {
        s.lines << QString::fromLatin1(sub) << QStringLiteral("Application.Lock") << QString()
                << QStringLiteral("Application.UnLock") << QStringLiteral("End Sub") << QString();
    }
    s.lines << QStringLiteral("</SCRIPT>");
    s.caretLine = 3;
    return s;
}

Skelet nytDokumentSkelet(bool asp, int script, int css, const QStringList &designCss)
{
    Skelet s;
    if (asp)
        s.lines << QStringLiteral("<% @LANGUAGE=\"VBSCRIPT\" CODEPAGE=\"65001\" %>");
    s.lines << kHoved;
    if (script == 1)
        s.lines << QStringLiteral("<script>") << QStringLiteral("</script>");
    else if (script == 2)
        s.lines << QStringLiteral("<script type=\"text/javascript\" src=\"\"></script>");
    if (css == 1)
        s.lines << QStringLiteral("<style>") << designCss << QStringLiteral("</style>");
    else if (css == 2)
        s.lines << QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"\">");
    s.caretLine = int(s.lines.size()) + 1;
    s.lines << kKrop;
    return s;
}

} // namespace shell
