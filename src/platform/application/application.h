#pragma once
// The application object: its title, the windows it owns, the message loop
// and the guard through which every handler of the windows runs.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <new>
#include <vector>

class CloseRequestFilter;
class Exception;
class SessionEnd;
class TForm;

class TApplication : public QObject
{
    Q_OBJECT

public:
    // Needs the QApplication to exist; sets the program-wide Application.
    TApplication();
    // Releases the windows it owns, the last created first.
    ~TApplication() override;

    QString Title;

    // Makes a window of class C: `reference` points at it before its
    // construction runs, so that its own creation handler can reach it
    // through the reference. A failing construction sets the reference back
    // to null and lets the failure go on.
    template <typename C>
    void CreateForm(C *&reference);

    // Shows the main window, centred and activated, and runs the loop until
    // Terminate().
    void Run();
    // Ends every running loop: a modal showing open now ends as cancelled.
    // Also made when the main window is closed and when the session ends.
    void Terminate();
    bool Terminated() const { return m_terminated; }
    TForm *MainForm() const { return m_mainForm; }


protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void adopt(TForm *form);

    std::vector<TForm *> m_forms;
    TForm *m_mainForm = nullptr;
    bool m_terminated = false;
    std::unique_ptr<CloseRequestFilter> m_closeRequests;
    std::unique_ptr<SessionEnd> m_sessionEnd;
};

extern TApplication *Application;

// The message of a failure that escapes the start-up, as the
// "Erreur d'application" box shows it.
QString startupFailureText(const Exception &error, const QString &module);
// Shows that box for the program's own file; gives the exit code, 1.
int showStartupFailure(const Exception &error);

template <typename C>
void TApplication::CreateForm(C *&reference)
{
    void *storage = ::operator new(sizeof(C));
    reference = static_cast<C *>(storage);
    C *form = nullptr;
    try {
        form = new (storage) C();
    } catch (...) {
        reference = nullptr;
        ::operator delete(storage);
        throw;
    }
    adopt(form);
}
