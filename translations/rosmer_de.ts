<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About rosmer</source>
        <translation>Über rosmer</translation>
    </message>
    <message>
        <source>rosmer icon</source>
        <translation>rosmer-Symbol</translation>
    </message>
    <message>
        <source>rosmer - Thornreach® VII Character Editor %1</source>
        <translation>rosmer - Charaktereditor für Thornreach® VII %1</translation>
    </message>
    <message>
        <source>Read-me</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ActiveSpellsPage</name>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Alle hinzufügen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Stunden:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuten:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Meisterschaft:</translation>
    </message>
    <message>
        <source>Active Spells</source>
        <translation>Aktive Zauber</translation>
    </message>
</context>
<context>
    <name>AwardsPage</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>Quests</translation>
    </message>
    <message>
        <source>Awards:</source>
        <translation>Auszeichnungen:</translation>
    </message>
    <message>
        <source>Awards</source>
        <translation>Auszeichnungen</translation>
    </message>
</context>
<context>
    <name>BackpackGrid</name>
    <message>
        <source>column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>%1, %2, %3 by %4</source>
        <translation>%1, %2, %3 mal %4</translation>
    </message>
    <message>
        <source>Marked as covered by an item outside the backpack.</source>
        <translation>Als von einem Gegenstand außerhalb des Rucksacks belegt markiert.</translation>
    </message>
    <message>
        <source>Marked as covered by an item at %1, but no item starts there.</source>
        <translation>Als von einem Gegenstand bei %1 belegt markiert, aber dort beginnt kein Gegenstand.</translation>
    </message>
    <message>
        <source>Names slot %1 as the item starting here, but that slot is empty.</source>
        <translation>Nennt Platz %1 als den hier beginnenden Gegenstand, aber dieser Platz ist leer.</translation>
    </message>
    <message>
        <source>Names slot %1 as the item starting here, but there are only %2 slots.</source>
        <translation>Nennt Platz %1 als den hier beginnenden Gegenstand, aber es gibt nur %2 Plätze.</translation>
    </message>
    <message>
        <source>Names slot %1, as the cell at %2 does too: one item in two places.</source>
        <translation>Nennt Platz %1, wie auch das Feld bei %2: ein Gegenstand an zwei Stellen.</translation>
    </message>
    <message>
        <source>Lies in the place of %1 but is marked for %2.</source>
        <translation>Liegt im Bereich von %1, ist aber für %2 markiert.</translation>
    </message>
    <message>
        <source>%1 has cells marked left of or above the cell it starts at.</source>
        <translation>%1 hat markierte Felder links oder oberhalb seines Anfangsfelds.</translation>
    </message>
    <message>
        <source>Lies in the place of %1 but is not marked as its.</source>
        <translation>Liegt im Bereich von %1, ist aber nicht als dessen Feld markiert.</translation>
    </message>
    <message>
        <source>It cannot be moved until the grid is repaired.</source>
        <translation>Er kann erst verschoben werden, wenn das Raster repariert ist.</translation>
    </message>
</context>
<context>
    <name>BackupsDialog</name>
    <message>
        <source>No backups of this save yet.</source>
        <translation>Von diesem Spielstand gibt es noch keine Sicherungen.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Save:</source>
        <translation>&amp;Spielstand:</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>Sicherungen von %1</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>Si&amp;cherungen, neueste zuerst:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Differences from the save now</source>
        <translation>Unterschiede zu jetzt</translation>
    </message>
    <message>
        <source>&amp;What restoring the selected copy changes (the save now → the copy):</source>
        <translation>&amp;Was das Wiederherstellen der gewählten Kopie ändert (der Spielstand jetzt → die Kopie):</translation>
    </message>
    <message>
        <source>The save file is missing.</source>
        <translation>Die Spielstanddatei fehlt.</translation>
    </message>
    <message>
        <source>The save now is not a valid save game file.</source>
        <translation>Der jetzige Spielstand ist keine gültige Spielstanddatei.</translation>
    </message>
    <message>
        <source>Same as the save now</source>
        <translation>Gleich dem jetzigen Spielstand</translation>
    </message>
    <message>
        <source>Not a valid save game file.</source>
        <translation>Keine gültige Spielstanddatei.</translation>
    </message>
    <message>
        <source>taken %1</source>
        <translation>erstellt am %1</translation>
    </message>
    <message>
        <source>Restore the copy of %1? The save as it is now is backed up first.</source>
        <translation>Die Kopie vom %1 wiederherstellen? Der Spielstand wird vorher in seinem jetzigen Zustand gesichert.</translation>
    </message>
    <message>
        <source>The save changed since its copies were compared; the comparison now shows what it holds. Restore the copy of %1 anyway? The save as it is now is backed up first.</source>
        <translation>Der Spielstand hat sich geändert, seit seine Kopien verglichen wurden; der Vergleich zeigt jetzt, was er enthält. Die Kopie vom %1 trotzdem wiederherstellen? Der Spielstand wird vorher in seinem jetzigen Zustand gesichert.</translation>
    </message>
    <message>
        <source>The copy of %1 was restored.</source>
        <translation>Die Kopie vom %1 wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>first copy</source>
        <translation>erste Kopie</translation>
    </message>
    <message>
        <source>start of day</source>
        <translation>Tagesbeginn</translation>
    </message>
    <message>
        <source>Kept as</source>
        <translation>Aufbewahrt als</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>CharacterSheet</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 (see rosmer --help)</source>
        <translation>%1 (siehe rosmer --help)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a save file</source>
        <translation>%1 ist ein Ordner, keine Spielstanddatei</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a save file</source>
        <translation>%1 ist ein Gerät, eine Pipe oder ein Socket, keine Spielstanddatei</translation>
    </message>
    <message>
        <source>no such save file: %1</source>
        <translation>Spielstanddatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>diff takes two save files</source>
        <translation>diff erwartet zwei Spielstanddateien</translation>
    </message>
    <message>
        <source>show takes one save file</source>
        <translation>show erwartet eine Spielstanddatei</translation>
    </message>
    <message>
        <source>apply takes a save file and a document (- for standard input)</source>
        <translation>apply erwartet eine Spielstanddatei und ein Dokument (- für die Standardeingabe)</translation>
    </message>
    <message>
        <source>--member takes a member number, 1 to 4</source>
        <translation>--member erwartet die Nummer eines Mitglieds, 1 bis 4</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>unbekannte Option „%1“ für %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>only one save file can be opened at a time</source>
        <translation>es kann nur eine Spielstanddatei auf einmal geöffnet werden</translation>
    </message>
    <message>
        <source>Before the first change to a save is written, a copy of it is kept in
%APPDATA%\rosmer\backups; the save list&apos;s Backups... button compares
and restores them.
</source>
        <translation>Bevor die erste Änderung an einem Spielstand geschrieben wird, wird eine
Kopie davon in %APPDATA%\rosmer\backups aufbewahrt; die Schaltfläche
Sicherungen... der Spielstandliste vergleicht die Kopien mit dem
Spielstand und stellt sie wieder her.
</translation>
    </message>
    <message>
        <source>Before the first change to a save is written, a copy of it is kept in
$XDG_DATA_HOME/rosmer/backups (~/.local/share/rosmer/backups); the save
list&apos;s Backups... button compares and restores them.
</source>
        <translation>Bevor die erste Änderung an einem Spielstand geschrieben wird, wird eine
Kopie davon in $XDG_DATA_HOME/rosmer/backups (~/.local/share/rosmer/backups)
aufbewahrt; die Schaltfläche Sicherungen... der Spielstandliste vergleicht
die Kopien mit dem Spielstand und stellt sie wieder her.
</translation>
    </message>
    <message>
        <source>rosmer: Thornreach VII is running and may overwrite this change when it next saves; nothing was written (--force writes anyway)</source>
        <translation>rosmer: Thornreach VII läuft und könnte diese Änderung beim nächsten Speichern überschreiben; es wurde nichts geschrieben (--force schreibt trotzdem)</translation>
    </message>
    <message>
        <source>rosmer: %1; nothing was written</source>
        <translation>rosmer: %1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>rosmer: cannot write the output: %1</source>
        <translation>rosmer: die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>rosmer: cannot find rosmer.exe beside this program</source>
        <translation>rosmer: rosmer.exe wurde neben diesem Programm nicht gefunden</translation>
    </message>
    <message>
        <source>rosmer: rosmer.exe could not be started (error %1); start it from its folder instead</source>
        <translation>rosmer: rosmer.exe konnte nicht gestartet werden (Fehler %1); starten Sie es aus seinem Ordner</translation>
    </message>
    <message>
        <source>apply reads DOC from a file, a pipe or, given -, standard input. It exits with
status 0 when it wrote the save or had nothing to write, 2 when it wrote
nothing, and 3 when it wrote the save but could not print the list of
changes (a full disk, a closed pipe).

</source>
        <translation>apply liest DOC aus einer Datei, einer Pipe oder, bei -, von der
Standardeingabe. Es endet mit Status 0, wenn es den Spielstand geschrieben
hat oder nichts zu schreiben war, mit 2, wenn es nichts geschrieben hat,
und mit 3, wenn es den Spielstand geschrieben hat, die Liste der
Änderungen aber nicht ausgeben konnte (ein volles Laufwerk, eine
geschlossene Pipe).

</translation>
    </message>
    <message>
        <source>rosmer: the save was written, but the list of its changes could not be printed: %1</source>
        <translation>rosmer: der Spielstand wurde geschrieben, aber die Liste seiner Änderungen konnte nicht ausgegeben werden: %1</translation>
    </message>
    <message>
        <source>list takes a game folder</source>
        <translation>list erwartet einen Spielordner</translation>
    </message>
    <message>
        <source>Usage: rosmer [SAVE-FILE]
       rosmer diff [--json] SAVE-FILE SAVE-FILE
       rosmer show [--member N] SAVE-FILE
       rosmer apply [--dry-run] [--force] [--member N] SAVE-FILE DOCUMENT
       rosmer list [--json] GAME-FOLDER
Edit the party and characters of a saved game.

Without a file, rosmer lists the save slots of the game folder.
With a file, it opens that save directly (a save named diff, show,
apply or list is opened as rosmer ./diff).

Commands, which open no window:
  diff A B       list how save B differs from save A, one difference a
                 line; exit status 0 when they are equal, 1 when they
                 differ, 2 on an error. Writes nothing.
  show SAVE      print every field of the save&apos;s party data as JSON.
                 Writes nothing.
  apply SAVE DOC write into SAVE what the JSON document DOC (- for
                 standard input) says, in the shape show prints; any
                 part of it will do. Every value is checked first: one
                 that is refused writes nothing and gives a line naming
                 it, and exit status 2. Otherwise SAVE is backed up and
                 its party data written; the changes are listed as diff
                 lists them. A document that changes nothing writes
                 nothing. While the game runs, apply writes nothing
                 and exits with status 2, as the game may save over
                 the change.
  list FOLDER    list the save slots of the game folder FOLDER, one a
                 line: slot, file, save name, date in the game, time
                 saved. Writes nothing.

  --json         with diff: print the differences as a JSON list of
                 objects with the field&apos;s path, its name and both values;
                 with list: print the slots as a JSON list
  --member N     with show: print member N (1 to 4) alone with the save&apos;s
                 date, a character file; with apply: put the member of
                 such a file into member N, its times kept relative
  --dry-run      with apply: list what would change and write nothing
  --force        with apply: write even while the game runs
  -h, --help     show this help and exit (/? too, as on Windows)
  -v, --version  show the version and exit

</source>
        <translation>Aufruf: rosmer [SAVE-FILE]
        rosmer diff [--json] SAVE-FILE SAVE-FILE
        rosmer show [--member N] SAVE-FILE
        rosmer apply [--dry-run] [--force] [--member N] SAVE-FILE DOCUMENT
        rosmer list [--json] GAME-FOLDER
Bearbeitet die Gruppe und die Charaktere eines Spielstands.

Ohne Datei listet rosmer die Spielstände des Spielordners auf.
Mit einer Datei öffnet es diesen Spielstand direkt (ein Spielstand namens
diff, show, apply oder list wird als rosmer ./diff geöffnet).

Befehle, die kein Fenster öffnen:
  diff A B       listet auf, worin sich Spielstand B von Spielstand A
                 unterscheidet, ein Unterschied je Zeile; Rückgabewert 0,
                 wenn beide gleich sind, 1, wenn sie sich unterscheiden,
                 2 bei einem Fehler. Schreibt nichts.
  show SAVE      gibt jedes Feld der Gruppendaten des Spielstands als JSON
                 aus. Schreibt nichts.
  apply SAVE DOC schreibt in SAVE, was das JSON-Dokument DOC (- für die
                 Standardeingabe) in der Form angibt, die show ausgibt;
                 jeder Teil davon genügt. Jeder Wert wird zuerst geprüft:
                 Ein abgelehnter Wert schreibt nichts, ergibt eine Zeile,
                 die ihn nennt, und den Rückgabewert 2. Andernfalls wird
                 SAVE gesichert, und seine Gruppendaten werden geschrieben;
                 die Änderungen werden aufgelistet, wie diff sie auflistet.
                 Ein Dokument, das nichts ändert, schreibt nichts. Während
                 das Spiel läuft, schreibt apply nichts und endet mit dem
                 Rückgabewert 2, da das Spiel die Änderung überschreiben
                 könnte.
  list FOLDER    listet die Spielstände des Spielordners FOLDER auf, einen
                 je Zeile: Platz, Datei, Name, Datum im Spiel, Zeitpunkt
                 des Speicherns. Schreibt nichts.

  --json         mit diff: gibt die Unterschiede als JSON-Liste von Objekten
                 mit dem Pfad des Felds, seinem Namen und beiden Werten aus;
                 mit list: gibt die Spielstände als JSON-Liste aus
  --member N     mit show: gibt Mitglied N (1 bis 4) allein mit dem Datum
                 des Spielstands aus, eine Charakterdatei; mit apply: setzt
                 das Mitglied einer solchen Datei als Mitglied N ein, seine
                 Zeiten relativ zum Datum beibehalten
  --dry-run      mit apply: listet auf, was sich ändern würde, und schreibt
                 nichts
  --force        mit apply: schreibt auch, während das Spiel läuft
  -h, --help     zeigt diese Hilfe an und beendet sich (auch /?, wie unter
                 Windows)
  -v, --version  zeigt die Version an und beendet sich

</translation>
    </message>
    <message>
        <source>rosmer: no such game folder: %1</source>
        <translation>rosmer: Spielordner nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <source>(mastery code %1)</source>
        <translation>(Meisterschaftscode %1)</translation>
    </message>
    <message>
        <source>skill %1</source>
        <translation>Meisterschaft %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>abgelaufen</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <translation>vor %1 abgelaufen</translation>
    </message>
    <message>
        <source>power %1</source>
        <translation>Stärke %1</translation>
    </message>
    <message>
        <source>cast by member %1</source>
        <translation>gewirkt von Mitglied %1</translation>
    </message>
    <message>
        <source>caster %1</source>
        <translation>Zaubernder %1</translation>
    </message>
    <message>
        <source>set %1 ago</source>
        <translation>seit %1</translation>
    </message>
    <message>
        <source>set %1 from now</source>
        <translation>beginnt in %1</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>slot %1, outside the grid</source>
        <translation>Platz %1, außerhalb des Rasters</translation>
    </message>
    <message>
        <source>at column %1, row %2</source>
        <translation>in Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>in slot %1, outside the grid</source>
        <translation>auf Platz %1, außerhalb des Rasters</translation>
    </message>
    <message>
        <source>identified</source>
        <translation>identifiziert</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>stolen</source>
        <translation>gestohlen</translation>
    </message>
    <message>
        <source>hardened</source>
        <translation>gehärtet</translation>
    </message>
    <message>
        <source>power</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>enchantment 1</source>
        <translation>Verzauberung 1</translation>
    </message>
    <message>
        <source>enchantment 2</source>
        <translation>Verzauberung 2</translation>
    </message>
    <message>
        <source>modifier</source>
        <translation>Modifikator</translation>
    </message>
    <message>
        <source>charges</source>
        <translation>Ladungen</translation>
    </message>
    <message>
        <source>reserved word %1</source>
        <translation>reserviertes Wort %1</translation>
    </message>
    <message>
        <source>flags %1</source>
        <translation>Kennzeichen %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>other flags</source>
        <translation>andere Kennzeichen</translation>
    </message>
    <message>
        <source>Party: %1</source>
        <translation>Gruppe: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>tick %1</source>
        <translation>Tick %1</translation>
    </message>
    <message>
        <source>expiry %1</source>
        <translation>Ablauf %1</translation>
    </message>
    <message>
        <source>Party buff %1</source>
        <translation>Gruppenzauber %1</translation>
    </message>
    <message>
        <source>Party buff %1: %2 → %3</source>
        <translation>Gruppenzauber %1: %2 → %3</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Mitglied %1</translation>
    </message>
    <message>
        <source>Member %1 (%2)</source>
        <translation>Mitglied %1 (%2)</translation>
    </message>
    <message>
        <source>member %1</source>
        <translation>Mitglied %1</translation>
    </message>
    <message>
        <source>%1 cleared</source>
        <translation>%1 aufgehoben</translation>
    </message>
    <message>
        <source>onset %1</source>
        <translation>Beginn %1</translation>
    </message>
    <message>
        <source>bytes %1</source>
        <translation>Bytes %1</translation>
    </message>
    <message>
        <source>word %1</source>
        <translation>Wort %1</translation>
    </message>
    <message>
        <source>%1 skill</source>
        <translation>Fertigkeit %1</translation>
    </message>
    <message>
        <source>Award</source>
        <translation>Auszeichnung</translation>
    </message>
    <message>
        <source>%1: award added: %2</source>
        <translation>%1: Auszeichnung hinzugefügt: %2</translation>
    </message>
    <message>
        <source>%1: award removed: %2</source>
        <translation>%1: Auszeichnung entfernt: %2</translation>
    </message>
    <message>
        <source>learned %1</source>
        <translation>%1 gelernt</translation>
    </message>
    <message>
        <source>forgot %1</source>
        <translation>%1 vergessen</translation>
    </message>
    <message>
        <source>%1 stored %2 → %3</source>
        <translation>%1 gespeichert %2 → %3</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 entfernt aus %2</translation>
    </message>
    <message>
        <source>%1 added %2</source>
        <translation>%1 hinzugefügt %2</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 verschoben von %2 nach %3</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3; %4</source>
        <translation>%1 verschoben von %2 nach %3; %4</translation>
    </message>
    <message>
        <source>%1 %2: covered cells changed</source>
        <translation>%1 %2: belegte Felder geändert</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Active spell %1</source>
        <translation>Aktiver Zauber %1</translation>
    </message>
    <message>
        <source>block byte %1</source>
        <translation>Blockbyte %1</translation>
    </message>
    <message>
        <source>block bytes %1–%2</source>
        <translation>Blockbytes %1–%2</translation>
    </message>
    <message>
        <source>block byte %1 differs</source>
        <translation>Blockbyte %1 weicht ab</translation>
    </message>
    <message>
        <source>block bytes %1–%2 differ</source>
        <translation>Blockbytes %1–%2 weichen ab</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation>%1, %2 und %3 weitere</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Name des Spielstands</translation>
    </message>
    <message>
        <source>Save name &quot;%1&quot; → &quot;%2&quot;</source>
        <translation>Name des Spielstands „%1“ → „%2“</translation>
    </message>
    <message>
        <source>Other game data</source>
        <translation>Übrige Spieldaten</translation>
    </message>
    <message>
        <source>The rest of the game data differs (both %1 bytes)</source>
        <translation>Die übrigen Spieldaten weichen ab (beide %1 Bytes)</translation>
    </message>
    <message>
        <source>The rest of the game data differs (%1 bytes → %2 bytes)</source>
        <translation>Die übrigen Spieldaten weichen ab (%1 Bytes → %2 Bytes)</translation>
    </message>
</context>
<context>
    <name>ConditionPage</name>
    <message>
        <source>Mild (Green)</source>
        <translation>Leicht (Grün)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Medium (Yellow)</source>
        <translation>Mittel (Gelb)</translation>
    </message>
    <message>
        <source>Severe (Red)</source>
        <translation>Schwer (Rot)</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hr</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
</context>
<context>
    <name>DocumentProblem</name>
    <message>
        <source>%1 holds a character the save&apos;s code page (Western European) cannot hold</source>
        <translation>%1 enthält ein Zeichen, das die Codepage des Spielstands (Westeuropäisch) nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 holds a NUL character</source>
        <translation>%1 enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a casting skill</source>
        <translation>eine Zauberstufe</translation>
    </message>
    <message>
        <source>no free slot is left for it</source>
        <translation>es ist kein Platz mehr für ihn frei</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1 does not fit a %2-bit field</source>
        <translation>%1 passt nicht in ein %2-Bit-Feld</translation>
    </message>
    <message>
        <source>%1 is not %2 (%3 to %4)</source>
        <translation>%1 ist nicht %2 (%3 bis %4)</translation>
    </message>
    <message>
        <source>%1 lies before the save&apos;s date</source>
        <translation>%1 liegt vor dem Datum des Spielstands</translation>
    </message>
    <message>
        <source>%1 lies further from the save&apos;s date than a duration the dialogs store</source>
        <translation>%1 liegt weiter vom Datum des Spielstands entfernt als eine Dauer, die die Dialoge speichern</translation>
    </message>
    <message>
        <source>%1 is not a portrait (%2 to %3, without %4)</source>
        <translation>%1 ist kein Porträt (%2 bis %3, ohne %4)</translation>
    </message>
    <message>
        <source>%1 is no skill word the Skills page writes (a level of %2 to %3 in bits %4 to %5, a mastery in bits %6 to %7)</source>
        <translation>%1 ist kein Fertigkeitswert, wie ihn die Seite Fertigkeiten schreibt (eine Stufe von %2 bis %3 in den Bits %4 bis %5, eine Meisterschaft in den Bits %6 bis %7)</translation>
    </message>
    <message>
        <source>%1 would clear the condition; give null for that</source>
        <translation>%1 würde den Zustand aufheben; geben Sie dafür null an</translation>
    </message>
    <message>
        <source>%1 lies further from the save&apos;s date than the Condition page stores</source>
        <translation>%1 liegt weiter vom Datum des Spielstands entfernt, als die Seite Zustand speichert</translation>
    </message>
    <message>
        <source>a character file carries nothing of its save&apos;s file</source>
        <translation>eine Charakterdatei enthält nichts von der Datei ihres Spielstands</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>%1 is shown for reading only and does not agree with the save (%2); change the stored value instead</source>
        <translation>%1 wird nur zum Lesen angezeigt und stimmt nicht mit dem Spielstand überein (%2); ändern Sie stattdessen den gespeicherten Wert</translation>
    </message>
    <message>
        <source>an object is expected, not %1</source>
        <translation>ein Objekt wird erwartet, nicht %1</translation>
    </message>
    <message>
        <source>a list is expected, not %1</source>
        <translation>eine Liste wird erwartet, nicht %1</translation>
    </message>
    <message>
        <source>a whole number is expected, not %1</source>
        <translation>eine ganze Zahl wird erwartet, nicht %1</translation>
    </message>
    <message>
        <source>%1 is not a whole number a 64-bit field holds</source>
        <translation>%1 ist keine ganze Zahl, die ein 64-Bit-Feld aufnimmt</translation>
    </message>
    <message>
        <source>a text is expected, not %1</source>
        <translation>ein Text wird erwartet, nicht %1</translation>
    </message>
    <message>
        <source>a character file needs its save&apos;s date, for the times it carries</source>
        <translation>eine Charakterdatei braucht das Datum ihres Spielstands, für die Zeiten, die sie enthält</translation>
    </message>
    <message>
        <source>a character file holds one member</source>
        <translation>eine Charakterdatei enthält ein Mitglied</translation>
    </message>
    <message>
        <source>a character file carries no party data</source>
        <translation>eine Charakterdatei enthält keine Gruppendaten</translation>
    </message>
    <message>
        <source>a time the game&apos;s calendar holds</source>
        <translation>eine Zeit, die der Kalender des Spiels kennt</translation>
    </message>
    <message>
        <source>a caster</source>
        <translation>ein Zaubernder</translation>
    </message>
    <message>
        <source>names no member (&quot;%1&quot;: %2 to %3)</source>
        <translation>nennt kein Mitglied (&quot;%1&quot;: %2 bis %3)</translation>
    </message>
    <message>
        <source>%1 is not a member number (%2 to %3)</source>
        <translation>%1 ist keine Mitgliedsnummer (%2 bis %3)</translation>
    </message>
    <message>
        <source>member %1 is given twice</source>
        <translation>Mitglied %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>a class</source>
        <translation>eine Klasse</translation>
    </message>
    <message>
        <source>%1 is no spell of this school</source>
        <translation>%1 ist kein Zauber dieser Schule</translation>
    </message>
    <message>
        <source>a condition to set needs its onset</source>
        <translation>ein zu setzender Zustand braucht seinen Beginn</translation>
    </message>
    <message>
        <source>names no award (&quot;%1&quot;)</source>
        <translation>nennt keine Auszeichnung (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>%1 is no award of the catalogue</source>
        <translation>%1 ist keine Auszeichnung des Katalogs</translation>
    </message>
    <message>
        <source>names no kind of item (&quot;%1&quot;)</source>
        <translation>nennt keine Gegenstandsart (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>%1 is not a slot (1 to %2)</source>
        <translation>%1 ist kein Platz (1 bis %2)</translation>
    </message>
    <message>
        <source>column %1, row %2 lies outside the backpack (%3 columns, %4 rows)</source>
        <translation>Spalte %1, Zeile %2 liegt außerhalb des Rucksacks (%3 Spalten, %4 Zeilen)</translation>
    </message>
    <message>
        <source>%1 is no kind of item of the catalogue</source>
        <translation>%1 ist keine Gegenstandsart des Katalogs</translation>
    </message>
    <message>
        <source>%1 is no standard enchantment (0 to %2)</source>
        <translation>%1 ist keine Standardverzauberung (0 bis %2)</translation>
    </message>
    <message>
        <source>%1 is no special enchantment (0 to %2)</source>
        <translation>%1 ist keine Spezialverzauberung (0 bis %2)</translation>
    </message>
    <message>
        <source>%1 sets flags the Inventory page does not (only identified, damaged, stolen and hardened)</source>
        <translation>%1 setzt Merkmale, die die Seite Inventar nicht setzt (nur identifiziert, beschädigt, gestohlen und gehärtet)</translation>
    </message>
    <message>
        <source>the Inventory page writes 0 here for an item it adds</source>
        <translation>die Seite Inventar schreibt hier 0 für einen Gegenstand, den sie hinzufügt</translation>
    </message>
    <message>
        <source>this kind of item has no size, so it cannot lie in the backpack&apos;s grid</source>
        <translation>diese Gegenstandsart hat keine Größe und kann daher nicht im Raster des Rucksacks liegen</translation>
    </message>
    <message>
        <source>it does not fit in the backpack</source>
        <translation>er passt nicht in den Rucksack</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>%1 d</source>
        <translation>%1 Tg.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Experience</source>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Might</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Intelligenz</translation>
    </message>
    <message>
        <source>Perception</source>
        <translation>Wahrnehmung</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Schnelligkeit</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>AC modifier</source>
        <translation>RK-Modifikator</translation>
    </message>
    <message>
        <source>Base level</source>
        <translation>Grundstufe</translation>
    </message>
    <message>
        <source>Fire resistance</source>
        <translation>Resistenz gegen Feuer</translation>
    </message>
    <message>
        <source>Air resistance</source>
        <translation>Resistenz gegen Luft</translation>
    </message>
    <message>
        <source>Water resistance</source>
        <translation>Resistenz gegen Wasser</translation>
    </message>
    <message>
        <source>Earth resistance</source>
        <translation>Resistenz gegen Erde</translation>
    </message>
    <message>
        <source>Mind resistance</source>
        <translation>Resistenz gegen Geist</translation>
    </message>
    <message>
        <source>Body resistance</source>
        <translation>Resistenz gegen Körper</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Fertigkeitspunkte</translation>
    </message>
    <message>
        <source>Current hit points</source>
        <translation>Aktuelle Trefferpunkte</translation>
    </message>
    <message>
        <source>Current spell points</source>
        <translation>Aktuelle Zauberpunkte</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Portrait copy</source>
        <translation>Porträtkopie</translation>
    </message>
    <message>
        <source>Level bonus</source>
        <translation>Stufenbonus</translation>
    </message>
    <message>
        <source>Age bonus</source>
        <translation>Altersbonus</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nahrung</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Bank gold</source>
        <translation>Gold auf der Bank</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>FieldReader</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>Please enter a shorter time span.</source>
        <translation>Bitte geben Sie eine kürzere Zeitspanne ein.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The copy was not restored: %1. Nothing was changed.</source>
        <translation>Die Kopie wurde nicht wiederhergestellt: %1. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The copy was not restored: %1. The save was left as it was.</source>
        <translation>Die Kopie wurde nicht wiederhergestellt: %1. Der Spielstand blieb unverändert.</translation>
    </message>
    <message>
        <source>%1 is not a valid save game file</source>
        <translation>%1 ist keine gültige Spielstanddatei</translation>
    </message>
    <message>
        <source>the save is read-only or in use by another program (%1)</source>
        <translation>der Spielstand ist schreibgeschützt oder wird von einem anderen Programm verwendet (%1)</translation>
    </message>
    <message>
        <source>The backup could not be written to %1: %2</source>
        <translation>Die Sicherungskopie konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>too many copies taken within one second</source>
        <translation>zu viele Kopien innerhalb einer Sekunde</translation>
    </message>
    <message>
        <source>the copy was gone as soon as it was made</source>
        <translation>die Kopie war gleich nach dem Anlegen wieder verschwunden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>dies ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>not a regular file (a device, a pipe or a socket), so it was not read</source>
        <translation>keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket), daher wurde sie nicht gelesen</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>der Name ist bereits vergeben</translation>
    </message>
    <message>
        <source>the file could not be written completely</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, more than a file of this kind holds; it was not read</source>
        <translation>die Datei ist größer als %1 MiB, mehr als eine Datei dieser Art enthält; sie wurde nicht gelesen</translation>
    </message>
    <message>
        <source>the file is in use by another program, most likely the game; close it and try again</source>
        <translation>die Datei wird von einem anderen Programm verwendet, wahrscheinlich vom Spiel; schließen Sie es und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>the file is read-only; clear &quot;Read-only&quot; in its Properties and try again</source>
        <translation>die Datei ist schreibgeschützt; deaktivieren Sie „Schreibgeschützt“ in ihren Eigenschaften und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>die Datei wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>bytes in memory cannot be written</source>
        <translation>Bytes im Arbeitsspeicher können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), which replacing it would part; it was left as it was</source>
        <translation>die Datei hat %1 Namen (harte Verknüpfungen), die ein Ersetzen trennen würde; sie blieb unverändert</translation>
    </message>
    <message>
        <source>not a regular file, so it was left as it was</source>
        <translation>keine gewöhnliche Datei, daher blieb sie unverändert</translation>
    </message>
    <message>
        <source>%1: Invalid save game file.</source>
        <translation>%1: Ungültige Spielstanddatei.</translation>
    </message>
    <message>
        <source>%1: the file ends before its party data</source>
        <translation>%1: die Datei endet vor ihren Gruppendaten</translation>
    </message>
    <message>
        <source>%1: the save is damaged: its party data overlaps the list of its contents, and writing this change would move where the game finds them. Nothing was written.</source>
        <translation>%1: der Spielstand ist beschädigt: seine Gruppendaten überlappen das Verzeichnis seiner Inhalte, und das Schreiben dieser Änderung würde verschieben, wo das Spiel sie findet. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>No save file is open.</source>
        <translation>Es ist kein Spielstand geöffnet.</translation>
    </message>
    <message>
        <source>The save file was changed by another program after it was opened. Your changes were not written; open the save again to edit it.</source>
        <translation>Der Spielstand wurde nach dem Öffnen von einem anderen Programm geändert. Ihre Änderungen wurden nicht geschrieben; öffnen Sie den Spielstand erneut, um ihn zu bearbeiten.</translation>
    </message>
    <message>
        <source>%1: not a JSON document (%2 at byte %3)</source>
        <translation>%1: kein JSON-Dokument (%2 bei Byte %3)</translation>
    </message>
    <message>
        <source>%1: the document holds more than %2 objects and lists</source>
        <translation>%1: das Dokument enthält mehr als %2 Objekte und Listen</translation>
    </message>
    <message>
        <source>%1: not a JSON object</source>
        <translation>%1: kein JSON-Objekt</translation>
    </message>
    <message>
        <source>a lone surrogate</source>
        <translation>ein einzelnes Surrogat</translation>
    </message>
    <message>
        <source>%1: %2: the key is given twice in one object</source>
        <translation>%1: %2: der Schlüssel steht zweimal in einem Objekt</translation>
    </message>
    <message>
        <source>The copy was restored, but it may not be on the disk yet: %1.</source>
        <translation>Die Kopie wurde wiederhergestellt, ist aber vielleicht noch nicht auf dem Datenträger: %1.</translation>
    </message>
    <message>
        <source>%1 was written, but the disk did not confirm it was stored (%2)</source>
        <translation>%1 wurde geschrieben, aber der Datenträger hat das Speichern nicht bestätigt (%2)</translation>
    </message>
    <message>
        <source>The change could not be written (%1), and the save&apos;s old contents could not be put back either: %2 may be damaged. No backup copy was taken before this write.</source>
        <translation>Die Änderung konnte nicht geschrieben werden (%1), und der alte Inhalt des Spielstands konnte auch nicht zurückgeschrieben werden: %2 ist vielleicht beschädigt. Vor diesem Schreiben wurde keine Sicherungskopie angelegt.</translation>
    </message>
    <message>
        <source>The change could not be written (%1), and the save&apos;s old contents could not be put back either: %2 may be damaged. Restore the backup copy %3 (Backups... in the list of saves).</source>
        <translation>Die Änderung konnte nicht geschrieben werden (%1), und der alte Inhalt des Spielstands konnte auch nicht zurückgeschrieben werden: %2 ist vielleicht beschädigt. Stellen Sie die Sicherungskopie %3 wieder her (Sicherungen... in der Liste der Spielstände).</translation>
    </message>
    <message>
        <source>Another rosmer (process %1) is writing %2. Nothing was written; try again when it has finished.</source>
        <translation>Ein anderes rosmer (Prozess %1) schreibt gerade %2. Es wurde nichts geschrieben; versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>The backup could not be written: no home folder was found to keep it in</source>
        <translation>Die Sicherungskopie konnte nicht geschrieben werden: es wurde kein persönlicher Ordner gefunden, in dem sie aufbewahrt werden kann</translation>
    </message>
    <message>
        <source>access denied; check that you may use this file and its folder</source>
        <translation>Zugriff verweigert; prüfen Sie, ob Sie diese Datei und ihren Ordner verwenden dürfen</translation>
    </message>
    <message>
        <source>the disk or folder is read-only, so nothing can be written there</source>
        <translation>der Datenträger oder Ordner ist schreibgeschützt, daher kann dort nichts geschrieben werden</translation>
    </message>
    <message>
        <source>the links on the way lead in a circle</source>
        <translation>die Verknüpfungen auf dem Weg führen im Kreis</translation>
    </message>
    <message>
        <source>the file is too large for the disk it is on</source>
        <translation>die Datei ist zu groß für den Datenträger, auf dem sie liegt</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation>nicht abgeschlossenes Objekt</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>fehlendes Trennzeichen nach dem Namen</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>nicht abgeschlossene Liste</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>fehlendes Trennzeichen zwischen Werten</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>ungültiger Wert</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>ungültiges Ende nach einer Zahl</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>ungültige Zahl</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>ungültige Escape-Sequenz</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>ungültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>nicht abgeschlossener Text</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>nach einem Komma fehlt ein Objekt</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>zu tief verschachteltes Dokument</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>zu großes Dokument</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>überzählige Zeichen am Ende des Dokuments</translation>
    </message>
    <message>
        <source>%1: the document is larger than %2 MiB</source>
        <translation>%1: das Dokument ist größer als %2 MiB</translation>
    </message>
</context>
<context>
    <name>FolderBox</name>
    <message>
        <source>Remembered</source>
        <translation>Zuletzt verwendet</translation>
    </message>
</context>
<context>
    <name>FoundIn</name>
    <message>
        <source>Windows registry</source>
        <translation>Windows-Registrierung</translation>
    </message>
    <message>
        <source>Wine prefix %1</source>
        <translation>Wine-Präfix %1</translation>
    </message>
    <message>
        <source>Lutris, prefix %1</source>
        <translation>Lutris, Präfix %1</translation>
    </message>
    <message>
        <source>Bottles, bottle %1</source>
        <translation>Bottles, Flasche %1</translation>
    </message>
    <message>
        <source>Bottles Flatpak, bottle %1</source>
        <translation>Bottles-Flatpak, Flasche %1</translation>
    </message>
    <message>
        <source>PlayOnLinux, prefix %1</source>
        <translation>PlayOnLinux, Präfix %1</translation>
    </message>
    <message>
        <source>CrossOver, bottle %1</source>
        <translation>CrossOver, Flasche %1</translation>
    </message>
    <message>
        <source>Heroic, prefix %1</source>
        <translation>Heroic, Präfix %1</translation>
    </message>
    <message>
        <source>%1 (Proton, app %2)</source>
        <translation>%1 (Proton, App %2)</translation>
    </message>
</context>
<context>
    <name>InventoryPage</name>
    <message>
        <source>&amp;Add Item</source>
        <translation>Gegenstand &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>Gegenstand &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Repair Grid</source>
        <translation>Raster &amp;reparieren</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Inventar:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Gegenstand:</translation>
    </message>
    <message>
        <source>Enchantment 1:</source>
        <translation>Verzauberung 1:</translation>
    </message>
    <message>
        <source>Modifier:</source>
        <translation>Modifikator:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Enchantment 2:</source>
        <translation>Verzauberung 2:</translation>
    </message>
    <message>
        <source>Charges:</source>
        <translation>Ladungen:</translation>
    </message>
    <message>
        <source>Identified:</source>
        <translation>Identifiziert:</translation>
    </message>
    <message>
        <source>Stolen:</source>
        <translation>Gestohlen:</translation>
    </message>
    <message>
        <source>Damaged:</source>
        <translation>Beschädigt:</translation>
    </message>
    <message>
        <source>Hardened:</source>
        <translation>Gehärtet:</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Gegenstand hinzufügen</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Gegenstand löschen</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Rucksack</translation>
    </message>
    <message>
        <source>Repair Grid</source>
        <translation>Raster reparieren</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Spalte %1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>1 damaged cell is hatched; point at it to see why.</source>
        <translation>1 beschädigtes Feld ist schraffiert; zeigen Sie darauf, um den Grund zu sehen.</translation>
    </message>
    <message>
        <source>%1 damaged cells are hatched; point at one to see why.</source>
        <translation>%1 beschädigte Felder sind schraffiert; zeigen Sie auf eines, um den Grund zu sehen.</translation>
    </message>
    <message>
        <source>1 item is in a slot the backpack does not show</source>
        <translation>1 Gegenstand liegt auf einem Platz, den der Rucksack nicht zeigt</translation>
    </message>
    <message>
        <source>%1 items are in slots the backpack does not show</source>
        <translation>%1 Gegenstände liegen auf Plätzen, die der Rucksack nicht zeigt</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <translation>Platz %1: %2</translation>
    </message>
    <message>
        <source>1 mark cleared</source>
        <translation>1 Markierung entfernt</translation>
    </message>
    <message>
        <source>%1 marks cleared</source>
        <translation>%1 Markierungen entfernt</translation>
    </message>
    <message>
        <source>1 extra place of an item cleared</source>
        <translation>1 überzählige Stelle eines Gegenstands entfernt</translation>
    </message>
    <message>
        <source>%1 extra places of items cleared</source>
        <translation>%1 überzählige Stellen von Gegenständen entfernt</translation>
    </message>
    <message>
        <source>1 item reshaped</source>
        <translation>1 Gegenstand neu geformt</translation>
    </message>
    <message>
        <source>%1 items reshaped</source>
        <translation>%1 Gegenstände neu geformt</translation>
    </message>
    <message>
        <source>1 item placed</source>
        <translation>1 Gegenstand platziert</translation>
    </message>
    <message>
        <source>%1 items placed</source>
        <translation>%1 Gegenstände platziert</translation>
    </message>
    <message>
        <source>Repaired the backpack: %1.</source>
        <translation>Rucksack repariert: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Could not place: %1.</source>
        <translation>Nicht platziert werden konnte: %1.</translation>
    </message>
    <message>
        <source>Inventory Full.</source>
        <translation>Inventar voll.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
</context>
<context>
    <name>PartyBuffEditor</name>
    <message>
        <source>Active Spells</source>
        <translation>Aktive Zauber</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Stunden:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuten:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Meisterschaft:</translation>
    </message>
    <message>
        <source>Caster (for SP draining spells):</source>
        <translation>Zaubernder (für Zauber, die ZP zehren):</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Alle hinzufügen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
</context>
<context>
    <name>PartyDataDialog</name>
    <message>
        <source>Food:</source>
        <translation>Nahrung:</translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation>Gold:</translation>
    </message>
    <message>
        <source>Bank:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Datum &amp;&amp; Uhrzeit</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Party members</source>
        <translation>Gruppenmitglieder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Edit Character</source>
        <translation>Charakter bearbeiten</translation>
    </message>
    <message>
        <source>E&amp;xport Character...</source>
        <translation>Charakter e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export Character</source>
        <translation>Charakter exportieren</translation>
    </message>
    <message>
        <source>&amp;Import Character...</source>
        <translation>Charakter &amp;importieren...</translation>
    </message>
    <message>
        <source>Import Character</source>
        <translation>Charakter importieren</translation>
    </message>
    <message>
        <source>Please enter a year no later than %1.</source>
        <translation>Bitte geben Sie ein Jahr bis spätestens %1 ein.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Invalid save game file.</source>
        <translation>Ungültige Spielstanddatei.</translation>
    </message>
    <message>
        <source>Character files (*.json);;All files (*)</source>
        <translation>Charakterdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>member %1</source>
        <translation>Mitglied %1</translation>
    </message>
    <message>
        <source>member %1 (%2)</source>
        <translation>Mitglied %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... und %n weitere</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Character</source>
        <translation>Charakter exportieren</translation>
    </message>
    <message>
        <source>%1 was not written:

%2</source>
        <translation>%1 wurde nicht geschrieben:

%2</translation>
    </message>
    <message>
        <source>Import Character</source>
        <translation>Charakter importieren</translation>
    </message>
    <message>
        <source>%1 was not imported into %2:

%3</source>
        <translation>%1 wurde nicht in %2 importiert:

%3</translation>
    </message>
    <message>
        <source>%1 holds %2 as it is now: importing it changes nothing.</source>
        <translation>%1 enthält %2 so, wie es jetzt ist: Das Importieren ändert nichts.</translation>
    </message>
    <message>
        <source>Import %1 into %2? This changes:

%3

The save is written when you press OK.</source>
        <translation>%1 in %2 importieren? Dies ändert:

%3

Der Spielstand wird geschrieben, wenn Sie OK drücken.</translation>
    </message>
    <message>
        <source>Thornreach VII is running and may overwrite this change when it next saves. Write anyway?</source>
        <translation>Thornreach VII läuft und könnte diese Änderung beim nächsten Speichern überschreiben. Trotzdem schreiben?</translation>
    </message>
    <message>
        <source>%1

Save without a backup?</source>
        <translation>%1

Ohne Sicherung speichern?</translation>
    </message>
    <message>
        <source>%1 is a save and was not written: a character file never takes the place of a save. Pick another file.</source>
        <translation>%1 ist ein Spielstand und wurde nicht geschrieben: Eine Charakterdatei ersetzt nie einen Spielstand. Wählen Sie eine andere Datei.</translation>
    </message>
</context>
<context>
    <name>SaveSelectDialog</name>
    <message>
        <source>rosmer</source>
        <translation>rosmer</translation>
    </message>
    <message>
        <source>Select Savegame:</source>
        <translation>Spielstand auswählen:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Thornreach VII is running. Close it before changing a save, or it may overwrite your changes.</source>
        <translation>Thornreach VII läuft. Beenden Sie das Spiel, bevor Sie einen Spielstand ändern, sonst könnte es Ihre Änderungen überschreiben.</translation>
    </message>
    <message>
        <source>Savegames</source>
        <translation>Spielstände</translation>
    </message>
    <message>
        <source>Savegame</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>Sicherungen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Select your QEL Folder:</source>
        <translation>Wählen Sie Ihren QEL-Ordner:</translation>
    </message>
    <message>
        <source>&amp;About rosmer...</source>
        <translation>Ü&amp;ber rosmer...</translation>
    </message>
    <message>
        <source>In game</source>
        <translation>Im Spiel</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>S&amp;ortieren nach:</translation>
    </message>
</context>
<context>
    <name>SaveSlot</name>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
</context>
<context>
    <name>SkillsPage</name>
    <message>
        <source>%1 mastery</source>
        <translation>%1: Meisterschaft</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fertigkeiten</translation>
    </message>
</context>
<context>
    <name>SpellsPage</name>
    <message>
        <source>Spells</source>
        <translation>Zauber</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <source>Base level</source>
        <translation>Grundstufe</translation>
    </message>
    <message>
        <source>Exp.:</source>
        <translation>Erf.:</translation>
    </message>
    <message>
        <source>Might:</source>
        <translation>Kraft:</translation>
    </message>
    <message>
        <source>Intelligence:</source>
        <translation>Intelligenz:</translation>
    </message>
    <message>
        <source>Perception:</source>
        <translation>Wahrnehmung:</translation>
    </message>
    <message>
        <source>Endurance:</source>
        <translation>Ausdauer:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Genauigkeit:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Schnelligkeit:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Glück:</translation>
    </message>
    <message>
        <source>Fire Resis:</source>
        <translation>Res. Feuer:</translation>
    </message>
    <message>
        <source>Air Resis:</source>
        <translation>Res. Luft:</translation>
    </message>
    <message>
        <source>Water Resis:</source>
        <translation>Res. Wasser:</translation>
    </message>
    <message>
        <source>Earth Resis:</source>
        <translation>Res. Erde:</translation>
    </message>
    <message>
        <source>Mind Resis:</source>
        <translation>Res. Geist:</translation>
    </message>
    <message>
        <source>Body Resis:</source>
        <translation>Res. Körper:</translation>
    </message>
    <message>
        <source>Current HP:</source>
        <translation>Akt. TP:</translation>
    </message>
    <message>
        <source>Current SP:</source>
        <translation>Akt. ZP:</translation>
    </message>
    <message>
        <source>AC Modifier:</source>
        <translation>RK-Modifikator:</translation>
    </message>
    <message>
        <source>Skill Points:</source>
        <translation>Fertigkeitspunkte:</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Gesicht</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Natural age</source>
        <translation>Natürliches Alter</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Please enter a name using only Western European characters.</source>
        <translation>Bitte geben Sie einen Namen nur aus westeuropäischen Zeichen ein.</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Werte</translation>
    </message>
</context>
<context>
    <name>TimeLeftMark</name>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
</context>
</TS>
