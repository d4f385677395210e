#include "platform/report/printers.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <QPrintEngine>

#include <algorithm>

namespace {
// The CUPS print engine's property for the job's options (Qt's own key), as
// name and value pairs; the values of the job's standard attributes
// (orientation-requested: 3 portrait, 4 landscape).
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
    // A printer without the job's paper keeps its own: Qt would otherwise
    // hold on to an A4 of its own, refuse it the renderer's full-page
    // layout (the page then drawn from Qt's default margins) and ask the
    // print server for it, which then fits the page into the paper it has.
    const QList<QPageSize> offered = info.supportedPageSizes();
    const bool paperOffered = std::any_of(offered.begin(), offered.end(), [&](const QPageSize &size) {
        return size.isEquivalentTo(job.paper);
    });
    printer->setPageSize(paperOffered ? job.paper : info.defaultPageSize());
    printer->setPageOrientation(job.orientation);
    printer->setCopyCount(job.copies);
    // Qt leaves a count of one and portrait out of the job, and the queue
    // would then apply its own defaults: name both to the print server.
    printer->printEngine()->setProperty(
        CupsOptions, QStringList{QStringLiteral("copies"), QString::number(job.copies),
                                 QStringLiteral("orientation-requested"),
                                 job.orientation == QPageLayout::Portrait ? QStringLiteral("3")
                                                                          : QStringLiteral("4")});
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
