#include "game/GameText.h"

std::string FillArguments(const std::string &Pattern, const std::vector<std::string> &Arguments, int Count)
{
    std::string text;
    text.reserve(Pattern.size());
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        const char next = i + 1 < Pattern.size() ? Pattern[i + 1] : '\0';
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
