// The three windows as Qt sees them: every component under its own class,
// so that findChild and qobject_cast tell the kinds of field apart, and the
// look that each window's style sheet gives its components.
#include "support/morvalenfixture.h"

#include "platform/application/popupmenu.h"
#include "platform/widgets/typefaces.h"

#include <QTest>

namespace {
// Gives entries such as "TEdit:EditNOM". They are sorted, so the order in which the children were
// created does not matter, but an expected list has to be in alphabetical order.
QStringList namesOf(const QList<QObject *> &objects)
{
    QStringList names;
    for (const QObject *object : objects)
        names << QString::fromLatin1(object->metaObject()->className()) + u':' + object->objectName();
    names.sort();
    return names;
}

// findChildren() searches all levels below the parent and also returns objects of classes derived
// from T. The list is rebuilt with QObject pointers because a QList of one pointer type does not
// convert to another.
template <typename T>
QList<QObject *> childrenOfType(const QObject *parent)
{
    const QList<T *> found = parent->findChildren<T *>();
    return {found.begin(), found.end()};
}

// A name other than the first two gives the print sheet, so a misspelt window in a table is not
// reported as such; it shows as a component not found or a wrong class.
QWidget *windowNamed(const QString &name)
{
    if (name == u"Form1")
        return Form1;
    if (name == u"ProposForm")
        return ProposForm;
    return QuickReportImage;
}
} // namespace

// One program is started for the whole class and shared by its tests, so they must leave the
// windows' content as they find it.
class TestLayouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<MorvalenFixture> program;

private slots:
    void initTestCase()
    {
        program = std::make_unique<MorvalenFixture>();
        // If the main window was not activated, the tests are skipped instead of running on a
        // program that is not up.
        QVERIFY(program->activated);
    }
    // Ends the program within the test run, not when the test object itself is destroyed.
    void cleanupTestCase() { program.reset(); }

    void eachObjectReadsItsOwnClass_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("component");  // empty: the window itself
        QTest::addColumn<QString>("className");
        QTest::newRow("main window") << "Form1" << "" << "TForm1";
        QTest::newRow("about box") << "ProposForm" << "" << "TProposForm";
        QTest::newRow("print sheet") << "QuickReportImage" << "" << "TQuickReportImage";
        QTest::newRow("picture") << "Form1" << "Image10" << "TImage";
        QTest::newRow("shadowed title") << "Form1" << "Label3D4" << "TLabel3D";
        QTest::newRow("link") << "Form1" << "AsUrlLabel2" << "TAsUrlLabel";
        QTest::newRow("chart") << "Form1" << "Chart1" << "TChart";
        QTest::newRow("field") << "Form1" << "EditNOM" << "TEdit";
        QTest::newRow("date field") << "Form1" << "EditNAISSANCE" << "TMaskEdit";
        QTest::newRow("summary holder") << "Form1" << "RichEdit1" << "TRichEdit";
        QTest::newRow("fading line") << "ProposForm" << "TextFader1" << "TTextFader";
    }

    void eachObjectReadsItsOwnClass()
    {
        QFETCH(QString, window);
        QFETCH(QString, component);
        QFETCH(QString, className);
        const QObject *object = windowNamed(window);
        // The search is by name alone, for plain QObject, so that a component of the wrong class
        // is found and its class reported. An empty name leaves the window itself.
        if (!component.isEmpty())
            object = object->findChild<QObject *>(component);
        QVERIFY(object);
        // A class declared without Q_OBJECT reads here as its nearest base that has it.
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    }

    void theRestOfTheGroundReadsItsOwnClass()
    {
        QCOMPARE(Application->metaObject()->className(), "TApplication");
        QCOMPARE(Form1->PopupMenu1->metaObject()->className(), "TPopupMenu");
        // window() returns a plain QWidget, so the cast has to recognise the form from its class
        // information at run time.
        QCOMPARE(qobject_cast<TForm *>(Form1->EditNOM->window()), Form1);
        QCOMPARE(qobject_cast<TQuickRep *>(QuickReportImage), QuickReportImage);
        // The reverse case: a form that is no print sheet must give null, or the cast would tell
        // nothing.
        QVERIFY(!qobject_cast<TQuickRep *>(static_cast<TForm *>(Form1)));
    }

    void fieldsAreFoundUnderTheirOwnType()
    {
        QCOMPARE(Form1->findChild<TMaskEdit *>(QStringLiteral("EditNAISSANCE")), Form1->EditNAISSANCE);
        // The two kinds of field must not be related: a date field derived from TEdit would be
        // found here and would also turn up in the TEdit list below.
        QCOMPARE(Form1->findChild<TEdit *>(QStringLiteral("EditNAISSANCE")), nullptr);
        QCOMPARE(Form1->findChild<TMaskEdit *>(QStringLiteral("EditNOM")), nullptr);
        QCOMPARE(namesOf(childrenOfType<TMaskEdit>(Form1)),
                 QStringList({"TMaskEdit:EditEXAMEN", "TMaskEdit:EditNAISSANCE"}));
        // The complete list, so adding, renaming or retyping a field of the main window means
        // changing it here.
        QCOMPARE(namesOf(childrenOfType<TEdit>(Form1)),
                 QStringList({"TEdit:EditACTUEL", "TEdit:EditDIFFERENCE", "TEdit:EditIDEAL",
                              "TEdit:EditMAXIMAL", "TEdit:EditMINIMAL", "TEdit:EditNOM",
                              "TEdit:EditPRENOM", "TEdit:EditTAILLE"}));
    }

    // One row for each look the layouts give: typeface (as the layouts name
    // it; the platform asks for it by the face installed for that name),
    // character height in pixels, weight, text colour and, for the fields,
    // their colour.
    void componentsHaveTheirLook_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("field");  // invalid: not a field

        const QColor white(255, 255, 255), paleYellow(255, 255, 155), pale(255, 255, 232);
        // A default QColor is invalid; in the last column it marks a component whose field colour
        // is not checked.
        const QColor black(0, 0, 0), none;
        // The names as written in the layouts, not necessarily the faces installed; the test
        // translates them before it compares.
        const QString arial = QStringLiteral("Arial"), system = QStringLiteral("MS Sans Serif"),
                      bookman = QStringLiteral("Bookman Old Style");
        QTest::newRow("title") << "Form1" << "Label3D4" << bookman << 64 << true << white << none;
        QTest::newRow("subtitle") << "Form1" << "Label21" << arial << 24 << false << pale << none;
        QTest::newRow("caption") << "Form1" << "Label2" << arial << 11 << false << white << none;
        QTest::newRow("unit") << "Form1" << "Label17" << arial << 11 << false << white << none;
        QTest::newRow("command caption") << "Form1" << "Label30" << arial << 11 << false << white << none;
        QTest::newRow("credit line") << "Form1" << "Label1" << arial << 16 << true << pale << none;
        QTest::newRow("mail link") << "Form1" << "AsUrlLabel2" << arial << 19 << false << pale << none;
        QTest::newRow("chart") << "Form1" << "Chart1" << system << 11 << false << black << none;
        QTest::newRow("pale yellow field") << "Form1" << "EditNOM" << system << 11 << false << black << paleYellow;
        QTest::newRow("read-only field") << "Form1" << "EditIDEAL" << system << 11 << false << black << paleYellow;
        QTest::newRow("white field") << "Form1" << "EditPRENOM" << system << 11 << false << black << white;
        QTest::newRow("date field") << "Form1" << "EditNAISSANCE" << system << 11 << false << black << white;
        QTest::newRow("summary holder") << "Form1" << "RichEdit1" << arial << 16 << false << black << none;
        QTest::newRow("about title") << "ProposForm" << "Label3D4" << bookman << 64 << true << white << none;
        QTest::newRow("about credit") << "ProposForm" << "Label6" << arial << 16 << true << white << none;
        QTest::newRow("about name") << "ProposForm" << "Label5" << arial << 21 << false << white << none;
        QTest::newRow("about speciality") << "ProposForm" << "Label2" << arial << 16 << false << white << none;
        QTest::newRow("about link") << "ProposForm" << "AsUrlLabel3" << arial << 16 << false << white << none;
        QTest::newRow("fading line") << "ProposForm" << "TextFader1" << system << 11 << false << white << none;
    }

    void componentsHaveTheirLook()
    {
        QFETCH(QString, window);
        QFETCH(QString, component);
        // Searched as QWidget, since font and palette are all that is needed and the classes
        // differ from row to row.
        auto *widget = windowNamed(window)->findChild<QWidget *>(component);
        QVERIFY(widget);
        // Qt applies style sheet fonts and colours when a widget is polished, normally just before
        // it is first shown. Without this call a widget not yet shown could still report its
        // defaults.
        widget->ensurePolished();
        const QFont font = widget->font();
        QFETCH(QString, family);
        // The layout's name goes through the same lookup as the platform uses, so the test also
        // holds on a machine where another face stands in for it.
        QCOMPARE(font.family(), Typefaces::installed(family));
        QTEST(font.pixelSize(), "pixels");
        QTEST(font.bold(), "bold");
        // Asked through the widget's own role, since not all kinds of widget draw their text with
        // the same palette entry.
        QTEST(widget->palette().color(widget->foregroundRole()), "colour");
        QFETCH(QColor, field);
        // Base is the palette entry for the ground of an entry field, so it is compared only for
        // the rows that give a colour.
        if (field.isValid())
            QCOMPARE(widget->palette().color(QPalette::Base), field);
    }

    // The task bar shows the main window's icon: the program's own picture.
    void theMainWindowShowsTheProgramsIcon()
    {
        const QImage expected = QImage(QStringLiteral(":/icone.png"))
                                    .convertToFormat(QImage::Format_ARGB32);
        // Without this check a missing picture would give a null image with no size to ask the
        // icon for.
        QVERIFY(!expected.isNull());
        const QIcon icon = windowNamed(QStringLiteral("Form1"))->windowIcon();
        // The icon is asked for at the picture's own size, so that no scaling alters it, and both
        // sides are brought to ARGB32 because images of different formats might not compare equal
        // pixel for pixel.
        QCOMPARE(icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                 expected);
    }
};

QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
