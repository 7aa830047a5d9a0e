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
// A catalogue may leave out an argument that the program's own words use,
// or use one they leave out: the computer's reason names its cell by number
// in the program's own words and by its place on the board in a catalogue,
// so it carries both.
//
// The sentences are written with TrText, TrTextAs and TrCountText, which the
// translation tools read as they read Qt's QT_TRANSLATE_NOOP,
// QT_TRANSLATE_NOOP3 and QT_TRANSLATE_N_NOOP: a context and literals,
// nothing else inside the brackets. Standard library only.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct TGameText {
    std::string Context; // empty: a plain value
    std::string Source;
    std::vector<TGameText> Arguments;
    int Count = -1; // for "%n"; -1 when the sentence has none
    // Tells apart two sentences of the same words that a catalogue says
    // differently (a hint and the computer's own move); empty for none.
    std::string Disambiguation;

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
    return TGameText{Context, Source, {}, -1, {}};
}

// A sentence whose words another sentence of the context shares, told
// apart for the catalogues by Disambiguation.
inline TGameText TrTextAs(const char *Context, const char *Source, const char *Disambiguation)
{
    return TGameText{Context, Source, {}, -1, Disambiguation};
}

// A sentence that depends on a number, written "%n" in it; give the number
// with Counting.
inline TGameText TrCountText(const char *Context, const char *Source)
{
    return TGameText{Context, Source, {}, 0, {}};
}

// A value shown as it is.
inline TGameText PlainText(std::string Value)
{
    return TGameText{{}, std::move(Value), {}, -1, {}};
}

// Replaces "%1" to "%9" in Pattern by the arguments and "%n" by Count (when
// not -1), in one pass, so that an argument holding a "%" stays as it is.
std::string FillArguments(const std::string &Pattern, const std::vector<std::string> &Arguments, int Count);

// A cell as the board's cells are named: "Top left", "Top centre", ...
// "Bottom right" for cells 0 to 8; nothing for any other value.
TGameText CellPlace(int32_t Cell);
// The same inside a sentence: "top left".
TGameText CellPlaceInSentence(int32_t Cell);
