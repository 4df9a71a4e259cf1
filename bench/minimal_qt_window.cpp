// The least a Qt program with the editor's kind of window does: a main window with a menu bar,
// seventeen tool buttons and a painted picture, quitting once the picture is first painted.
// The floor of the editor start-up benchmark.
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int kToolButtons = 17;
constexpr int kMenus = 6;
constexpr int kItemsPerMenu = 6;

class PictureView : public QWidget {
public:
    explicit PictureView(QWidget* parent) : QWidget(parent), picture_(400, 300, QImage::Format_RGB32)
    {
        picture_.fill(Qt::white);
        QPainter painter(&picture_);
        painter.drawLine(10, 10, 390, 10);
        painter.drawLine(10, 10, 200, 290);
        painter.drawText(20, 40, QStringLiteral("x + y"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawImage(0, 0, picture_);
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }

private:
    QImage picture_;
};

QWidget* ToolButtons(QWidget* parent)
{
    auto* palette = new QWidget(parent);
    auto* grid = new QGridLayout(palette);
    for (int i = 0; i < kToolButtons; ++i) {
        auto* button = new QToolButton(palette);
        button->setCheckable(true);
        button->setText(QString::number(i));
        grid->addWidget(button, i / 2, i % 2);
    }
    return palette;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    for (int m = 0; m < kMenus; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
        for (int i = 0; i < kItemsPerMenu; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i));
    }
    auto* central = new QWidget(&window);
    auto* row = new QHBoxLayout(central);
    row->addWidget(ToolButtons(central));
    row->addWidget(new PictureView(central), 1);
    window.setCentralWidget(central);
    window.resize(455, 383);
    window.show();
    return QApplication::exec();
}
