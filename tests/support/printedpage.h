/*
 * Runs pdftotext and pdftoppm as child processes and turns what they write into values a test can
 * compare. readPrintedPage() picks the title, page sizes and word boxes out of the tool's HTML
 * with regular expressions, and line() and text() then query the result; rasterisePrintedPage()
 * goes its own way to an image. A tool that fails raises no error: it shows as read being false or
 * as a null image.
 */
#pragma once
// Reads back a printed PDF page with poppler's tools, as a reader of the
// paper would see it: its words with their boxes, and its picture.
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

struct PrintedWord
{
    QRectF box;  // millimetres from the paper's top-left corner
    QString text;
};

struct PrintedPage
{
    bool read = false;
    QString title;
    QList<QSizeF> pageSizes;  // millimetres
    // Words of several pages end up in this one list, without a page number.
    QList<PrintedWord> words;

    // The words on the line at `top`, from `left` up to `right`, left to
    // right, all within `tolerance` millimetres.
    QList<PrintedWord> line(qreal left, qreal top, qreal right, qreal tolerance = 0.5) const
    {
        QList<PrintedWord> found;
        // The right bound is strict and has no tolerance: line(20, 50, 80) takes a word at left
        // 19.6 and top 50.4 but leaves out one at left 80.
        for (const PrintedWord &word : words)
            if (std::abs(word.box.top() - top) <= tolerance && word.box.left() >= left - tolerance
                && word.box.left() < right)
                found << word;
        std::sort(found.begin(), found.end(), [](const PrintedWord &a, const PrintedWord &b) {
            return a.box.left() < b.box.left();
        });
        return found;
    }

    static QString text(const QList<PrintedWord> &words)
    {
        QStringList texts;
        for (const PrintedWord &word : words)
            texts << word.text;
        return texts.join(u' ');
    }
};

inline QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // Waits without a time limit. A tool that cannot start or exits with an error gives the same
    // empty string as one that printed nothing.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline PrintedPage readPrintedPage(const QString &pdf)
{
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    PrintedPage page;
    page.read = !html.isEmpty();
    // A PDF point is 1/72 inch, so a width of 595 points comes to about 209.9 mm.
    constexpr qreal millimetresPerPoint = 25.4 / 72;
    const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
    page.title = title.match(html).captured(1).replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    const QRegularExpression pageSize(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    for (auto match = pageSize.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        page.pageSizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) * millimetresPerPoint;
    }
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">(.*)</word>"));
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        // The ampersand goes last: replaced first, it would turn the escaped text &amp;lt; into
        // &lt;, and the step for that would then make it <.
        text.replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        page.words << PrintedWord{QRectF(topLeft * millimetresPerPoint, bottomRight * millimetresPerPoint), text};
    }
    return page;
}

// The page as a picture of 10 pixels per millimetre.
inline QImage rasterisePrintedPage(const QString &pdf)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    // 254 dots per 25.4 mm make the 10 pixels; -singlefile writes one page and adds no number to
    // the name, so the file is the stem plus .png.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem});
    // The image is in memory before the temporary folder is removed on return.
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}
