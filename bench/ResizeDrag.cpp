// How long each step of a drag of the window's corner takes to reach the
// screen, for Trisk's window and for a plain Qt window showing the same two
// pictures, on the X server of $DISPLAY (scripts/measure-resize.sh runs the
// two side by side on a private one):
//
//   resize_drag plain|trisk
//
// Run from a folder holding the textures folder "Assets". The window is shown
// at the design size, then taken through 40 sizes a few pixels apart, out and
// back in, as a drag brings them. A step sets the new size, paints the
// window and waits until the X server has taken the frame. Prints
// "<mean ms a step> <median ms a step>".

#include "app/TriskUI.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr QSize DesignSize(1019, 738);

// Where Trisk puts its board: the view between y = 80 and the button bar
// (a fourteenth of the height), less 100 pixels for the banner, 20 pixels in
// from either side.
int BoardSide(QSize window)
{
    const int view = window.height() - 80 - window.height() / 14;
    return std::max(0, std::min(view - 100, window.width() - 40));
}

// The yardstick: a plain Qt window showing the background and the board,
// each decoded once and scaled smoothly once per size, the background filling
// the window (centred, its proportions kept), the board where Trisk puts it.
class PlainWindow : public QWidget {
public:
    PlainWindow()
        : FBackground(QStringLiteral("Assets/background.png")), FBoard(QStringLiteral("Assets/game_board.png"))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(DesignSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const int side = BoardSide(size());
        if (FScaledFor != size()) {
            FBackgroundDrawn = FBackground.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            FBoardDrawn = FBoard.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            FScaledFor = size();
        }
        QPainter painter(this);
        painter.drawImage(QPoint((width() - FBackgroundDrawn.width()) / 2, (height() - FBackgroundDrawn.height()) / 2),
                          FBackgroundDrawn);
        painter.drawImage(QPoint((width() - side) / 2, 80), FBoardDrawn);
    }

private:
    QImage FBackground;
    QImage FBoard;
    QImage FBackgroundDrawn;
    QImage FBoardDrawn;
    QSize FScaledFor;
};

// Twenty sizes out from the design size, then twenty back in past it.
std::vector<QSize> DragSizes()
{
    std::vector<QSize> sizes;
    QSize size = DesignSize;
    for (int i = 0; i < 20; ++i)
        sizes.push_back(size += QSize(9, 6));
    for (int i = 0; i < 20; ++i)
        sizes.push_back(size -= QSize(12, 8));
    return sizes;
}

// One step: the new size, the window painted, the frame taken by the X
// server (QGuiApplication::sync waits for its answer and delivers what the
// window system sent meanwhile, such as the exposure of a grown window).
double StepMs(QWidget &window, QSize size)
{
    QElapsedTimer clock;
    clock.start();
    window.resize(size);
    window.repaint();
    QGuiApplication::sync();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const bool plain = argc == 2 && std::strcmp(argv[1], "plain") == 0;
    if (argc != 2 || (!plain && std::strcmp(argv[1], "trisk") != 0)) {
        std::fprintf(stderr, "usage: resize_drag plain|trisk\n");
        return 2;
    }
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (plain) {
        window = std::make_unique<PlainWindow>();
    } else {
        auto form = std::make_unique<TVelkaForm>();
        if (form->Terminated())
            return 1;
        window = std::move(form);
    }
    window->show();
    QGuiApplication::sync();
    window->repaint();
    QGuiApplication::sync();

    std::vector<double> steps;
    for (const QSize size : DragSizes())
        steps.push_back(StepMs(*window, size));
    const double mean = std::accumulate(steps.begin(), steps.end(), 0.0) / static_cast<double>(steps.size());
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    std::printf("%.2f %.2f\n", mean, steps[steps.size() / 2]);
    return 0;
}
