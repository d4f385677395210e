#pragma once
// The print sheet: one A4 page whose layout is data (impression.cpp); it is
// never shown. The print command writes the ten value labels, then Print().
//
// The rows from the top of the page, each a caption, the value label the
// print command fills from its main-window field, and a unit label:
//   QRLabel14  "Nom"                 QRLabel2   EditNOM
//   QRLabel15  "Prénom"              QRLabel3   EditPRENOM
//   QRLabel16  "Date de naissance"   QRLabel4   EditNAISSANCE
//   QRLabel17  "Date de l' examen"   QRLabel5   EditEXAMEN
//   QRLabel26  "Taille"              QRLabel6   EditTAILLE      QRLabel24 "cm"
//   QRLabel21  "Poids idéal"         QRLabel7   EditIDEAL       QRLabel28 "kg"
//   QRLabel27  "Poids actuel"        QRLabel8   EditACTUEL      QRLabel29 "kg"
//   QRLabel22  "Poids minimal"       QRLabel10  EditMINIMAL     QRLabel30 "kg"
//   QRLabel23  "Poids maximal"       QRLabel12  EditMAXIMAL     QRLabel31 "kg"
//   QRLabel9   "Poids différentiel"  QRLabel18  EditDIFFERENCE  QRLabel32 "kg"
// (on paper the ideal weight comes before the current one). The rest, all
// on DetailBand1: QRImage1 the picture strip down the left edge, QRShape3
// and QRShape1 the rules above and below the title QRLabel1, QRChart1 with
// QRDBChart1 and Series1 the chart frame (never given bars), QRLabel19 the
// "Remarques" heading over the empty QRRichText1, QRLabel11 the credit line
// and QRLabel13 the version line.
#include "platform/report/quickrep.h"

class TQuickReportImage : public TQuickRep
{
    Q_OBJECT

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
