// The least a Qt program that writes a picture does: start a QGuiApplication offscreen, paint a
// few lines into a picture and save it as a BMP file. The floor of the export benchmark.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QImage picture(420, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.drawLine(10, 10, 400, 10);
        painter.drawLine(10, 10, 200, 190);
        painter.drawLine(400, 10, 200, 190);
    }
    return picture.save(QString::fromLocal8Bit(argv[1]), "BMP") ? 0 : 1;
}
