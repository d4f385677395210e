#include "platform/widgets/picture.h"


#include <QGuiApplication>
#include <QScreen>

QImage loadPicture(const QString &resource)
{
    if (resource.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return loadJpegResource(resource, screen ? screen->depth() : 24);
    }
    return QImage(resource);
}
