#pragma once
// Printers for tests, in place of the system's (TQuickRep::setPrinters):
// installed or not, one of them the default or none, each print written as
// the next numbered PDF file of a folder.
#include "platform/report/printers.h"

#include <QList>
#include <QPageLayout>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

class SimulatedPrinters : public PrinterDirectory
{
public:
    explicit SimulatedPrinters(QString folder) : m_folder(std::move(folder)) {}

    bool installed = true;
    QString defaultPrinter = QStringLiteral("first");

    mutable QList<PrintJob> jobs;
    mutable QStringList printedOn;
    mutable QStringList files;

    bool anyInstalled() const override { return installed; }

    std::unique_ptr<QPagedPaintDevice> openDefault(const PrintJob &job) const override
    {
        if (defaultPrinter.isEmpty())
            return nullptr;
        jobs << job;
        printedOn << defaultPrinter;
        files << QStringLiteral("%1/print%2.pdf").arg(m_folder).arg(files.size() + 1);
        auto writer = std::make_unique<QPdfWriter>(files.last());
        writer->setResolution(600);
        // A printer's unprintable border: the page must not be laid out
        // from it.
        writer->setPageLayout(QPageLayout(job.paper, job.orientation, QMarginsF(6, 7, 6, 7),
                                          QPageLayout::Millimeter));
        writer->setTitle(job.documentName);
        return writer;
    }

private:
    QString m_folder;
};
