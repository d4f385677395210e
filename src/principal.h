#pragma once
// The main window: the person's fields, the weight calculation, the chart,
// the summary and the six commands. Its layout is principal.ui; its
// behaviour lives in the handlers below, bound in one table (constructor).
#include "platform/barseries.h"
#include "platform/form.h"
#include "ui_principal.h"

#include <cstdint>

class TForm1 : public TForm, public Ui::TForm1
{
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

    // The kept numbers, written only by the calculation.
    std::int32_t ValueTAILLE = 0;
    double ValueACTUEL = 0;
    double ValueIDEAL = 0;
    double ValueMINIMAL = 0;
    double ValueMAXIMAL = 0;

private:
    void bindEvents();
    void updateChartTitle();
    void refillChart();
    void rebuildSummary();
};

extern TForm1 *Form1;
