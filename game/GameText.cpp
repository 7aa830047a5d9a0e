/*
 * Renders a game text in the program's own words and names cells by their place on the board.
 * Render works recursively: each argument is rendered first, then FillArguments places the results
 * into the pattern. A text with no Context is returned as its Source untouched, so its "%"
 * sequences are never filled.
 */
#include "game/GameText.h"

#include <array>

std::string FillArguments(const std::string &Pattern, const std::vector<std::string> &Arguments, int Count)
{
    std::string text;
    text.reserve(Pattern.size());
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        // At the last character next is '\0', so a trailing '%' is copied as it is.
        const char next = i + 1 < Pattern.size() ? Pattern[i + 1] : '\0';
        // Only "%1" to "%9" with a matching argument are replaced. With two arguments, "%3" stays
        // literal, and "%1 at %2" with {"X", "5"} gives "X at 5".
        if (Pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < Arguments.size()) {
            text += Arguments[static_cast<std::size_t>(next - '1')];
            ++i;
        } else if (Pattern[i] == '%' && next == 'n' && Count != -1) {
            text += std::to_string(Count);
            ++i;
        } else {
            text += Pattern[i];
        }
    }
    return text;
}

std::string TGameText::Render() const
{
    if (Context.empty())
        return Source;
    std::vector<std::string> arguments;
    arguments.reserve(Arguments.size());
    for (const TGameText &argument : Arguments)
        arguments.push_back(argument.Render());
    return FillArguments(Source, arguments, Count);
}

namespace {

// Each cell's place as it begins a sentence, and inside one, row by row from
// the top left; nothing for any other value.
TGameText PlaceOf(int32_t Cell, bool InSentence)
{
    // The table is function-local static, built on first use; index 0 is the place at the start of
    // a sentence and index 1 the place inside one.
    static const std::array<std::array<TGameText, 2>, 9> names{{
        {TrText("GameTexts", "Top left"), TrText("GameTexts", "top left")},
        {TrText("GameTexts", "Top centre"), TrText("GameTexts", "top centre")},
        {TrText("GameTexts", "Top right"), TrText("GameTexts", "top right")},
        {TrText("GameTexts", "Centre left"), TrText("GameTexts", "centre left")},
        {TrText("GameTexts", "Centre"), TrText("GameTexts", "centre")},
        {TrText("GameTexts", "Centre right"), TrText("GameTexts", "centre right")},
        {TrText("GameTexts", "Bottom left"), TrText("GameTexts", "bottom left")},
        {TrText("GameTexts", "Bottom centre"), TrText("GameTexts", "bottom centre")},
        {TrText("GameTexts", "Bottom right"), TrText("GameTexts", "bottom right")},
    }};
    // Any cell outside 0 to 8 gives an empty plain text.
    if (Cell < 0 || Cell >= static_cast<int32_t>(names.size()))
        return PlainText({});
    return names[static_cast<std::size_t>(Cell)][InSentence ? 1 : 0];
}

} // namespace

TGameText CellPlace(int32_t Cell)
{
    return PlaceOf(Cell, false);
}

TGameText CellPlaceInSentence(int32_t Cell)
{
    return PlaceOf(Cell, true);
}
