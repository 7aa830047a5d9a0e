#pragma once
// What the push-button tests share: a known system accent, an active
// application, press-animation waits that return at once (and are noted),
// and a shown form to put buttons on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>
#include <optional>
#include <vector>

#include "pack/visual/Button.h"
#include "pack/visual/Components.h"
#include "platform/Forms.h"
#include "platform/QtColor.h"
#include "platform/Registry.h"
#include "platform/Sleep.h"
#include "tests/support/Colours.h"

namespace ButtonTesting {

// Brightness 120: inside the band, so the adjusted accent is the accent itself.
constexpr TColor SystemAccent = Rgb(100, 120, 140);
constexpr TColor FormColor = Rgb(236, 236, 236);

// The colours of the dialogs' buttons.
constexpr TColor DialogEnter = 16724889;
constexpr TColor DialogLeave = 16711808;
constexpr TColor DialogDown = 16751615;

// What the button shows on the screen.
inline QImage Shot(Ferrow::CButton &button)
{
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline TColor PixelAt(const QImage &image, int x, int y)
{
    return FromQRgb(image.pixel(x, y));
}

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FStore = std::make_shared<TRegistryMemoryStore>();
        FStore->Set(TRegistryRoot::CurrentUser, "Software\\Microsoft\\Windows\\DWM\\", "AccentColor",
                    int32_t(SystemAccent));
        SetRegistryStore(FStore);
        Ferrow::AccentReadTime = 0;
        FWasActive = SetApplicationActive(true);
        FPreviousSleep = SetSleepHandler([this](int ms) { Sleeps.push_back(ms); });
        Form = std::make_unique<TForm>();
        Form->resize(400, 200);
        Form->SetColor(FormColor);
        Form->show();
    }

    void TearDown() override
    {
        Form.reset();
        SetSleepHandler(FPreviousSleep);
        SetApplicationActive(FWasActive);
        SetRegistryStore(nullptr);
        Ferrow::AccentReadTime = 0;
    }

    // Makes the form the active window, so that focus events arrive and
    // repaints reach the screen at once; false when it did not become one.
    bool ActivateForm()
    {
        Form->activateWindow();
        QApplication::processEvents();
        return QApplication::activeWindow() == Form.get();
    }

    // A shown button on the form (owned by it).
    Ferrow::CButton &NewButton(int width = 110, int height = 40)
    {
        auto *button = new Ferrow::CButton(Form.get());
        button->setGeometry(10, 10, width, height);
        button->show();
        return *button;
    }

    // The configuration every dialog button of the program has: 177 x 49,
    // a 2-pixel white frame around a purple face, square corners.
    Ferrow::CButton &DialogButton(const QString &caption = QStringLiteral("OK"))
    {
        Ferrow::CButton &button = NewButton(177, 49);
        button.SetColor(clBtnFace);
        button.SetUseAccentColor(Ferrow::CAccentColor::acNone);
        TFont font;
        font.SetName(QStringLiteral("Segoe UI Semibold"));
        font.SetHeight(-21);
        font.SetColor(14123546);
        button.SetFont(font);
        button.Colors().SetEnter(DialogEnter);
        button.Colors().SetLeave(DialogLeave);
        button.Colors().SetDown(DialogDown);
        button.Colors().SetBLine(clWhite);
        button.TextColors().SetDown(clBlack);
        button.UnderLine().SetEnable(false);
        button.Pen().SetColor(clWhite);
        button.Pen().SetWidth(2);
        button.SetRoundTransparent(false);
        button.SetRoundAmount(0);
        button.SetText(caption);
        return button;
    }

    std::unique_ptr<TForm> Form;
    std::vector<int> Sleeps;

private:
    std::shared_ptr<TRegistryMemoryStore> FStore;
    std::optional<bool> FWasActive;
    TSleepHandler FPreviousSleep;
};

} // namespace ButtonTesting
