#include "platform/application/events.h"

#include "platform/application/application.h"
#include "platform/application/dialogs.h"
#include "platform/core/errors.h"

#include <exception>

namespace {
// The error box of a failed handler, with the final period the message
// asks for when its last character sorts above it.
void showErrorBox(const QString &caption, const QString &text)
{
    QString message = text;
    if (!message.isEmpty() && message.back() > u'.')
        message += u'.';
    Dialogs::showError(caption, message);
}
} // namespace

void events::guarded(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Exception &error) {
        showErrorBox(Application ? Application->Title : QString(), error.message());
    } catch (const std::exception &error) {
        showErrorBox(Application ? Application->Title : QString(), QString::fromLocal8Bit(error.what()));
    }
}
