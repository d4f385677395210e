/*
 * Connects the main window's fields, chart, summary and print sheet to the weight calculation. A
 * calculation reads the height and current weight fields, writes the result fields, then redraws
 * the chart from Kept and rebuilds the hidden summary from the fields. Copying takes that summary,
 * while printing reads the fields afresh. The print sheet and the about box are separate global
 * windows, which must exist before their commands are used.
 */
#include "principal.h"

#include "impression.h"
#include "propos.h"

#include "platform/application/application.h"
#include "platform/application/dialogs.h"
#include "platform/application/popupmenu.h"
#include "platform/core/regionalsettings.h"

#include <QDate>

TForm1 *Form1 = nullptr;

namespace {
// Frame width of the layout's thin border on each side; taking the border
// off grows the client area by it.
constexpr int FormerFrame = 3;

constexpr int CornerEllipse = 118;

// The program's own texts are written with the separators in force, so that
// they stay numbers and dates under every regional setting.
QString withDecimalSeparator(QString text)
{
    // Replaces each comma, so "65,5" becomes "65.5" where the point is in force.
    return text.replace(u',', RegionalSettings::current().decimalSeparator);
}

} // namespace

TForm1::TForm1()
{
    // setupUi creates the widgets, so it precedes every use of Chart1 and the fields; bindEvents
    // comes last because it also binds PopupMenu1.
    setupUi(this);
    Series1 = Chart1->series();
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu = PopupMenu1;
    ActiveControl = Chart1;
    bindEvents();
}

void TForm1::bindEvents()
{
    OnCreate = events::handler(this, &TForm1::FormCreate);
    // Activation runs the same handler as a click on Image10, so results and chart are filled
    // without one.
    OnActivate = events::handler(this, &TForm1::Image10Click);
    Image5->OnClick = events::handler(this, &TForm1::Image5Click);
    Image10->OnClick = events::handler(this, &TForm1::Image10Click);
    Image9->OnClick = events::handler(this, &TForm1::Image9Click);
    Image11->OnClick = events::handler(this, &TForm1::Image11Click);
    Image7->OnClick = events::handler(this, &TForm1::Image7Click);
    Image8->OnClick = events::handler(this, &TForm1::PopupMenu1Popup);
    PopupMenu1->OnPopup = events::handler(this, &TForm1::PopupMenu1Popup);
    EditNOM->OnChange = events::handler(this, &TForm1::EditNOMChange);
    EditPRENOM->OnChange = events::handler(this, &TForm1::EditPRENOMChange);
    EditPRENOM->OnKeyPress = events::handler(this, &TForm1::EditPRENOMKeyPress);
    EditTAILLE->OnKeyPress = events::handler(this, &TForm1::EditTAILLEKeyPress);
    EditACTUEL->OnKeyPress = events::handler(this, &TForm1::EditACTUELKeyPress);
    // EditIDEAL shares the current weight's key filter, as both hold decimal numbers.
    EditIDEAL->OnKeyPress = events::handler(this, &TForm1::EditACTUELKeyPress);
    Chart1->OnMouseDown = events::handler(this, &TForm1::Chart1MouseDown);
    Chart1->OnMouseWheel = events::handler(this, &TForm1::Chart1MouseWheel);
}

void TForm1::FormCreate(QObject *)
{
    // This goes through the global, so Form1 must be set before OnCreate runs. The border comes
    // off first because the rounded region is cut from the size read afterwards.
    Form1->removeBorder(FormerFrame);
    const int clientHeight = height();
    const int clientWidth = width();
    setRoundRectRegion(0, 0, clientWidth, clientHeight, CornerEllipse, CornerEllipse);
    updateChartTitle();
    const FormatSettings &settings = RegionalSettings::current();
    // With a point as date separator, this gives "12.09.1974".
    EditNAISSANCE->setDateText(QStringLiteral("12/09/1974").replace(u'/', settings.dateSeparator));
    EditEXAMEN->setDateText(formatShortDate(QDate::currentDate(), settings));
    EditACTUEL->changeText(withDecimalSeparator(EditACTUEL->text()));
}

void TForm1::Image10Click(QObject *)
{
    const QChar separator = RegionalSettings::current().decimalSeparator;
    // A zero given to an empty field stays, even when the run then fails.
    if (EditTAILLE->text().isEmpty())
        EditTAILLE->changeText(WeightCalculation::zeroHeightText());
    if (EditACTUEL->text().isEmpty())
        EditACTUEL->changeText(WeightCalculation::zeroWeightText(separator));
    // A failing run throws before any result is written.
    const WeightTexts results =
        WeightCalculation::calculate(EditTAILLE->text(), EditACTUEL->text(), separator, Kept);
    // For a height of 170 the square is 28900, so the ideal weight is 28900 * 21.5 / 10000 =
    // 62.135 before it is turned into text, the minimal 52.02 and the maximal 72.25. If calculate
    // throws, the result fields, chart and summary stay as they were.
    EditIDEAL->changeText(results.ideal);
    EditMINIMAL->changeText(results.minimal);
    EditMAXIMAL->changeText(results.maximal);
    EditDIFFERENCE->changeText(results.difference);

    // The chart reads Kept but the summary reads the fields, so the results must be written into
    // them before this point.
    refillChart();
    rebuildSummary();
}

void TForm1::Image5Click(QObject *)
{
    EditNOM->changeText(QString());
    EditPRENOM->changeText(QString());
    EditNAISSANCE->setDateText(QString());
    EditTAILLE->changeText(WeightCalculation::zeroHeightText());
    EditIDEAL->changeText(QString());
    EditACTUEL->changeText(WeightCalculation::zeroWeightText(RegionalSettings::current().decimalSeparator));
    EditMINIMAL->changeText(QString());
    EditMAXIMAL->changeText(QString());
    EditDIFFERENCE->changeText(QString());
    RichEdit1->setExactText(QString());
    // Emptied directly, since refillChart would draw the weights still held in Kept. The
    // examination date is likewise left standing.
    Series1->Clear();
    EditNOM->setFocus(Qt::OtherFocusReason);
}

void TForm1::Image9Click(QObject *)
{
    if (!Dialogs::confirm(QStringLiteral("Copier la fiche vers le presse papiers ?         ")))
        return;
    // The summary dates from the last calculation, so later edits to the fields are not in it.
    // After Image5Click it is empty: nothing gets selected and the clipboard keeps its content.
    RichEdit1->SelectAll();
    RichEdit1->CopyToClipboard();
}

void TForm1::Image11Click(QObject *)
{
    if (!Dialogs::confirm(QStringLiteral("Imprimer le contenu de la fiche en cours ?         ")))
        return;
    copyRecordIntoSheet();
    QuickReportImage->Print();
}

// Takes the fields as they stand now, without a new calculation, so a height or weight typed since
// the last run is printed beside the earlier results.
void TForm1::copyRecordIntoSheet()
{
    // In the sheet's order, top to bottom: the ideal weight before the current one.
    const RecordTexts record = recordTexts();
    QuickReportImage->QRLabel2->setCaption(record.surname);
    QuickReportImage->QRLabel3->setCaption(record.firstName);
    QuickReportImage->QRLabel4->setCaption(record.dateOfBirth);
    QuickReportImage->QRLabel5->setCaption(record.examinationDate);
    QuickReportImage->QRLabel6->setCaption(record.height);
    QuickReportImage->QRLabel7->setCaption(record.idealWeight);
    QuickReportImage->QRLabel8->setCaption(record.currentWeight);
    QuickReportImage->QRLabel10->setCaption(record.minimalWeight);
    QuickReportImage->QRLabel12->setCaption(record.maximalWeight);
    QuickReportImage->QRLabel18->setCaption(record.difference);
}

void TForm1::Image7Click(QObject *)
{
    ProposForm->ShowModal();
}

// Serves both the click on Image8 and the opening of the right-click menu; without a yes the
// program goes on.
void TForm1::PopupMenu1Popup(QObject *)
{
    if (Dialogs::confirm(QStringLiteral("Voulez-vous vraiment quitter le programme ?           ")))
        Application->Terminate();
}

void TForm1::EditNOMChange(QObject *)
{
    updateChartTitle();
}

void TForm1::EditPRENOMChange(QObject *)
{
    updateChartTitle();
}

void TForm1::EditPRENOMKeyPress(QObject *, QChar &Key)
{
    // A typed letter replaces the selection, so its place is the selection's start, not the
    // cursor. With all of "anne" selected and the cursor at 4, the position is 0 and 'm' becomes
    // 'M'.
    const int position = EditPRENOM->hasSelectedText() ? EditPRENOM->selectionStart()
                                                       : EditPRENOM->cursorPosition();
    // Only the unaccented letters a to z are raised; an accented first letter stays as typed.
    if (position == 0 && Key >= u'a' && Key <= u'z')
        Key = QChar(Key.unicode() - u'a' + u'A');
}

void TForm1::EditTAILLEKeyPress(QObject *, QChar &Key)
{
    // Character 8 is the backspace, which must pass for the field to stay editable; other keys
    // that are not digits become character 0.
    if (Key != QChar(8) && !(Key >= u'0' && Key <= u'9'))
        Key = QChar(0);
}

void TForm1::EditACTUELKeyPress(QObject *, QChar &Key)
{
    const QChar separator = RegionalSettings::current().decimalSeparator;
    // Each key is judged alone, so a second separator passes too; whether the current weight's
    // text is a number is settled in calculate.
    if (Key != QChar(8) && Key != separator && !(Key >= u'0' && Key <= u'9'))
        Key = QChar(0);
}

// The layout binds the chart's press to this handler, and a press on the
// chart is to change nothing: no selection, no zoom, no pan. It stays bound,
// and empty, as the one place where a press on the chart would be handled.
void TForm1::Chart1MouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

void TForm1::Chart1MouseWheel(QObject *, Qt::KeyboardModifiers, int, QPoint, bool &Handled)
{
    // Tells the caller that the wheel has been dealt with.
    Handled = true;
}

void TForm1::updateChartTitle()
{
    // The space is added even when both names are empty, so the title line is then a single space.
    Chart1->setTitleFirstLine(EditNOM->text() + u' ' + EditPRENOM->text());
}

void TForm1::refillChart()
{
    // Both colours carry red in the low byte: 25700 is 100 * 256 + 100, equal red and green; 33023
    // is 128 * 256 + 255, full red with half green.
    constexpr int OliveBrown = 25700;
    constexpr int Orange = 33023;
    // Without this, each calculation would add four more bars to the earlier ones. The bars keep
    // this fixed order, whatever the weights are.
    Series1->Clear();
    Series1->Add(Kept.ValueMINIMAL, QStringLiteral("MINIMAL"), OliveBrown);
    Series1->Add(Kept.ValueIDEAL, QStringLiteral("IDEAL"), OliveBrown);
    Series1->Add(Kept.ValueACTUEL, QStringLiteral("ACTUEL"), Orange);
    Series1->Add(Kept.ValueMAXIMAL, QStringLiteral("MAXIMAL"), OliveBrown);
}

void TForm1::rebuildSummary()
{
    RichEdit1->setExactText(WeightCalculation::summary(recordTexts()));
}

RecordTexts TForm1::recordTexts() const
{
    // Designated initialisers have to follow the order in which RecordTexts declares its members,
    // so a member moved there must be moved here too.
    return {
        .surname = EditNOM->text(),
        .firstName = EditPRENOM->text(),
        .dateOfBirth = EditNAISSANCE->dateText(),
        .examinationDate = EditEXAMEN->dateText(),
        .height = EditTAILLE->text(),
        .currentWeight = EditACTUEL->text(),
        .idealWeight = EditIDEAL->text(),
        .minimalWeight = EditMINIMAL->text(),
        .maximalWeight = EditMAXIMAL->text(),
        .difference = EditDIFFERENCE->text(),
    };
}
