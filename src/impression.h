#pragma once
// The print sheet: one A4 page whose layout is data (impression.cpp); it is
// never shown. The print command writes the ten value labels, then Print().
#include "platform/report/quickrep.h"

class TQuickReportImage : public TQuickRep
{
public:
    TQuickReportImage();

    TQRBand *DetailBand1;
    TQRImage *QRImage1;
    TQRShape *QRShape3;
    TQRLabel *QRLabel1;
    TQRShape *QRShape1;
    TQRLabel *QRLabel14;
    TQRLabel *QRLabel15;
    TQRLabel *QRLabel16;
    TQRLabel *QRLabel17;
    TQRLabel *QRLabel21;
    TQRLabel *QRLabel22;
    TQRLabel *QRLabel23;
    TQRLabel *QRLabel2;
    TQRLabel *QRLabel3;
    TQRLabel *QRLabel4;
    TQRLabel *QRLabel5;
    TQRLabel *QRLabel6;
    TQRLabel *QRLabel7;
    TQRLabel *QRLabel8;
    TQRLabel *QRLabel9;
    TQRLabel *QRLabel10;
    TQRLabel *QRLabel12;
    TQRLabel *QRLabel18;
    TQRLabel *QRLabel19;
    TQRRichText *QRRichText1;
    ChartSettings *QRDBChart1;
    TQRChart *QRChart1;
    TQRLabel *QRLabel26;
    TBarSeries *Series1;
    TQRLabel *QRLabel27;
    TQRLabel *QRLabel24;
    TQRLabel *QRLabel28;
    TQRLabel *QRLabel29;
    TQRLabel *QRLabel30;
    TQRLabel *QRLabel31;
    TQRLabel *QRLabel32;
    TQRLabel *QRLabel11;
    TQRLabel *QRLabel13;
};

extern TQuickReportImage *QuickReportImage;
