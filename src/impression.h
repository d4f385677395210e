#pragma once
// The print sheet: one A4 page whose layout is data; it is never shown.
#include "platform/form.h"

class TQuickReportImage : public TForm
{
public:
    TQuickReportImage();
};

extern TQuickReportImage *QuickReportImage;
