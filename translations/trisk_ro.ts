<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Afișează acest ajutor și se încheie.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Afișează versiunea și se încheie.</translation>
    </message>
    <message>
        <source>Outlines the board and its cells (also written /debug).</source>
        <translation>Conturează tabla și căsuțele ei (se scrie și /debug).</translation>
    </message>
    <message>
        <source>Usage: trisk [--help] [--version] [-debug]</source>
        <translation>Utilizare: trisk [--help] [--version] [-debug]</translation>
    </message>
    <message>
        <source>Plays noughts and crosses against a friend or the computer.</source>
        <translation>Joacă X și 0 cu un prieten sau cu calculatorul.</translation>
    </message>
    <message>
        <source>Other options are ignored. In the game, F1 shows every key.</source>
        <translation>Celelalte opțiuni sunt ignorate. În joc, F1 arată toate tastele.</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>A file is in the way</source>
        <translation>Un fișier stă în cale</translation>
    </message>
    <message>
        <source>A folder is in the way</source>
        <translation>Un dosar stă în cale</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permisiune refuzată</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Discul poate fi doar citit</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Discul este plin</translation>
    </message>
    <message>
        <source>The system refused it</source>
        <translation>Sistemul a refuzat</translation>
    </message>
    <message>
        <source>Save error</source>
        <translation>Eroare la salvare</translation>
    </message>
    <message>
        <source>Could not save the game into %1. %2.</source>
        <translation>Jocul nu a putut fi salvat în %1. %2.</translation>
    </message>
    <message>
        <source>Load error</source>
        <translation>Eroare la încărcare</translation>
    </message>
    <message>
        <source>Could not load the game from %1. %2.</source>
        <translation>Jocul nu a putut fi încărcat din %1. %2.</translation>
    </message>
    <message>
        <source>Game saved!</source>
        <translation>Joc salvat!</translation>
    </message>
    <message>
        <source>Invalid game load</source>
        <translation>Joc salvat nevalid</translation>
    </message>
    <message>
        <source>The game save file is of invalid size.</source>
        <translation>Fișierul jocului salvat are o dimensiune nevalidă.</translation>
    </message>
    <message>
        <source>The game save file is invalid.</source>
        <translation>Fișierul jocului salvat nu este valid.</translation>
    </message>
    <message>
        <source>Game loaded!</source>
        <translation>Joc încărcat!</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Top left</source>
        <translation>Stânga sus</translation>
    </message>
    <message>
        <source>Top centre</source>
        <translation>Mijloc sus</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Dreapta sus</translation>
    </message>
    <message>
        <source>Centre left</source>
        <translation>Stânga mijloc</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Centre right</source>
        <translation>Dreapta mijloc</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Stânga jos</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <translation>Mijloc jos</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Dreapta jos</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>liberă</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>necunoscută</translation>
    </message>
    <message>
        <source>%1 — you %2 · computer %3 · draws %4</source>
        <translation>%1 — tu %2 · calculatorul %3 · remize %4</translation>
    </message>
    <message>
        <source>X %1 · O %2 · draws %3</source>
        <translation>X %1 · O %2 · remize %3</translation>
    </message>
    <message>
        <source>%1 let %2 win.</source>
        <translation>%1 i-a dat victoria lui %2.</translation>
    </message>
    <message>
        <source>%1 let %2 win; %3 would have won.</source>
        <translation>%1 i-a dat victoria lui %2; %3 ar fi câștigat.</translation>
    </message>
    <message>
        <source>%1 let %2 win; %3 would have held the draw.</source>
        <translation>%1 i-a dat victoria lui %2; %3 ar fi păstrat remiza.</translation>
    </message>
    <message>
        <source>%1 let the win slip.</source>
        <translation>%1 a ratat victoria.</translation>
    </message>
    <message>
        <source>%1 let the win slip; %2 would have won.</source>
        <translation>%1 a ratat victoria; %2 ar fi câștigat.</translation>
    </message>
    <message>
        <source>X %1, O %2, draws %3</source>
        <translation>X %1, O %2, remize %3</translation>
    </message>
    <message>
        <source>%1: you %2, computer %3, draws %4</source>
        <translation>%1: tu %2, calculatorul %3, remize %4</translation>
    </message>
    <message>
        <source>%1 to move — computer</source>
        <translation>%1 la mutare — calculatorul</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>%1 la mutare</translation>
    </message>
    <message>
        <source>Opponent: computer</source>
        <translation>Adversar: calculatorul</translation>
    </message>
    <message>
        <source>Opponent: person</source>
        <translation>Adversar: o persoană</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultate</translation>
    </message>
    <message>
        <source>Difficulty: %1</source>
        <translation>Dificultate: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <translation>Retras: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Refăcut: %1</translation>
    </message>
    <message>
        <source>New game, %1</source>
        <translation>Joc nou, %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Empty board</source>
        <translation>Tablă goală</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indiciu: %1</translation>
    </message>
    <message>
        <source>No hint</source>
        <translation>Niciun indiciu</translation>
    </message>
    <message>
        <source>It&apos;s a draw</source>
        <translation>Remiză</translation>
    </message>
    <message>
        <source>%1 has won: %2</source>
        <translation>%1 a câștigat: %2</translation>
    </message>
    <message>
        <source>Too Easy</source>
        <translation>Prea ușor</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Ușor</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Începător</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Greu</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Credits</source>
        <translation>Credite</translation>
    </message>
    <message>
        <source>About Trisk</source>
        <translation>Despre Trisk</translation>
    </message>
    <message>
        <source>Sound effects: made by Trisk&apos;s own asset tool</source>
        <translation>Sunete: create de generatorul de resurse Trisk</translation>
    </message>
    <message>
        <source>Made by Ferrow Software</source>
        <translation>Realizat de Ferrow Software</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Surse</translation>
    </message>
    <message>
        <source>Pictures: drawn by Trisk&apos;s own asset tool</source>
        <translation>Imagini: desenate de generatorul de resurse Trisk</translation>
    </message>
    <message>
        <source>Închide</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>High contrast pictures: drawn by Trisk&apos;s own asset tool</source>
        <translation>Contrast ridicat: imagini desenate de generatorul Trisk</translation>
    </message>
</context>
<context>
    <name>TActionTable</name>
    <message>
        <source>New game</source>
        <translation>Joc nou</translation>
    </message>
    <message>
        <source>Starts a new game.</source>
        <translation>Începe un joc nou.</translation>
    </message>
    <message>
        <source>Saves the game.</source>
        <translation>Salvează jocul.</translation>
    </message>
    <message>
        <source>%1 saves the game</source>
        <translation>%1 salvează jocul</translation>
    </message>
    <message>
        <source>Loads the saved game.</source>
        <translation>Încarcă jocul salvat.</translation>
    </message>
    <message>
        <source>%1 loads it</source>
        <translation>%1 îl încarcă</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indiciu</translation>
    </message>
    <message>
        <source>Shows a hint for the next move.</source>
        <translation>Arată un indiciu pentru mutarea următoare.</translation>
    </message>
    <message>
        <source>Computer move</source>
        <translation>Mutarea calculatorului</translation>
    </message>
    <message>
        <source>Lets the computer make the next move.</source>
        <translation>Lasă calculatorul să facă mutarea următoare.</translation>
    </message>
    <message>
        <source>Takes back the last move.</source>
        <translation>Retrage ultima mutare.</translation>
    </message>
    <message>
        <source>%1 takes back a move</source>
        <translation>%1 retrage o mutare</translation>
    </message>
    <message>
        <source>Puts back the move taken back.</source>
        <translation>Reface mutarea retrasă.</translation>
    </message>
    <message>
        <source>Switches full screen on or off.</source>
        <translation>Pornește sau oprește ecranul complet.</translation>
    </message>
    <message>
        <source>Leaves full screen.</source>
        <translation>Iese din ecranul complet.</translation>
    </message>
    <message>
        <source>Shows this list of keys.</source>
        <translation>Arată această listă de taste.</translation>
    </message>
    <message>
        <source>%1 shows every key</source>
        <translation>%1 arată toate tastele</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Move between the board, the buttons and the title bar.</source>
        <translation>Trec de la tablă la butoane și la bara de titlu.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Săgețile</translation>
    </message>
    <message>
        <source>Choose a cell on the board or a button on the bar.</source>
        <translation>Aleg o căsuță pe tablă sau un buton pe bară.</translation>
    </message>
    <message>
        <source>Return, Space</source>
        <translation>Enter, Spațiu</translation>
    </message>
    <message>
        <source>Play in the chosen cell or press the chosen button.</source>
        <translation>Joacă în căsuța aleasă sau apasă butonul ales.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meniu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credite</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversar</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultate</translation>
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
        <translation>A apărut o eroare neașteptată.</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Board</source>
        <translation>Tablă</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indiciu</translation>
    </message>
</context>
<context>
    <name>TButtonBar</name>
    <message>
        <source>Game buttons</source>
        <translation>Butoanele jocului</translation>
    </message>
</context>
<context>
    <name>TErrorForm</name>
    <message>
        <source>Error text</source>
        <translation>Textul erorii</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Error Text</source>
        <translation>Textul erorii</translation>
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
            <numerusform>Am găsit %n mutare constructivă, am eliminat vulnerabilitatea colțurilor</numerusform>
            <numerusform>Am găsit %n mutări constructive, am eliminat vulnerabilitatea colțurilor</numerusform>
            <numerusform>Am găsit %n de mutări constructive, am eliminat vulnerabilitatea colțurilor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Bonus counter-adversary</source>
        <translation>
            <numerusform>Am găsit %n mutare constructivă, bonus contra adversarului</numerusform>
            <numerusform>Am găsit %n mutări constructive, bonus contra adversarului</numerusform>
            <numerusform>Am găsit %n de mutări constructive, bonus contra adversarului</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Removed corner vulnerability, Bonus counter-adversary</source>
        <translation>
            <numerusform>Am găsit %n mutare constructivă, am eliminat vulnerabilitatea colțurilor, bonus contra adversarului</numerusform>
            <numerusform>Am găsit %n mutări constructive, am eliminat vulnerabilitatea colțurilor, bonus contra adversarului</numerusform>
            <numerusform>Am găsit %n de mutări constructive, am eliminat vulnerabilitatea colțurilor, bonus contra adversarului</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>Am găsit %n mutare constructivă, am găsit un caz dublu de câștig. Victorie garantată!</numerusform>
            <numerusform>Am găsit %n mutări constructive, am găsit un caz dublu de câștig. Victorie garantată!</numerusform>
            <numerusform>Am găsit %n de mutări constructive, am găsit un caz dublu de câștig. Victorie garantată!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Removed corner vulnerability, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>Am găsit %n mutare constructivă, am eliminat vulnerabilitatea colțurilor, am găsit un caz dublu de câștig. Victorie garantată!</numerusform>
            <numerusform>Am găsit %n mutări constructive, am eliminat vulnerabilitatea colțurilor, am găsit un caz dublu de câștig. Victorie garantată!</numerusform>
            <numerusform>Am găsit %n de mutări constructive, am eliminat vulnerabilitatea colțurilor, am găsit un caz dublu de câștig. Victorie garantată!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Bonus counter-adversary, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>Am găsit %n mutare constructivă, bonus contra adversarului, am găsit un caz dublu de câștig. Victorie garantată!</numerusform>
            <numerusform>Am găsit %n mutări constructive, bonus contra adversarului, am găsit un caz dublu de câștig. Victorie garantată!</numerusform>
            <numerusform>Am găsit %n de mutări constructive, bonus contra adversarului, am găsit un caz dublu de câștig. Victorie garantată!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Removed corner vulnerability, Bonus counter-adversary, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>Am găsit %n mutare constructivă, am eliminat vulnerabilitatea colțurilor, bonus contra adversarului, am găsit un caz dublu de câștig. Victorie garantată!</numerusform>
            <numerusform>Am găsit %n mutări constructive, am eliminat vulnerabilitatea colțurilor, bonus contra adversarului, am găsit un caz dublu de câștig. Victorie garantată!</numerusform>
            <numerusform>Am găsit %n de mutări constructive, am eliminat vulnerabilitatea colțurilor, bonus contra adversarului, am găsit un caz dublu de câștig. Victorie garantată!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves</source>
        <translation>
            <numerusform>Am găsit %n mutare constructivă</numerusform>
            <numerusform>Am găsit %n mutări constructive</numerusform>
            <numerusform>Am găsit %n de mutări constructive</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n win chances</source>
        <translation>
            <numerusform>Am găsit %n șansă de câștig</numerusform>
            <numerusform>Am găsit %n șanse de câștig</numerusform>
            <numerusform>Am găsit %n de șanse de câștig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n win possibilities for the opponent.</source>
        <translation>
            <numerusform>Am găsit %n posibilitate de câștig pentru adversar.</numerusform>
            <numerusform>Am găsit %n posibilități de câștig pentru adversar.</numerusform>
            <numerusform>Am găsit %n de posibilități de câștig pentru adversar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start in a corner</source>
        <translation>Încep într-un colț</translation>
    </message>
    <message>
        <source>Stop corner strategy</source>
        <translation>Opresc strategia colțului</translation>
    </message>
    <message>
        <source>Stop center strategy</source>
        <translation>Opresc strategia centrului</translation>
    </message>
    <message>
        <source>Stop margin strategy</source>
        <translation>Opresc strategia marginii</translation>
    </message>
    <message>
        <source>Found a double build win move for the adversary, stopping his plans...</source>
        <translation>Am găsit o mutare dublă a adversarului, îi opresc planurile...</translation>
    </message>
    <message>
        <source>Random piece, Removed corner vulnerability</source>
        <translation>Piesă la întâmplare, am eliminat vulnerabilitatea colțurilor</translation>
    </message>
    <message>
        <source>Random piece</source>
        <translation>Piesă la întâmplare</translation>
    </message>
    <message>
        <source>Calculated best move at %1. The reason: &quot;%2&quot;</source>
        <translation>Cea mai bună mutare calculată: %1. Motivul: „%2”</translation>
    </message>
    <message>
        <source>You cannot place on that cell!</source>
        <translation>Nu poți pune pe această căsuță!</translation>
    </message>
    <message>
        <source>X has won!</source>
        <translation>X a câștigat!</translation>
    </message>
    <message>
        <source>O has won!</source>
        <translation>O a câștigat!</translation>
    </message>
    <message>
        <source>It&apos;s a Draw!</source>
        <translation>Remiză!</translation>
    </message>
    <message>
        <source>Nothing to take back.</source>
        <translation>Nimic de retras.</translation>
    </message>
    <message>
        <source>Nothing to put back.</source>
        <translation>Nimic de refăcut.</translation>
    </message>
    <message>
        <source>The record could not be read. Results will not be kept this time.</source>
        <translation>Istoricul nu a putut fi citit. Rezultatele nu vor fi păstrate de data aceasta.</translation>
    </message>
    <message>
        <source>The record could not be saved.</source>
        <translation>Istoricul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Part of the record could not be read and starts afresh. The old file was kept beside it.</source>
        <translation>O parte din istoric nu a putut fi citită și începe de la zero. Fișierul vechi a fost păstrat alături.</translation>
    </message>
    <message>
        <source>The record could not be read and starts afresh. The old file was kept beside it.</source>
        <translation>Istoricul nu a putut fi citit și începe de la zero. Fișierul vechi a fost păstrat alături.</translation>
    </message>
</context>
<context>
    <name>TGameSession</name>
    <message>
        <source>Hints are disabled.</source>
        <translation>Indiciile sunt dezactivate.</translation>
    </message>
    <message>
        <source>Set difficulty to %1</source>
        <translation>Dificultatea este acum %1</translation>
    </message>
</context>
<context>
    <name>TKeysForm</name>
    <message>
        <source>Keys</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatură</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Rotiță</translation>
    </message>
    <message>
        <source>Enable sound</source>
        <translation>Activează sunetul</translation>
    </message>
    <message>
        <source>Enable animations</source>
        <translation>Activează animațiile</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Load textures</source>
        <translation>Încarcă texturi</translation>
    </message>
    <message>
        <source>Default textures</source>
        <translation>Texturile implicite</translation>
    </message>
    <message>
        <source>Go back to the default textures</source>
        <translation>Revino la texturile implicite</translation>
    </message>
    <message>
        <source>Enable hints</source>
        <translation>Activează indiciile</translation>
    </message>
    <message>
        <source>Show computer calculations</source>
        <translation>Arată calculele calculatorului</translation>
    </message>
    <message>
        <source>Eroare texturi</source>
        <translation>Eroare texturi</translation>
    </message>
    <message>
        <source>Texturile nu au putut fi încărcate. Este valid folderul de texturi?</source>
        <translation>Texturile nu au putut fi încărcate. Este valid dosarul de texturi?</translation>
    </message>
    <message>
        <source>Texturile nu au putut fi încărcate</source>
        <translation>Texturile nu au putut fi încărcate</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>Settings error</source>
        <translation>Eroare setări</translation>
    </message>
    <message>
        <source>The app settings could not be loaded from %1. %2.</source>
        <translation>Setările jocului nu au putut fi încărcate din %1. %2.</translation>
    </message>
    <message>
        <source>The app settings could not be loaded.</source>
        <translation>Setările jocului nu au putut fi încărcate.</translation>
    </message>
    <message>
        <source>The app settings could not be saved into %1. %2.</source>
        <translation>Setările jocului nu au putut fi salvate în %1. %2.</translation>
    </message>
    <message>
        <source>The app settings could not be saved.</source>
        <translation>Setările jocului nu au putut fi salvate.</translation>
    </message>
</context>
<context>
    <name>TTextureSet</name>
    <message>
        <source>Texture error</source>
        <translation>Eroare texturi</translation>
    </message>
    <message>
        <source>The textures could not be loaded. The defaults have been restores</source>
        <translation>Texturile nu au putut fi încărcate. Au fost restabilite cele implicite.</translation>
    </message>
    <message>
        <source>Something went wrong. The textures could not be loaded.</source>
        <translation>Ceva nu a mers. Texturile nu au putut fi încărcate.</translation>
    </message>
</context>
<context>
    <name>TTitleStrip</name>
    <message>
        <source>Minimise</source>
        <translation>Minimizează</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Ieși din ecranul complet</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <source>Leave full screen (F11 or Escape)</source>
        <translation>Ieși din ecranul complet (F11 sau Escape)</translation>
    </message>
    <message>
        <source>Full screen (F11)</source>
        <translation>Ecran complet (F11)</translation>
    </message>
</context>
<context>
    <name>TWinForm</name>
    <message>
        <source>Player has won</source>
        <translation>Jucătorul a câștigat</translation>
    </message>
    <message>
        <source>It&apos;s a tie!</source>
        <translation>Egalitate!</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Joacă din nou</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
</TS>
