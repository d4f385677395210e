#pragma once
#include <QImage>
#include <QString>

#include <functional>

// Loads a picture of the program's resources for the primary screen: JPEG
// through libjpeg (which raises on a broken picture), the others through Qt.
QImage loadPicture(const QString &resource);

// A picture decoded when it is first asked for, then kept: a window that
// stays hidden and a sheet that is never printed decode nothing. A decoding
// that raises is tried again at the next request.
class DeferredPicture
{
public:
    DeferredPicture() = default;
    // Already decoded.
    DeferredPicture(QImage picture) : m_picture(std::move(picture)) {}
    explicit DeferredPicture(std::function<QImage()> decode) : m_decode(std::move(decode)) {}

    const QImage &image() const;

private:
    mutable std::function<QImage()> m_decode;
    mutable QImage m_picture;
};
