#pragma once
// Answers the next modal message box from inside its own loop, as a user
// would: it records what the box showed and clicks the named button.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

struct SeenDialog
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
};

class DialogAnswerer
{
public:
    // `button` is the button's text ("&Oui", "&Non", "OK"); an empty text
    // answers with Escape.
    explicit DialogAnswerer(QString button) : m_button(std::move(button))
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    const SeenDialog &seen() const { return m_seen; }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        m_timer.stop();
        m_seen.shown = true;
        m_seen.title = box->windowTitle();
        m_seen.text = box->text();
        m_seen.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            m_seen.buttons << button->text();
        if (box->defaultButton())
            m_seen.defaultButton = box->defaultButton()->text();
        if (box->escapeButton())
            m_seen.escapeButton = box->escapeButton()->text();
        if (m_button.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *button : box->buttons())
            if (button->text() == m_button)
                button->click();
    }

    QString m_button;
    QTimer m_timer;
    SeenDialog m_seen;
};

// Answers with Escape every message box that comes up while it lives, nested
// ones included, and keeps their texts in the order they came.
class EveryBoxAnswerer
{
public:
    EveryBoxAnswerer()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    const QStringList &texts() const { return m_texts; }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_answered)
            return;
        m_answered = box;
        m_texts << box->text();
        QTest::keyClick(box, Qt::Key_Escape);
    }

    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
    QStringList m_texts;
};

// The three ways of answering a confirmation, as the rows of a table with
// the columns "answer" (the button, empty for Escape) and "yes".
inline void addConfirmationAnswers()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("yes");
    QTest::newRow("oui") << QStringLiteral("&Oui") << true;
    QTest::newRow("non") << QStringLiteral("&Non") << false;
    QTest::newRow("escape") << QString() << false;
}
