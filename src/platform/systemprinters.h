#pragma once
// The system's printers, through Qt's print support (CUPS on Linux).
#include "platform/printerdirectory.h"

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
