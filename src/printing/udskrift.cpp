// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/udskrift.h"

#include "core/filskriver.h"
#include "editor/editor.h"
#include "printing/sideramme.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace printing {

QString udskriv(TEditor *edit, QPrinter *printer, const Margener &m, int copies)
{
    // No editor, no printer, or no copies: nothing is printed and no error is returned.
    if (!edit || !printer || copies <= 0)
        return {};
    printer->setDocName(QString());
    // The copies are made by the loops below, so the printer's own count stays at 1 and no copy is
    // multiplied.
    printer->setCopyCount(1);
    Printerdata p;
    p.dpiX = p.dpiY = printer->resolution();
    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    // The printable area's offset from the paper's corner, which sideramme subtracts so that
    // margins are measured from the paper's edge.
    p.offsetX = qRound(page.left() - paper.left());
    p.offsetY = qRound(page.top() - paper.top());
    p.bredde = qRound(page.width());
    p.hoejde = qRound(page.height());
    const QRect area = sideramme(m.venstre, m.hoejre, m.top, m.bund, p);
    // Margins that meet or cross, such as a left and right margin wider than the page, leave an
    // empty rectangle.
    if (area.width() <= 0 || area.height() <= 0)
        return QStringLiteral("Margenerne er for store til siden; der er ikke plads til teksten.");

    // An output file name means the print goes to a file, as udskrivPdf sets up, and not to a
    // device.
    const bool fil = !printer->outputFileName().isEmpty();
    const QString fejl = QStringLiteral("Dokumentet kunne ikke udskrives.\rPrinteren kunne ikke startes.");
    if (fil) {
        // One file: every copy in it, each starting on a new page.
        QPainter painter;
        if (!painter.begin(printer))
            return fejl;
        for (int i = 0; i < copies; ++i) {
            // Each copy after the first starts on a new page of the same file.
            if (i > 0)
                printer->newPage();
            if (!edit->print(printer, painter, area)) {
                // The painter is ended before returning, so the printer is not left in a started
                // job.
                painter.end();
                return fejl;
            }
        }
        painter.end();
        return {};
    }
    for (int i = 0; i < copies; ++i) {
        QPainter painter;
        if (!painter.begin(printer))
            return fejl;
        const bool ok = edit->print(printer, painter, area);
        painter.end();
        if (!ok)
            return fejl;
        // Lets pending events run between jobs, so the window can repaint while many copies are
        // sent.
        QCoreApplication::processEvents();
    }
    return {};
}

QString udskrivPdf(TEditor *edit, const QString &path, const Margener &m, int copies)
{
    if (!edit || copies <= 0)
        return {};
    // The temporary folder and the pages in it are removed on every return, so a half-made PDF
    // never reaches path.
    QTemporaryDir mappe;
    if (!mappe.isValid())
        return QStringLiteral("PDF-filen kunne ikke laves.\r") + mappe.errorString();
    const QString side = mappe.filePath(QStringLiteral("side.pdf"));
    {
        const std::unique_ptr<QPrinter> printer = TEditor::lavPrinter();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(side);
        printer->setPageSize(QPageSize(QPageSize::A4));
        const QString fejl = udskriv(edit, printer.get(), m, copies);
        if (!fejl.isEmpty())
            return fejl;
    }
    QFile f(side);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("PDF-filen kunne ikke laves.\r") + f.errorString();
    const core::Result r = core::writeFileAtomic(path, f.readAll());
    if (!r.ok)
        return QStringLiteral("PDF-filen %1 kunne ikke gemmes.\r%2").arg(path, r.error);
    return {};
}

} // namespace printing
