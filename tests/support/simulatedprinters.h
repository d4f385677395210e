#pragma once
// Printers for tests, in place of the system's (TQuickRep::setPrinters):
// installed or not, one of them the default or none, with the papers the
// default one offers, each print written as the next numbered PDF file of a
// folder.
#include "platform/report/printers.h"

#include <QList>
#include <QPageLayout>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

#include <algorithm>

class SimulatedPrinters : public PrinterDirectory
{
public:
    explicit SimulatedPrinters(QString folder) : m_folder(std::move(folder)) {}

    bool installed = true;
    QString defaultPrinter = QStringLiteral("first");
    // The default printer's papers, and the one it has in: a job whose
    // paper is not offered comes out on that one.
    QList<QPageSize> papers{QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)};
    QPageSize paperIn{QPageSize::Letter};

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
        const bool offered = std::any_of(papers.begin(), papers.end(), [&](const QPageSize &paper) {
            return paper.isEquivalentTo(job.paper);
        });
        auto writer = std::make_unique<QPdfWriter>(files.last());
        writer->setResolution(600);
        // A printer's unprintable border: the page must not be laid out
        // from it.
        writer->setPageLayout(QPageLayout(offered ? job.paper : paperIn, job.orientation,
                                          QMarginsF(6, 7, 6, 7), QPageLayout::Millimeter));
        writer->setTitle(job.documentName);
        return writer;
    }

private:
    QString m_folder;
};
