#include "platform/widgets/picture.h"

#include "platform/core/errors.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <csetjmp>
#include <cstdio> // jpeglib.h uses FILE without including it
#include <cstring>
#include <jpeglib.h>

namespace {

// 256 palette entries less the 20 that the system keeps for itself.
constexpr int quantisedColourCount = 236;

// One decompression: libjpeg's object with the way back out of it. libjpeg
// reports a failure by calling error_exit, which must not return; ours
// jumps back into decompress() with libjpeg's message kept here.
struct Decompression
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf escape{};
    char message[JMSG_LENGTH_MAX]{};

    ~Decompression() { jpeg_destroy_decompress(&info); }
};

[[noreturn]] void escapeOnError(j_common_ptr info)
{
    auto *decompression = static_cast<Decompression *>(info->client_data);
    info->err->format_message(info, decompression->message);
    std::longjmp(decompression->escape, 1);
}

// Warnings announce corrupt data, so they end the decoding; trace messages
// are dropped.
void escapeOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        escapeOnError(info);
}

QList<QRgb> colourTable(const jpeg_decompress_struct &info)
{
    QList<QRgb> table;
    table.reserve(info.actual_number_of_colors);
    for (int i = 0; i < info.actual_number_of_colors; ++i)
        table.append(qRgb(info.colormap[0][i], info.colormap[1][i], info.colormap[2][i]));
    return table;
}

// Runs libjpeg over `data` into `image`; false when libjpeg gave up, with
// its reason in the message. A failure leaves through longjmp, which skips
// destructors: no object that has one may live across a libjpeg call here.
bool decompress(Decompression &d, const QByteArray &data, bool quantise, QImage &image)
{
    if (setjmp(d.escape))
        return false;

    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&d.info, TRUE);
    d.info.scale_num = 1;
    d.info.scale_denom = 1;
    d.info.out_color_space = JCS_RGB;
    if (quantise) {
        d.info.quantize_colors = TRUE;
        d.info.desired_number_of_colors = quantisedColourCount;
    }
    jpeg_start_decompress(&d.info);

    image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                   quantise ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (image.isNull()) {
        std::strncpy(d.message, "not enough memory for the picture", sizeof d.message - 1);
        return false;
    }
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    // The colour map lives only until the decompression is finished.
    if (quantise)
        image.setColorTable(colourTable(d.info));
    jpeg_finish_decompress(&d.info);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray &data, int displayDepth)
{
    Decompression d;
    d.info.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = escapeOnError;
    d.errors.emit_message = escapeOnWarning;
    d.info.client_data = &d;

    QImage image;
    if (!decompress(d, data, displayDepth <= 8, image))
        throw Exception(QStringLiteral("Image JPEG illisible : %1")
                            .arg(QString::fromLocal8Bit(d.message)));
    return image;
}

QImage loadJpegResource(const QString &path, int displayDepth)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EResNotFound(QStringLiteral("Ressource %1 introuvable").arg(path));
    return decodeJpeg(file.readAll(), displayDepth);
}
