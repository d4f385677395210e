#pragma once
#include <QImage>
#include <QString>

// Loads a picture of the program's resources for the primary screen: JPEG
// through libjpeg (which raises on a broken picture), the others through Qt.
QImage loadPicture(const QString &resource);
