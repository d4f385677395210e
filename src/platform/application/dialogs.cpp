/*
 * Shows the question and the error as modal boxes built on one centred, plain-text message box.
 * Both go through runModal, which hands the activation back afterwards.
 */
#include "platform/application/dialogs.h"

#include "platform/application/windowplacement.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {
class CentredMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    CentredMessageBox(Icon icon, const QString &caption, const QString &text,
                      StandardButtons buttons = NoButton)
        : QMessageBox(icon, caption, text, buttons)
    {
        // Messages quote what the user pasted: never read them as markup.
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // The base class goes first, so that the frame is measured after its own show handling has
        // run.
        QMessageBox::showEvent(event);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(centredOn(*screen, frameGeometry().size()));
    }
};
void runModal(QMessageBox &box)
{
    // Must exist before exec, while the earlier window is still the active one; its destructor
    // reactivates that window.
    const ActivationReturn activation;
    box.exec();
}
} // namespace

bool Dialogs::confirm(const QString &question)
{
    CentredMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"), question);
    QPushButton *yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    runModal(box);
    // Comparing with the one button makes every other ending a no, including a loop ended by
    // Terminate, where no button was clicked.
    return box.clickedButton() == yes;
}

void Dialogs::showError(const QString &caption, const QString &message)
{
    CentredMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok);
    runModal(box);
}

#include "dialogs.moc"
