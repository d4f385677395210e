// Draws every picture of the program and writes it into the directory given
// as the only argument (resources/). Regenerate with:
//   cmake -S tools -B build/tools && cmake --build build/tools --target artwork
//
// The keyed pictures (command pictures, logo) are shown with their lower-left
// pixel's colour left out, so they are drawn smoothly on a transparent canvas
// and then snapped to opaque pixels on exact magenta: a half-blended edge
// pixel would otherwise show as a pink fringe.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <cmath>
#include <functional>

namespace {

const QColor olive(128, 128, 0);
const QColor darkGrey(52, 52, 48);
const QColor nearWhite(246, 246, 236);
const QColor magenta(255, 0, 255);
const QColor outline(64, 64, 64);

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QColor mix(const QColor &from, const QColor &to, qreal t)
{
    // Each channel worked out in double, then given to QColor in its float.
    const auto channel = [t](float a, float b) { return static_cast<float>(a + (b - a) * t); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()));
}

// A vertical gradient whose colour at both ends is `edge` and in the middle
// `middle`; `sharpness` above 1 keeps the middle colour over a wider band.
QLinearGradient symmetricGradient(int height, const QColor &edge, const QColor &middle,
                                  qreal sharpness)
{
    QLinearGradient gradient(0, 0, 0, height);
    constexpr int steps = 32;
    for (int i = 0; i <= steps; ++i) {
        const qreal position = qreal(i) / steps;
        const qreal fromMiddle = std::abs(2 * position - 1);
        gradient.setColorAt(position, mix(middle, edge, std::pow(fromMiddle, sharpness)));
    }
    return gradient;
}

// A window background: the gradient inside a rounded rectangle, white in the
// corners. The window's own round clip, a little wider, hides the white.
QImage windowBackground(QSize size, qreal cornerRadius)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(symmetricGradient(size.height(), olive, darkGrey, 1.6));
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), cornerRadius, cornerRadius);
    return image;
}

// The largest bold size at which `text` laid along the strip fits it.
QFont fittedTitleFont(const QString &text, qreal maxLength, qreal maxThickness)
{
    QFont font(QStringLiteral("Bookman Old Style"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    for (int pixels = 200; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        const QRectF box = QFontMetricsF(font).tightBoundingRect(text);
        if (box.width() <= maxLength && box.height() <= maxThickness)
            break;
    }
    return font;
}

// The print sheet's side strip: the title read from bottom to top.
QImage sideStrip()
{
    const QSize size(140, 1044);
    const QString title = QStringLiteral("MORvalen");
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(image.rect(), symmetricGradient(size.height(), nearWhite, olive, 1.0));

    const QFont font = fittedTitleFont(title, size.height() * 0.74, size.width() * 0.72);
    out() << "bandeau.jpg: " << QFontInfo(font).family() << ' ' << font.pixelSize() << " px\n";
    painter.setFont(font);
    const QRectF box = QFontMetricsF(font).tightBoundingRect(title);

    painter.translate(size.width() / 2.0, size.height() / 2.0);
    painter.rotate(-90);
    const QPointF baseline(-box.center().x(), -box.center().y());
    // Turned a quarter left, a shadow 4 pixels right and down on the page
    // lies 4 back along the text and 4 down across it.
    const QPointF shadowOffset(-4, 4);
    painter.setPen(QColor(40, 40, 32, 200));
    painter.drawText(baseline + shadowOffset, title);
    painter.setPen(Qt::white);
    painter.drawText(baseline, title);
    return image;
}

// Turns a smoothly drawn transparent canvas into opaque pixels on magenta.
QImage keyedOnMagenta(const QImage &canvas)
{
    QImage image = canvas.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qAlpha(line[x]) < 128 ? magenta.rgb() : (line[x] | 0xff000000u);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage transparentCanvas(QSize size)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

// The sheet of paper shared by the command pictures, with its upper-right
// corner folded down. Its edges lie on half coordinates so that 1-pixel
// lines stay crisp.
const QRectF sheetBounds(QPointF(15.5, 1.5), QPointF(32.5, 22.5));
constexpr qreal foldSize = 6;

void drawSheet(QPainter &painter, const QRectF &bounds = sheetBounds)
{
    const QPointF foldCorner(bounds.right() - foldSize, bounds.top() + foldSize);
    QPainterPath sheet;
    sheet.moveTo(bounds.topLeft());
    sheet.lineTo(foldCorner.x(), bounds.top());
    sheet.lineTo(bounds.right(), foldCorner.y());
    sheet.lineTo(bounds.bottomRight());
    sheet.lineTo(bounds.bottomLeft());
    sheet.closeSubpath();

    QPainterPath fold;
    fold.moveTo(foldCorner.x(), bounds.top());
    fold.lineTo(foldCorner);
    fold.lineTo(bounds.right(), foldCorner.y());
    fold.closeSubpath();

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 110, 110));
    painter.drawPath(sheet.translated(1, 1));
    painter.setPen(QPen(outline, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    painter.setBrush(QColor(206, 206, 200));
    painter.drawPath(fold);
    painter.restore();
}

using Mark = std::function<void(QPainter &)>;

// `behind` draws what the sheet covers, `mark` what lies on it.
QImage commandPicture(const Mark &mark, const Mark &behind = {})
{
    QImage canvas = transparentCanvas(QSize(48, 25));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    if (behind)
        behind(painter);
    drawSheet(painter);
    if (mark)
        mark(painter);
    painter.end();
    return keyedOnMagenta(canvas);
}

void calculatorMark(QPainter &painter)
{
    painter.fillRect(QRect(18, 9, 12, 3), QColor(96, 104, 40));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const bool equals = row == 2 && column == 2;
            painter.fillRect(QRect(18 + 4 * column, 13 + 3 * row, 3, 2),
                             equals ? QColor(200, 60, 30) : QColor(70, 70, 70));
        }
}

void copiedSheet(QPainter &painter)
{
    drawSheet(painter, sheetBounds.translated(-7, -1).adjusted(0, 0, 0, -1));
}

void copyMark(QPainter &painter)
{
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    for (int y = 10; y <= 19; y += 3)
        painter.drawLine(QPointF(18, y + 0.5), QPointF(y == 10 ? 26 : 30, y + 0.5));
}

void printerMark(QPainter &painter)
{
    painter.setPen(QPen(outline, 1));
    painter.setBrush(QColor(176, 176, 170));
    painter.drawRect(QRectF(9.5, 12.5, 29, 10));
    painter.fillRect(QRect(13, 15, 22, 1), QColor(60, 60, 60));
    painter.fillRect(QRect(10, 20, 28, 2), QColor(140, 140, 134));
    painter.fillRect(QRect(34, 17, 2, 2), QColor(40, 200, 40));
}

void aboutMark(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 80, 190));
    painter.drawEllipse(QPointF(24, 14.5), 6, 6);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(24, 11.2), 1.2, 1.2);
    painter.drawRect(QRectF(23, 13.2, 2, 5));
}

void quitMark(QPainter &painter)
{
    painter.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(19.5, 10), QPointF(28.5, 19));
    painter.drawLine(QPointF(28.5, 10), QPointF(19.5, 19));
}

// A pale yellow disc, darker toward the bottom.
QImage logo()
{
    QImage canvas = transparentCanvas(QSize(70, 70));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(QPointF(35, 22), 52, QPointF(30, 13));
    shade.setColorAt(0, QColor(255, 255, 232));
    shade.setColorAt(0.45, QColor(250, 240, 160));
    shade.setColorAt(1, QColor(196, 160, 44));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(35, 35), 33, 33);
    painter.end();
    return keyedOnMagenta(canvas);
}

// The icon: a face in profile looking left, drawn on a 100-unit square.
QImage icon()
{
    QImage canvas = transparentCanvas(QSize(32, 32));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(0.32, 0.32);

    QPainterPath head;
    head.moveTo(78, 99);
    head.cubicTo(74, 88, 72, 80, 76, 70);
    head.cubicTo(92, 58, 96, 28, 80, 13);
    head.cubicTo(66, 1, 40, 1, 28, 12);
    head.cubicTo(21, 19, 21, 27, 22, 33);
    head.lineTo(10, 50);
    head.cubicTo(9, 53, 14, 54, 19, 54);
    head.cubicTo(17, 57, 20, 58, 18, 60);
    head.cubicTo(16, 63, 21, 63, 21, 65);
    head.cubicTo(19, 70, 21, 76, 28, 77);
    head.cubicTo(34, 78, 38, 78, 38, 84);
    head.lineTo(38, 99);
    head.closeSubpath();

    QLinearGradient skin(0, 0, 100, 100);
    skin.setColorAt(0, QColor(222, 208, 80));
    skin.setColorAt(1, QColor(160, 150, 20));
    painter.setPen(QPen(QColor(86, 80, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(skin);
    painter.drawPath(head);

    painter.setPen(QPen(QColor(86, 80, 0), 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(50, 38, 16, 20), -60 * 16, 200 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 36, 0));
    painter.drawEllipse(QPointF(30, 35), 4, 4);
    return canvas;
}

bool write(const QImage &image, const QDir &directory, const QString &name)
{
    QImageWriter writer(directory.filePath(name));
    if (name.endsWith(u".jpg"))
        writer.setQuality(92);
    if (!writer.write(image)) {
        out() << name << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

// Catches a picture that would lose its transparency when shown.
bool keyedCorrectly(const QImage &image, const QString &name)
{
    if (image.pixel(0, image.height() - 1) == magenta.rgb())
        return true;
    out() << name << ": lower-left pixel is not magenta\n";
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        out() << "usage: make_artwork OUTPUT_DIRECTORY\n";
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));

    struct Keyed { QString name; QImage image; };
    const Keyed keyed[] = {
        {QStringLiteral("cmd_nouveau.png"), commandPicture({})},
        {QStringLiteral("cmd_calculer.png"), commandPicture(calculatorMark)},
        {QStringLiteral("cmd_copier.png"), commandPicture(copyMark, copiedSheet)},
        {QStringLiteral("cmd_imprimer.png"), commandPicture(printerMark)},
        {QStringLiteral("cmd_apropos.png"), commandPicture(aboutMark)},
        {QStringLiteral("cmd_quitter.png"), commandPicture(quitMark)},
        {QStringLiteral("logo.png"), logo()},
    };

    bool ok = write(windowBackground(QSize(634, 473), 52), directory, QStringLiteral("fond_principal.jpg"))
              && write(windowBackground(QSize(400, 235), 36), directory, QStringLiteral("fond_propos.jpg"))
              && write(sideStrip(), directory, QStringLiteral("bandeau.jpg"))
              && write(icon(), directory, QStringLiteral("icone.png"));
    for (const Keyed &picture : keyed)
        ok = ok && keyedCorrectly(picture.image, picture.name)
             && write(picture.image, directory, picture.name);
    return ok ? 0 : 1;
}
