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
    <message>
        <source>%1: you %2, computer %3, draws %4.</source>
        <translation>%1: you %2, computer %3, draws %4.</translation>
    </message>
    <message>
        <source>X %1, O %2, draws %3.</source>
        <translation>X %1, O %2, draws %3.</translation>
    </message>
    <message>
        <source>Game over — a draw</source>
        <translation>Game over — a draw</translation>
    </message>
    <message>
        <source>Game over — %1 won</source>
        <translation>Game over — %1 won</translation>
    </message>
    <message>
        <source>Computer: %1, %2</source>
        <translation>Computer: %1, %2</translation>
    </message>
    <message>
        <source>The computer played %1 for you; you are %2 now</source>
        <translation>The computer played %1 for you; you are %2 now</translation>
    </message>
    <message>
        <source>You are X; the computer is O</source>
        <translation>You are X; the computer is O</translation>
    </message>
    <message>
        <source>X and O take turns</source>
        <translation>X and O take turns</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>top left</translation>
    </message>
    <message>
        <source>top centre</source>
        <translation>top centre</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>top right</translation>
    </message>
    <message>
        <source>centre left</source>
        <translation>centre left</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>centre right</source>
        <translation>centre right</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>bottom left</translation>
    </message>
    <message>
        <source>bottom centre</source>
        <translation>bottom centre</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>bottom right</translation>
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
        <source>Version %1</source>
        <translation>Version %1</translation>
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
    <message>
        <source>%1 reviews the game</source>
        <translation>%1 reviews the game</translation>
    </message>
    <message>
        <source>Shows or hides whether each empty cell wins, draws or loses.</source>
        <translation>Shows or hides whether each empty cell wins, draws or loses.</translation>
    </message>
    <message>
        <source>%1 shows what each cell gives</source>
        <translation>%1 shows what each cell gives</translation>
    </message>
    <message>
        <source>Copies the game as text.</source>
        <translation>Copies the game as text.</translation>
    </message>
    <message>
        <source>%1 copies the game</source>
        <translation>%1 copies the game</translation>
    </message>
    <message>
        <source>Plays a game pasted as text.</source>
        <translation>Plays a game pasted as text.</translation>
    </message>
    <message>
        <source>%1 pastes one</source>
        <translation>%1 pastes one</translation>
    </message>
    <message>
        <source>Reviews the game move by move (Left, Right, Home, End); Escape leaves.</source>
        <translation>Reviews the game move by move (Left, Right, Home, End); Escape leaves.</translation>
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
    <message>
        <source>Left, Right, Home, End: step · Escape: leave</source>
        <translation>Left, Right, Home, End: step · Escape: leave</translation>
    </message>
    <message>
        <source>The move shown</source>
        <translation>The move shown</translation>
    </message>
    <message>
        <source>A better move</source>
        <translation>A better move</translation>
    </message>
</context>
<context>
    <name>TButtonBar</name>
    <message>
        <source>Game buttons</source>
        <translation>Game buttons</translation>
    </message>
    <message>
        <source>Menu expanded</source>
        <translation>Menu expanded</translation>
    </message>
    <message>
        <source>Menu collapsed</source>
        <translation>Menu collapsed</translation>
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
            <numerusform>the only cell that gives %1 two in a line, keeping off the corners that would let %2 threaten twice</numerusform>
            <numerusform>one of %n cells that give %1 two in a line, keeping off the corners that would let %2 threaten twice</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Bonus counter-adversary</source>
        <translation>
            <numerusform>the only cell that gives %1 two in a line, and it spoils a line %2 was building</numerusform>
            <numerusform>of %n cells that give %1 two in a line, the one that also spoils a line %2 was building</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Removed corner vulnerability, Bonus counter-adversary</source>
        <translation>
            <numerusform>the only cell that gives %1 two in a line away from the risky corners, and it spoils a line %2 was building</numerusform>
            <numerusform>of %n cells that give %1 two in a line away from the risky corners, the one that also spoils a line %2 was building</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>it gives %1 two lines of two at once: %2 cannot block both</numerusform>
            <numerusform>it gives %1 two lines of two at once: %2 cannot block both</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Removed corner vulnerability, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>it gives %1 two lines of two at once: %2 cannot block both</numerusform>
            <numerusform>it gives %1 two lines of two at once: %2 cannot block both</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Bonus counter-adversary, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>it gives %1 two lines of two at once: %2 cannot block both</numerusform>
            <numerusform>it gives %1 two lines of two at once: %2 cannot block both</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Removed corner vulnerability, Bonus counter-adversary, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>it gives %1 two lines of two at once: %2 cannot block both</numerusform>
            <numerusform>it gives %1 two lines of two at once: %2 cannot block both</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves</source>
        <translation>
            <numerusform>the only cell that gives %1 two in a line</numerusform>
            <numerusform>one of %n cells that give %1 two in a line</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n win chances</source>
        <translation>
            <numerusform>it completes a line for %1 and wins</numerusform>
            <numerusform>it completes a line for %1 and wins (%n ways to win)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n win possibilities for the opponent.</source>
        <translation>
            <numerusform>it blocks %2&apos;s line</numerusform>
            <numerusform>it blocks one of %n lines %2 could complete</numerusform>
        </translation>
    </message>
    <message>
        <source>Start in a corner</source>
        <translation>a corner is the strongest start</translation>
    </message>
    <message>
        <source>Stop corner strategy</source>
        <translation>the safe answer to %2 in a corner</translation>
    </message>
    <message>
        <source>Stop center strategy</source>
        <translation>the safe answer to %2 in the centre</translation>
    </message>
    <message>
        <source>Stop margin strategy</source>
        <translation>it answers %2&apos;s first mark on an edge</translation>
    </message>
    <message>
        <source>Found a double build win move for the adversary, stopping his plans...</source>
        <translation>it stops %2 from threatening two lines at once</translation>
    </message>
    <message>
        <source>Random piece, Removed corner vulnerability</source>
        <translation>chosen at random</translation>
    </message>
    <message>
        <source>Random piece</source>
        <translation>chosen at random</translation>
    </message>
    <message>
        <source>Calculated best move at %1. The reason: &quot;%2&quot;</source>
        <translation>Best move: %3 — %2</translation>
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
    <message>
        <source>Calculated best move at %1. The reason: &quot;%2&quot;</source>
        <comment>a hint chosen at random</comment>
        <translation>Hint: %3, chosen at random — no move is better</translation>
    </message>
    <message>
        <source>Calculated best move at %1. The reason: &quot;%2&quot;</source>
        <comment>a hint</comment>
        <translation>Hint: %3 — %2</translation>
    </message>
    <message>
        <source>Calculated best move at %1. The reason: &quot;%2&quot;</source>
        <comment>a move chosen at random</comment>
        <translation>No better move: %3, chosen at random</translation>
    </message>
</context>
<context>
    <name>TGameReview</name>
    <message>
        <source>There are no moves to review yet.</source>
        <translation>There are no moves to review yet.</translation>
    </message>
    <message>
        <source>Reviewing the game. %1</source>
        <translation>Reviewing the game. %1</translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation>Back to the game.</translation>
    </message>
    <message>
        <source>best</source>
        <translation>best</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>mistake</translation>
    </message>
    <message>
        <source>mistake: it let the win slip; %1 would have won</source>
        <translation>mistake: it let the win slip; %1 would have won</translation>
    </message>
    <message>
        <source>mistake: it let %1 win; %2 would have held the draw</source>
        <translation>mistake: it let %1 win; %2 would have held the draw</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>blunder</translation>
    </message>
    <message>
        <source>blunder: it let %1 win; %2 would have won</source>
        <translation>blunder: it let %1 win; %2 would have won</translation>
    </message>
    <message numerus="yes">
        <source>Before the first move · %n moves</source>
        <translation>
            <numerusform>Before the first move · %n move</numerusform>
            <numerusform>Before the first move · %n moves</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 (computer)</source>
        <translation>%1 %2 (computer)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Move %1 of %2 · %3</source>
        <translation>Move %1 of %2 · %3</translation>
    </message>
    <message>
        <source>Move %1 of %2 · %3 · %4</source>
        <translation>Move %1 of %2 · %3 · %4</translation>
    </message>
    <message numerus="yes">
        <source>Before the first move, %n moves</source>
        <translation>
            <numerusform>Before the first move, %n move</numerusform>
            <numerusform>Before the first move, %n moves</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, chosen by the computer</source>
        <translation>%1, chosen by the computer</translation>
    </message>
    <message>
        <source>Move %1 of %2, %3</source>
        <translation>Move %1 of %2, %3</translation>
    </message>
    <message>
        <source>Move %1 of %2, %3, %4</source>
        <translation>Move %1 of %2, %3, %4</translation>
    </message>
    <message>
        <source>Press Escape to leave the review.</source>
        <translation>Press Escape to leave the review.</translation>
    </message>
    <message numerus="yes">
        <source>%n best</source>
        <translation>
            <numerusform>%n best</numerusform>
            <numerusform>%n best</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation>
            <numerusform>%n mistake</numerusform>
            <numerusform>%n mistakes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blunders</source>
        <translation>
            <numerusform>%n blunder</numerusform>
            <numerusform>%n blunders</numerusform>
        </translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>You: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Before the first move, %n move</source>
        <translation>
            <numerusform>Before the first move, %n move</numerusform>
            <numerusform>Before the first move, %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Before the first move · %n move</source>
        <translation>
            <numerusform>Before the first move · %n move</numerusform>
            <numerusform>Before the first move · %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistake</source>
        <translation>
            <numerusform>%n mistake</numerusform>
            <numerusform>%n mistakes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blunder</source>
        <translation>
            <numerusform>%n blunder</numerusform>
            <numerusform>%n blunders</numerusform>
        </translation>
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
    <message>
        <source>This game is over: n starts a new one.</source>
        <translation>This game is over: n starts a new one.</translation>
    </message>
    <message>
        <source>Outcomes shown</source>
        <translation>Outcomes shown</translation>
    </message>
    <message>
        <source>Outcomes hidden</source>
        <translation>Outcomes hidden</translation>
    </message>
    <message>
        <source>Game copied.</source>
        <translation>Game copied.</translation>
    </message>
    <message>
        <source>The clipboard holds no Trisk game.</source>
        <translation>The clipboard holds no Trisk game.</translation>
    </message>
    <message>
        <source>Game pasted.</source>
        <translation>Game pasted.</translation>
    </message>
    <message>
        <source>Record error</source>
        <translation>Record error</translation>
    </message>
    <message>
        <source>Could not clear the record in %1. %2.</source>
        <translation>Could not clear the record in %1. %2.</translation>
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
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TOutcomeLetters</name>
    <message>
        <source>W</source>
        <comment>a cell that wins</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>D</source>
        <comment>a cell that draws</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>L</source>
        <comment>a cell that loses</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>wins</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>draws</translation>
    </message>
    <message>
        <source>loses</source>
        <translation>loses</translation>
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
    <message>
        <source>Clear record</source>
        <translation>Clear record</translation>
    </message>
    <message>
        <source>Clear the record of every level? This cannot be undone.</source>
        <translation>Clear the record of every level? This cannot be undone.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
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
    <message>
        <source>Review</source>
        <translation>Review</translation>
    </message>
</context>
</TS>
