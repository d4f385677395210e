#include "platform/report/reportprinter.h"

#include "platform/core/errors.h"
#include "platform/report/printers.h"
#include "platform/report/quickrep.h"
#include "platform/report/reportrenderer.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QScopeGuard>

ReportPrinter::ReportPrinter() : m_printers(&systemPrinters()) {}

void ReportPrinter::print(const TQuickRep &report)
{
    if (m_printing || !m_printers->anyInstalled())
        return;
    const std::unique_ptr<QPagedPaintDevice> device = m_printers->openDefault(
        {report.Page.paper, report.Page.orientation, report.Copies, report.ReportTitle});
    if (!device)
        throw EPrinter(QStringLiteral("Aucune imprimante par défaut sélectionnée"));

    m_printing = true;
    const auto ready = qScopeGuard([this] { m_printing = false; });
    // The user goes on working while the printer takes the page: the
    // messages that came meanwhile are handled before the document is handed
    // over, a second request to print among them, which the mark turns away.
    // The page is drawn by then, so a text written meanwhile waits for the
    // next print.
    ReportRenderer::render(report, *device, [] { QCoreApplication::processEvents(); });
}
