#include "platform/widgets/picture.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

QImage loadPicture(const QString &resource)
{
    if (resource.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return loadJpegResource(resource, screen ? screen->depth() : 24);
    }
    // The other pictures are PNGs, which Qt reads itself: named so, and not
    // guessed, since guessing asks every image plugin in turn and loads them.
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

const QImage &DeferredPicture::image() const
{
    if (m_decode) {
        m_picture = m_decode();
        m_decode = nullptr;
    }
    return m_picture;
}
