#pragma once
// The platform's message boxes: the confirmation question and the error box,
// both centred on the screen.
#include <QString>

namespace Dialogs {
// Caption "Confirmation", question icon, "&Oui" (default) and "&Non" (also
// Escape). True only when "&Oui" closed it.
bool confirm(const QString &question);
// Stop icon and one OK button.
void showError(const QString &caption, const QString &message);
} // namespace Dialogs
