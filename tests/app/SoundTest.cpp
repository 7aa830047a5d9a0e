// Which sounds the window plays, and what the player does with a file.

#include "WindowFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

TEST_F(WindowTest, SoundsOffPlaysNothingAtAll)
{
    StartWindow();
    Form->SettingsVariables().EnableSoundEffects = false;
    Form->Game().Options.PlayWithPC = false;
    const TPoint c0 = CellCentre(0);
    Click(c0.X, c0.Y);              // would be click.wav
    Click(c0.X, c0.Y);              // would be notif.wav
    Form->MakeError(QStringLiteral("Title"), QStringLiteral("Text")); // would be close_menu.wav
    Form->SettingsVariables().TexturesFolder = ".\\NoSuchFolder";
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
    // The system output from the real sound module: silent here when no
    // audio device exists, and never blocking; a new sound replaces the one
    // still playing. A module that is missing leaves the output silent, and
    // a file that does not exist still only beeps.
    const QString wav = Scratch.filePath(QStringLiteral("Assets/click.wav"));
    for (const QString &module : {QStringLiteral(TRISK_SOUND_MODULE), Scratch.filePath(SoundModuleFileName())}) {
        SCOPED_TRACE(module.toStdString());
        TSoundPlayer player;
        player.SetOutput(CreateSystemSoundOutput(module));
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 20; ++i)
            player.PlayAsync(wav);
        player.PlayAsync(Scratch.filePath(QStringLiteral("Assets/notif.wav")));
        player.PlayAsync(Scratch.filePath(QStringLiteral("Assets/no-such.wav")));
        QCoreApplication::processEvents();
        EXPECT_LT(clock.elapsed(), 2000);
    }
}

TEST(SoundModule, ProgramLinksNoMultimediaAndFindsTheModuleBesideIt)
{
    // Starting the program must not load the audio libraries; they come with
    // the module, which is built beside the program.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(TRISK_PROGRAM)});
    ASSERT_TRUE(ldd.waitForFinished());
    const QByteArray libraries = ldd.readAllStandardOutput();
    EXPECT_TRUE(libraries.contains("libQt6Widgets"));
    EXPECT_FALSE(libraries.contains("Multimedia")) << libraries.constData();
    EXPECT_EQ(QFileInfo(QStringLiteral(TRISK_SOUND_MODULE)).fileName(), SoundModuleFileName());
    EXPECT_EQ(QFileInfo(QStringLiteral(TRISK_SOUND_MODULE)).absolutePath(),
              QFileInfo(QStringLiteral(TRISK_PROGRAM)).absolutePath());
}
