#include "platform/report/printers.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <QPrintEngine>

#include <algorithm>

namespace {
// The CUPS print engine's property for the job's options (Qt's own key).
constexpr auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
} // namespace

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
    if (std::any_of(offered.begin(), offered.end(),
                    [&](const QPageSize &size) { return size.isEquivalentTo(job.paper); }))
        printer->setPageSize(job.paper);
    printer->setPageOrientation(job.orientation);
    printer->setCopyCount(job.copies);
    // Qt leaves a count of one out of the job, and the queue would then
    // print its own default number: name it to the print server.
    printer->printEngine()->setProperty(CupsOptions,
                                        QStringList{QStringLiteral("copies"), QString::number(job.copies)});
    printer->setPaperSource(QPrinter::Auto);
    printer->setPrintRange(QPrinter::AllPages);
    printer->setDocName(job.documentName);
    return printer;
}

const PrinterDirectory &systemPrinters()
{
    static const SystemPrinters printers;
    return printers;
}
