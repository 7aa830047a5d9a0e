#include "app/ResizeSettle.h"

TResizeSettle::TResizeSettle(std::function<void()> Settled)
    : FSettle(std::make_unique<TTimer>(SettleMs, false)), FSettled(std::move(Settled))
{
    FSettle->OnTimer = [this] { SettleTimer(); };
}

TResizeSettle::~TResizeSettle() = default;

void TResizeSettle::Resized()
{
    if (!FHold)
        FHold = std::make_unique<TDecodingHold>();
    // Each new size starts the wait again: enabling a running timer keeps
    // its period.
    FSettle->SetEnabled(false);
    FSettle->SetEnabled(true);
}

void TResizeSettle::SettleTimer()
{
    FSettle->SetEnabled(false);
    FHold.reset();
    if (FSettled)
        FSettled();
}
