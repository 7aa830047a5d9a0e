// Which sounds the window plays, and what the player does with a file.

#include "WindowFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

TEST_F(WindowTest, SoundsOffPlaysNothingAtAll)
{
    StartWindow();
    Form->EnableSoundEffects = false;
    Form->Game->Options.PlayWithPC = false;
    const TPoint c0 = CellCentre(0);
    Click(c0.X, c0.Y);              // would be click.wav
    Click(c0.X, c0.Y);              // would be notif.wav
    Form->MakeError(QStringLiteral("Title"), QStringLiteral("Text")); // would be close_menu.wav
    Form->TexturesFolder = QStringLiteral(".\\NoSuchFolder");
    Form->PlaySoundEffect(QStringLiteral("click.wav")); // would beep
    EXPECT_TRUE(Sounds->Started.isEmpty());
    EXPECT_EQ(Sounds->Beeps, 0);
}

TEST_F(WindowTest, SoundsComeFromTheTexturesFolderOrBeep)
{
    StartWindow();
    Form->PlaySoundEffect(QStringLiteral("notif.wav"));
    Form->MakeError(QStringLiteral("Title"), QStringLiteral("Text"));
    EXPECT_EQ(Sounds->Started, (QStringList{QStringLiteral("notif.wav"), QStringLiteral("close_menu.wav")}));
    EXPECT_EQ(Sounds->Beeps, 0);

    // A folder without the file gives the alert beep instead.
    ASSERT_TRUE(QFile::remove(Scratch.filePath(QStringLiteral("Assets/win.wav"))));
    Form->PlaySoundEffect(QStringLiteral("win.wav"));
    EXPECT_EQ(Sounds->Beeps, 1);
    EXPECT_EQ(Sounds->Started.size(), 2);
}

TEST_F(WindowTest, RealPlayerReturnsAtOnceWithOrWithoutADevice)
{
    // The system output: silent here when no audio device exists, and never
    // blocking; a new sound replaces the one still playing.
    TestApp();
    TSoundPlayer player;
    const QString wav = Scratch.filePath(QStringLiteral("Assets/click.wav"));
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 20; ++i)
        player.PlayAsync(wav);
    player.PlayAsync(Scratch.filePath(QStringLiteral("Assets/notif.wav")));
    QCoreApplication::processEvents();
    EXPECT_LT(clock.elapsed(), 2000);
}
