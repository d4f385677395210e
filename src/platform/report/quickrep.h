#pragma once
// A report form: one page laid out in millimetres whose detail band prints
// once per print. It is never shown on the screen: there is no preview.
#include "platform/application/form.h"
#include "platform/report/qrband.h"
#include "platform/report/reportprinter.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

class PrinterDirectory;

class TQuickRep : public TForm
{
    Q_OBJECT

public:
    struct PageSettings
    {
        QPageSize paper{QPageSize::A4};
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QMarginsF margins;  // millimetres
    };

    PageSettings Page;
    QString ReportTitle;  // the print job's document name
    int Copies = 1;
    TQRBand DetailBand;

    // Straight to the default printer (reportprinter.h).
    void Print() { m_printer.print(*this); }
    bool printing() const { return m_printer.printing(); }

    // Where Print looks for printers: the system's, unless a test says.
    void setPrinters(const PrinterDirectory &printers) { m_printer.setPrinters(printers); }

private:
    ReportPrinter m_printer;
};
