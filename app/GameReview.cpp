#include "app/GameReview.h"

#include "app/BoardView.h"
#include "app/GameTexts.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// What may be done while a review is open: what neither changes the game
// nor leaves the board (the keys card, full screen, the menu's folding, the
// credits, the outcome letters, a copy of the game).
bool LeavesTheGameAlone(TActionId Id)
{
    using enum TActionId;
    switch (Id) {
    case aiMenu:
    case aiCredits:
    case aiKeys:
    case aiFullscreen:
    case aiOutcomes:
    case aiCopyGame: return true;
    default: return false;
    }
}

} // namespace

TGameReview::TGameReview(QWidget &Window, TBoardView &Board, std::function<void(const QString &)> Notify)
    : FWindow(Window), FBoard(Board), FNotify(std::move(Notify))
{
}

TGameReview::~TGameReview()
{
    if (FActive)
        qApp->removeEventFilter(this);
    if (FLoop != nullptr)
        FLoop->quit();
}

bool TGameReview::Open(const TReview &Review, TReviewFrom From)
{
    if (Review.Moves.empty()) {
        FNotify(tr("There are no moves to review yet."));
        return false;
    }
    FReview = Review;
    FFrom = From;
    FStep = Count();
    FWindowClosed = false;
    if (!FActive) {
        FActive = true;
        // The review's keys act wherever the keyboard is in the window.
        qApp->installEventFilter(this);
    }
    FBoard.RedrawAll();
    FBoard.Announce(tr("Reviewing the game. %1").arg(SpokenLine()));
    return true;
}

bool TGameReview::RunUntilLeft()
{
    if (FActive) {
        QEventLoop loop;
        FLoop = &loop;
        loop.exec();
        FLoop = nullptr;
    }
    return FWindowClosed;
}

void TGameReview::Leave()
{
    if (!FActive)
        return;
    FActive = false;
    qApp->removeEventFilter(this);
    FBoard.RedrawAll();
    // From the dialog, the dialog coming back says where the player is.
    if (FFrom == TReviewFrom::rfGame)
        FBoard.Announce(tr("Back to the game."));
    if (FLoop != nullptr)
        FLoop->quit();
}

void TGameReview::GoTo(std::size_t Step)
{
    FStep = std::min(Step, Count());
    Show();
}

void TGameReview::StepBy(int Moves)
{
    const auto step = static_cast<std::ptrdiff_t>(FStep) + Moves;
    GoTo(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, step)));
}

// At either end a step shows the same position again, and says it again:
// a player who cannot see the board hears that it went no further.
void TGameReview::Show()
{
    FBoard.RedrawAll();
    FBoard.Announce(SpokenLine());
}

const TReviewedMove *TGameReview::Shown() const
{
    return FStep == 0 ? nullptr : &FReview.Moves[FStep - 1];
}

const TContents &TGameReview::Position() const
{
    const TReviewedMove *move = Shown();
    return move != nullptr ? move->Position : FReview.Start;
}

TContent TGameReview::ToMove() const
{
    if (const TReviewedMove *move = Shown())
        return Opponent(move->Move.Side);
    return FReview.Moves.empty() ? TContent::X : FReview.Moves.front().Move.Side;
}

int32_t TGameReview::MovedCell() const
{
    const TReviewedMove *move = Shown();
    return move != nullptr ? move->Move.Cell : -1;
}

int32_t TGameReview::BetterCell() const
{
    const TReviewedMove *move = Shown();
    return move != nullptr ? move->Better : -1;
}

TVerdict TGameReview::Verdict() const
{
    const TReviewedMove *move = Shown();
    return move != nullptr ? move->Verdict : TVerdict::vdNone;
}

namespace {

// What the move did, as the line's last part: "best", "mistake: it let O
// win; centre would have held the draw"; empty without a verdict.
QString VerdictPhrase(const TReviewedMove &Move)
{
    const QString opponent = ContentName(Opponent(Move.Move.Side));
    const QString better = CellPlaceNameInSentence(Move.Better);
    switch (Move.Verdict) {
    case TVerdict::vdBest: return TGameReview::tr("best");
    case TVerdict::vdMistake:
        if (better.isEmpty())
            return TGameReview::tr("mistake");
        if (Move.Before == TGameValue::gvWin)
            return TGameReview::tr("mistake: it let the win slip; %1 would have won").arg(better);
        return TGameReview::tr("mistake: it let %1 win; %2 would have held the draw").arg(opponent, better);
    case TVerdict::vdBlunder:
        if (better.isEmpty())
            return TGameReview::tr("blunder");
        return TGameReview::tr("blunder: it let %1 win; %2 would have won").arg(opponent, better);
    case TVerdict::vdNone: break;
    }
    return QString();
}

} // namespace

QString TGameReview::Line() const
{
    return Describe(false);
}

QString TGameReview::SpokenLine() const
{
    return Describe(true);
}

// The line as shown joins its parts with dots; spoken, with commas, which a
// screen reader pauses at instead of naming them.
QString TGameReview::Describe(bool Spoken) const
{
    const TReviewedMove *move = Shown();
    const int count = static_cast<int>(Count());
    // The source text for one move and for several, so that it reads right
    // where no catalogue applies; each has the plural forms of a catalogue.
    if (move == nullptr && count == 1)
        return Spoken ? tr("Before the first move, %n move", nullptr, count)
                      : tr("Before the first move · %n move", nullptr, count);
    if (move == nullptr)
        return Spoken ? tr("Before the first move, %n moves", nullptr, count)
                      : tr("Before the first move · %n moves", nullptr, count);
    QString who;
    if (Spoken)
        who = move->Move.ByComputer ? tr("%1, chosen by the computer").arg(MovePhrase(move->Move))
                                    : MovePhrase(move->Move);
    else
        who = (move->Move.ByComputer ? tr("%1 %2 (computer)") : tr("%1 %2"))
                  .arg(ContentName(SideOf(move->Move.Side)), CellPlaceNameInSentence(move->Move.Cell));
    const QString verdict = VerdictPhrase(*move);
    const QString number = QString::number(FStep);
    const QString total = QString::number(count);
    if (verdict.isEmpty())
        return (Spoken ? tr("Move %1 of %2, %3") : tr("Move %1 of %2 · %3")).arg(number, total, who);
    return (Spoken ? tr("Move %1 of %2, %3, %4") : tr("Move %1 of %2 · %3 · %4")).arg(number, total, who, verdict);
}

std::function<void()> TGameReview::Guard(TActionId Id, std::function<void()> Handler)
{
    if (!Handler)
        return Handler;
    return [this, Id, handler = std::move(Handler)] {
        if (!FActive || LeavesTheGameAlone(Id))
            handler();
        else if (Id != TActionId::aiReview) // v again: the review is already open
            Refuse();
    };
}

void TGameReview::Refuse()
{
    FNotify(tr("Press Escape to leave the review."));
}

bool TGameReview::eventFilter(QObject *Watched, QEvent *Event)
{
    if (!FActive || !Watched->isWidgetType() || static_cast<QWidget *>(Watched)->window() != &FWindow)
        return false;
    if (Event->type() == QEvent::Close && Watched == &FWindow) {
        // The window goes: so does the review, and a dialog waiting on it.
        FWindowClosed = true;
        Leave();
        return false;
    }
    return Event->type() == QEvent::KeyPress && KeyPressed(*static_cast<QKeyEvent *>(Event));
}

bool TGameReview::KeyPressed(const QKeyEvent &Key)
{
    if ((Key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (Key.key()) {
    case Qt::Key_Left: StepBy(-1); return true;
    case Qt::Key_Right: StepBy(1); return true;
    case Qt::Key_Home: GoTo(0); return true;
    case Qt::Key_End: GoTo(Count()); return true;
    case Qt::Key_Escape: Leave(); return true;
    default: return false;
    }
}

QString ReviewSummaryLine(const std::vector<TSideVerdicts> &Sides, bool AgainstComputer)
{
    QStringList sides;
    for (const TSideVerdicts &side : Sides) {
        QStringList counts;
        if (side.Best > 0)
            counts << TGameReview::tr("%n best", nullptr, static_cast<int>(side.Best));
        // One and several apart, so that the source text reads right too.
        const int mistakes = static_cast<int>(side.Mistakes);
        const int blunders = static_cast<int>(side.Blunders);
        if (mistakes == 1)
            counts << TGameReview::tr("%n mistake", nullptr, mistakes);
        else if (mistakes > 1)
            counts << TGameReview::tr("%n mistakes", nullptr, mistakes);
        if (blunders == 1)
            counts << TGameReview::tr("%n blunder", nullptr, blunders);
        else if (blunders > 1)
            counts << TGameReview::tr("%n blunders", nullptr, blunders);
        if (counts.isEmpty())
            continue;
        const QString joined = counts.join(QStringLiteral(", "));
        sides << (AgainstComputer ? TGameReview::tr("You: %1").arg(joined)
                                  : TGameReview::tr("%1: %2").arg(ContentName(side.Side), joined));
    }
    return sides.join(QLatin1Char('\n'));
}

QString SpokenReviewSummary(const QString &Line)
{
    if (Line.isEmpty())
        return Line;
    return QString(Line).replace(QLatin1Char('\n'), QStringLiteral(". ")) + QLatin1Char('.');
}
