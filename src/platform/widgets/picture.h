#pragma once
// The windows' pictures. JPEGs are decoded by libjpeg at full scale; on a
// display of 8 bits per pixel or fewer libjpeg's own quantiser reduces a
// picture to 236 colours, leaving the system's reserved palette entries free.
//
// A picture that libjpeg cannot read raises Exception (errors.h) carrying
// libjpeg's reason; corrupt-data warnings count as failures too, so a
// truncated or damaged picture is never shown half grey. libjpeg writes
// nothing to the terminal and never ends the process.
#include <QImage>

class QByteArray;
class QString;

// Loads a picture of the program's resources for the primary screen: JPEG
// through libjpeg, the others through Qt.
QImage loadPicture(const QString &resource);

// Decodes a whole JPEG datastream. `displayDepth` is the colour depth of the
// screen the picture is for (QScreen::depth()): above 8 bits the result is
// QImage::Format_RGB888, otherwise QImage::Format_Indexed8 with at most 236
// colours.
QImage decodeJpeg(const QByteArray &data, int displayDepth);

// Decodes a picture of the resource system, e.g. ":/fond_principal.jpg".
// A missing resource raises EResNotFound.
QImage loadJpegResource(const QString &path, int displayDepth);
