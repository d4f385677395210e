#pragma once
#include <QRegion>

// The region of a rectangle from (x1, y1) to (x2, y2), right and bottom edges
// excluded, whose corners are rounded by an ellipse of the given size.
QRegion roundRectRegion(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight);
