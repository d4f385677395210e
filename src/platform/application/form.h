#pragma once
// A top-level window of the program: borderless when asked, shaped by a
// region, centred at its first showing, with its popup menu, its creation
// and first-activation events, and a modal showing of its own.
#include "platform/application/events.h"

#include <QWidget>

class QEventLoop;
class TPopupMenu;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

class TForm : public QWidget
{
    Q_OBJECT

public:
    TForm();
    ~TForm() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;
    TPopupMenu *PopupMenu = nullptr;
    // Takes the keyboard focus at the first activation.
    QWidget *ActiveControl = nullptr;

    // The window never has a frame of its own (see the constructor); this
    // gives the client area the layout's former outer size, its client size
    // grown by `formerFrame` pixels on each side.
    void removeBorder(int formerFrame);
    // The colour wherever no component paints.
    void setColor(const QColor &color);
    // The window's icon from a picture of the resources; a PNG read without
    // the search through every image plugin that QIcon's file loading makes.
    void setIconPicture(const QString &resource);
    // Clips the window to a round rectangle (see windowregion.h).
    void setRoundRectRegion(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight);

    // Shown modally over the main window; returns the modal result when the
    // window closes.
    int ShowModal();
    void Close();

    // Called by the application object.
    void runCreateHandler();
    void showFirstTime();
    void popupRequested();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void centreOnScreen();
    void standOverMainForm();

    bool m_placed = false;
    bool m_activated = false;
    int m_modalResult = mrNone;
    QEventLoop *m_modalLoop = nullptr;
};
