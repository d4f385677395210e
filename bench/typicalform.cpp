// The baseline that says how well the program starts: a small Qt form
// program as one would write it with Qt's ready-made widgets, showing about
// as much as the main window does. A window of the main window's size with a
// JPEG background through QPixmap, a bold title, 25 labels and 25 line edits
// holding text, and a painted bar chart; firstpaintexit.cpp ends it.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <array>

namespace {

class BarChart : public QWidget
{
public:
    // The minimum leaves a plot of 160 by 200 pixels inside the margins that paintEvent keeps.
    explicit BarChart(QWidget *parent) : QWidget(parent) { setMinimumSize(200, 260); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        struct Bar
        {
            const char *label;
            double value;
            QColor colour;
        };
        const std::array<Bar, 4> bars{{{"MINIMAL", 55.125, Qt::darkGreen},
                                       {"IDEAL", 65.84, Qt::darkBlue},
                                       {"ACTUEL", 63.55, Qt::darkRed},
                                       {"MAXIMAL", 76.56, Qt::darkGreen}}};
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        // The margins hold the title above, the bar labels below and some room at the sides.
        const QRect plot = rect().adjusted(30, 30, -10, -30);
        painter.drawLine(plot.bottomLeft(), plot.bottomRight());
        painter.drawLine(plot.bottomLeft(), plot.topLeft());
        // Each bar gets an equal slot: 160 pixels for four bars make 40 each.
        const int slot = plot.width() / static_cast<int>(bars.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // A value of 80 would fill the whole height, so the largest, 76.56, stays inside. In a
            // plot 200 high, 65.84 gives 164 pixels.
            const int height = static_cast<int>(plot.height() * bars[i].value / 80);
            // Six pixels are left free on each side, so a slot of 40 holds a bar of 28. QRect
            // counts its last row as inside, so the bar ends one row above the axis.
            const QRect bar(plot.left() + static_cast<int>(i) * slot + 6, plot.bottom() - height,
                            slot - 12, height);
            painter.fillRect(bar, bars[i].colour);
            // Taking the 6 off again centres the text over the full slot, which is wider than the
            // bar.
            painter.drawText(QRect(bar.left() - 6, bar.top() - 18, slot, 16), Qt::AlignCenter,
                             QString::number(bars[i].value, 'g', 4));
            painter.drawText(QRect(bar.left() - 6, plot.bottom() + 4, slot, 16), Qt::AlignCenter,
                             QString::fromLatin1(bars[i].label));
        }
        // Changed last, so that the values and labels above keep the normal weight.
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(QRect(0, 4, width(), 20), Qt::AlignCenter, QStringLiteral("DUPONT Claire"));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(639, 478);
    QPalette palette = window.palette();
    palette.setBrush(QPalette::Window, QPixmap(QStringLiteral(":/fond_principal.jpg")));
    // Child widgets inherit this colour, which makes the labels white; the chart sets its own pen.
    palette.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    // The layout belongs to the window, and widgets added to it become the window's children,
    // which frees them with it.
    auto *layout = new QGridLayout(&window);
    auto *title = new QLabel(QStringLiteral("Calcul du poids idéal"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(20);
    title->setFont(titleFont);
    layout->addWidget(title, 0, 0, 1, 5);
    constexpr int Rows = 13;
    for (int field = 0; field < 25; ++field) {
        // Fields fill downwards: 0 to 12 take rows 1 to 13 in columns 0 and 1, and 13 to 24 start
        // again at row 1 in columns 2 and 3.
        const int row = 1 + field % Rows;
        const int column = 2 * (field / Rows);
        layout->addWidget(new QLabel(QStringLiteral("Champ %1").arg(field + 1)), row, column);
        layout->addWidget(new QLineEdit(QStringLiteral("Valeur %1").arg(field + 1)), row, column + 1);
    }
    // The fifth column, beside all the field rows.
    layout->addWidget(new BarChart(&window), 1, 4, Rows, 1);

    window.show();
    window.activateWindow();
    return QApplication::exec();
}
