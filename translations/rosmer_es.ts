<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About rosmer</source>
        <translation>Acerca de rosmer</translation>
    </message>
    <message>
        <source>rosmer icon</source>
        <translation>Icono de rosmer</translation>
    </message>
    <message>
        <source>rosmer - Thornreach® VII Character Editor %1</source>
        <translation>rosmer - Editor de personajes para Thornreach® VII %1</translation>
    </message>
    <message>
        <source>Read-me</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ActiveSpellsPage</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Añadir todos</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todos</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Horas:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Poder:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Maestría:</translation>
    </message>
    <message>
        <source>Active Spells</source>
        <translation>Hechizos activos</translation>
    </message>
</context>
<context>
    <name>AwardsPage</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>Misiones</translation>
    </message>
    <message>
        <source>Awards:</source>
        <translation>Distinciones:</translation>
    </message>
    <message>
        <source>Awards</source>
        <translation>Distinciones</translation>
    </message>
</context>
<context>
    <name>BackpackGrid</name>
    <message>
        <source>column %1, row %2</source>
        <translation>columna %1, fila %2</translation>
    </message>
    <message>
        <source>%1, %2, %3 by %4</source>
        <translation>%1, %2, %3 por %4</translation>
    </message>
    <message>
        <source>Marked as covered by an item outside the backpack.</source>
        <translation>Marcada como ocupada por un objeto fuera de la mochila.</translation>
    </message>
    <message>
        <source>Marked as covered by an item at %1, but no item starts there.</source>
        <translation>Marcada como ocupada por un objeto en %1, pero ningún objeto empieza allí.</translation>
    </message>
    <message>
        <source>Names slot %1 as the item starting here, but that slot is empty.</source>
        <translation>Indica el espacio %1 como el objeto que empieza aquí, pero ese espacio está vacío.</translation>
    </message>
    <message>
        <source>Names slot %1 as the item starting here, but there are only %2 slots.</source>
        <translation>Indica el espacio %1 como el objeto que empieza aquí, pero solo hay %2 espacios.</translation>
    </message>
    <message>
        <source>Names slot %1, as the cell at %2 does too: one item in two places.</source>
        <translation>Indica el espacio %1, como también la casilla en %2: un objeto en dos lugares.</translation>
    </message>
    <message>
        <source>Lies in the place of %1 but is marked for %2.</source>
        <translation>Está en el lugar de %1 pero marcada para %2.</translation>
    </message>
    <message>
        <source>%1 has cells marked left of or above the cell it starts at.</source>
        <translation>%1 tiene casillas marcadas a la izquierda o por encima de su casilla inicial.</translation>
    </message>
    <message>
        <source>Lies in the place of %1 but is not marked as its.</source>
        <translation>Está en el lugar de %1 pero no está marcada como suya.</translation>
    </message>
    <message>
        <source>It cannot be moved until the grid is repaired.</source>
        <translation>No se puede mover hasta que se repare la cuadrícula.</translation>
    </message>
</context>
<context>
    <name>BackupsDialog</name>
    <message>
        <source>No backups of this save yet.</source>
        <translation>Aún no hay copias de seguridad de esta partida.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>&amp;Save:</source>
        <translation>&amp;Partida:</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>Copias de seguridad de %1</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Copias de seguridad, la más reciente primero:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Differences from the save now</source>
        <translation>Diferencias con la partida actual</translation>
    </message>
    <message>
        <source>&amp;What restoring the selected copy changes (the save now → the copy):</source>
        <translation>&amp;Qué cambia al restaurar la copia seleccionada (la partida actual → la copia):</translation>
    </message>
    <message>
        <source>The save file is missing.</source>
        <translation>Falta el archivo de la partida.</translation>
    </message>
    <message>
        <source>The save now is not a valid save game file.</source>
        <translation>La partida actual no es un archivo de partida válido.</translation>
    </message>
    <message>
        <source>Same as the save now</source>
        <translation>Igual que la partida actual</translation>
    </message>
    <message>
        <source>Not a valid save game file.</source>
        <translation>No es un archivo de partida válido.</translation>
    </message>
    <message>
        <source>taken %1</source>
        <translation>hecha el %1</translation>
    </message>
    <message>
        <source>Restore the copy of %1? The save as it is now is backed up first.</source>
        <translation>¿Restaurar la copia del %1? Antes se hace una copia de seguridad de la partida tal como está ahora.</translation>
    </message>
    <message>
        <source>The save changed since its copies were compared; the comparison now shows what it holds. Restore the copy of %1 anyway? The save as it is now is backed up first.</source>
        <translation>La partida ha cambiado desde que se compararon sus copias; la comparación muestra ahora lo que contiene. ¿Restaurar de todos modos la copia del %1? Antes se hace una copia de seguridad de la partida tal como está ahora.</translation>
    </message>
    <message>
        <source>The copy of %1 was restored.</source>
        <translation>Se ha restaurado la copia del %1.</translation>
    </message>
    <message>
        <source>first copy</source>
        <translation>primera copia</translation>
    </message>
    <message>
        <source>start of day</source>
        <translation>inicio del día</translation>
    </message>
    <message>
        <source>Kept as</source>
        <translation>Conservada como</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>CharacterSheet</name>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 (see rosmer --help)</source>
        <translation>%1 (consulte rosmer --help)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a save file</source>
        <translation>%1 es una carpeta, no un archivo de partida</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a save file</source>
        <translation>%1 es un dispositivo, una tubería o un socket, no un archivo de partida</translation>
    </message>
    <message>
        <source>no such save file: %1</source>
        <translation>no existe el archivo de partida: %1</translation>
    </message>
    <message>
        <source>diff takes two save files</source>
        <translation>diff requiere dos archivos de partida</translation>
    </message>
    <message>
        <source>show takes one save file</source>
        <translation>show requiere un archivo de partida</translation>
    </message>
    <message>
        <source>apply takes a save file and a document (- for standard input)</source>
        <translation>apply requiere un archivo de partida y un documento (- para la entrada estándar)</translation>
    </message>
    <message>
        <source>--member takes a member number, 1 to 4</source>
        <translation>--member requiere un número de miembro, del 1 al 4</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>opción «%1» desconocida para %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción «%1» desconocida</translation>
    </message>
    <message>
        <source>only one save file can be opened at a time</source>
        <translation>solo se puede abrir un archivo de partida a la vez</translation>
    </message>
    <message>
        <source>Before the first change to a save is written, a copy of it is kept in
%APPDATA%\rosmer\backups; the save list&apos;s Backups... button compares
and restores them.
</source>
        <translation>Antes de escribir el primer cambio en una partida, se guarda una copia
de ella en %APPDATA%\rosmer\backups; el botón Copias de seguridad... de
la lista de partidas las compara y las restaura.
</translation>
    </message>
    <message>
        <source>Before the first change to a save is written, a copy of it is kept in
$XDG_DATA_HOME/rosmer/backups (~/.local/share/rosmer/backups); the save
list&apos;s Backups... button compares and restores them.
</source>
        <translation>Antes de escribir el primer cambio en una partida, se guarda una copia
de ella en $XDG_DATA_HOME/rosmer/backups (~/.local/share/rosmer/backups);
el botón Copias de seguridad... de la lista de partidas las compara y las
restaura.
</translation>
    </message>
    <message>
        <source>rosmer: Thornreach VII is running and may overwrite this change when it next saves; nothing was written (--force writes anyway)</source>
        <translation>rosmer: Thornreach VII se está ejecutando y podría sobrescribir este cambio la próxima vez que guarde; no se ha escrito nada (--force escribe de todos modos)</translation>
    </message>
    <message>
        <source>rosmer: %1; nothing was written</source>
        <translation>rosmer: %1; no se ha escrito nada</translation>
    </message>
    <message>
        <source>rosmer: cannot write the output: %1</source>
        <translation>rosmer: no se puede escribir la salida: %1</translation>
    </message>
    <message>
        <source>rosmer: cannot find rosmer.exe beside this program</source>
        <translation>rosmer: no se encuentra rosmer.exe junto a este programa</translation>
    </message>
    <message>
        <source>rosmer: rosmer.exe could not be started (error %1); start it from its folder instead</source>
        <translation>rosmer: no se ha podido iniciar rosmer.exe (error %1); inícielo desde su carpeta</translation>
    </message>
    <message>
        <source>apply reads DOC from a file, a pipe or, given -, standard input. It exits with
status 0 when it wrote the save or had nothing to write, 2 when it wrote
nothing, and 3 when it wrote the save but could not print the list of
changes (a full disk, a closed pipe).

</source>
        <translation>apply lee DOC de un archivo, una tubería o, con -, la entrada estándar. Termina
con el estado 0 cuando escribió la partida o no había nada que escribir, 2
cuando no escribió nada, y 3 cuando escribió la partida pero no pudo mostrar
la lista de cambios (un disco lleno, una tubería cerrada).

</translation>
    </message>
    <message>
        <source>rosmer: the save was written, but the list of its changes could not be printed: %1</source>
        <translation>rosmer: la partida se escribió, pero no se pudo mostrar la lista de sus cambios: %1</translation>
    </message>
    <message>
        <source>list takes a game folder</source>
        <translation>list requiere una carpeta del juego</translation>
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
        <translation>Uso: rosmer [SAVE-FILE]
     rosmer diff [--json] SAVE-FILE SAVE-FILE
     rosmer show [--member N] SAVE-FILE
     rosmer apply [--dry-run] [--force] [--member N] SAVE-FILE DOCUMENT
     rosmer list [--json] GAME-FOLDER
Edita el grupo y los personajes de una partida guardada.

Sin archivo, rosmer muestra las ranuras de partida de la carpeta del juego.
Con un archivo, abre directamente esa partida (una partida llamada diff,
show, apply o list se abre con rosmer ./diff).

Órdenes, que no abren ninguna ventana:
  diff A B       muestra en qué difiere la partida B de la partida A, una
                 diferencia por línea; estado de salida 0 si son iguales,
                 1 si difieren, 2 si se produce un error. No escribe nada.
  show SAVE      imprime como JSON cada campo de los datos del grupo de la
                 partida. No escribe nada.
  apply SAVE DOC escribe en SAVE lo que indica el documento JSON DOC (- para
                 la entrada estándar), con la forma que imprime show;
                 basta con cualquier parte de él. Cada valor se comprueba
                 primero: un valor rechazado no escribe nada, da una línea
                 que lo nombra y el estado de salida 2. Si no, se hace una
                 copia de seguridad de SAVE y se escriben sus datos del
                 grupo; los cambios se muestran como los muestra diff. Un
                 documento que no cambia nada no escribe nada. Mientras el
                 juego se ejecuta, apply no escribe nada y termina con el
                 estado de salida 2, ya que el juego podría sobrescribir el
                 cambio.
  list FOLDER    muestra las ranuras de partida de la carpeta del juego
                 FOLDER, una por línea: ranura, archivo, nombre, fecha en
                 el juego, hora en que se guardó. No escribe nada.

  --json         con diff: imprime las diferencias como una lista JSON de
                 objetos con la ruta del campo, su nombre y ambos valores;
                 con list: imprime las ranuras como una lista JSON
  --member N     con show: imprime el miembro N (1 a 4) solo, con la fecha
                 de la partida, un archivo de personaje; con apply: coloca
                 el miembro de tal archivo en el miembro N, conservando sus
                 tiempos respecto a la fecha
  --dry-run      con apply: muestra lo que cambiaría y no escribe nada
  --force        con apply: escribe aunque el juego se esté ejecutando
  -h, --help     muestra esta ayuda y termina (también /?, como en Windows)
  -v, --version  muestra la versión y termina

</translation>
    </message>
    <message>
        <source>rosmer: no such game folder: %1</source>
        <translation>rosmer: no existe la carpeta del juego: %1</translation>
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
        <translation>clase %1</translation>
    </message>
    <message>
        <source>(mastery code %1)</source>
        <translation>(código de maestría %1)</translation>
    </message>
    <message>
        <source>skill %1</source>
        <translation>maestría %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>caducado</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <translation>caducado hace %1</translation>
    </message>
    <message>
        <source>power %1</source>
        <translation>poder %1</translation>
    </message>
    <message>
        <source>cast by member %1</source>
        <translation>lanzado por el miembro %1</translation>
    </message>
    <message>
        <source>caster %1</source>
        <translation>lanzador %1</translation>
    </message>
    <message>
        <source>set %1 ago</source>
        <translation>desde hace %1</translation>
    </message>
    <message>
        <source>set %1 from now</source>
        <translation>empieza dentro de %1</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>columna %1, fila %2</translation>
    </message>
    <message>
        <source>slot %1, outside the grid</source>
        <translation>espacio %1, fuera de la cuadrícula</translation>
    </message>
    <message>
        <source>at column %1, row %2</source>
        <translation>en la columna %1, fila %2</translation>
    </message>
    <message>
        <source>in slot %1, outside the grid</source>
        <translation>en el espacio %1, fuera de la cuadrícula</translation>
    </message>
    <message>
        <source>identified</source>
        <translation>identificado</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>stolen</source>
        <translation>robado</translation>
    </message>
    <message>
        <source>hardened</source>
        <translation>endurecido</translation>
    </message>
    <message>
        <source>power</source>
        <translation>poder</translation>
    </message>
    <message>
        <source>enchantment 1</source>
        <translation>encantamiento 1</translation>
    </message>
    <message>
        <source>enchantment 2</source>
        <translation>encantamiento 2</translation>
    </message>
    <message>
        <source>modifier</source>
        <translation>modificador</translation>
    </message>
    <message>
        <source>charges</source>
        <translation>cargas</translation>
    </message>
    <message>
        <source>reserved word %1</source>
        <translation>palabra reservada %1</translation>
    </message>
    <message>
        <source>flags %1</source>
        <translation>indicadores %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>other flags</source>
        <translation>otros indicadores</translation>
    </message>
    <message>
        <source>Party: %1</source>
        <translation>Grupo: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>tick %1</source>
        <translation>tic %1</translation>
    </message>
    <message>
        <source>expiry %1</source>
        <translation>caducidad %1</translation>
    </message>
    <message>
        <source>Party buff %1</source>
        <translation>Hechizo de grupo %1</translation>
    </message>
    <message>
        <source>Party buff %1: %2 → %3</source>
        <translation>Hechizo de grupo %1: %2 → %3</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Miembro %1</translation>
    </message>
    <message>
        <source>Member %1 (%2)</source>
        <translation>Miembro %1 (%2)</translation>
    </message>
    <message>
        <source>member %1</source>
        <translation>miembro %1</translation>
    </message>
    <message>
        <source>%1 cleared</source>
        <translation>%1 eliminado</translation>
    </message>
    <message>
        <source>onset %1</source>
        <translation>inicio %1</translation>
    </message>
    <message>
        <source>bytes %1</source>
        <translation>bytes %1</translation>
    </message>
    <message>
        <source>word %1</source>
        <translation>palabra %1</translation>
    </message>
    <message>
        <source>%1 skill</source>
        <translation>habilidad %1</translation>
    </message>
    <message>
        <source>Award</source>
        <translation>Distinción</translation>
    </message>
    <message>
        <source>%1: award added: %2</source>
        <translation>%1: distinción añadida: %2</translation>
    </message>
    <message>
        <source>%1: award removed: %2</source>
        <translation>%1: distinción quitada: %2</translation>
    </message>
    <message>
        <source>learned %1</source>
        <translation>aprendió %1</translation>
    </message>
    <message>
        <source>forgot %1</source>
        <translation>olvidó %1</translation>
    </message>
    <message>
        <source>%1 stored %2 → %3</source>
        <translation>%1 almacenado %2 → %3</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 quitado de %2</translation>
    </message>
    <message>
        <source>%1 added %2</source>
        <translation>%1 añadido %2</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 movido de %2 a %3</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3; %4</source>
        <translation>%1 movido de %2 a %3; %4</translation>
    </message>
    <message>
        <source>%1 %2: covered cells changed</source>
        <translation>%1 %2: casillas ocupadas cambiadas</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Active spell %1</source>
        <translation>Hechizo activo %1</translation>
    </message>
    <message>
        <source>block byte %1</source>
        <translation>byte de bloque %1</translation>
    </message>
    <message>
        <source>block bytes %1–%2</source>
        <translation>bytes de bloque %1–%2</translation>
    </message>
    <message>
        <source>block byte %1 differs</source>
        <translation>el byte de bloque %1 difiere</translation>
    </message>
    <message>
        <source>block bytes %1–%2 differ</source>
        <translation>los bytes de bloque %1–%2 difieren</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation>%1, %2 y %3 más</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Nombre de la partida</translation>
    </message>
    <message>
        <source>Save name &quot;%1&quot; → &quot;%2&quot;</source>
        <translation>Nombre de la partida «%1» → «%2»</translation>
    </message>
    <message>
        <source>Other game data</source>
        <translation>Otros datos del juego</translation>
    </message>
    <message>
        <source>The rest of the game data differs (both %1 bytes)</source>
        <translation>El resto de los datos del juego difiere (ambos de %1 bytes)</translation>
    </message>
    <message>
        <source>The rest of the game data differs (%1 bytes → %2 bytes)</source>
        <translation>El resto de los datos del juego difiere (%1 bytes → %2 bytes)</translation>
    </message>
</context>
<context>
    <name>ConditionPage</name>
    <message>
        <source>Mild (Green)</source>
        <translation>Leve (verde)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Medium (Yellow)</source>
        <translation>Medio (amarillo)</translation>
    </message>
    <message>
        <source>Severe (Red)</source>
        <translation>Grave (rojo)</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Hr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>DocumentProblem</name>
    <message>
        <source>%1 holds a character the save&apos;s code page (Western European) cannot hold</source>
        <translation>%1 contiene un carácter que la página de códigos de la partida (Europa occidental) no puede contener</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 holds a NUL character</source>
        <translation>%1 contiene un carácter NUL</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a casting skill</source>
        <translation>un nivel de lanzamiento</translation>
    </message>
    <message>
        <source>no free slot is left for it</source>
        <translation>no queda ninguna casilla libre para él</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texto</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 does not fit a %2-bit field</source>
        <translation>%1 no cabe en un campo de %2 bits</translation>
    </message>
    <message>
        <source>%1 is not %2 (%3 to %4)</source>
        <translation>%1 no es %2 (%3 a %4)</translation>
    </message>
    <message>
        <source>%1 lies before the save&apos;s date</source>
        <translation>%1 es anterior a la fecha de la partida</translation>
    </message>
    <message>
        <source>%1 lies further from the save&apos;s date than a duration the dialogs store</source>
        <translation>%1 está más lejos de la fecha de la partida que una duración que guardan los diálogos</translation>
    </message>
    <message>
        <source>%1 is not a portrait (%2 to %3, without %4)</source>
        <translation>%1 no es un retrato (%2 a %3, salvo %4)</translation>
    </message>
    <message>
        <source>%1 is no skill word the Skills page writes (a level of %2 to %3 in bits %4 to %5, a mastery in bits %6 to %7)</source>
        <translation>%1 no es un valor de habilidad como el que escribe la página Habilidades (un nivel de %2 a %3 en los bits %4 a %5, una maestría en los bits %6 a %7)</translation>
    </message>
    <message>
        <source>%1 would clear the condition; give null for that</source>
        <translation>%1 eliminaría el estado; indique null para ello</translation>
    </message>
    <message>
        <source>%1 lies further from the save&apos;s date than the Condition page stores</source>
        <translation>%1 está más lejos de la fecha de la partida de lo que guarda la página Estado</translation>
    </message>
    <message>
        <source>a character file carries nothing of its save&apos;s file</source>
        <translation>un archivo de personaje no lleva nada del archivo de su partida</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clave desconocida</translation>
    </message>
    <message>
        <source>%1 is shown for reading only and does not agree with the save (%2); change the stored value instead</source>
        <translation>%1 se muestra solo para lectura y no coincide con la partida (%2); cambie el valor guardado en su lugar</translation>
    </message>
    <message>
        <source>an object is expected, not %1</source>
        <translation>se espera un objeto, no %1</translation>
    </message>
    <message>
        <source>a list is expected, not %1</source>
        <translation>se espera una lista, no %1</translation>
    </message>
    <message>
        <source>a whole number is expected, not %1</source>
        <translation>se espera un número entero, no %1</translation>
    </message>
    <message>
        <source>%1 is not a whole number a 64-bit field holds</source>
        <translation>%1 no es un número entero que quepa en un campo de 64 bits</translation>
    </message>
    <message>
        <source>a text is expected, not %1</source>
        <translation>se espera un texto, no %1</translation>
    </message>
    <message>
        <source>a character file needs its save&apos;s date, for the times it carries</source>
        <translation>un archivo de personaje necesita la fecha de su partida, para los tiempos que lleva</translation>
    </message>
    <message>
        <source>a character file holds one member</source>
        <translation>un archivo de personaje contiene un solo miembro</translation>
    </message>
    <message>
        <source>a character file carries no party data</source>
        <translation>un archivo de personaje no lleva datos del grupo</translation>
    </message>
    <message>
        <source>a time the game&apos;s calendar holds</source>
        <translation>una hora que conoce el calendario del juego</translation>
    </message>
    <message>
        <source>a caster</source>
        <translation>un lanzador</translation>
    </message>
    <message>
        <source>names no member (&quot;%1&quot;: %2 to %3)</source>
        <translation>no indica ningún miembro (&quot;%1&quot;: %2 a %3)</translation>
    </message>
    <message>
        <source>%1 is not a member number (%2 to %3)</source>
        <translation>%1 no es un número de miembro (%2 a %3)</translation>
    </message>
    <message>
        <source>member %1 is given twice</source>
        <translation>el miembro %1 aparece dos veces</translation>
    </message>
    <message>
        <source>a class</source>
        <translation>una clase</translation>
    </message>
    <message>
        <source>%1 is no spell of this school</source>
        <translation>%1 no es un hechizo de esta escuela</translation>
    </message>
    <message>
        <source>a condition to set needs its onset</source>
        <translation>un estado que se establece necesita su inicio</translation>
    </message>
    <message>
        <source>names no award (&quot;%1&quot;)</source>
        <translation>no indica ninguna distinción (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>%1 is no award of the catalogue</source>
        <translation>%1 no es una distinción del catálogo</translation>
    </message>
    <message>
        <source>names no kind of item (&quot;%1&quot;)</source>
        <translation>no indica ningún tipo de objeto (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>%1 is not a slot (1 to %2)</source>
        <translation>%1 no es una casilla (1 a %2)</translation>
    </message>
    <message>
        <source>column %1, row %2 lies outside the backpack (%3 columns, %4 rows)</source>
        <translation>la columna %1, fila %2 queda fuera de la mochila (%3 columnas, %4 filas)</translation>
    </message>
    <message>
        <source>%1 is no kind of item of the catalogue</source>
        <translation>%1 no es un tipo de objeto del catálogo</translation>
    </message>
    <message>
        <source>%1 is no standard enchantment (0 to %2)</source>
        <translation>%1 no es un encantamiento estándar (0 a %2)</translation>
    </message>
    <message>
        <source>%1 is no special enchantment (0 to %2)</source>
        <translation>%1 no es un encantamiento especial (0 a %2)</translation>
    </message>
    <message>
        <source>%1 sets flags the Inventory page does not (only identified, damaged, stolen and hardened)</source>
        <translation>%1 establece atributos que la página Inventario no establece (solo identificado, dañado, robado y endurecido)</translation>
    </message>
    <message>
        <source>the Inventory page writes 0 here for an item it adds</source>
        <translation>la página Inventario escribe 0 aquí para un objeto que añade</translation>
    </message>
    <message>
        <source>this kind of item has no size, so it cannot lie in the backpack&apos;s grid</source>
        <translation>este tipo de objeto no tiene tamaño, por lo que no puede estar en la cuadrícula de la mochila</translation>
    </message>
    <message>
        <source>it does not fit in the backpack</source>
        <translation>no cabe en la mochila</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 contiene un carácter de control</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Experience</source>
        <translation>Experiencia</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Might</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Inteligencia</translation>
    </message>
    <message>
        <source>Perception</source>
        <translation>Percepción</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Aguante</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Suerte</translation>
    </message>
    <message>
        <source>AC modifier</source>
        <translation>Modificador de CA</translation>
    </message>
    <message>
        <source>Base level</source>
        <translation>Nivel base</translation>
    </message>
    <message>
        <source>Fire resistance</source>
        <translation>Resistencia al fuego</translation>
    </message>
    <message>
        <source>Air resistance</source>
        <translation>Resistencia al aire</translation>
    </message>
    <message>
        <source>Water resistance</source>
        <translation>Resistencia al agua</translation>
    </message>
    <message>
        <source>Earth resistance</source>
        <translation>Resistencia a la tierra</translation>
    </message>
    <message>
        <source>Mind resistance</source>
        <translation>Resistencia de la mente</translation>
    </message>
    <message>
        <source>Body resistance</source>
        <translation>Resistencia del cuerpo</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Puntos de habilidad</translation>
    </message>
    <message>
        <source>Current hit points</source>
        <translation>Puntos de vida actuales</translation>
    </message>
    <message>
        <source>Current spell points</source>
        <translation>Puntos de hechizo actuales</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Portrait copy</source>
        <translation>Copia del retrato</translation>
    </message>
    <message>
        <source>Level bonus</source>
        <translation>Bonificación de nivel</translation>
    </message>
    <message>
        <source>Age bonus</source>
        <translation>Bonificación de edad</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Bank gold</source>
        <translation>Oro en el banco</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>FieldReader</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Introduzca como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Please enter a shorter time span.</source>
        <translation>Introduzca un intervalo de tiempo más corto.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Introduzca un número entero positivo.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The copy was not restored: %1. Nothing was changed.</source>
        <translation>La copia no se restauró: %1. No se cambió nada.</translation>
    </message>
    <message>
        <source>The copy was not restored: %1. The save was left as it was.</source>
        <translation>La copia no se restauró: %1. La partida quedó como estaba.</translation>
    </message>
    <message>
        <source>%1 is not a valid save game file</source>
        <translation>%1 no es un archivo de partida válido</translation>
    </message>
    <message>
        <source>the save is read-only or in use by another program (%1)</source>
        <translation>la partida es de solo lectura o la está usando otro programa (%1)</translation>
    </message>
    <message>
        <source>The backup could not be written to %1: %2</source>
        <translation>No se pudo escribir la copia de seguridad en %1: %2</translation>
    </message>
    <message>
        <source>too many copies taken within one second</source>
        <translation>demasiadas copias en un solo segundo</translation>
    </message>
    <message>
        <source>the copy was gone as soon as it was made</source>
        <translation>la copia desapareció nada más hacerse</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>not a regular file (a device, a pipe or a socket), so it was not read</source>
        <translation>no es un archivo normal (un dispositivo, una tubería o un socket), por lo que no se leyó</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>el nombre ya existe</translation>
    </message>
    <message>
        <source>the file could not be written completely</source>
        <translation>no se pudo escribir el archivo por completo</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, more than a file of this kind holds; it was not read</source>
        <translation>el archivo supera los %1 MiB, más de lo que contiene un archivo de este tipo; no se leyó</translation>
    </message>
    <message>
        <source>the file is in use by another program, most likely the game; close it and try again</source>
        <translation>otro programa está usando el archivo, probablemente el juego; ciérrelo y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>no existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>the file is read-only; clear &quot;Read-only&quot; in its Properties and try again</source>
        <translation>el archivo es de solo lectura; desmarque «Solo lectura» en sus Propiedades y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>otro programa está usando el archivo</translation>
    </message>
    <message>
        <source>bytes in memory cannot be written</source>
        <translation>no se pueden escribir bytes en memoria</translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), which replacing it would part; it was left as it was</source>
        <translation>el archivo tiene %1 nombres (vínculos físicos), que reemplazarlo separaría; quedó como estaba</translation>
    </message>
    <message>
        <source>not a regular file, so it was left as it was</source>
        <translation>no es un archivo normal, por lo que quedó como estaba</translation>
    </message>
    <message>
        <source>%1: Invalid save game file.</source>
        <translation>%1: Archivo de partida no válido.</translation>
    </message>
    <message>
        <source>%1: the file ends before its party data</source>
        <translation>%1: el archivo termina antes de los datos del grupo</translation>
    </message>
    <message>
        <source>%1: the save is damaged: its party data overlaps the list of its contents, and writing this change would move where the game finds them. Nothing was written.</source>
        <translation>%1: la partida está dañada: los datos del grupo se solapan con la lista de su contenido, y escribir este cambio movería el lugar donde el juego los encuentra. No se escribió nada.</translation>
    </message>
    <message>
        <source>No save file is open.</source>
        <translation>No hay ninguna partida abierta.</translation>
    </message>
    <message>
        <source>The save file was changed by another program after it was opened. Your changes were not written; open the save again to edit it.</source>
        <translation>Otro programa cambió la partida después de abrirla. Sus cambios no se escribieron; vuelva a abrir la partida para editarla.</translation>
    </message>
    <message>
        <source>%1: not a JSON document (%2 at byte %3)</source>
        <translation>%1: no es un documento JSON (%2 en el byte %3)</translation>
    </message>
    <message>
        <source>%1: the document holds more than %2 objects and lists</source>
        <translation>%1: el documento contiene más de %2 objetos y listas</translation>
    </message>
    <message>
        <source>%1: not a JSON object</source>
        <translation>%1: no es un objeto JSON</translation>
    </message>
    <message>
        <source>a lone surrogate</source>
        <translation>un sustituto suelto</translation>
    </message>
    <message>
        <source>%1: %2: the key is given twice in one object</source>
        <translation>%1: %2: la clave aparece dos veces en un mismo objeto</translation>
    </message>
    <message>
        <source>The copy was restored, but it may not be on the disk yet: %1.</source>
        <translation>La copia se restauró, pero puede que aún no esté en el disco: %1.</translation>
    </message>
    <message>
        <source>%1 was written, but the disk did not confirm it was stored (%2)</source>
        <translation>%1 se escribió, pero el disco no confirmó que se guardara (%2)</translation>
    </message>
    <message>
        <source>The change could not be written (%1), and the save&apos;s old contents could not be put back either: %2 may be damaged. No backup copy was taken before this write.</source>
        <translation>El cambio no se pudo escribir (%1), y tampoco se pudo devolver el contenido anterior de la partida: %2 puede estar dañada. No se hizo ninguna copia de seguridad antes de esta escritura.</translation>
    </message>
    <message>
        <source>The change could not be written (%1), and the save&apos;s old contents could not be put back either: %2 may be damaged. Restore the backup copy %3 (Backups... in the list of saves).</source>
        <translation>El cambio no se pudo escribir (%1), y tampoco se pudo devolver el contenido anterior de la partida: %2 puede estar dañada. Restaure la copia de seguridad %3 (Copias de seguridad... en la lista de partidas).</translation>
    </message>
    <message>
        <source>Another rosmer (process %1) is writing %2. Nothing was written; try again when it has finished.</source>
        <translation>Otro rosmer (proceso %1) está escribiendo %2. No se escribió nada; inténtelo de nuevo cuando haya terminado.</translation>
    </message>
    <message>
        <source>The backup could not be written: no home folder was found to keep it in</source>
        <translation>No se pudo escribir la copia de seguridad: no se encontró ninguna carpeta personal donde guardarla</translation>
    </message>
    <message>
        <source>access denied; check that you may use this file and its folder</source>
        <translation>acceso denegado; compruebe que puede usar este archivo y su carpeta</translation>
    </message>
    <message>
        <source>the disk or folder is read-only, so nothing can be written there</source>
        <translation>el disco o la carpeta es de solo lectura, así que no se puede escribir nada allí</translation>
    </message>
    <message>
        <source>the links on the way lead in a circle</source>
        <translation>los enlaces del camino forman un círculo</translation>
    </message>
    <message>
        <source>the file is too large for the disk it is on</source>
        <translation>el archivo es demasiado grande para el disco en el que está</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation>objeto sin terminar</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>falta el separador del nombre</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>lista sin terminar</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>falta el separador de valores</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>valor no válido</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>final no válido tras un número</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>número no válido</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>secuencia de escape no válida</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>texto UTF-8 no válido</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>texto sin terminar</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>falta un objeto tras una coma</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>documento anidado demasiado hondo</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>documento demasiado grande</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>caracteres sobrantes al final del documento</translation>
    </message>
    <message>
        <source>%1: the document is larger than %2 MiB</source>
        <translation>%1: el documento ocupa más de %2 MiB</translation>
    </message>
</context>
<context>
    <name>FolderBox</name>
    <message>
        <source>Remembered</source>
        <translation>Recordada</translation>
    </message>
</context>
<context>
    <name>FoundIn</name>
    <message>
        <source>Windows registry</source>
        <translation>Registro de Windows</translation>
    </message>
    <message>
        <source>Wine prefix %1</source>
        <translation>Prefijo de Wine %1</translation>
    </message>
    <message>
        <source>Lutris, prefix %1</source>
        <translation>Lutris, prefijo %1</translation>
    </message>
    <message>
        <source>Bottles, bottle %1</source>
        <translation>Bottles, botella %1</translation>
    </message>
    <message>
        <source>Bottles Flatpak, bottle %1</source>
        <translation>Bottles Flatpak, botella %1</translation>
    </message>
    <message>
        <source>PlayOnLinux, prefix %1</source>
        <translation>PlayOnLinux, prefijo %1</translation>
    </message>
    <message>
        <source>CrossOver, bottle %1</source>
        <translation>CrossOver, botella %1</translation>
    </message>
    <message>
        <source>Heroic, prefix %1</source>
        <translation>Heroic, prefijo %1</translation>
    </message>
    <message>
        <source>%1 (Proton, app %2)</source>
        <translation>%1 (Proton, aplicación %2)</translation>
    </message>
</context>
<context>
    <name>InventoryPage</name>
    <message>
        <source>&amp;Add Item</source>
        <translation>&amp;Añadir objeto</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>&amp;Eliminar objeto</translation>
    </message>
    <message>
        <source>&amp;Repair Grid</source>
        <translation>&amp;Reparar cuadrícula</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Inventario:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Objeto:</translation>
    </message>
    <message>
        <source>Enchantment 1:</source>
        <translation>Encantamiento 1:</translation>
    </message>
    <message>
        <source>Modifier:</source>
        <translation>Modificador:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Poder:</translation>
    </message>
    <message>
        <source>Enchantment 2:</source>
        <translation>Encantamiento 2:</translation>
    </message>
    <message>
        <source>Charges:</source>
        <translation>Cargas:</translation>
    </message>
    <message>
        <source>Identified:</source>
        <translation>Identificado:</translation>
    </message>
    <message>
        <source>Stolen:</source>
        <translation>Robado:</translation>
    </message>
    <message>
        <source>Damaged:</source>
        <translation>Dañado:</translation>
    </message>
    <message>
        <source>Hardened:</source>
        <translation>Endurecido:</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Añadir objeto</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar objeto</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Mochila</translation>
    </message>
    <message>
        <source>Repair Grid</source>
        <translation>Reparar cuadrícula</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Columna %1, fila %2: %3</translation>
    </message>
    <message>
        <source>1 damaged cell is hatched; point at it to see why.</source>
        <translation>1 casilla dañada está rayada; señálela para ver por qué.</translation>
    </message>
    <message>
        <source>%1 damaged cells are hatched; point at one to see why.</source>
        <translation>%1 casillas dañadas están rayadas; señale una para ver por qué.</translation>
    </message>
    <message>
        <source>1 item is in a slot the backpack does not show</source>
        <translation>1 objeto está en un espacio que la mochila no muestra</translation>
    </message>
    <message>
        <source>%1 items are in slots the backpack does not show</source>
        <translation>%1 objetos están en espacios que la mochila no muestra</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <translation>Espacio %1: %2</translation>
    </message>
    <message>
        <source>1 mark cleared</source>
        <translation>1 marca borrada</translation>
    </message>
    <message>
        <source>%1 marks cleared</source>
        <translation>%1 marcas borradas</translation>
    </message>
    <message>
        <source>1 extra place of an item cleared</source>
        <translation>1 lugar sobrante de un objeto borrado</translation>
    </message>
    <message>
        <source>%1 extra places of items cleared</source>
        <translation>%1 lugares sobrantes de objetos borrados</translation>
    </message>
    <message>
        <source>1 item reshaped</source>
        <translation>1 objeto reajustado</translation>
    </message>
    <message>
        <source>%1 items reshaped</source>
        <translation>%1 objetos reajustados</translation>
    </message>
    <message>
        <source>1 item placed</source>
        <translation>1 objeto colocado</translation>
    </message>
    <message>
        <source>%1 items placed</source>
        <translation>%1 objetos colocados</translation>
    </message>
    <message>
        <source>Repaired the backpack: %1.</source>
        <translation>Mochila reparada: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Could not place: %1.</source>
        <translation>No se pudo colocar: %1.</translation>
    </message>
    <message>
        <source>Inventory Full.</source>
        <translation>Inventario lleno.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
</context>
<context>
    <name>PartyBuffEditor</name>
    <message>
        <source>Active Spells</source>
        <translation>Hechizos activos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Horas:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Poder:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Maestría:</translation>
    </message>
    <message>
        <source>Caster (for SP draining spells):</source>
        <translation>Lanzador (para hechizos que consumen PH):</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Añadir todos</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todos</translation>
    </message>
</context>
<context>
    <name>PartyDataDialog</name>
    <message>
        <source>Food:</source>
        <translation>Comida:</translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation>Oro:</translation>
    </message>
    <message>
        <source>Bank:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Fecha &amp;&amp; hora</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Party members</source>
        <translation>Miembros del grupo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Edit Character</source>
        <translation>Editar personaje</translation>
    </message>
    <message>
        <source>E&amp;xport Character...</source>
        <translation>E&amp;xportar personaje...</translation>
    </message>
    <message>
        <source>Export Character</source>
        <translation>Exportar personaje</translation>
    </message>
    <message>
        <source>&amp;Import Character...</source>
        <translation>&amp;Importar personaje...</translation>
    </message>
    <message>
        <source>Import Character</source>
        <translation>Importar personaje</translation>
    </message>
    <message>
        <source>Please enter a year no later than %1.</source>
        <translation>Introduzca un año no posterior a %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Invalid save game file.</source>
        <translation>Archivo de partida no válido.</translation>
    </message>
    <message>
        <source>Character files (*.json);;All files (*)</source>
        <translation>Archivos de personaje (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>member %1</source>
        <translation>miembro %1</translation>
    </message>
    <message>
        <source>member %1 (%2)</source>
        <translation>miembro %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... y %n más</numerusform>
            <numerusform>... y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Character</source>
        <translation>Exportar personaje</translation>
    </message>
    <message>
        <source>%1 was not written:

%2</source>
        <translation>No se escribió %1:

%2</translation>
    </message>
    <message>
        <source>Import Character</source>
        <translation>Importar personaje</translation>
    </message>
    <message>
        <source>%1 was not imported into %2:

%3</source>
        <translation>No se importó %1 en %2:

%3</translation>
    </message>
    <message>
        <source>%1 holds %2 as it is now: importing it changes nothing.</source>
        <translation>%1 contiene %2 tal como está ahora: importarlo no cambia nada.</translation>
    </message>
    <message>
        <source>Import %1 into %2? This changes:

%3

The save is written when you press OK.</source>
        <translation>¿Importar %1 en %2? Esto cambia:

%3

La partida se escribe al pulsar Aceptar.</translation>
    </message>
    <message>
        <source>Thornreach VII is running and may overwrite this change when it next saves. Write anyway?</source>
        <translation>Thornreach VII se está ejecutando y podría sobrescribir este cambio la próxima vez que guarde. ¿Escribir de todos modos?</translation>
    </message>
    <message>
        <source>%1

Save without a backup?</source>
        <translation>%1

¿Guardar sin copia de seguridad?</translation>
    </message>
    <message>
        <source>%1 is a save and was not written: a character file never takes the place of a save. Pick another file.</source>
        <translation>%1 es una partida guardada y no se escribió: un archivo de personaje nunca ocupa el lugar de una partida. Elija otro archivo.</translation>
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
        <translation>Seleccionar partida:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Thornreach VII is running. Close it before changing a save, or it may overwrite your changes.</source>
        <translation>Thornreach VII se está ejecutando. Ciérrelo antes de cambiar una partida, o podría sobrescribir sus cambios.</translation>
    </message>
    <message>
        <source>Savegames</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Savegame</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>Copias de seguridad...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Select your QEL Folder:</source>
        <translation>Seleccione su carpeta QEL:</translation>
    </message>
    <message>
        <source>&amp;About rosmer...</source>
        <translation>&amp;Acerca de rosmer...</translation>
    </message>
    <message>
        <source>In game</source>
        <translation>En el juego</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
</context>
<context>
    <name>SaveSlot</name>
    <message>
        <source>damaged</source>
        <translation>dañada</translation>
    </message>
</context>
<context>
    <name>SkillsPage</name>
    <message>
        <source>%1 mastery</source>
        <translation>Maestría de %1</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Habilidades</translation>
    </message>
</context>
<context>
    <name>SpellsPage</name>
    <message>
        <source>Spells</source>
        <translation>Hechizos</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <source>Base level</source>
        <translation>Nivel base</translation>
    </message>
    <message>
        <source>Exp.:</source>
        <translation>Exp.:</translation>
    </message>
    <message>
        <source>Might:</source>
        <translation>Fuerza:</translation>
    </message>
    <message>
        <source>Intelligence:</source>
        <translation>Inteligencia:</translation>
    </message>
    <message>
        <source>Perception:</source>
        <translation>Percepción:</translation>
    </message>
    <message>
        <source>Endurance:</source>
        <translation>Aguante:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Precisión:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Suerte:</translation>
    </message>
    <message>
        <source>Fire Resis:</source>
        <translation>Res. fuego:</translation>
    </message>
    <message>
        <source>Air Resis:</source>
        <translation>Res. aire:</translation>
    </message>
    <message>
        <source>Water Resis:</source>
        <translation>Res. agua:</translation>
    </message>
    <message>
        <source>Earth Resis:</source>
        <translation>Res. tierra:</translation>
    </message>
    <message>
        <source>Mind Resis:</source>
        <translation>Res. mente:</translation>
    </message>
    <message>
        <source>Body Resis:</source>
        <translation>Res. cuerpo:</translation>
    </message>
    <message>
        <source>Current HP:</source>
        <translation>PV actuales:</translation>
    </message>
    <message>
        <source>Current SP:</source>
        <translation>PH actuales:</translation>
    </message>
    <message>
        <source>AC Modifier:</source>
        <translation>Modif. CA:</translation>
    </message>
    <message>
        <source>Skill Points:</source>
        <translation>Puntos de habilidad:</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Rostro</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>Natural age</source>
        <translation>Edad natural</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Clase:</translation>
    </message>
    <message>
        <source>Please enter a name using only Western European characters.</source>
        <translation>Introduzca un nombre que use solo caracteres de Europa occidental.</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Atributos</translation>
    </message>
</context>
<context>
    <name>TimeLeftMark</name>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
</context>
</TS>
