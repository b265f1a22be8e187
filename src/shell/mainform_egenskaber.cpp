// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the active document, on paper or, without a printer, as a PDF file.

#include "editor/editor.h"
#include "platform/infobox.h"
#include "printing/printform.h"
#include "printing/udskrift.h"
#include "shell/filvalg.h"
#include "shell/mainform.h"
#include "shell/winform.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

// Prints the active document. printform makes the print dialog on first use and reuses it on later
// calls. AprintDokumentExecute runs that dialog, reads the chosen margins and copies, and hands
// the editor to the printing code. When no default printer exists, it offers to write a PDF
// instead, suggests a path beside the document, and asks before overwriting an existing file. On
// both routes an error comes back as text and is shown in an error box.
Tprintform *Tmainform::printform()
{
    if (!m_printform)
        m_printform = new Tprintform(this);
    return m_printform;
}

void Tmainform::AprintDokumentExecute()
{
    Twinform *w = aktivWin();
    if (!w)
        return;
    Tprintform *form = printform();
    if (form->exec() != QDialog::Accepted)
        return;
    const auto valg = form->laesValg();
    if (!valg)
        return;
    if (QPrinterInfo::defaultPrinter().isNull()) {
        // Without a printer the print can still be had, as a PDF file.
        if (spoerg(QStringLiteral("Der er ingen printer.\rSkal dokumentet gemmes som PDF-fil i stedet?")) != Tspmform::Ja)
            return;
        // An unnamed document is suggested as IkkeNavngivet in the current folder. A named one
        // such as C:/web/side.html gives C:/web/side.pdf.
        const QFileInfo dok(w->Filnavn.isEmpty() ? QDir::current().filePath(QStringLiteral("IkkeNavngivet")) : w->Filnavn);
        QString pdf = shell::vaelgFil(this, shell::FilvalgMode::Gem,
                                      dok.absolutePath() + u'/' + dok.completeBaseName() + QStringLiteral(".pdf"));
        if (pdf.isEmpty())
            return;
        // The check ignores case, so "rapport" becomes "rapport.pdf" but "X.PDF" stays as typed.
        if (!pdf.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            pdf += QStringLiteral(".pdf");
        if (QFileInfo::exists(pdf)) {
            Tspmform::Knapper knapper;
            // No is the default button, so pressing Enter keeps the existing file.
            knapper.standard = Tspmform::Nej;
            if (spoerg(QStringLiteral("Filen ") + QFileInfo(pdf).fileName()
                           + QStringLiteral(" eksisterer allerede!\rSkal den overskrives?"), knapper) != Tspmform::Ja)
                return;
        }
        const QString fejl = printing::udskrivPdf(w->Edit, pdf, valg->margener, valg->kopier);
        if (!fejl.isEmpty())
            platform::errorBox(this, fejl);
        else
            visInfo(QStringLiteral("Dokumentet er gemt som ") + pdf);
        return;
    }
    const std::unique_ptr<QPrinter> printer = TEditor::lavPrinter();
    const QString fejl = printing::udskriv(w->Edit, printer.get(), valg->margener, valg->kopier);
    if (!fejl.isEmpty())
        platform::errorBox(this, fejl);
}

