<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Shows this help and ends.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Shows the version and ends.</translation>
    </message>
    <message>
        <source>Outlines the board and its cells (also written /debug).</source>
        <translation>Outlines the board and its cells (also written /debug).</translation>
    </message>
    <message>
        <source>Usage: trisk [--help] [--version] [-debug]</source>
        <translation>Usage: trisk [--help] [--version] [-debug]</translation>
    </message>
    <message>
        <source>Plays noughts and crosses against a friend or the computer.</source>
        <translation>Plays noughts and crosses against a friend or the computer.</translation>
    </message>
    <message>
        <source>Other options are ignored. In the game, F1 shows every key.</source>
        <translation>Other options are ignored. In the game, F1 shows every key.</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>A file is in the way</source>
        <translation>A file is in the way</translation>
    </message>
    <message>
        <source>A folder is in the way</source>
        <translation>A folder is in the way</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>The system refused it</source>
        <translation>The system refused it</translation>
    </message>
    <message>
        <source>Save error</source>
        <translation>Save error</translation>
    </message>
    <message>
        <source>Could not save the game into %1. %2.</source>
        <translation>Could not save the game into %1. %2.</translation>
    </message>
    <message>
        <source>Load error</source>
        <translation>Load error</translation>
    </message>
    <message>
        <source>Could not load the game from %1. %2.</source>
        <translation>Could not load the game from %1. %2.</translation>
    </message>
    <message>
        <source>Game saved!</source>
        <translation>Game saved!</translation>
    </message>
    <message>
        <source>Invalid game load</source>
        <translation>Invalid game load</translation>
    </message>
    <message>
        <source>The game save file is of invalid size.</source>
        <translation>The game save file is of invalid size.</translation>
    </message>
    <message>
        <source>The game save file is invalid.</source>
        <translation>The game save file is invalid.</translation>
    </message>
    <message>
        <source>Game loaded!</source>
        <translation>Game loaded!</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Top left</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Top centre</source>
        <translation>Top centre</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Centre left</source>
        <translation>Centre left</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Centre right</source>
        <translation>Centre right</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <translation>Bottom centre</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1 — you %2 · computer %3 · draws %4</source>
        <translation>%1 — you %2 · computer %3 · draws %4</translation>
    </message>
    <message>
        <source>X %1 · O %2 · draws %3</source>
        <translation>X %1 · O %2 · draws %3</translation>
    </message>
    <message>
        <source>%1 let %2 win.</source>
        <translation>%1 let %2 win.</translation>
    </message>
    <message>
        <source>%1 let %2 win; %3 would have won.</source>
        <translation>%1 let %2 win; %3 would have won.</translation>
    </message>
    <message>
        <source>%1 let %2 win; %3 would have held the draw.</source>
        <translation>%1 let %2 win; %3 would have held the draw.</translation>
    </message>
    <message>
        <source>%1 let the win slip.</source>
        <translation>%1 let the win slip.</translation>
    </message>
    <message>
        <source>%1 let the win slip; %2 would have won.</source>
        <translation>%1 let the win slip; %2 would have won.</translation>
    </message>
    <message>
        <source>X %1, O %2, draws %3</source>
        <translation>X %1, O %2, draws %3</translation>
    </message>
    <message>
        <source>%1: you %2, computer %3, draws %4</source>
        <translation>%1: you %2, computer %3, draws %4</translation>
    </message>
    <message>
        <source>%1 to move — computer</source>
        <translation>%1 to move — computer</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>%1 to move</translation>
    </message>
    <message>
        <source>Opponent: computer</source>
        <translation>Opponent: computer</translation>
    </message>
    <message>
        <source>Opponent: person</source>
        <translation>Opponent: person</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Difficulty: %1</source>
        <translation>Difficulty: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <translation>Taken back: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Put back: %1</translation>
    </message>
    <message>
        <source>New game, %1</source>
        <translation>New game, %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Empty board</source>
        <translation>Empty board</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>No hint</source>
        <translation>No hint</translation>
    </message>
    <message>
        <source>It&apos;s a draw</source>
        <translation>It&apos;s a draw</translation>
    </message>
    <message>
        <source>%1 has won: %2</source>
        <translation>%1 has won: %2</translation>
    </message>
    <message>
        <source>Too Easy</source>
        <translation>Too Easy</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>About Trisk</source>
        <translation>About Trisk</translation>
    </message>
    <message>
        <source>Sound effects: made by Trisk&apos;s own asset tool</source>
        <translation>Sound effects: made by Trisk&apos;s own asset tool</translation>
    </message>
    <message>
        <source>Made by Ferrow Software</source>
        <translation>Made by Ferrow Software</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Pictures: drawn by Trisk&apos;s own asset tool</source>
        <translation>Pictures: drawn by Trisk&apos;s own asset tool</translation>
    </message>
    <message>
        <source>Închide</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>High contrast pictures: drawn by Trisk&apos;s own asset tool</source>
        <translation>High contrast pictures: drawn by Trisk&apos;s own asset tool</translation>
    </message>
</context>
<context>
    <name>TActionTable</name>
    <message>
        <source>New game</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Starts a new game.</source>
        <translation>Starts a new game.</translation>
    </message>
    <message>
        <source>Saves the game.</source>
        <translation>Saves the game.</translation>
    </message>
    <message>
        <source>%1 saves the game</source>
        <translation>%1 saves the game</translation>
    </message>
    <message>
        <source>Loads the saved game.</source>
        <translation>Loads the saved game.</translation>
    </message>
    <message>
        <source>%1 loads it</source>
        <translation>%1 loads it</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Shows a hint for the next move.</source>
        <translation>Shows a hint for the next move.</translation>
    </message>
    <message>
        <source>Computer move</source>
        <translation>Computer move</translation>
    </message>
    <message>
        <source>Lets the computer make the next move.</source>
        <translation>Lets the computer make the next move.</translation>
    </message>
    <message>
        <source>Takes back the last move.</source>
        <translation>Takes back the last move.</translation>
    </message>
    <message>
        <source>%1 takes back a move</source>
        <translation>%1 takes back a move</translation>
    </message>
    <message>
        <source>Puts back the move taken back.</source>
        <translation>Puts back the move taken back.</translation>
    </message>
    <message>
        <source>Switches full screen on or off.</source>
        <translation>Switches full screen on or off.</translation>
    </message>
    <message>
        <source>Leaves full screen.</source>
        <translation>Leaves full screen.</translation>
    </message>
    <message>
        <source>Shows this list of keys.</source>
        <translation>Shows this list of keys.</translation>
    </message>
    <message>
        <source>%1 shows every key</source>
        <translation>%1 shows every key</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Move between the board, the buttons and the title bar.</source>
        <translation>Move between the board, the buttons and the title bar.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>Choose a cell on the board or a button on the bar.</source>
        <translation>Choose a cell on the board or a button on the bar.</translation>
    </message>
    <message>
        <source>Return, Space</source>
        <translation>Return, Space</translation>
    </message>
    <message>
        <source>Play in the chosen cell or press the chosen button.</source>
        <translation>Play in the chosen cell or press the chosen button.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>An unexpected error occurred.</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>TButtonBar</name>
    <message>
        <source>Game buttons</source>
        <translation>Game buttons</translation>
    </message>
</context>
<context>
    <name>TErrorForm</name>
    <message>
        <source>Error text</source>
        <translation>Error text</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error Text</source>
        <translation>Error Text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TGame</name>
    <message numerus="yes">
        <source>Found %n build-able win moves, Removed corner vulnerability</source>
        <translation>
            <numerusform>Found %n build-able win move, Removed corner vulnerability</numerusform>
            <numerusform>Found %n build-able win moves, Removed corner vulnerability</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Bonus counter-adversary</source>
        <translation>
            <numerusform>Found %n build-able win move, Bonus counter-adversary</numerusform>
            <numerusform>Found %n build-able win moves, Bonus counter-adversary</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Removed corner vulnerability, Bonus counter-adversary</source>
        <translation>
            <numerusform>Found %n build-able win move, Removed corner vulnerability, Bonus counter-adversary</numerusform>
            <numerusform>Found %n build-able win moves, Removed corner vulnerability, Bonus counter-adversary</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>Found %n build-able win move, found duplicate win case. Win guaranteed!</numerusform>
            <numerusform>Found %n build-able win moves, found duplicate win case. Win guaranteed!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Removed corner vulnerability, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>Found %n build-able win move, Removed corner vulnerability, found duplicate win case. Win guaranteed!</numerusform>
            <numerusform>Found %n build-able win moves, Removed corner vulnerability, found duplicate win case. Win guaranteed!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Bonus counter-adversary, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>Found %n build-able win move, Bonus counter-adversary, found duplicate win case. Win guaranteed!</numerusform>
            <numerusform>Found %n build-able win moves, Bonus counter-adversary, found duplicate win case. Win guaranteed!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Removed corner vulnerability, Bonus counter-adversary, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>Found %n build-able win move, Removed corner vulnerability, Bonus counter-adversary, found duplicate win case. Win guaranteed!</numerusform>
            <numerusform>Found %n build-able win moves, Removed corner vulnerability, Bonus counter-adversary, found duplicate win case. Win guaranteed!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves</source>
        <translation>
            <numerusform>Found %n build-able win move</numerusform>
            <numerusform>Found %n build-able win moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n win chances</source>
        <translation>
            <numerusform>Found %n win chance</numerusform>
            <numerusform>Found %n win chances</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n win possibilities for the opponent.</source>
        <translation>
            <numerusform>Found %n win possibility for the opponent.</numerusform>
            <numerusform>Found %n win possibilities for the opponent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start in a corner</source>
        <translation>Start in a corner</translation>
    </message>
    <message>
        <source>Stop corner strategy</source>
        <translation>Stop corner strategy</translation>
    </message>
    <message>
        <source>Stop center strategy</source>
        <translation>Stop center strategy</translation>
    </message>
    <message>
        <source>Stop margin strategy</source>
        <translation>Stop margin strategy</translation>
    </message>
    <message>
        <source>Found a double build win move for the adversary, stopping his plans...</source>
        <translation>Found a double build win move for the adversary, stopping his plans...</translation>
    </message>
    <message>
        <source>Random piece, Removed corner vulnerability</source>
        <translation>Random piece, Removed corner vulnerability</translation>
    </message>
    <message>
        <source>Random piece</source>
        <translation>Random piece</translation>
    </message>
    <message>
        <source>Calculated best move at %1. The reason: &quot;%2&quot;</source>
        <translation>Calculated best move at %1. The reason: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>You cannot place on that cell!</source>
        <translation>You cannot place on that cell!</translation>
    </message>
    <message>
        <source>X has won!</source>
        <translation>X has won!</translation>
    </message>
    <message>
        <source>O has won!</source>
        <translation>O has won!</translation>
    </message>
    <message>
        <source>It&apos;s a Draw!</source>
        <translation>It&apos;s a Draw!</translation>
    </message>
    <message>
        <source>Nothing to take back.</source>
        <translation>Nothing to take back.</translation>
    </message>
    <message>
        <source>Nothing to put back.</source>
        <translation>Nothing to put back.</translation>
    </message>
    <message>
        <source>The record could not be read. Results will not be kept this time.</source>
        <translation>The record could not be read. Results will not be kept this time.</translation>
    </message>
    <message>
        <source>The record could not be saved.</source>
        <translation>The record could not be saved.</translation>
    </message>
    <message>
        <source>Part of the record could not be read and starts afresh. The old file was kept beside it.</source>
        <translation>Part of the record could not be read and starts afresh. The old file was kept beside it.</translation>
    </message>
    <message>
        <source>The record could not be read and starts afresh. The old file was kept beside it.</source>
        <translation>The record could not be read and starts afresh. The old file was kept beside it.</translation>
    </message>
</context>
<context>
    <name>TGameSession</name>
    <message>
        <source>Hints are disabled.</source>
        <translation>Hints are disabled.</translation>
    </message>
    <message>
        <source>Set difficulty to %1</source>
        <translation>Set difficulty to %1</translation>
    </message>
</context>
<context>
    <name>TKeysForm</name>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Gear</translation>
    </message>
    <message>
        <source>Enable sound</source>
        <translation>Enable sound</translation>
    </message>
    <message>
        <source>Enable animations</source>
        <translation>Enable animations</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Load textures</source>
        <translation>Load textures</translation>
    </message>
    <message>
        <source>Default textures</source>
        <translation>Default textures</translation>
    </message>
    <message>
        <source>Go back to the default textures</source>
        <translation>Go back to the default textures</translation>
    </message>
    <message>
        <source>Enable hints</source>
        <translation>Enable hints</translation>
    </message>
    <message>
        <source>Show computer calculations</source>
        <translation>Show computer calculations</translation>
    </message>
    <message>
        <source>Eroare texturi</source>
        <translation>Texture error</translation>
    </message>
    <message>
        <source>Texturile nu au putut fi încărcate. Este valid folderul de texturi?</source>
        <translation>The textures could not be loaded. Is the textures folder valid?</translation>
    </message>
    <message>
        <source>Texturile nu au putut fi încărcate</source>
        <translation>The textures could not be loaded</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>Settings error</source>
        <translation>Settings error</translation>
    </message>
    <message>
        <source>The app settings could not be loaded from %1. %2.</source>
        <translation>The app settings could not be loaded from %1. %2.</translation>
    </message>
    <message>
        <source>The app settings could not be loaded.</source>
        <translation>The app settings could not be loaded.</translation>
    </message>
    <message>
        <source>The app settings could not be saved into %1. %2.</source>
        <translation>The app settings could not be saved into %1. %2.</translation>
    </message>
    <message>
        <source>The app settings could not be saved.</source>
        <translation>The app settings could not be saved.</translation>
    </message>
</context>
<context>
    <name>TTextureSet</name>
    <message>
        <source>Texture error</source>
        <translation>Texture error</translation>
    </message>
    <message>
        <source>The textures could not be loaded. The defaults have been restores</source>
        <translation>The textures could not be loaded. The defaults have been restored.</translation>
    </message>
    <message>
        <source>Something went wrong. The textures could not be loaded.</source>
        <translation>Something went wrong. The textures could not be loaded.</translation>
    </message>
</context>
<context>
    <name>TTitleStrip</name>
    <message>
        <source>Minimise</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Leave full screen (F11 or Escape)</source>
        <translation>Leave full screen (F11 or Escape)</translation>
    </message>
    <message>
        <source>Full screen (F11)</source>
        <translation>Full screen (F11)</translation>
    </message>
</context>
<context>
    <name>TWinForm</name>
    <message>
        <source>Player has won</source>
        <translation>Player has won</translation>
    </message>
    <message>
        <source>It&apos;s a tie!</source>
        <translation>It&apos;s a tie!</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
