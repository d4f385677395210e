#pragma once
// The main window: the person's fields, the results, the chart, the hidden
// summary and the six commands. Its layout is principal.ui; its behaviour
// lives in the handlers below, bound in one table (constructor). The
// calculation and the summary text are weightcalculation.h's: the handlers
// read the fields, call it and write what comes back.
//
// The layout's names. Commands, each a picture with its caption beneath:
//   Image5  Label30  "Nouveau"     Image11  Label27  "Imprimer"
//   Image10 Label29  "Calculer"    Image7   Label25  "A propos"
//   Image9  Label28  "Copier"      Image8   Label26  "Quitter"
// Fields, with their caption and unit labels:
//   EditNOM        Label2             surname (capitals)
//   EditPRENOM     Label3             first name
//   EditNAISSANCE  Label4             date of birth
//   EditEXAMEN     Label5             date of the examination
//   EditTAILLE     Label6   Label12   height, cm
//   EditACTUEL     Label7   Label13   current weight, kg
//   EditIDEAL      Label8   Label14   ideal weight, kg (result)
//   EditMINIMAL    Label9   Label15   minimal weight, kg (result)
//   EditMAXIMAL    Label10  Label16   maximal weight, kg (result)
//   EditDIFFERENCE Label11  Label17   current minus ideal weight, kg (result)
// The rest: Image1 background, Label3D4 title, Label21 subtitle, Image6
// logo, Label1 credit line, AsUrlLabel2 mail link, Chart1 with Series1 the
// bar chart, RichEdit1 the summary (placed beyond the window's right edge,
// never seen), PopupMenu1 the right click (no items; opening it asks the
// quit question).
#include "platform/chart/barseries.h"
#include "platform/application/form.h"
#include "ui_principal.h"
#include "weightcalculation.h"

class TForm1 : public TForm, public Ui::TForm1
{
    Q_OBJECT

public:
    TForm1();

    void FormCreate(QObject *Sender);
    void Image10Click(QObject *Sender);  // "Calculer", and the first activation
    void Image5Click(QObject *Sender);   // "Nouveau"
    void Image9Click(QObject *Sender);   // "Copier"
    void Image11Click(QObject *Sender);  // "Imprimer"
    // The ten field texts into the print sheet's value labels, unchanged,
    // as "Imprimer" does after a yes.
    void copyRecordIntoSheet();
    void Image7Click(QObject *Sender);   // "A propos"
    void PopupMenu1Popup(QObject *Sender);  // "Quitter", and the right click
    void EditNOMChange(QObject *Sender);
    void EditPRENOMChange(QObject *Sender);
    void EditPRENOMKeyPress(QObject *Sender, QChar &Key);
    void EditTAILLEKeyPress(QObject *Sender, QChar &Key);
    void EditACTUELKeyPress(QObject *Sender, QChar &Key);
    void Chart1MouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void Chart1MouseWheel(QObject *Sender, Qt::KeyboardModifiers Shift, int WheelDelta,
                          QPoint MousePos, bool &Handled);

    TBarSeries *Series1;
    TPopupMenu *PopupMenu1;

    // Written only by the calculation; "Nouveau" leaves them.
    KeptNumbers Kept;

private:
    void bindEvents();
    void updateChartTitle();
    void refillChart();
    void rebuildSummary();
    // The ten texts of the person's record as the fields hold them.
    RecordTexts recordTexts() const;
};

extern TForm1 *Form1;
