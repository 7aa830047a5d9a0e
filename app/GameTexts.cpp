#include "app/GameTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

QString Tr(const char *Text)
{
    return QCoreApplication::translate("GameTexts", Text);
}

QString SideName(TContent Side)
{
    return Side == TContent::O ? QStringLiteral("O") : QStringLiteral("X");
}

} // namespace

QString CellPlaceName(int32_t Cell)
{
    static const std::array<const char *, CellCount> places{
        QT_TRANSLATE_NOOP("GameTexts", "Top left"),      QT_TRANSLATE_NOOP("GameTexts", "Top centre"),
        QT_TRANSLATE_NOOP("GameTexts", "Top right"),     QT_TRANSLATE_NOOP("GameTexts", "Centre left"),
        QT_TRANSLATE_NOOP("GameTexts", "Centre"),        QT_TRANSLATE_NOOP("GameTexts", "Centre right"),
        QT_TRANSLATE_NOOP("GameTexts", "Bottom left"),   QT_TRANSLATE_NOOP("GameTexts", "Bottom centre"),
        QT_TRANSLATE_NOOP("GameTexts", "Bottom right"),
    };
    return IsCell(Cell) ? Tr(places[static_cast<std::size_t>(Cell)]) : QString();
}

QString ContentName(TContent Content)
{
    switch (Content) {
    case TContent::Empty: return Tr("empty");
    case TContent::X: return QStringLiteral("X");
    case TContent::O: return QStringLiteral("O");
    default: return Tr("unknown"); // a byte from a hand-edited saved game
    }
}

QString DifficultyName(uint8_t Difficulty)
{
    switch (Difficulty) {
    case 0: return QStringLiteral("Too Easy");
    case 1: return QStringLiteral("Easy");
    case 2: return QStringLiteral("Beginner");
    case 3: return QStringLiteral("Hard");
    default: return QString();
    }
}

QString LevelRecordLine(const TGameRecord &Record, uint8_t Level)
{
    const uint8_t level = std::min<uint8_t>(Level, RecordLevels - 1);
    const TLevelRecord &counts = Record.Level(level);
    return Tr("%1 — you %2 · computer %3 · draws %4")
        .arg(DifficultyName(level))
        .arg(counts.Wins)
        .arg(counts.Losses)
        .arg(counts.Draws);
}

QString PeopleRecordLine(const TGameRecord &Record)
{
    return Tr("X %1 · O %2 · draws %3").arg(Record.People.XWins).arg(Record.People.OWins).arg(Record.People.Draws);
}

QString RecordLine(const TGameRecord &Record, const TGameResult &Result)
{
    return Result.AgainstComputer ? LevelRecordLine(Record, Result.Level) : PeopleRecordLine(Record);
}

QString TurningLine(const TTurningMove &Turn)
{
    const QString played = CellPlaceName(Turn.Played);
    const QString better = CellPlaceName(Turn.Better);
    switch (Turn.Kind) {
    case TTurnKind::tkLost:
        if (better.isEmpty())
            return Tr("%1 let %2 win.").arg(played, SideName(Opponent(Turn.Side)));
        if (Turn.BetterValue == TGameValue::gvWin)
            return Tr("%1 let %2 win; %3 would have won.").arg(played, SideName(Opponent(Turn.Side)), better);
        return Tr("%1 let %2 win; %3 would have held the draw.").arg(played, SideName(Opponent(Turn.Side)), better);
    case TTurnKind::tkMissedWin:
        if (better.isEmpty())
            return Tr("%1 let the win slip.").arg(played);
        return Tr("%1 let the win slip; %2 would have won.").arg(played, better);
    case TTurnKind::tkNone: break;
    }
    return QString();
}
