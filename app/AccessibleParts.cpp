// What a screen reader learns of the main window. The board's cells, the
// bar's buttons and the banner are painted, not widgets, so the window
// describes them to the paint boxes that draw them (platform/Accessibility.h);
// the title strip's buttons are widgets and only need a name and a role.

#include "app/ButtonBar.h"
#include "app/TriskUI.h"
#include "pack/visual/Panels.h"
#include "platform/Accessibility.h"

#include <algorithm>
#include <array>

namespace {

const std::array<const char *, CellCount> CellPlaces{
    "Top left",    "Top centre", "Top right",    //
    "Centre left", "Centre",     "Centre right", //
    "Bottom left", "Bottom centre", "Bottom right",
};

const std::array<const char *, 8> ButtonNames{
    "Menu", "New game", "Settings", "Credits", "Opponent", "Hint", "Computer move", "Difficulty",
};

QString ContentName(TContent content)
{
    switch (content) {
    case TContent::Empty: return QStringLiteral("empty");
    case TContent::X: return QStringLiteral("X");
    case TContent::O: return QStringLiteral("O");
    default: return QStringLiteral("unknown"); // a byte from a hand-edited saved game
    }
}

} // namespace

QString CellAccessibleName(int Cell, TContent Content)
{
    return QString::fromLatin1(CellPlaces[static_cast<std::size_t>(Cell)]) + QStringLiteral(", ") +
           ContentName(Content);
}

void TVelkaForm::DescribeForScreenReaders()
{
    // The caption stays the one the task bar has always shown; a screen
    // reader hears the name the title strip shows.
    SetAccessibleRole(*this, QAccessible::Window);
    setAccessibleName(QStringLiteral("Trisk"));

    SetAccessibleRole(*DrawBox, QAccessible::Grouping);
    DrawBox->setAccessibleName(QStringLiteral("Board"));
    DrawBox->AccessibleItems = [this] { return BoardItems(); };

    SetAccessibleRole(*ButtonBox, QAccessible::ToolBar);
    ButtonBox->setAccessibleName(QStringLiteral("Game buttons"));
    ButtonBox->AccessibleItems = [this] { return BarItems(); };

    SetAccessibleRole(*Label1, QAccessible::StaticText);
    Label1->setAccessibleName(Label1->Caption());
    for (Ferrow::CPanel *button : {CPanel1, CPanel4, CPanel5})
        SetAccessibleRole(*button, QAccessible::Button);
    CPanel1->setAccessibleName(QStringLiteral("Close"));
    CPanel4->setAccessibleName(QStringLiteral("Minimise"));
    NameFullscreenButton();
}

void TVelkaForm::NameFullscreenButton()
{
    CPanel5->setAccessibleName(Fullscreen ? QStringLiteral("Leave full screen") : QStringLiteral("Full screen"));
}

// The nine cells, row by row, then the banner.
std::vector<TAccessibleItem> TVelkaForm::BoardItems()
{
    std::vector<TAccessibleItem> items;
    const TGame &game = *Game;
    for (std::size_t i = 0; i < game.Board.size() && i < CellCount; ++i) {
        TAccessibleItem cell;
        cell.Name = CellAccessibleName(static_cast<int>(i), game.Board[i].Content);
        if (static_cast<int32_t>(i) == game.HighlightedCell)
            cell.Description = QStringLiteral("Hint");
        cell.Bounds = CellRect(game.Board[i], CellWidth, CellHeight);
        cell.Press = [this, i] { PressCell(static_cast<int32_t>(i)); };
        items.push_back(std::move(cell));
    }
    TAccessibleItem banner;
    banner.Role = QAccessible::AlertMessage;
    banner.Name = NotificationText;
    banner.Bounds = NotificationRect;
    banner.Visible = NotificationLife > 0;
    items.push_back(std::move(banner));
    return items;
}

int TVelkaForm::BannerItemIndex() const
{
    return static_cast<int>(std::min<std::size_t>(Game->Board.size(), CellCount));
}

// A cell pressed without the pointer: the move a release over it makes, and
// the pointer's own cell kept for its next release.
void TVelkaForm::PressCell(int32_t Cell)
{
    TGame &game = *Game;
    const int32_t pointerCell = game.HoveredCell;
    game.HoveredCell = Cell;
    game.PlayerMove();
    game.HoveredCell = pointerCell;
    RedrawAll();
}

std::vector<TAccessibleItem> TVelkaForm::BarItems()
{
    std::vector<TAccessibleItem> items;
    const TPlayerOptions &options = Game->Options;
    for (std::size_t i = 0; i < ButtonRects.size() && i < ButtonNames.size(); ++i) {
        const int index = static_cast<int>(i);
        TAccessibleItem button;
        button.Name = QString::fromLatin1(ButtonNames[i]);
        button.Bounds = ButtonRects[i];
        button.Bounds.Offset(0, ButtonSinkOffset(index, MenuProgress, button.Bounds.Height()));
        button.Visible = ButtonInSight(index);
        if (index == 0) {
            button.Expandable = true;
            button.Expanded = MenuExpanded;
        } else if (index == 4) {
            button.Description = options.PlayWithPC ? QStringLiteral("Against the computer")
                                                    : QStringLiteral("Against a person");
        } else if (index == 7) {
            button.Description = QStringLiteral("Level: ") + DifficultyName(options.Difficulty);
        }
        // As a click on it: the bar's sound, then the action.
        button.Press = [this, index] {
            PlaySoundEffect(QStringLiteral("interact.wav"));
            ButtonAction(index);
        };
        items.push_back(std::move(button));
    }
    return items;
}

void TVelkaForm::AnnounceNotification()
{
    const int banner = BannerItemIndex();
    NotifyAccessibleItem(*DrawBox, banner, QAccessible::NameChanged);
    NotifyAccessibleItem(*DrawBox, banner, QAccessible::Alert);
}
