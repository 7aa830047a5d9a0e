// The yardstick for the program's start-up: the smallest Qt Widgets program
// that opens one window and paints one picture. With
// TRISK_EXIT_AFTER_FIRST_PAINT set it reports the moment its first frame is
// painted and leaves, exactly as the program does (scripts/measure-startup.sh).

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class PictureWindow : public QWidget {
public:
    explicit PictureWindow(const QString &file) : FPicture(file) { resize(1019, 738); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(rect(), FPicture);
        if (FMarked)
            return;
        FMarked = true;
        if (qEnvironmentVariableIsSet("TRISK_EXIT_AFTER_FIRST_PAINT"))
            QTimer::singleShot(0, qApp, [] {
                std::printf("first-paint %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
    }

private:
    QImage FPicture;
    bool FMarked = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    PictureWindow window(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Assets/background.png"));
    window.show();
    return app.exec();
}
