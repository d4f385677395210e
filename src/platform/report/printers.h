#pragma once
// The printers a print can go to, as the report printer needs them: whether
// any is installed, and a device on the default one. SystemPrinters are the
// system's; tests put their own in its place.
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

class SystemPrinters : public PrinterDirectory
{
public:
    bool anyInstalled() const override;
    // No printer dialog: the job goes out with the printer's own settings
    // except those the job names, on the paper the job asks for where the
    // printer offers it (else on the printer's current paper), from the
    // automatic paper source, all pages.
    std::unique_ptr<QPagedPaintDevice> openDefault(const PrintJob &job) const override;
};

// The one instance the program prints through.
const PrinterDirectory &systemPrinters();
