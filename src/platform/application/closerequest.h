#pragma once
// Qt drops the window system's close request for a window that a modal
// window blocks, so that closing the main window from a task bar while a
// question or the about box is open would do nothing. This filter takes the
// request before Qt drops it and closes the blocked window as an unblocked
// one is closed; the main window's closing then makes the terminate request,
// which ends the open dialog as cancelled.
//
// On X11 the request is the WM_PROTOCOLS client message that carries
// WM_DELETE_WINDOW; on other platforms the filter does nothing.
#include <QAbstractNativeEventFilter>

#include <cstdint>

class CloseRequestFilter : public QAbstractNativeEventFilter
{
public:
    // Needs the QApplication; installs itself there, and removes itself when
    // it goes.
    CloseRequestFilter();
    ~CloseRequestFilter() override;
    CloseRequestFilter(const CloseRequestFilter &) = delete;
    CloseRequestFilter &operator=(const CloseRequestFilter &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    bool m_installed = false;
    std::uint32_t m_protocols = 0;
    std::uint32_t m_deleteWindow = 0;
};
