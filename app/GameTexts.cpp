/*
 * Puts the game core's texts and numbers into the player's language. Translated looks a TGameText
 * up in the catalogues under its own context, translating each argument the same way before
 * filling it in; every other function builds a whole sentence under the GameTexts context and
 * fills in names of cells, sides and levels with QString::arg. The builders are layered: cell and
 * side names make move phrases, which make the taken-back and put-back lists, and one pair of
 * count helpers serves both the printed and the spoken record lines. No state is kept between
 * calls.
 */
#include "app/GameTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// The texts' context for the catalogues.
class TGameTexts {
    // The context passed is "GameTexts", not the class's name, so the catalogue entries for these
    // sentences are filed under that word.
    Q_DECLARE_TR_FUNCTIONS(GameTexts)
};

} // namespace

QString Translated(const TGameText &Text)
{
    // An empty context marks a text that is not looked up: its source comes back as it stands, and
    // its arguments are not filled in.
    if (Text.Context.empty())
        return QString::fromStdString(Text.Source);
    // An empty disambiguation is passed as a null pointer, so the lookup uses none at all; Count
    // goes to the catalogue to choose a plural form.
    const QString pattern =
        QCoreApplication::translate(Text.Context.c_str(), Text.Source.c_str(),
                                    Text.Disambiguation.empty() ? nullptr : Text.Disambiguation.c_str(), Text.Count);
    std::vector<std::string> arguments;
    arguments.reserve(Text.Arguments.size());
    // Each argument is a TGameText in its own right, so this recursion translates nested arguments
    // to any depth before the outer pattern is filled.
    for (const TGameText &argument : Text.Arguments)
        arguments.push_back(Translated(argument).toStdString());
    return QString::fromStdString(FillArguments(pattern.toStdString(), arguments, -1));
}

QString CellPlaceName(int32_t Cell)
{
    return Translated(CellPlace(Cell));
}

namespace {

// A cell's place inside a sentence: "top left".
QString PlaceInSentence(int32_t Cell)
{
    return Translated(CellPlaceInSentence(Cell));
}

} // namespace

QString ContentName(TContent Content)
{
    switch (Content) {
    case TContent::Empty: return TGameTexts::tr("empty");
    case TContent::X: return QStringLiteral("X");
    case TContent::O: return QStringLiteral("O");
    default: return TGameTexts::tr("unknown"); // a byte from a hand-edited saved game
    }
}

QString DifficultyName(uint8_t Difficulty)
{
    switch (Difficulty) {
    case 0: return TGameTexts::tr("Too Easy");
    case 1: return TGameTexts::tr("Easy");
    case 2: return TGameTexts::tr("Beginner");
    case 3: return TGameTexts::tr("Hard");
    // The empty name is what makes DifficultyButtonName fall back to the bare "Difficulty".
    default: return QString();
    }
}

namespace {

// A level's record in one of the catalogues' sentences: the level's name,
// then the player's wins, losses and draws.
QString LevelCounts(const QString &Sentence, const TGameRecord &Record, uint8_t Level)
{
    // A level past the last slot of the record is clamped, and the clamped level is also the one
    // named, so the name and the counts always belong together.
    const uint8_t level = std::min<uint8_t>(Level, RecordLevels - 1);
    const TLevelRecord &counts = Record.Level(level);
    // Each arg call replaces the lowest-numbered placeholder still left, so the name fills %1 and
    // wins, losses and draws fill %2, %3 and %4 in that order.
    return Sentence.arg(DifficultyName(level)).arg(counts.Wins).arg(counts.Losses).arg(counts.Draws);
}

// The two people's record: X's wins, O's wins, draws.
QString PeopleCounts(const QString &Sentence, const TGameRecord &Record)
{
    return Sentence.arg(Record.People.XWins).arg(Record.People.OWins).arg(Record.People.Draws);
}

} // namespace

QString LevelRecordLine(const TGameRecord &Record, uint8_t Level)
{
    return LevelCounts(TGameTexts::tr("%1 — you %2 · computer %3 · draws %4"), Record, Level);
}

QString PeopleRecordLine(const TGameRecord &Record)
{
    return PeopleCounts(TGameTexts::tr("X %1 · O %2 · draws %3"), Record);
}

QString RecordLine(const TGameRecord &Record, const TGameResult &Result)
{
    return Result.AgainstComputer ? LevelRecordLine(Record, Result.Level) : PeopleRecordLine(Record);
}

QString TurningLine(const TTurningMove &Turn)
{
    // The cell that begins the sentence, and the one inside it after the
    // semicolon.
    const QString played = CellPlaceName(Turn.Played);
    const QString better = PlaceInSentence(Turn.Better);
    switch (Turn.Kind) {
    case TTurnKind::tkLost:
        // An empty place for the better cell is taken to mean there was no better move, and the
        // shorter sentence is used.
        if (better.isEmpty())
            return TGameTexts::tr("%1 let %2 win.").arg(played, ContentName(Opponent(Turn.Side)));
        // Only a better move worth a win gives "would have won"; every other value of it is worded
        // as holding the draw.
        if (Turn.BetterValue == TGameValue::gvWin)
            return TGameTexts::tr("%1 let %2 win; %3 would have won.").arg(played, ContentName(Opponent(Turn.Side)), better);
        return TGameTexts::tr("%1 let %2 win; %3 would have held the draw.").arg(played, ContentName(Opponent(Turn.Side)), better);
    case TTurnKind::tkMissedWin:
        if (better.isEmpty())
            return TGameTexts::tr("%1 let the win slip.").arg(played);
        return TGameTexts::tr("%1 let the win slip; %2 would have won.").arg(played, better);
    // tkNone, and any kind not listed here, falls through to the empty text that the end-of-game
    // dialog shows as a blank line.
    case TTurnKind::tkNone: break;
    }
    return QString();
}

QString SpokenLevelRecordLine(const TGameRecord &Record, uint8_t Level)
{
    return LevelCounts(TGameTexts::tr("%1: you %2, computer %3, draws %4."), Record, Level);
}

QString SpokenRecordLine(const TGameRecord &Record, const TGameResult &Result)
{
    return Result.AgainstComputer ? SpokenLevelRecordLine(Record, Result.Level)
                                  : PeopleCounts(TGameTexts::tr("X %1, O %2, draws %3."), Record);
}

QString TurnText(TContent Turn, bool ComputerToMove)
{
    // A turn that is neither X nor O gives no text, which LoadedPhrase and NewGamePhrase then
    // carry as empty.
    if (SideOf(Turn) == TContent::Empty)
        return QString();
    return ComputerToMove ? TGameTexts::tr("%1 to move — computer").arg(ContentName(Turn)) : TGameTexts::tr("%1 to move").arg(ContentName(Turn));
}

QString GameOverText(TContent Winner)
{
    if (SideOf(Winner) == TContent::Empty)
        return TGameTexts::tr("Game over — a draw");
    return TGameTexts::tr("Game over — %1 won").arg(ContentName(Winner));
}

QString OpponentButtonName(bool PlayWithPC)
{
    return PlayWithPC ? TGameTexts::tr("Opponent: computer") : TGameTexts::tr("Opponent: person");
}

QString DifficultyButtonName(const QString &Level)
{
    return Level.isEmpty() ? TGameTexts::tr("Difficulty") : TGameTexts::tr("Difficulty: %1").arg(Level);
}

namespace {

QString JoinedMoves(const std::vector<TMove> &Moves)
{
    QStringList phrases;
    for (const TMove &move : Moves)
        phrases << MovePhrase(move);
    return phrases.join(QStringLiteral("; "));
}

} // namespace

QString CellPlaceNameInSentence(int32_t Cell)
{
    return PlaceInSentence(Cell);
}

QString MovePhrase(const TMove &Move)
{
    return TGameTexts::tr("%1, %2").arg(ContentName(SideOf(Move.Side)), PlaceInSentence(Move.Cell));
}

QString ComputerMovePhrase(const TMove &Move)
{
    return TGameTexts::tr("Computer: %1, %2").arg(ContentName(SideOf(Move.Side)), PlaceInSentence(Move.Cell));
}

QString PlayedForYouPhrase(TContent Side)
{
    return TGameTexts::tr("The computer played %1 for you; you are %2 now")
        .arg(ContentName(Side), ContentName(Opponent(Side)));
}

QString SidesPhrase(bool PlayWithPC)
{
    return PlayWithPC ? TGameTexts::tr("You are X; the computer is O") : TGameTexts::tr("X and O take turns");
}

QString TakenBackPhrase(const std::vector<TMove> &Moves)
{
    return TGameTexts::tr("Taken back: %1").arg(JoinedMoves(Moves));
}

QString PutBackPhrase(const std::vector<TMove> &Moves)
{
    return TGameTexts::tr("Put back: %1").arg(JoinedMoves(Moves));
}

QString NewGamePhrase(TContent Turn)
{
    return TGameTexts::tr("New game, %1").arg(TurnText(Turn, false));
}

QString LoadedPhrase(const TContents &Cells, TContent Turn)
{
    QStringList parts;
    // X's cells are listed first, then O's, each in cell order; a side with no marks is left out.
    // With X on cells 0 and 4 and O on 2, the parts are X's list, then O's list, then the turn,
    // joined by full stops.
    for (const TContent side : {TContent::X, TContent::O}) {
        QStringList places;
        for (int32_t cell = 0; cell < static_cast<int32_t>(CellCount); ++cell)
            if (Cells[static_cast<std::size_t>(cell)] == side)
                places << PlaceInSentence(cell);
        if (!places.isEmpty())
            parts << TGameTexts::tr("%1: %2").arg(ContentName(side), places.join(QStringLiteral(", ")));
    }
    if (parts.isEmpty())
        parts << TGameTexts::tr("Empty board");
    const QString turn = TurnText(Turn, false);
    // An empty turn text is left out rather than adding a trailing ". ".
    if (!turn.isEmpty())
        parts << turn;
    return parts.join(QStringLiteral(". "));
}

QString HintPhrase(int32_t Cell)
{
    // A value that is not a cell, such as the -1 of no move, gives "No hint".
    return IsCell(Cell) ? TGameTexts::tr("Hint: %1").arg(PlaceInSentence(Cell)) : TGameTexts::tr("No hint");
}

QString EndPhrase(TContent Winner, int32_t Line)
{
    // A winner with a line number outside WinLines is worded as a draw, so WinLines is never
    // indexed out of range.
    if (SideOf(Winner) == TContent::Empty || Line < 0 || Line >= static_cast<int32_t>(WinLines.size()))
        return TGameTexts::tr("It's a draw");
    QStringList places;
    for (const int32_t cell : WinLines[static_cast<std::size_t>(Line)])
        places << PlaceInSentence(cell);
    return TGameTexts::tr("%1 has won: %2").arg(ContentName(Winner), places.join(QStringLiteral(", ")));
}
