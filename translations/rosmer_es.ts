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
        <source>Usage: rosmer [SAVE-FILE]
       rosmer diff [--json] SAVE-FILE SAVE-FILE
       rosmer show [--member N] SAVE-FILE
       rosmer apply [--dry-run] [--force] [--member N] SAVE-FILE DOCUMENT
Edit the party and characters of a saved game.

Without a file, rosmer lists the save slots of the game folder.
With a file, it opens that save directly (a save named diff, show or
apply is opened as rosmer ./diff).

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

  --json         with diff: print the differences as a JSON list of
                 objects with the field&apos;s path, its name and both values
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
Edita el grupo y los personajes de una partida guardada.

Sin archivo, rosmer muestra las ranuras de partida de la carpeta del juego.
Con un archivo, abre directamente esa partida (una partida llamada diff,
show o apply se abre con rosmer ./diff).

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

  --json         con diff: imprime las diferencias como una lista JSON de
                 objetos con la ruta del campo, su nombre y ambos valores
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
    <name>FolderBox</name>
    <message>
        <source>Remembered</source>
        <translation>Recordada</translation>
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
