// The application object: window creation and release, the guard's error box,
// the terminate request.
#include "support/dialoganswerer.h"

#include "platform/application/application.h"
#include "platform/application/dialogs.h"
#include "platform/core/errors.h"
#include "platform/application/events.h"
#include "platform/application/form.h"

#include <QTest>

#include <csignal>

namespace {
// Shared by the recording windows and emptied by init(), so a test sees just its own entries. It
// outlives the application object, which lets the releases be read afterwards.
QStringList journal;

// Each N makes a class of its own with its own static reference, so one template yields several
// windows whose journal lines can be told apart.
template <int N>
struct RecordingForm : TForm
{
    static RecordingForm *reference;
    bool referenceSetBeforeConstruction = false;
    RecordingForm()
    {
        // True only if CreateForm() had stored the window's address before its constructor ran, so
        // that code run during construction can already use the reference.
        referenceSetBeforeConstruction = reference == this;
        // The line is written when the handler is called, not by the constructor, so the journal
        // shows that creation was announced.
        OnCreate = [](QObject *) { journal << QStringLiteral("create %1").arg(N); };
    }
    ~RecordingForm() override { journal << QStringLiteral("release %1").arg(N); }
};
template <int N>
RecordingForm<N> *RecordingForm<N>::reference = nullptr;

// Fails inside the constructor, so no finished window ever exists.
struct FailingForm : TForm
{
    Q_OBJECT

public:
    static FailingForm *reference;
    FailingForm() { throw EResNotFound(QStringLiteral("Ressource TFAILINGFORM non trouvée")); }
};
FailingForm *FailingForm::reference = nullptr;

// Unlike FailingForm, this one is fully constructed; the exception comes from its creation
// handler.
struct FailingHandlerForm : TForm
{
    Q_OBJECT

public:
    static FailingHandlerForm *reference;
    FailingHandlerForm()
    {
        OnCreate = [](QObject *) { throw EConvertError(QStringLiteral("en création")); };
    }
};
FailingHandlerForm *FailingHandlerForm::reference = nullptr;
} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void init() { journal.clear(); }
    // A terminate request stops every later event loop of the process;
    // running the main loop once takes it back.
    void cleanup()
    {
        // The timer fires once exec() is running; an exit() called before the loop starts would
        // have no effect.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void windowsAreReachableWhileBuiltAndReleasedLastFirst()
    {
        {
            // The inner block ends the application's life, so its windows are released before the
            // journal is compared.
            TApplication application;
            application.CreateForm(RecordingForm<1>::reference);
            application.CreateForm(RecordingForm<2>::reference);
            application.CreateForm(RecordingForm<3>::reference);
            QVERIFY(RecordingForm<1>::reference->referenceSetBeforeConstruction);
            QVERIFY(RecordingForm<3>::reference->referenceSetBeforeConstruction);
            QCOMPARE(application.MainForm(), RecordingForm<1>::reference);
        }
        QCOMPARE(journal, QStringList({"create 1", "create 2", "create 3", "release 3",
                                       "release 2", "release 1"}));
    }

    void aFailedConstructionClearsTheReferenceAndEscapes()
    {
        TApplication application;
        // Without this flag the test would pass if CreateForm() swallowed the exception, since the
        // checks in the catch block would be skipped.
        bool escaped = false;
        try {
            application.CreateForm(FailingForm::reference);
        } catch (const EResNotFound &failure) {
            escaped = true;
            const QString text = startupFailureText(failure, QStringLiteral("morvalen"));
            // Only the start and the end are compared; what stands between them is left open. The
            // final period is not part of the thrown message.
            QVERIFY(text.startsWith(QStringLiteral("Exception EResNotFound dans le module morvalen à ")));
            QVERIFY(text.endsWith(QStringLiteral(".\nRessource TFAILINGFORM non trouvée.")));
        }
        QVERIFY(escaped);
        QCOMPARE(FailingForm::reference, nullptr);
        QCOMPARE(application.MainForm(), nullptr);
    }

    void aFailingCreationHandlerIsReportedAndTheWindowStays()
    {
        TApplication application;
        application.Title = QStringLiteral("Titre");
        // Has to exist before CreateForm(): the error box runs its own loop and blocks until the
        // answerer's timer clicks OK.
        DialogAnswerer answer(QStringLiteral("OK"));
        application.CreateForm(FailingHandlerForm::reference);
        QVERIFY(FailingHandlerForm::reference);
        QCOMPARE(answer.seen().text, QStringLiteral("en création."));
        QCOMPARE(answer.seen().title, QStringLiteral("Titre"));
    }

    void errorBoxEndsTheMessageWithAPeriod_data()
    {
        // The rows fit one comparison with the period's character code, 46: "!" (33), ")" (41) and
        // the period itself get nothing added, while "1" (49), "c" (99) and "é" (233) do.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "abc" << "abc.";
        QTest::newRow("digit") << "abc1" << "abc1.";
        QTest::newRow("period already") << "abc." << "abc.";
        QTest::newRow("exclamation sorts before") << "abc!" << "abc!";
        QTest::newRow("parenthesis sorts before") << "(abc)" << "(abc)";
        QTest::newRow("accented letter") << "à corriger é" << "à corriger é.";
    }

    void errorBoxEndsTheMessageWithAPeriod()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        TApplication application;
        DialogAnswerer answer(QStringLiteral("OK"));
        events::guarded([&] { throw EConvertError(message); });
        QCOMPARE(answer.seen().text, shown);
    }

    void confirmationDialog_data() { addConfirmationAnswers(); }

    void confirmationDialog()
    {
        QFETCH(QString, answer);
        QFETCH(bool, yes);
        DialogAnswerer answerer(answer);
        // An empty answer makes the answerer press Escape, which has to count as no. The trailing
        // spaces of the question must reach the box untouched.
        QCOMPARE(Dialogs::confirm(QStringLiteral("Question ?   ")), yes);
        const SeenDialog &seen = answerer.seen();
        QCOMPARE(seen.title, QStringLiteral("Confirmation"));
        QCOMPARE(seen.text, QStringLiteral("Question ?   "));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, QStringList({"&Oui", "&Non"}));
        QCOMPARE(seen.defaultButton, QStringLiteral("&Oui"));
        QCOMPARE(seen.escapeButton, QStringLiteral("&Non"));
    }

    void terminateEndsAnOpenQuestionAsNo()
    {
        TApplication application;
        // A zero timer waits for an event loop, and the first one to run is the question's own, so
        // Terminate() comes while the box is open.
        QTimer::singleShot(0, &application, [&] { application.Terminate(); });
        QCOMPARE(Dialogs::confirm(QStringLiteral("Question ?")), false);
        QVERIFY(application.Terminated());
    }

    void theSessionsEndEndsAnOpenQuestionAsNo_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    // The signal comes while the question's own loop runs, as it does when
    // the session ends under an open question.
    void theSessionsEndEndsAnOpenQuestionAsNo()
    {
        QFETCH(int, signal);
        TApplication application;
        // Left at their default action, both signals would end the test process itself; the case
        // passes only if they become a terminate request that also closes the question.
        QTimer::singleShot(0, [signal] { std::raise(signal); });
        QCOMPARE(Dialogs::confirm(QStringLiteral("Question ?")), false);
        QVERIFY(application.Terminated());
    }

    void closingTheMainWindowTerminates()
    {
        TApplication application;
        application.CreateForm(RecordingForm<1>::reference);
        application.CreateForm(RecordingForm<2>::reference);
        // The second window goes first: once the request is made it stays set, so closing in the
        // other order could not show that a secondary window leaves the program running.
        RecordingForm<2>::reference->close();
        QVERIFY(!application.Terminated());
        RecordingForm<1>::reference->close();
        QVERIFY(application.Terminated());
    }
};

// The moc file is included below because classes with Q_OBJECT are defined in this source file and
// not in a header.
QTEST_MAIN(TestApplication)
#include "tst_application.moc"
