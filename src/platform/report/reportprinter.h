#pragma once
// Prints a report straight to the default printer: no printer dialog, no
// preview, no progress window. While a print is under way the printer is
// marked busy, and a request to print again then prints nothing.
class PrinterDirectory;
class TQuickRep;

class ReportPrinter
{
public:
    ReportPrinter();

    // Nothing when a print is under way or no printer is installed; raises
    // EPrinter (errors.h) when no installed printer is the default.
    // Otherwise one page on the default printer, looked up anew; returns
    // once the page has been handed to the printer's queue.
    void print(const TQuickRep &report);
    bool printing() const { return m_printing; }

    void setPrinters(const PrinterDirectory &printers) { m_printers = &printers; }

private:
    const PrinterDirectory *m_printers;
    bool m_printing = false;
};
