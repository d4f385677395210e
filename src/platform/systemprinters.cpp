/*
 * Looks up the system's printers through Qt at each call and sets up the default one for a job,
 * without a dialog.
 */
#include "platform/systemprinters.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

bool SystemPrinters::anyInstalled() const
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

std::unique_ptr<QPagedPaintDevice> SystemPrinters::openDefault(const PrintJob &job) const
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    const QList<QPageSize> offered = info.supportedPageSizes();
    // Papers are compared by size, not by name. When none matches, the page size is left as the
    // new QPrinter has it.
    if (std::any_of(offered.begin(), offered.end(),
                    [&](const QPageSize &size) { return size.isEquivalentTo(job.paper); }))
        printer->setPageSize(job.paper);
    printer->setPageOrientation(job.orientation);
    printer->setCopyCount(job.copies);
    printer->setPaperSource(QPrinter::Auto);
    printer->setPrintRange(QPrinter::AllPages);
    printer->setDocName(job.documentName);
    return printer;
}

const PrinterDirectory &systemPrinters()
{
    // Built at the first call and kept, so callers may hold on to its address.
    static const SystemPrinters printers;
    return printers;
}
