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
    <message>
        <source>%1: you %2, computer %3, draws %4.</source>
        <translation>%1: tu %2, calculatorul %3, remize %4.</translation>
    </message>
    <message>
        <source>X %1, O %2, draws %3.</source>
        <translation>X %1, O %2, remize %3.</translation>
    </message>
    <message>
        <source>Game over — a draw</source>
        <translation>Joc încheiat — remiză</translation>
    </message>
    <message>
        <source>Game over — %1 won</source>
        <translation>Joc încheiat — %1 a câștigat</translation>
    </message>
    <message>
        <source>Computer: %1, %2</source>
        <translation>Calculatorul: %1, %2</translation>
    </message>
    <message>
        <source>The computer played %1 for you; you are %2 now</source>
        <translation>Calculatorul a jucat %1 pentru tine; acum ești %2</translation>
    </message>
    <message>
        <source>You are X; the computer is O</source>
        <translation>Tu ești X; calculatorul este O</translation>
    </message>
    <message>
        <source>X and O take turns</source>
        <translation>X și O mută pe rând</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>stânga sus</translation>
    </message>
    <message>
        <source>top centre</source>
        <translation>mijloc sus</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>dreapta sus</translation>
    </message>
    <message>
        <source>centre left</source>
        <translation>stânga mijloc</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centru</translation>
    </message>
    <message>
        <source>centre right</source>
        <translation>dreapta mijloc</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>stânga jos</translation>
    </message>
    <message>
        <source>bottom centre</source>
        <translation>mijloc jos</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>dreapta jos</translation>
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
        <source>Version %1</source>
        <translation>Versiunea %1</translation>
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
    <message>
        <source>%1 reviews the game</source>
        <translation>%1 revede partida</translation>
    </message>
    <message>
        <source>Shows or hides whether each empty cell wins, draws or loses.</source>
        <translation>Arată sau ascunde dacă fiecare căsuță liberă câștigă, face remiză sau pierde.</translation>
    </message>
    <message>
        <source>%1 shows what each cell gives</source>
        <translation>%1 arată ce aduce fiecare căsuță</translation>
    </message>
    <message>
        <source>Copies the game as text.</source>
        <translation>Copiază partida ca text.</translation>
    </message>
    <message>
        <source>%1 copies the game</source>
        <translation>%1 copiază partida</translation>
    </message>
    <message>
        <source>Plays a game pasted as text.</source>
        <translation>Joacă o partidă lipită ca text.</translation>
    </message>
    <message>
        <source>%1 pastes one</source>
        <translation>%1 lipește una</translation>
    </message>
    <message>
        <source>Reviews the game move by move (Left, Right, Home, End); Escape leaves.</source>
        <translation>Revede partida mutare cu mutare (Stânga, Dreapta, Home, End); Escape iese.</translation>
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
    <message>
        <source>Left, Right, Home, End: step · Escape: leave</source>
        <translation>Stânga, Dreapta, Home, End: pas · Escape: ieșire</translation>
    </message>
    <message>
        <source>The move shown</source>
        <translation>Mutarea arătată</translation>
    </message>
    <message>
        <source>A better move</source>
        <translation>O mutare mai bună</translation>
    </message>
</context>
<context>
    <name>TButtonBar</name>
    <message>
        <source>Game buttons</source>
        <translation>Butoanele jocului</translation>
    </message>
    <message>
        <source>Menu expanded</source>
        <translation>Meniu extins</translation>
    </message>
    <message>
        <source>Menu collapsed</source>
        <translation>Meniu restrâns</translation>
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
            <numerusform>singura căsuță care îi dă lui %1 două într-o linie, departe de colțurile care l-ar lăsa pe %2 să amenințe de două ori</numerusform>
            <numerusform>una din cele %n căsuțe care îi dau lui %1 două într-o linie, departe de colțurile care l-ar lăsa pe %2 să amenințe de două ori</numerusform>
            <numerusform>una din cele %n de căsuțe care îi dau lui %1 două într-o linie, departe de colțurile care l-ar lăsa pe %2 să amenințe de două ori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Bonus counter-adversary</source>
        <translation>
            <numerusform>singura căsuță care îi dă lui %1 două într-o linie, și strică o linie pe care o construia %2</numerusform>
            <numerusform>din cele %n căsuțe care îi dau lui %1 două într-o linie, cea care strică și o linie pe care o construia %2</numerusform>
            <numerusform>din cele %n de căsuțe care îi dau lui %1 două într-o linie, cea care strică și o linie pe care o construia %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Removed corner vulnerability, Bonus counter-adversary</source>
        <translation>
            <numerusform>singura căsuță care îi dă lui %1 două într-o linie departe de colțurile riscante, și strică o linie pe care o construia %2</numerusform>
            <numerusform>din cele %n căsuțe care îi dau lui %1 două într-o linie departe de colțurile riscante, cea care strică și o linie pe care o construia %2</numerusform>
            <numerusform>din cele %n de căsuțe care îi dau lui %1 două într-o linie departe de colțurile riscante, cea care strică și o linie pe care o construia %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>îi dă lui %1 două linii de câte două deodată: %2 nu le poate bloca pe amândouă</numerusform>
            <numerusform>îi dă lui %1 două linii de câte două deodată: %2 nu le poate bloca pe amândouă</numerusform>
            <numerusform>îi dă lui %1 două linii de câte două deodată: %2 nu le poate bloca pe amândouă</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Removed corner vulnerability, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>îi dă lui %1 două linii de câte două deodată: %2 nu le poate bloca pe amândouă</numerusform>
            <numerusform>îi dă lui %1 două linii de câte două deodată: %2 nu le poate bloca pe amândouă</numerusform>
            <numerusform>îi dă lui %1 două linii de câte două deodată: %2 nu le poate bloca pe amândouă</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Bonus counter-adversary, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>îi dă lui %1 două linii de câte două deodată: %2 nu le poate bloca pe amândouă</numerusform>
            <numerusform>îi dă lui %1 două linii de câte două deodată: %2 nu le poate bloca pe amândouă</numerusform>
            <numerusform>îi dă lui %1 două linii de câte două deodată: %2 nu le poate bloca pe amândouă</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves, Removed corner vulnerability, Bonus counter-adversary, found duplicate win case. Win guaranteed!</source>
        <translation>
            <numerusform>îi dă lui %1 două linii de câte două deodată: %2 nu le poate bloca pe amândouă</numerusform>
            <numerusform>îi dă lui %1 două linii de câte două deodată: %2 nu le poate bloca pe amândouă</numerusform>
            <numerusform>îi dă lui %1 două linii de câte două deodată: %2 nu le poate bloca pe amândouă</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n build-able win moves</source>
        <translation>
            <numerusform>singura căsuță care îi dă lui %1 două într-o linie</numerusform>
            <numerusform>una din cele %n căsuțe care îi dau lui %1 două într-o linie</numerusform>
            <numerusform>una din cele %n de căsuțe care îi dau lui %1 două într-o linie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n win chances</source>
        <translation>
            <numerusform>completează o linie pentru %1 și câștigă</numerusform>
            <numerusform>completează o linie pentru %1 și câștigă (%n moduri de a câștiga)</numerusform>
            <numerusform>completează o linie pentru %1 și câștigă (%n de moduri de a câștiga)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n win possibilities for the opponent.</source>
        <translation>
            <numerusform>blochează linia lui %2</numerusform>
            <numerusform>blochează una din cele %n linii pe care %2 le-ar putea completa</numerusform>
            <numerusform>blochează una din cele %n de linii pe care %2 le-ar putea completa</numerusform>
        </translation>
    </message>
    <message>
        <source>Start in a corner</source>
        <translation>un colț este cel mai bun început</translation>
    </message>
    <message>
        <source>Stop corner strategy</source>
        <translation>răspunsul sigur când %2 ia un colț</translation>
    </message>
    <message>
        <source>Stop center strategy</source>
        <translation>răspunsul sigur când %2 ia centrul</translation>
    </message>
    <message>
        <source>Stop margin strategy</source>
        <translation>răspunde primei mutări a lui %2, pe o latură</translation>
    </message>
    <message>
        <source>Found a double build win move for the adversary, stopping his plans...</source>
        <translation>îl oprește pe %2 să amenințe două linii deodată</translation>
    </message>
    <message>
        <source>Random piece, Removed corner vulnerability</source>
        <translation>aleasă la întâmplare</translation>
    </message>
    <message>
        <source>Random piece</source>
        <translation>aleasă la întâmplare</translation>
    </message>
    <message>
        <source>Calculated best move at %1. The reason: &quot;%2&quot;</source>
        <translation>Cea mai bună mutare: %3 — %2</translation>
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
    <message>
        <source>Calculated best move at %1. The reason: &quot;%2&quot;</source>
        <comment>a hint chosen at random</comment>
        <translation>Indiciu: %3, aleasă la întâmplare — nicio mutare nu e mai bună</translation>
    </message>
    <message>
        <source>Calculated best move at %1. The reason: &quot;%2&quot;</source>
        <comment>a hint</comment>
        <translation>Indiciu: %3 — %2</translation>
    </message>
    <message>
        <source>Calculated best move at %1. The reason: &quot;%2&quot;</source>
        <comment>a move chosen at random</comment>
        <translation>Nicio mutare mai bună: %3, aleasă la întâmplare</translation>
    </message>
</context>
<context>
    <name>TGameReview</name>
    <message>
        <source>There are no moves to review yet.</source>
        <translation>Încă nu sunt mutări de revăzut.</translation>
    </message>
    <message>
        <source>Reviewing the game. %1</source>
        <translation>Revederea partidei. %1</translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation>Înapoi la joc.</translation>
    </message>
    <message>
        <source>best</source>
        <translation>optimă</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>greșeală</translation>
    </message>
    <message>
        <source>mistake: it let the win slip; %1 would have won</source>
        <translation>greșeală: a ratat victoria; %1 ar fi câștigat</translation>
    </message>
    <message>
        <source>mistake: it let %1 win; %2 would have held the draw</source>
        <translation>greșeală: i-a dat victoria lui %1; %2 ar fi păstrat remiza</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>gafă</translation>
    </message>
    <message>
        <source>blunder: it let %1 win; %2 would have won</source>
        <translation>gafă: i-a dat victoria lui %1; %2 ar fi câștigat</translation>
    </message>
    <message numerus="yes">
        <source>Before the first move · %n moves</source>
        <translation>
            <numerusform>Înainte de prima mutare · %n mutare</numerusform>
            <numerusform>Înainte de prima mutare · %n mutări</numerusform>
            <numerusform>Înainte de prima mutare · %n de mutări</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 (computer)</source>
        <translation>%1 %2 (calculatorul)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Move %1 of %2 · %3</source>
        <translation>Mutarea %1 din %2 · %3</translation>
    </message>
    <message>
        <source>Move %1 of %2 · %3 · %4</source>
        <translation>Mutarea %1 din %2 · %3 · %4</translation>
    </message>
    <message numerus="yes">
        <source>Before the first move, %n moves</source>
        <translation>
            <numerusform>Înainte de prima mutare, %n mutare</numerusform>
            <numerusform>Înainte de prima mutare, %n mutări</numerusform>
            <numerusform>Înainte de prima mutare, %n de mutări</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, chosen by the computer</source>
        <translation>%1, aleasă de calculator</translation>
    </message>
    <message>
        <source>Move %1 of %2, %3</source>
        <translation>Mutarea %1 din %2, %3</translation>
    </message>
    <message>
        <source>Move %1 of %2, %3, %4</source>
        <translation>Mutarea %1 din %2, %3, %4</translation>
    </message>
    <message>
        <source>Press Escape to leave the review.</source>
        <translation>Apasă Escape pentru a ieși din revedere.</translation>
    </message>
    <message numerus="yes">
        <source>%n best</source>
        <translation>
            <numerusform>%n mutare optimă</numerusform>
            <numerusform>%n mutări optime</numerusform>
            <numerusform>%n de mutări optime</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation>
            <numerusform>%n greșeală</numerusform>
            <numerusform>%n greșeli</numerusform>
            <numerusform>%n de greșeli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blunders</source>
        <translation>
            <numerusform>%n gafă</numerusform>
            <numerusform>%n gafe</numerusform>
            <numerusform>%n de gafe</numerusform>
        </translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Tu: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Before the first move, %n move</source>
        <translation>
            <numerusform>Înainte de prima mutare, %n mutare</numerusform>
            <numerusform>Înainte de prima mutare, %n mutări</numerusform>
            <numerusform>Înainte de prima mutare, %n de mutări</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Before the first move · %n move</source>
        <translation>
            <numerusform>Înainte de prima mutare · %n mutare</numerusform>
            <numerusform>Înainte de prima mutare · %n mutări</numerusform>
            <numerusform>Înainte de prima mutare · %n de mutări</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistake</source>
        <translation>
            <numerusform>%n greșeală</numerusform>
            <numerusform>%n greșeli</numerusform>
            <numerusform>%n de greșeli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blunder</source>
        <translation>
            <numerusform>%n gafă</numerusform>
            <numerusform>%n gafe</numerusform>
            <numerusform>%n de gafe</numerusform>
        </translation>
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
    <message>
        <source>This game is over: n starts a new one.</source>
        <translation>Partida s-a încheiat: n începe una nouă.</translation>
    </message>
    <message>
        <source>Outcomes shown</source>
        <translation>Rezultatele căsuțelor sunt arătate</translation>
    </message>
    <message>
        <source>Outcomes hidden</source>
        <translation>Rezultatele căsuțelor sunt ascunse</translation>
    </message>
    <message>
        <source>Game copied.</source>
        <translation>Partidă copiată.</translation>
    </message>
    <message>
        <source>The clipboard holds no Trisk game.</source>
        <translation>Clipboardul nu conține o partidă Trisk.</translation>
    </message>
    <message>
        <source>Game pasted.</source>
        <translation>Partidă lipită.</translation>
    </message>
    <message>
        <source>Record error</source>
        <translation>Eroare la istoric</translation>
    </message>
    <message>
        <source>Could not clear the record in %1. %2.</source>
        <translation>Istoricul din %1 nu a putut fi șters. %2.</translation>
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
        <translation>V</translation>
    </message>
    <message>
        <source>D</source>
        <comment>a cell that draws</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>L</source>
        <comment>a cell that loses</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>câștigă</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>face remiză</translation>
    </message>
    <message>
        <source>loses</source>
        <translation>pierde</translation>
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
        <translation>Arată cum gândește calculatorul</translation>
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
    <message>
        <source>Clear record</source>
        <translation>Șterge istoricul</translation>
    </message>
    <message>
        <source>Clear the record of every level? This cannot be undone.</source>
        <translation>Ștergi istoricul tuturor nivelurilor? Nu se poate anula.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Păstrează</translation>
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
        <translation>Joc nou</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revezi</translation>
    </message>
</context>
</TS>
