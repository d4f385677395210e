#include "impression.h"

TQuickReportImage *QuickReportImage = nullptr;

TQuickReportImage::TQuickReportImage() = default;
