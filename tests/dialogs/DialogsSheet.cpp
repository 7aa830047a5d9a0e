// trisk-dialogs-sheet: the error, end-of-game and credits dialogs and the
// keys card as the player sees them, side by side in one PNG, so that a person can judge
// their look at a glance:
//
//     build/tests/dialogs/trisk-dialogs-sheet FILE.png

#include "dialogs/AttributionUI.h"
#include "dialogs/Error.h"
#include "app/Actions.h"
#include "dialogs/KeysUI.h"
#include "dialogs/WinUI.h"
#include "platform/Application.h"
#include "tests/dialogs/FormShot.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: trisk-dialogs-sheet FILE.png\n");
        return 2;
    }

    // The dialogs open over a shown main window, as in the program.
    QWidget main;
    main.setGeometry(50, 40, 1019, 738);
    main.show();

    std::vector<QImage> shots;
    TErrorForm error(&main);
    error.SetReport(QStringLiteral("Invalid game load"), QStringLiteral("The game save file is invalid."));
    shots.push_back(Shot(error));
    TWinForm win(&main);
    win.WinTitle->SetCaption(QStringLiteral("O has won!"));
    win.RecordLine->SetCaption(QStringLiteral("Hard — you 3 · computer 1 · draws 5"));
    win.TurningLine->SetCaption(QStringLiteral("Bottom centre let O win; Bottom right would have held the draw."));
    shots.push_back(Shot(win));
    TAboutForm about(&main);
    shots.push_back(Shot(about));
    TKeysForm keys(&main, TActionTable().KeysCard());
    shots.push_back(Shot(keys));

    int width = 0;
    int height = 0;
    for (const QImage &shot : shots) {
        width += shot.width() + 10;
        height = std::max(height, shot.height());
    }
    QImage sheet(width + 10, height + 20, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 40));
    QPainter painter(&sheet);
    int x = 10;
    for (const QImage &shot : shots) {
        painter.drawImage(x, 10, shot);
        x += shot.width() + 10;
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "trisk-dialogs-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
