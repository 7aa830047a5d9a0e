#pragma once
// The one timer that ends a change of the window's size. A player dragging
// the window's edge brings a new size many times a second, and decoding the
// background and the board from their files at each of them made a step cost
// several times what drawing it does. So from the first new size on,
// decoding is held: every picture is drawn scaled from what it keeps. Once
// no new size has come for SettleMs the hold ends and the window is drawn
// again, each picture decoded from its file at the final size: exactly what
// a start at that size shows.

#include "platform/Controls.h"
#include "platform/Picture.h"

#include <functional>
#include <memory>

class TResizeSettle {
public:
    // How long a size must hold before the pictures are decoded for it: a
    // drag's steps come far closer together, a pause this short is hardly
    // seen.
    static constexpr int SettleMs = 150;

    // Settled draws the window again once the hold has ended.
    explicit TResizeSettle(std::function<void()> Settled);
    ~TResizeSettle();
    TResizeSettle(const TResizeSettle &) = delete;
    TResizeSettle &operator=(const TResizeSettle &) = delete;

    // A new size of the shown window: the pictures stand in, scaled, until
    // the size has held for SettleMs.
    void Resized();
    // The timer's handler: ends the hold and draws the window again.
    void SettleTimer();

    // True from a new size until it has settled.
    bool Holding() const { return FHold != nullptr; }

private:
    std::unique_ptr<TTimer> FSettle;
    std::unique_ptr<TDecodingHold> FHold;
    std::function<void()> FSettled;
};
