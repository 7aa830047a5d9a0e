#pragma once
// A text the game shows the player, kept as a sentence in the program's own
// words with its arguments apart until it is shown: the window then shows
// the sentence in the player's language (through the translation catalogues)
// and fills the arguments in there. Whole sentences only, so that every
// language can order its words as it must.
//
// Source holds "%1", "%2", ... where the arguments go, and "%n" where Count
// goes when the sentence depends on a number. An argument is itself a text:
// one with a Context is translated in turn, one without is a plain value
// shown as it is (a number, a file name).
//
// The sentences are written with TrText and TrCountText, which the
// translation tools read as they read Qt's QT_TRANSLATE_NOOP and
// QT_TRANSLATE_N_NOOP: a context and a literal, nothing else inside the
// brackets. Standard library only.

#include <string>
#include <utility>
#include <vector>

struct TGameText {
    std::string Context; // empty: a plain value
    std::string Source;
    std::vector<TGameText> Arguments;
    int Count = -1; // for "%n"; -1 when the sentence has none

    // The next argument, "%1" first.
    TGameText With(TGameText Argument) &&
    {
        Arguments.push_back(std::move(Argument));
        return std::move(*this);
    }
    // The number "%n" stands for.
    TGameText Counting(int Value) &&
    {
        Count = Value;
        return std::move(*this);
    }

    // The text in the program's own words, arguments filled in: what a
    // player sees where no catalogue applies.
    std::string Render() const;

    friend bool operator==(const TGameText &, const TGameText &) = default;
};

// A sentence to translate.
inline TGameText TrText(const char *Context, const char *Source)
{
    return TGameText{Context, Source, {}, -1};
}

// A sentence that depends on a number, written "%n" in it; give the number
// with Counting.
inline TGameText TrCountText(const char *Context, const char *Source)
{
    return TGameText{Context, Source, {}, 0};
}

// A value shown as it is.
inline TGameText PlainText(std::string Value)
{
    return TGameText{{}, std::move(Value), {}, -1};
}

// Replaces "%1" to "%9" in Pattern by the arguments and "%n" by Count (when
// not -1), in one pass, so that an argument holding a "%" stays as it is.
std::string FillArguments(const std::string &Pattern, const std::vector<std::string> &Arguments, int Count);
