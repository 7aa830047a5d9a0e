#pragma once
// Stands in for the main window in game tests: records every call the core
// makes, in order, as "Name" or "Name(argument)", and answers the
// end-of-game dialog with scripted results.

#include "game/Game.h"
#include "game/GameServices.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class TRecordingServices : public TGameServices {
public:
    std::vector<std::string> Calls;
    // Answers for the end-of-game dialog, used front first; when they run
    // out the dialog answers "Close".
    std::deque<int> DialogResults;
    // Runs while the end-of-game dialog is "open", to look at the game then.
    std::function<void()> WhileDialogOpen;
    // What each end-of-game dialog was given to show.
    std::vector<TGameEnd> Ends;
    // Every change of the board told, apart from Calls.
    std::vector<TBoardNews> News;

    void ShowNotification(const TGameText &text) override { Record("ShowNotification", text.Render()); }
    void PlaySoundEffect(const std::string &fileName) override { Record("PlaySoundEffect", fileName); }
    void RedrawAll() override { Record("RedrawAll"); }
    void RenderBoard() override { Record("RenderBoard"); }
    void InvalidateBoard() override { Record("InvalidateBoard"); }
    void MakeError(const TGameText &title, const TGameText &text) override
    {
        Record("MakeError", title.Render() + "|" + text.Render());
    }
    int ShowEndGameDialog(const TGameEnd &end) override
    {
        Record("ShowEndGameDialog", EndGameTitle(end.Result.Winner).Render());
        Ends.push_back(end);
        if (WhileDialogOpen)
            WhileDialogOpen();
        if (DialogResults.empty())
            return CloseResult;
        const int result = DialogResults.front();
        DialogResults.pop_front();
        return result;
    }
    void CloseMainWindow() override { Record("CloseMainWindow"); }
    void BoardNews(const TBoardNews &news) override { News.push_back(news); }

    // The arguments of every call of one kind, in order.
    std::vector<std::string> ArgumentsOf(const std::string &name) const
    {
        std::vector<std::string> found;
        const std::string prefix = name + "(";
        for (const std::string &call : Calls) {
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
        }
        return found;
    }
    std::vector<std::string> Notifications() const { return ArgumentsOf("ShowNotification"); }
    std::vector<std::string> Sounds() const { return ArgumentsOf("PlaySoundEffect"); }
    long Count(const std::string &call) const { return std::count(Calls.begin(), Calls.end(), call); }

private:
    void Record(const std::string &name) { Calls.push_back(name); }
    void Record(const std::string &name, const std::string &argument) { Calls.push_back(name + "(" + argument + ")"); }
};
