#include "QtTestApp.h"

#include "platform/QtColor.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

int argc = 1;
char name[] = "trisk_platform_tests";
char *argv[] = {name, nullptr};

// The application object ends with the test run, before the program's
// static objects (Qt's own included) go away.
class QtAppEnvironment : public ::testing::Environment {
public:
    void Start()
    {
        if (!app_ && !QCoreApplication::instance()) app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

QtAppEnvironment *const environment =
    static_cast<QtAppEnvironment *>(::testing::AddGlobalTestEnvironment(new QtAppEnvironment));

} // namespace

void EnsureQtApp()
{
    environment->Start();
}

QImage FilledImage(int width, int height, TColor color)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(ToQColor(color));
    return image;
}

TColor PixelColor(const QImage &image, int x, int y)
{
    return FromQRgb(image.pixel(x, y));
}
