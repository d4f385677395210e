#pragma once
// The printers a print can go to, as the report printer needs them: whether
// any is installed, and a device on the default one. The system's are in
// systemprinters.h; tests put their own in its place.
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <memory>

class QPagedPaintDevice;

struct PrintJob
{
    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int copies = 1;
    QString documentName;  // as the print queue lists the job
};

class PrinterDirectory
{
public:
    virtual ~PrinterDirectory() = default;

    virtual bool anyInstalled() const = 0;
    // A device on the default printer, looked up at this call and set up for
    // `job`; null when none of the installed printers is the default.
    virtual std::unique_ptr<QPagedPaintDevice> openDefault(const PrintJob &job) const = 0;
};
