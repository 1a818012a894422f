<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CharCodePanel</name>
    <message>
        <source>ASCII Code  (0 - 255)</source>
        <translation>ASCII-Code  (0 - 255)</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Code of the character</source>
        <translation>Code des Zeichens</translation>
    </message>
</context>
<context>
    <name>CharList</name>
    <message>
        <source>Unexpected Error%1</source>
        <extracomment>%1 is the failure&apos;s number after a space, or after its minus sign</extracomment>
        <translation>Unerwarteter Fehler%1</translation>
    </message>
    <message>
        <source>ASCII Character Set  %1 - %2</source>
        <translation>ASCII-Zeichensatz  %1 - %2</translation>
    </message>
</context>
<context>
    <name>CharLookup</name>
    <message>
        <source>Character Code:%1</source>
        <extracomment>%1 is the code after a space</extracomment>
        <translation>Zeichencode:%1</translation>
    </message>
    <message>
        <source>Error%1</source>
        <extracomment>%1 is the failure&apos;s number after a space, or after its minus sign</extracomment>
        <translation>Fehler%1</translation>
    </message>
    <message>
        <source>Character: (null)</source>
        <translation>Zeichen: (null)</translation>
    </message>
    <message>
        <source>Character: (none)</source>
        <translation>Zeichen: (keins)</translation>
    </message>
    <message>
        <source>Character: %1</source>
        <translation>Zeichen: %1</translation>
    </message>
</context>
<context>
    <name>CharNameTable</name>
    <message>
        <source>(null)</source>
        <translation>(null)</translation>
    </message>
    <message>
        <source>(backspace)</source>
        <translation>(Rücktaste)</translation>
    </message>
    <message>
        <source>(tab)</source>
        <translation>(Tab)</translation>
    </message>
    <message>
        <source>(lf)</source>
        <translation>(lf)</translation>
    </message>
    <message>
        <source>(cr/enter)</source>
        <translation>(cr/Eingabe)</translation>
    </message>
    <message>
        <source>(esc)</source>
        <translation>(Esc)</translation>
    </message>
    <message>
        <source>(space)</source>
        <translation>(Leerzeichen)</translation>
    </message>
</context>
<context>
    <name>CharSetPanel</name>
    <message>
        <source>Character set</source>
        <translation>Zeichensatz</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>From #:</source>
        <translation>Von #:</translation>
    </message>
    <message>
        <source>To #:</source>
        <translation>Bis #:</translation>
    </message>
    <message>
        <source>Copy Popup</source>
        <translation>Kopiermenü</translation>
    </message>
    <message>
        <source>Copy &amp;Code to Clipboard</source>
        <translation>&amp;Code in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy C&amp;haracter to Clipboard</source>
        <translation>&amp;Zeichen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Both to Clipboard</source>
        <translation>&amp;Beides in die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>CodeCharPanel</name>
    <message>
        <source>ASCII Character  (0 - 255)</source>
        <translation>ASCII-Zeichen  (0 - 255)</translation>
    </message>
    <message>
        <source>Character code</source>
        <translation>Zeichencode</translation>
    </message>
    <message>
        <source>Character of the code</source>
        <translation>Zeichen des Codes</translation>
    </message>
</context>
<context>
    <name>ColourButton</name>
    <message>
        <source>&amp;Copy Color</source>
        <translation>Farbe &amp;kopieren</translation>
    </message>
    <message>
        <source>The clipboard did not take the color.</source>
        <translation>Die Zwischenablage hat die Farbe nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>ColourGroup</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Color sample</source>
        <translation>Farbmuster</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Error #%1</source>
        <translation>Fehler #%1</translation>
    </message>
    <message>
        <source>Converts the line breaks of text files in place, as the Text File Tools window does:
each file is rewritten into a new file beside it, flushed to disk and put in its
place in one step, so that it holds its old or its new content whatever happens.
Without an option the windows open.</source>
        <translation>Wandelt die Zeilenumbrüche von Textdateien an Ort und Stelle um, wie das Fenster der
Textdatei-Tools: Jede Datei wird in eine neue Datei daneben geschrieben, auf die Platte
gebracht und in einem Schritt an ihre Stelle gesetzt, sodass sie ihren alten oder ihren
neuen Inhalt hat, was auch geschieht. Ohne Option öffnen sich die Fenster.</translation>
    </message>
    <message>
        <source>Turn every LF into CR LF (a CR LF becomes CR CR LF).</source>
        <translation>Jedes LF in CR LF umwandeln (aus CR LF wird CR CR LF).</translation>
    </message>
    <message>
        <source>Turn every CR LF into CR CR LF.</source>
        <translation>Jedes CR LF in CR CR LF umwandeln.</translation>
    </message>
    <message>
        <source>Turn every CR CR LF back into CR LF.</source>
        <translation>Jedes CR CR LF wieder in CR LF umwandeln.</translation>
    </message>
    <message>
        <source>Print how many LF, CR LF and CR CR LF line breaks each file holds, without changing it.</source>
        <translation>Ausgeben, wie viele Zeilenumbrüche LF, CR LF und CR CR LF jede Datei enthält, ohne sie zu ändern.</translation>
    </message>
    <message>
        <source>The text files, done one after the other.</source>
        <translation>Die Textdateien, eine nach der anderen.</translation>
    </message>
    <message>
        <source>FILE...</source>
        <translation>DATEI...</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>Give one of --rebuild, --protect, --unprotect and --info.</source>
        <translation>Geben Sie eine der Optionen --rebuild, --protect, --unprotect und --info an.</translation>
    </message>
    <message>
        <source>No file named.</source>
        <translation>Keine Datei angegeben.</translation>
    </message>
    <message>
        <source>%1: %2 LF, %3 CR LF, %4 CR CR LF</source>
        <translation>%1: %2 LF, %3 CR LF, %4 CR CR LF</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>Conversion: Hexadecimal / Decimal / Binary / Character</source>
        <translation>Umrechnung: Hexadezimal / Dezimal / Binär / Zeichen</translation>
    </message>
    <message>
        <source>H e x</source>
        <translation>H e x</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>D e c</source>
        <translation>D e z</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>B i n</source>
        <translation>B i n</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>C h a r</source>
        <translation>Z c h n</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
</context>
<context>
    <name>ErrorDescription</name>
    <message>
        <source>(No Description)</source>
        <translation>(Keine Beschreibung)</translation>
    </message>
    <message>
        <source>Unexpected Error %1</source>
        <translation>Unerwarteter Fehler %1</translation>
    </message>
</context>
<context>
    <name>ErrorPanel</name>
    <message>
        <source>Error Description</source>
        <translation>Fehlerbeschreibung</translation>
    </message>
    <message>
        <source>Error description</source>
        <translation>Fehlerbeschreibung</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>Fehlernr.:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopie</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Zelmora By Brenwick v2.5.2</source>
        <translation>Zelmora von Brenwick v2.5.2</translation>
    </message>
    <message>
        <source>&amp;Text File Tools...</source>
        <translation>&amp;Textdatei-Tools...</translation>
    </message>
    <message>
        <source>&amp;Picture Fader...</source>
        <translation>&amp;Bildüberblendung...</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Auto Fade</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Color Fader</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Farbe 1</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Farbe 2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Fade...</source>
        <translation>Verlauf...</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>RGB Fader</source>
        <translation>RGB-Verlauf</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Picture Functions</source>
        <translation>Bildfunktionen</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Blenden</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Gradient/Sunburst Colors</source>
        <translation>Verlaufs- und Strahlenfarben</translation>
    </message>
    <message>
        <source>Picture 1</source>
        <translation>Bild 1</translation>
    </message>
    <message>
        <source>Picture 2</source>
        <translation>Bild 2</translation>
    </message>
    <message>
        <source>First color</source>
        <translation>Erste Farbe</translation>
    </message>
    <message>
        <source>Second color</source>
        <translation>Zweite Farbe</translation>
    </message>
    <message>
        <source>Sunburst</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>SB Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Left Click to create gradient, Right Click to get color, and Middle Click to create sunburst.</source>
        <translation>Linksklick zeichnet einen Verlauf, Rechtsklick nimmt eine Farbe auf und Mittelklick zeichnet Strahlen.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be loaded.
%2.</source>
        <translation>Das Bild „%1“ kann nicht geladen werden.
%2.</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Pic Fader</source>
        <translation>Bildüberblendung</translation>
    </message>
    <message>
        <source>Enter the Width:</source>
        <translation>Breite eingeben:</translation>
    </message>
    <message>
        <source>Enter the Height:</source>
        <translation>Höhe eingeben:</translation>
    </message>
    <message>
        <source>Enter the Fade Num (1-99):</source>
        <translation>Anzahl der Schritte eingeben (1-99):</translation>
    </message>
    <message>
        <source>An error had occurred during the fade</source>
        <translation>Beim Überblenden ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Ctrl+C copies the picture, Ctrl+S saves it; Shift+F10 or Ctrl+Right Click shows them in a menu. Drop a picture file here to load it.</source>
        <translation>Strg+C kopiert das Bild, Strg+S speichert es; Umschalt+F10 oder Strg+Rechtsklick zeigt beides in einem Menü. Eine hier abgelegte Bilddatei wird geladen.</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Picture As...</source>
        <translation>Bild &amp;speichern unter...</translation>
    </message>
    <message>
        <source>The picture cannot be copied to the clipboard.
%1.</source>
        <translation>Das Bild kann nicht in die Zwischenablage kopiert werden.
%1.</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>The picture cannot be saved as &quot;%1&quot;.
%2.</source>
        <translation>Das Bild kann nicht als „%1“ gespeichert werden.
%2.</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Text File Tools</source>
        <translation>Textdatei-Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Text File: </source>
        <translation>&amp;Datei: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Rebuild</source>
        <translation>&amp;Erneuern</translation>
    </message>
    <message>
        <source>Rebuild the text file</source>
        <translation>Die Zeilenumbrüche der Textdatei erneuern</translation>
    </message>
    <message>
        <source>&amp;Protect</source>
        <translation>&amp;Schützen</translation>
    </message>
    <message>
        <source>Save protect the text file</source>
        <translation>Die Textdatei schützen</translation>
    </message>
    <message>
        <source>&amp;Unprotect</source>
        <translation>&amp;Freigeben</translation>
    </message>
    <message>
        <source>Unprotect the text file</source>
        <translation>Den Schutz der Textdatei aufheben</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>The path is longer than the %1 characters the Text File box holds.</source>
        <translation>Der Pfad ist länger als die %1 Zeichen, die das Feld „Textdatei“ fasst.</translation>
    </message>
</context>
<context>
    <name>LongTextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is not a file but a pipe, a socket or a device</source>
        <translation>Es ist keine Datei, sondern eine Pipe, ein Socket oder ein Gerät</translation>
    </message>
</context>
<context>
    <name>ReportFailure</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>RewriteFile</name>
    <message>
        <source>The file&apos;s owner and group cannot be kept (%1).</source>
        <translation>Eigentümer und Gruppe der Datei können nicht beibehalten werden (%1).</translation>
    </message>
    <message>
        <source>The file&apos;s access control list or extended attributes cannot be kept (%1).</source>
        <translation>Die Zugriffsrechte-Liste oder die erweiterten Attribute der Datei können nicht beibehalten werden (%1).</translation>
    </message>
    <message>
        <source>Another program changed the file while it was being rewritten; it is left as that program left it.</source>
        <translation>Ein anderes Programm hat die Datei geändert, während sie neu geschrieben wurde; sie bleibt so, wie dieses Programm sie hinterlassen hat.</translation>
    </message>
    <message>
        <source>Unexpected Error (Error #%1): %2</source>
        <translation>Unerwarteter Fehler (Fehler #%1): %2</translation>
    </message>
</context>
<context>
    <name>RewriteProgressDialog</name>
    <message>
        <source>Rewriting the Text File</source>
        <translation>Die Textdatei wird neu geschrieben</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
</context>
<context>
    <name>RgbPanel</name>
    <message>
        <source>RGB Function</source>
        <translation>RGB-Funktion</translation>
    </message>
    <message>
        <source>&amp;Fader...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Zufall</translation>
    </message>
</context>
</TS>
