<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About rosmer</source>
        <translation>À propos de rosmer</translation>
    </message>
    <message>
        <source>rosmer icon</source>
        <translation>Icône de rosmer</translation>
    </message>
    <message>
        <source>rosmer - Thornreach® VII Character Editor %1</source>
        <translation>rosmer - Éditeur de personnages pour Thornreach® VII %1</translation>
    </message>
    <message>
        <source>Read-me</source>
        <translation>Lisez-moi</translation>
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
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Tout ajouter</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Jours&#xa0;:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Heures&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutes&#xa0;:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Puissance&#xa0;:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Maîtrise&#xa0;:</translation>
    </message>
    <message>
        <source>Active Spells</source>
        <translation>Sorts actifs</translation>
    </message>
</context>
<context>
    <name>AwardsPage</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>Quêtes</translation>
    </message>
    <message>
        <source>Awards:</source>
        <translation>Distinctions&#xa0;:</translation>
    </message>
    <message>
        <source>Awards</source>
        <translation>Distinctions</translation>
    </message>
</context>
<context>
    <name>BackpackGrid</name>
    <message>
        <source>column %1, row %2</source>
        <translation>colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>%1, %2, %3 by %4</source>
        <translation>%1, %2, %3 sur %4</translation>
    </message>
    <message>
        <source>Marked as covered by an item outside the backpack.</source>
        <translation>Marquée comme couverte par un objet hors du sac à dos.</translation>
    </message>
    <message>
        <source>Marked as covered by an item at %1, but no item starts there.</source>
        <translation>Marquée comme couverte par un objet en %1, mais aucun objet n&apos;y commence.</translation>
    </message>
    <message>
        <source>Names slot %1 as the item starting here, but that slot is empty.</source>
        <translation>Désigne l&apos;emplacement %1 comme l&apos;objet qui commence ici, mais cet emplacement est vide.</translation>
    </message>
    <message>
        <source>Names slot %1 as the item starting here, but there are only %2 slots.</source>
        <translation>Désigne l&apos;emplacement %1 comme l&apos;objet qui commence ici, mais il n&apos;y a que %2 emplacements.</translation>
    </message>
    <message>
        <source>Names slot %1, as the cell at %2 does too: one item in two places.</source>
        <translation>Désigne l&apos;emplacement %1, comme la case en %2&#xa0;: un objet à deux endroits.</translation>
    </message>
    <message>
        <source>Lies in the place of %1 but is marked for %2.</source>
        <translation>Se trouve à la place de %1 mais est marquée pour %2.</translation>
    </message>
    <message>
        <source>%1 has cells marked left of or above the cell it starts at.</source>
        <translation>%1 a des cases marquées à gauche ou au-dessus de sa case de départ.</translation>
    </message>
    <message>
        <source>Lies in the place of %1 but is not marked as its.</source>
        <translation>Se trouve à la place de %1 mais n&apos;est pas marquée comme la sienne.</translation>
    </message>
    <message>
        <source>It cannot be moved until the grid is repaired.</source>
        <translation>Il ne peut pas être déplacé tant que la grille n&apos;est pas réparée.</translation>
    </message>
</context>
<context>
    <name>BackupsDialog</name>
    <message>
        <source>No backups of this save yet.</source>
        <translation>Aucune copie de sécurité de cette sauvegarde pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>&amp;Save:</source>
        <translation>&amp;Sauvegarde&#xa0;:</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>Copies de sécurité de %1</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Copies de sécurité, la plus récente en premier&#xa0;:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Differences from the save now</source>
        <translation>Différences avec la sauvegarde actuelle</translation>
    </message>
    <message>
        <source>&amp;What restoring the selected copy changes (the save now → the copy):</source>
        <translation>Ce que change la &amp;restauration de la copie sélectionnée (la sauvegarde actuelle → la copie)&#xa0;:</translation>
    </message>
    <message>
        <source>The save file is missing.</source>
        <translation>Le fichier de sauvegarde est introuvable.</translation>
    </message>
    <message>
        <source>The save now is not a valid save game file.</source>
        <translation>La sauvegarde actuelle n&apos;est pas un fichier de sauvegarde valide.</translation>
    </message>
    <message>
        <source>Same as the save now</source>
        <translation>Identique à la sauvegarde actuelle</translation>
    </message>
    <message>
        <source>Not a valid save game file.</source>
        <translation>Pas un fichier de sauvegarde valide.</translation>
    </message>
    <message>
        <source>taken %1</source>
        <translation>prise le %1</translation>
    </message>
    <message>
        <source>Restore the copy of %1? The save as it is now is backed up first.</source>
        <translation>Restaurer la copie du %1&#xa0;? La sauvegarde telle qu&apos;elle est maintenant est d&apos;abord mise en sécurité.</translation>
    </message>
    <message>
        <source>The save changed since its copies were compared; the comparison now shows what it holds. Restore the copy of %1 anyway? The save as it is now is backed up first.</source>
        <translation>La sauvegarde a changé depuis la comparaison de ses copies&#xa0;; la comparaison montre maintenant ce qu&apos;elle contient. Restaurer quand même la copie du %1&#xa0;? La sauvegarde telle qu&apos;elle est maintenant est d&apos;abord mise en sécurité.</translation>
    </message>
    <message>
        <source>The copy of %1 was restored.</source>
        <translation>La copie du %1 a été restaurée.</translation>
    </message>
    <message>
        <source>first copy</source>
        <translation>première copie</translation>
    </message>
    <message>
        <source>start of day</source>
        <translation>début de journée</translation>
    </message>
    <message>
        <source>Kept as</source>
        <translation>Conservée comme</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>CharacterSheet</name>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 (see rosmer --help)</source>
        <translation>%1 (voir rosmer --help)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a save file</source>
        <translation>%1 est un dossier, pas un fichier de sauvegarde</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a save file</source>
        <translation>%1 est un périphérique, un tube ou un socket, pas un fichier de sauvegarde</translation>
    </message>
    <message>
        <source>no such save file: %1</source>
        <translation>fichier de sauvegarde introuvable : %1</translation>
    </message>
    <message>
        <source>diff takes two save files</source>
        <translation>diff attend deux fichiers de sauvegarde</translation>
    </message>
    <message>
        <source>show takes one save file</source>
        <translation>show attend un fichier de sauvegarde</translation>
    </message>
    <message>
        <source>apply takes a save file and a document (- for standard input)</source>
        <translation>apply attend un fichier de sauvegarde et un document (- pour l&apos;entrée standard)</translation>
    </message>
    <message>
        <source>--member takes a member number, 1 to 4</source>
        <translation>--member attend un numéro de membre, de 1 à 4</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>option « %1 » inconnue pour %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option « %1 » inconnue</translation>
    </message>
    <message>
        <source>only one save file can be opened at a time</source>
        <translation>une seule sauvegarde peut être ouverte à la fois</translation>
    </message>
    <message>
        <source>Before the first change to a save is written, a copy of it is kept in
%APPDATA%\rosmer\backups; the save list&apos;s Backups... button compares
and restores them.
</source>
        <translation>Avant que la première modification d&apos;une sauvegarde ne soit écrite, une
copie en est conservée dans %APPDATA%\rosmer\backups ; le bouton Copies
de sécurité... de la liste des sauvegardes les compare et les restaure.
</translation>
    </message>
    <message>
        <source>Before the first change to a save is written, a copy of it is kept in
$XDG_DATA_HOME/rosmer/backups (~/.local/share/rosmer/backups); the save
list&apos;s Backups... button compares and restores them.
</source>
        <translation>Avant que la première modification d&apos;une sauvegarde ne soit écrite, une
copie en est conservée dans $XDG_DATA_HOME/rosmer/backups
(~/.local/share/rosmer/backups) ; le bouton Copies de sécurité... de la
liste des sauvegardes les compare et les restaure.
</translation>
    </message>
    <message>
        <source>rosmer: Thornreach VII is running and may overwrite this change when it next saves; nothing was written (--force writes anyway)</source>
        <translation>rosmer: Thornreach VII est en cours d&apos;exécution et pourrait écraser cette modification à sa prochaine sauvegarde ; rien n&apos;a été écrit (--force écrit quand même)</translation>
    </message>
    <message>
        <source>rosmer: %1; nothing was written</source>
        <translation>rosmer: %1 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>rosmer: cannot write the output: %1</source>
        <translation>rosmer: impossible d&apos;écrire la sortie : %1</translation>
    </message>
    <message>
        <source>rosmer: cannot find rosmer.exe beside this program</source>
        <translation>rosmer: rosmer.exe est introuvable à côté de ce programme</translation>
    </message>
    <message>
        <source>rosmer: rosmer.exe could not be started (error %1); start it from its folder instead</source>
        <translation>rosmer: impossible de démarrer rosmer.exe (erreur %1)&#xa0;; démarrez-le depuis son dossier</translation>
    </message>
    <message>
        <source>apply reads DOC from a file, a pipe or, given -, standard input. It exits with
status 0 when it wrote the save or had nothing to write, 2 when it wrote
nothing, and 3 when it wrote the save but could not print the list of
changes (a full disk, a closed pipe).

</source>
        <translation>apply lit DOC dans un fichier, un tube ou, avec -, l&apos;entrée standard. Il se
termine avec le statut 0 s&apos;il a écrit la sauvegarde ou n&apos;avait rien à écrire,
2 s&apos;il n&apos;a rien écrit, et 3 s&apos;il a écrit la sauvegarde mais n&apos;a pas pu
afficher la liste des modifications (un disque plein, un tube fermé).

</translation>
    </message>
    <message>
        <source>rosmer: the save was written, but the list of its changes could not be printed: %1</source>
        <translation>rosmer: la sauvegarde a été écrite, mais la liste de ses modifications n&apos;a pas pu être affichée&#xa0;: %1</translation>
    </message>
    <message>
        <source>list takes a game folder</source>
        <translation>list attend un dossier de jeu</translation>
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
        <translation>Utilisation : rosmer [SAVE-FILE]
              rosmer diff [--json] SAVE-FILE SAVE-FILE
              rosmer show [--member N] SAVE-FILE
              rosmer apply [--dry-run] [--force] [--member N] SAVE-FILE DOCUMENT
              rosmer list [--json] GAME-FOLDER
Modifie le groupe et les personnages d&apos;une partie sauvegardée.

Sans fichier, rosmer liste les emplacements de sauvegarde du dossier du jeu.
Avec un fichier, il ouvre directement cette sauvegarde (une sauvegarde
nommée diff, show, apply ou list s&apos;ouvre avec rosmer ./diff).

Commandes, qui n&apos;ouvrent aucune fenêtre :
  diff A B       liste en quoi la sauvegarde B diffère de la sauvegarde A,
                 une différence par ligne ; code de sortie 0 si elles sont
                 identiques, 1 si elles diffèrent, 2 en cas d&apos;erreur.
                 N&apos;écrit rien.
  show SAVE      affiche au format JSON chaque champ des données du groupe
                 de la sauvegarde. N&apos;écrit rien.
  apply SAVE DOC écrit dans SAVE ce qu&apos;indique le document JSON DOC (- pour
                 l&apos;entrée standard), sous la forme qu&apos;affiche show ;
                 n&apos;importe quelle partie suffit. Chaque valeur est d&apos;abord
                 vérifiée : une valeur refusée n&apos;écrit rien, donne une ligne
                 qui la nomme et le code de sortie 2. Sinon, SAVE est
                 sauvegardé et ses données de groupe sont écrites ; les
                 modifications sont listées comme diff les liste. Un
                 document qui ne change rien n&apos;écrit rien. Pendant que le
                 jeu tourne, apply n&apos;écrit rien et se termine avec le code
                 de sortie 2, car le jeu pourrait écraser la modification.
  list FOLDER    liste les emplacements de sauvegarde du dossier du jeu
                 FOLDER, un par ligne : emplacement, fichier, nom, date
                 dans le jeu, heure de l&apos;enregistrement. N&apos;écrit rien.

  --json         avec diff : affiche les différences sous forme de liste
                 JSON d&apos;objets avec le chemin du champ, son nom et les deux
                 valeurs ; avec list : affiche les emplacements sous forme
                 de liste JSON
  --member N     avec show : affiche le membre N (1 à 4) seul avec la date
                 de la sauvegarde, un fichier de personnage ; avec apply :
                 place le membre d&apos;un tel fichier dans le membre N, ses
                 durées conservées par rapport à la date
  --dry-run      avec apply : liste ce qui changerait et n&apos;écrit rien
  --force        avec apply : écrit même pendant que le jeu tourne
  -h, --help     affiche cette aide et quitte (/? aussi, comme sous Windows)
  -v, --version  affiche la version et quitte

</translation>
    </message>
    <message>
        <source>rosmer: no such game folder: %1</source>
        <translation>rosmer: dossier de jeu introuvable : %1</translation>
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
        <translation>classe %1</translation>
    </message>
    <message>
        <source>(mastery code %1)</source>
        <translation>(code de maîtrise %1)</translation>
    </message>
    <message>
        <source>skill %1</source>
        <translation>maîtrise %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 restant</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expiré</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <translation>expiré depuis %1</translation>
    </message>
    <message>
        <source>power %1</source>
        <translation>puissance %1</translation>
    </message>
    <message>
        <source>cast by member %1</source>
        <translation>lancé par le membre %1</translation>
    </message>
    <message>
        <source>caster %1</source>
        <translation>lanceur %1</translation>
    </message>
    <message>
        <source>set %1 ago</source>
        <translation>depuis %1</translation>
    </message>
    <message>
        <source>set %1 from now</source>
        <translation>commence dans %1</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>slot %1, outside the grid</source>
        <translation>emplacement %1, hors de la grille</translation>
    </message>
    <message>
        <source>at column %1, row %2</source>
        <translation>en colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>in slot %1, outside the grid</source>
        <translation>à l&apos;emplacement %1, hors de la grille</translation>
    </message>
    <message>
        <source>identified</source>
        <translation>identifié</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>stolen</source>
        <translation>volé</translation>
    </message>
    <message>
        <source>hardened</source>
        <translation>durci</translation>
    </message>
    <message>
        <source>power</source>
        <translation>puissance</translation>
    </message>
    <message>
        <source>enchantment 1</source>
        <translation>enchantement 1</translation>
    </message>
    <message>
        <source>enchantment 2</source>
        <translation>enchantement 2</translation>
    </message>
    <message>
        <source>modifier</source>
        <translation>modificateur</translation>
    </message>
    <message>
        <source>charges</source>
        <translation>charges</translation>
    </message>
    <message>
        <source>reserved word %1</source>
        <translation>mot réservé %1</translation>
    </message>
    <message>
        <source>flags %1</source>
        <translation>indicateurs %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>other flags</source>
        <translation>autres indicateurs</translation>
    </message>
    <message>
        <source>Party: %1</source>
        <translation>Groupe : %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>tick %1</source>
        <translation>tic %1</translation>
    </message>
    <message>
        <source>expiry %1</source>
        <translation>expiration %1</translation>
    </message>
    <message>
        <source>Party buff %1</source>
        <translation>Sort de groupe %1</translation>
    </message>
    <message>
        <source>Party buff %1: %2 → %3</source>
        <translation>Sort de groupe %1 : %2 → %3</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Membre %1</translation>
    </message>
    <message>
        <source>Member %1 (%2)</source>
        <translation>Membre %1 (%2)</translation>
    </message>
    <message>
        <source>member %1</source>
        <translation>membre %1</translation>
    </message>
    <message>
        <source>%1 cleared</source>
        <translation>%1 retiré</translation>
    </message>
    <message>
        <source>onset %1</source>
        <translation>début %1</translation>
    </message>
    <message>
        <source>bytes %1</source>
        <translation>octets %1</translation>
    </message>
    <message>
        <source>word %1</source>
        <translation>mot %1</translation>
    </message>
    <message>
        <source>%1 skill</source>
        <translation>compétence %1</translation>
    </message>
    <message>
        <source>Award</source>
        <translation>Distinction</translation>
    </message>
    <message>
        <source>%1: award added: %2</source>
        <translation>%1 : distinction ajoutée : %2</translation>
    </message>
    <message>
        <source>%1: award removed: %2</source>
        <translation>%1 : distinction retirée : %2</translation>
    </message>
    <message>
        <source>learned %1</source>
        <translation>a appris %1</translation>
    </message>
    <message>
        <source>forgot %1</source>
        <translation>a oublié %1</translation>
    </message>
    <message>
        <source>%1 stored %2 → %3</source>
        <translation>%1 stocké %2 → %3</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 retiré de %2</translation>
    </message>
    <message>
        <source>%1 added %2</source>
        <translation>%1 ajouté %2</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 déplacé de %2 à %3</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3; %4</source>
        <translation>%1 déplacé de %2 à %3 ; %4</translation>
    </message>
    <message>
        <source>%1 %2: covered cells changed</source>
        <translation>%1 %2 : cases occupées modifiées</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2 : %3</translation>
    </message>
    <message>
        <source>Active spell %1</source>
        <translation>Sort actif %1</translation>
    </message>
    <message>
        <source>block byte %1</source>
        <translation>octet de bloc %1</translation>
    </message>
    <message>
        <source>block bytes %1–%2</source>
        <translation>octets de bloc %1–%2</translation>
    </message>
    <message>
        <source>block byte %1 differs</source>
        <translation>l&apos;octet de bloc %1 diffère</translation>
    </message>
    <message>
        <source>block bytes %1–%2 differ</source>
        <translation>les octets de bloc %1–%2 diffèrent</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation>%1, %2 et %3 autres</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Nom de la sauvegarde</translation>
    </message>
    <message>
        <source>Save name &quot;%1&quot; → &quot;%2&quot;</source>
        <translation>Nom de la sauvegarde « %1 » → « %2 »</translation>
    </message>
    <message>
        <source>Other game data</source>
        <translation>Autres données de jeu</translation>
    </message>
    <message>
        <source>The rest of the game data differs (both %1 bytes)</source>
        <translation>Le reste des données de jeu diffère (%1 octets chacun)</translation>
    </message>
    <message>
        <source>The rest of the game data differs (%1 bytes → %2 bytes)</source>
        <translation>Le reste des données de jeu diffère (%1 octets → %2 octets)</translation>
    </message>
</context>
<context>
    <name>ConditionPage</name>
    <message>
        <source>Mild (Green)</source>
        <translation>Léger (vert)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Medium (Yellow)</source>
        <translation>Moyen (jaune)</translation>
    </message>
    <message>
        <source>Severe (Red)</source>
        <translation>Grave (rouge)</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Hr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>DocumentProblem</name>
    <message>
        <source>%1 holds a character the save&apos;s code page (Western European) cannot hold</source>
        <translation>%1 contient un caractère que la page de code de la sauvegarde (Europe occidentale) ne peut pas contenir</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>%1 holds a NUL character</source>
        <translation>%1 contient un caractère NUL</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a casting skill</source>
        <translation>un niveau de lancement</translation>
    </message>
    <message>
        <source>no free slot is left for it</source>
        <translation>il ne reste aucun emplacement libre pour lui</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>%1 does not fit a %2-bit field</source>
        <translation>%1 ne tient pas dans un champ de %2 bits</translation>
    </message>
    <message>
        <source>%1 is not %2 (%3 to %4)</source>
        <translation>%1 n&apos;est pas %2 (%3 à %4)</translation>
    </message>
    <message>
        <source>%1 lies before the save&apos;s date</source>
        <translation>%1 est antérieur à la date de la sauvegarde</translation>
    </message>
    <message>
        <source>%1 lies further from the save&apos;s date than a duration the dialogs store</source>
        <translation>%1 est plus éloigné de la date de la sauvegarde qu&apos;une durée que les boîtes de dialogue enregistrent</translation>
    </message>
    <message>
        <source>%1 is not a portrait (%2 to %3, without %4)</source>
        <translation>%1 n&apos;est pas un portrait (%2 à %3, sauf %4)</translation>
    </message>
    <message>
        <source>%1 is no skill word the Skills page writes (a level of %2 to %3 in bits %4 to %5, a mastery in bits %6 to %7)</source>
        <translation>%1 n&apos;est pas une valeur de compétence telle que l&apos;écrit la page Compétences (un niveau de %2 à %3 dans les bits %4 à %5, une maîtrise dans les bits %6 à %7)</translation>
    </message>
    <message>
        <source>%1 would clear the condition; give null for that</source>
        <translation>%1 lèverait l&apos;état&#xa0;; indiquez null pour cela</translation>
    </message>
    <message>
        <source>%1 lies further from the save&apos;s date than the Condition page stores</source>
        <translation>%1 est plus éloigné de la date de la sauvegarde que ce que la page État enregistre</translation>
    </message>
    <message>
        <source>a character file carries nothing of its save&apos;s file</source>
        <translation>un fichier de personnage ne contient rien du fichier de sa sauvegarde</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clé inconnue</translation>
    </message>
    <message>
        <source>%1 is shown for reading only and does not agree with the save (%2); change the stored value instead</source>
        <translation>%1 n&apos;est affiché qu&apos;en lecture et ne correspond pas à la sauvegarde (%2)&#xa0;; modifiez plutôt la valeur enregistrée</translation>
    </message>
    <message>
        <source>an object is expected, not %1</source>
        <translation>un objet est attendu, pas %1</translation>
    </message>
    <message>
        <source>a list is expected, not %1</source>
        <translation>une liste est attendue, pas %1</translation>
    </message>
    <message>
        <source>a whole number is expected, not %1</source>
        <translation>un nombre entier est attendu, pas %1</translation>
    </message>
    <message>
        <source>%1 is not a whole number a 64-bit field holds</source>
        <translation>%1 n&apos;est pas un nombre entier que contient un champ de 64 bits</translation>
    </message>
    <message>
        <source>a text is expected, not %1</source>
        <translation>un texte est attendu, pas %1</translation>
    </message>
    <message>
        <source>a character file needs its save&apos;s date, for the times it carries</source>
        <translation>un fichier de personnage a besoin de la date de sa sauvegarde, pour les durées qu&apos;il contient</translation>
    </message>
    <message>
        <source>a character file holds one member</source>
        <translation>un fichier de personnage contient un seul membre</translation>
    </message>
    <message>
        <source>a character file carries no party data</source>
        <translation>un fichier de personnage ne contient aucune donnée du groupe</translation>
    </message>
    <message>
        <source>a time the game&apos;s calendar holds</source>
        <translation>une heure que connaît le calendrier du jeu</translation>
    </message>
    <message>
        <source>a caster</source>
        <translation>un lanceur</translation>
    </message>
    <message>
        <source>names no member (&quot;%1&quot;: %2 to %3)</source>
        <translation>ne désigne aucun membre (&quot;%1&quot;&#xa0;: %2 à %3)</translation>
    </message>
    <message>
        <source>%1 is not a member number (%2 to %3)</source>
        <translation>%1 n&apos;est pas un numéro de membre (%2 à %3)</translation>
    </message>
    <message>
        <source>member %1 is given twice</source>
        <translation>le membre %1 est indiqué deux fois</translation>
    </message>
    <message>
        <source>a class</source>
        <translation>une classe</translation>
    </message>
    <message>
        <source>%1 is no spell of this school</source>
        <translation>%1 n&apos;est pas un sort de cette école</translation>
    </message>
    <message>
        <source>a condition to set needs its onset</source>
        <translation>un état à définir a besoin de son début</translation>
    </message>
    <message>
        <source>names no award (&quot;%1&quot;)</source>
        <translation>ne désigne aucune distinction (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>%1 is no award of the catalogue</source>
        <translation>%1 n&apos;est pas une distinction du catalogue</translation>
    </message>
    <message>
        <source>names no kind of item (&quot;%1&quot;)</source>
        <translation>ne désigne aucun type d&apos;objet (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>%1 is not a slot (1 to %2)</source>
        <translation>%1 n&apos;est pas un emplacement (1 à %2)</translation>
    </message>
    <message>
        <source>column %1, row %2 lies outside the backpack (%3 columns, %4 rows)</source>
        <translation>colonne %1, ligne %2 se trouve hors du sac (%3 colonnes, %4 lignes)</translation>
    </message>
    <message>
        <source>%1 is no kind of item of the catalogue</source>
        <translation>%1 n&apos;est pas un type d&apos;objet du catalogue</translation>
    </message>
    <message>
        <source>%1 is no standard enchantment (0 to %2)</source>
        <translation>%1 n&apos;est pas un enchantement standard (0 à %2)</translation>
    </message>
    <message>
        <source>%1 is no special enchantment (0 to %2)</source>
        <translation>%1 n&apos;est pas un enchantement spécial (0 à %2)</translation>
    </message>
    <message>
        <source>%1 sets flags the Inventory page does not (only identified, damaged, stolen and hardened)</source>
        <translation>%1 définit des attributs que la page Inventaire ne définit pas (seulement identifié, endommagé, volé et durci)</translation>
    </message>
    <message>
        <source>the Inventory page writes 0 here for an item it adds</source>
        <translation>la page Inventaire écrit 0 ici pour un objet qu&apos;elle ajoute</translation>
    </message>
    <message>
        <source>this kind of item has no size, so it cannot lie in the backpack&apos;s grid</source>
        <translation>ce type d&apos;objet n&apos;a pas de taille, il ne peut donc pas se trouver dans la grille du sac</translation>
    </message>
    <message>
        <source>it does not fit in the backpack</source>
        <translation>il ne tient pas dans le sac</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>%1 d</source>
        <translation>%1 j</translation>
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
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Might</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <source>Perception</source>
        <translation>Perception</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>AC modifier</source>
        <translation>Modificateur de CA</translation>
    </message>
    <message>
        <source>Base level</source>
        <translation>Niveau de base</translation>
    </message>
    <message>
        <source>Fire resistance</source>
        <translation>Résistance au feu</translation>
    </message>
    <message>
        <source>Air resistance</source>
        <translation>Résistance à l&apos;air</translation>
    </message>
    <message>
        <source>Water resistance</source>
        <translation>Résistance à l&apos;eau</translation>
    </message>
    <message>
        <source>Earth resistance</source>
        <translation>Résistance à la terre</translation>
    </message>
    <message>
        <source>Mind resistance</source>
        <translation>Résistance de l&apos;esprit</translation>
    </message>
    <message>
        <source>Body resistance</source>
        <translation>Résistance du corps</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Points de compétence</translation>
    </message>
    <message>
        <source>Current hit points</source>
        <translation>Points de vie actuels</translation>
    </message>
    <message>
        <source>Current spell points</source>
        <translation>Points de sort actuels</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Portrait copy</source>
        <translation>Copie du portrait</translation>
    </message>
    <message>
        <source>Level bonus</source>
        <translation>Bonus de niveau</translation>
    </message>
    <message>
        <source>Age bonus</source>
        <translation>Bonus d&apos;âge</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nourriture</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Bank gold</source>
        <translation>Or en banque</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>FieldReader</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez saisir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Please enter a shorter time span.</source>
        <translation>Veuillez saisir une durée plus courte.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Veuillez saisir un nombre entier positif.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The copy was not restored: %1. Nothing was changed.</source>
        <translation>La copie n&apos;a pas été restaurée&#xa0;: %1. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The copy was not restored: %1. The save was left as it was.</source>
        <translation>La copie n&apos;a pas été restaurée&#xa0;: %1. La sauvegarde est restée telle quelle.</translation>
    </message>
    <message>
        <source>%1 is not a valid save game file</source>
        <translation>%1 n&apos;est pas un fichier de sauvegarde valide</translation>
    </message>
    <message>
        <source>the save is read-only or in use by another program (%1)</source>
        <translation>la sauvegarde est en lecture seule ou utilisée par un autre programme (%1)</translation>
    </message>
    <message>
        <source>The backup could not be written to %1: %2</source>
        <translation>La copie de secours n&apos;a pas pu être écrite dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>too many copies taken within one second</source>
        <translation>trop de copies faites en une seconde</translation>
    </message>
    <message>
        <source>the copy was gone as soon as it was made</source>
        <translation>la copie a disparu aussitôt faite</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>il s&apos;agit d&apos;un dossier, pas d&apos;un fichier</translation>
    </message>
    <message>
        <source>not a regular file (a device, a pipe or a socket), so it was not read</source>
        <translation>ce n&apos;est pas un fichier ordinaire (un périphérique, un tube ou un socket), il n&apos;a donc pas été lu</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>le nom est déjà pris</translation>
    </message>
    <message>
        <source>the file could not be written completely</source>
        <translation>le fichier n&apos;a pas pu être écrit entièrement</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, more than a file of this kind holds; it was not read</source>
        <translation>le fichier dépasse %1 Mio, plus qu&apos;un fichier de ce type n&apos;en contient&#xa0;; il n&apos;a pas été lu</translation>
    </message>
    <message>
        <source>the file is in use by another program, most likely the game; close it and try again</source>
        <translation>le fichier est utilisé par un autre programme, très probablement le jeu&#xa0;; fermez-le et réessayez</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>the file is read-only; clear &quot;Read-only&quot; in its Properties and try again</source>
        <translation>le fichier est en lecture seule&#xa0;; décochez «&#xa0;Lecture seule&#xa0;» dans ses Propriétés et réessayez</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>le fichier est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>bytes in memory cannot be written</source>
        <translation>des octets en mémoire ne peuvent pas être écrits</translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), which replacing it would part; it was left as it was</source>
        <translation>le fichier a %1 noms (liens physiques), que le remplacer séparerait&#xa0;; il est resté tel quel</translation>
    </message>
    <message>
        <source>not a regular file, so it was left as it was</source>
        <translation>ce n&apos;est pas un fichier ordinaire, il est donc resté tel quel</translation>
    </message>
    <message>
        <source>%1: Invalid save game file.</source>
        <translation>%1&#xa0;: Fichier de sauvegarde non valide.</translation>
    </message>
    <message>
        <source>%1: the file ends before its party data</source>
        <translation>%1&#xa0;: le fichier se termine avant les données du groupe</translation>
    </message>
    <message>
        <source>%1: the save is damaged: its party data overlaps the list of its contents, and writing this change would move where the game finds them. Nothing was written.</source>
        <translation>%1&#xa0;: la sauvegarde est endommagée&#xa0;: les données du groupe chevauchent la liste de son contenu, et écrire cette modification déplacerait l&apos;endroit où le jeu les trouve. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>No save file is open.</source>
        <translation>Aucune sauvegarde n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>The save file was changed by another program after it was opened. Your changes were not written; open the save again to edit it.</source>
        <translation>La sauvegarde a été modifiée par un autre programme après son ouverture. Vos modifications n&apos;ont pas été écrites&#xa0;; ouvrez à nouveau la sauvegarde pour la modifier.</translation>
    </message>
    <message>
        <source>%1: not a JSON document (%2 at byte %3)</source>
        <translation>%1&#xa0;: ce n&apos;est pas un document JSON (%2 à l&apos;octet %3)</translation>
    </message>
    <message>
        <source>%1: the document holds more than %2 objects and lists</source>
        <translation>%1&#xa0;: le document contient plus de %2 objets et listes</translation>
    </message>
    <message>
        <source>%1: not a JSON object</source>
        <translation>%1&#xa0;: ce n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>a lone surrogate</source>
        <translation>un demi-codet d&apos;indirection isolé</translation>
    </message>
    <message>
        <source>%1: %2: the key is given twice in one object</source>
        <translation>%1&#xa0;: %2&#xa0;: la clé est indiquée deux fois dans un même objet</translation>
    </message>
    <message>
        <source>The copy was restored, but it may not be on the disk yet: %1.</source>
        <translation>La copie a été restaurée, mais elle n&apos;est peut-être pas encore sur le disque&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 was written, but the disk did not confirm it was stored (%2)</source>
        <translation>%1 a été écrit, mais le disque n&apos;a pas confirmé l&apos;enregistrement (%2)</translation>
    </message>
    <message>
        <source>The change could not be written (%1), and the save&apos;s old contents could not be put back either: %2 may be damaged. No backup copy was taken before this write.</source>
        <translation>La modification n&apos;a pas pu être écrite (%1), et l&apos;ancien contenu de la sauvegarde n&apos;a pas pu être remis non plus&#xa0;: %2 est peut-être endommagé. Aucune copie de sécurité n&apos;a été faite avant cette écriture.</translation>
    </message>
    <message>
        <source>The change could not be written (%1), and the save&apos;s old contents could not be put back either: %2 may be damaged. Restore the backup copy %3 (Backups... in the list of saves).</source>
        <translation>La modification n&apos;a pas pu être écrite (%1), et l&apos;ancien contenu de la sauvegarde n&apos;a pas pu être remis non plus&#xa0;: %2 est peut-être endommagé. Restaurez la copie de sécurité %3 (Copies de sécurité... dans la liste des sauvegardes).</translation>
    </message>
    <message>
        <source>Another rosmer (process %1) is writing %2. Nothing was written; try again when it has finished.</source>
        <translation>Un autre rosmer (processus %1) écrit %2. Rien n&apos;a été écrit&#xa0;; réessayez quand il aura fini.</translation>
    </message>
    <message>
        <source>The backup could not be written: no home folder was found to keep it in</source>
        <translation>La copie de secours n&apos;a pas pu être écrite&#xa0;: aucun dossier personnel n&apos;a été trouvé pour la conserver</translation>
    </message>
    <message>
        <source>access denied; check that you may use this file and its folder</source>
        <translation>accès refusé&#xa0;; vérifiez que vous pouvez utiliser ce fichier et son dossier</translation>
    </message>
    <message>
        <source>the disk or folder is read-only, so nothing can be written there</source>
        <translation>le disque ou le dossier est en lecture seule, rien ne peut donc y être écrit</translation>
    </message>
    <message>
        <source>the links on the way lead in a circle</source>
        <translation>les liens sur le chemin tournent en rond</translation>
    </message>
    <message>
        <source>the file is too large for the disk it is on</source>
        <translation>le fichier est trop volumineux pour le disque sur lequel il se trouve</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation>objet non terminé</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>séparateur de nom manquant</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>liste non terminée</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>séparateur de valeurs manquant</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>valeur non valide</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>fin non valide après un nombre</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>nombre non valide</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>séquence d&apos;échappement non valide</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>texte UTF-8 non valide</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>texte non terminé</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>un objet manque après une virgule</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>document trop profondément imbriqué</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>document trop volumineux</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>caractères en trop à la fin du document</translation>
    </message>
    <message>
        <source>%1: the document is larger than %2 MiB</source>
        <translation>%1&#xa0;: le document dépasse %2&#xa0;Mio</translation>
    </message>
</context>
<context>
    <name>FolderBox</name>
    <message>
        <source>Remembered</source>
        <translation>Mémorisé</translation>
    </message>
</context>
<context>
    <name>FoundIn</name>
    <message>
        <source>Windows registry</source>
        <translation>Registre Windows</translation>
    </message>
    <message>
        <source>Wine prefix %1</source>
        <translation>Préfixe Wine %1</translation>
    </message>
    <message>
        <source>Lutris, prefix %1</source>
        <translation>Lutris, préfixe %1</translation>
    </message>
    <message>
        <source>Bottles, bottle %1</source>
        <translation>Bottles, bouteille %1</translation>
    </message>
    <message>
        <source>Bottles Flatpak, bottle %1</source>
        <translation>Bottles Flatpak, bouteille %1</translation>
    </message>
    <message>
        <source>PlayOnLinux, prefix %1</source>
        <translation>PlayOnLinux, préfixe %1</translation>
    </message>
    <message>
        <source>CrossOver, bottle %1</source>
        <translation>CrossOver, bouteille %1</translation>
    </message>
    <message>
        <source>Heroic, prefix %1</source>
        <translation>Heroic, préfixe %1</translation>
    </message>
    <message>
        <source>%1 (Proton, app %2)</source>
        <translation>%1 (Proton, appli %2)</translation>
    </message>
</context>
<context>
    <name>InventoryPage</name>
    <message>
        <source>&amp;Add Item</source>
        <translation>&amp;Ajouter un objet</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>&amp;Supprimer l&apos;objet</translation>
    </message>
    <message>
        <source>&amp;Repair Grid</source>
        <translation>&amp;Réparer la grille</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Inventaire&#xa0;:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Objet&#xa0;:</translation>
    </message>
    <message>
        <source>Enchantment 1:</source>
        <translation>Enchantement 1&#xa0;:</translation>
    </message>
    <message>
        <source>Modifier:</source>
        <translation>Modificateur&#xa0;:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Puissance&#xa0;:</translation>
    </message>
    <message>
        <source>Enchantment 2:</source>
        <translation>Enchantement 2&#xa0;:</translation>
    </message>
    <message>
        <source>Charges:</source>
        <translation>Charges&#xa0;:</translation>
    </message>
    <message>
        <source>Identified:</source>
        <translation>Identifié&#xa0;:</translation>
    </message>
    <message>
        <source>Stolen:</source>
        <translation>Volé&#xa0;:</translation>
    </message>
    <message>
        <source>Damaged:</source>
        <translation>Endommagé&#xa0;:</translation>
    </message>
    <message>
        <source>Hardened:</source>
        <translation>Durci&#xa0;:</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un objet</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;objet</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Sac à dos</translation>
    </message>
    <message>
        <source>Repair Grid</source>
        <translation>Réparer la grille</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Colonne %1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>1 damaged cell is hatched; point at it to see why.</source>
        <translation>1 case endommagée est hachurée&#xa0;; pointez-la pour en voir la raison.</translation>
    </message>
    <message>
        <source>%1 damaged cells are hatched; point at one to see why.</source>
        <translation>%1 cases endommagées sont hachurées&#xa0;; pointez-en une pour en voir la raison.</translation>
    </message>
    <message>
        <source>1 item is in a slot the backpack does not show</source>
        <translation>1 objet se trouve dans un emplacement que le sac à dos n&apos;affiche pas</translation>
    </message>
    <message>
        <source>%1 items are in slots the backpack does not show</source>
        <translation>%1 objets se trouvent dans des emplacements que le sac à dos n&apos;affiche pas</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <translation>Emplacement %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>1 mark cleared</source>
        <translation>1 marque effacée</translation>
    </message>
    <message>
        <source>%1 marks cleared</source>
        <translation>%1 marques effacées</translation>
    </message>
    <message>
        <source>1 extra place of an item cleared</source>
        <translation>1 place en trop d&apos;un objet effacée</translation>
    </message>
    <message>
        <source>%1 extra places of items cleared</source>
        <translation>%1 places en trop d&apos;objets effacées</translation>
    </message>
    <message>
        <source>1 item reshaped</source>
        <translation>1 objet remis en forme</translation>
    </message>
    <message>
        <source>%1 items reshaped</source>
        <translation>%1 objets remis en forme</translation>
    </message>
    <message>
        <source>1 item placed</source>
        <translation>1 objet placé</translation>
    </message>
    <message>
        <source>%1 items placed</source>
        <translation>%1 objets placés</translation>
    </message>
    <message>
        <source>Repaired the backpack: %1.</source>
        <translation>Sac à dos réparé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Could not place: %1.</source>
        <translation>Impossible de placer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Inventory Full.</source>
        <translation>Inventaire plein.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
</context>
<context>
    <name>PartyBuffEditor</name>
    <message>
        <source>Active Spells</source>
        <translation>Sorts actifs</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Jours&#xa0;:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Heures&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutes&#xa0;:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Puissance&#xa0;:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Maîtrise&#xa0;:</translation>
    </message>
    <message>
        <source>Caster (for SP draining spells):</source>
        <translation>Lanceur (pour les sorts drainant des PS)&#xa0;:</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Tout ajouter</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout retirer</translation>
    </message>
</context>
<context>
    <name>PartyDataDialog</name>
    <message>
        <source>Food:</source>
        <translation>Nourriture&#xa0;:</translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation>Or&#xa0;:</translation>
    </message>
    <message>
        <source>Bank:</source>
        <translation>Banque&#xa0;:</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Date &amp;&amp; heure</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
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
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Party members</source>
        <translation>Membres du groupe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Edit Character</source>
        <translation>Modifier le personnage</translation>
    </message>
    <message>
        <source>E&amp;xport Character...</source>
        <translation>E&amp;xporter le personnage...</translation>
    </message>
    <message>
        <source>Export Character</source>
        <translation>Exporter le personnage</translation>
    </message>
    <message>
        <source>&amp;Import Character...</source>
        <translation>&amp;Importer un personnage...</translation>
    </message>
    <message>
        <source>Import Character</source>
        <translation>Importer un personnage</translation>
    </message>
    <message>
        <source>Please enter a year no later than %1.</source>
        <translation>Veuillez saisir une année qui ne dépasse pas %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Invalid save game file.</source>
        <translation>Fichier de sauvegarde non valide.</translation>
    </message>
    <message>
        <source>Character files (*.json);;All files (*)</source>
        <translation>Fichiers de personnage (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>member %1</source>
        <translation>membre %1</translation>
    </message>
    <message>
        <source>member %1 (%2)</source>
        <translation>membre %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... et %n autre</numerusform>
            <numerusform>... et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Character</source>
        <translation>Exporter le personnage</translation>
    </message>
    <message>
        <source>%1 was not written:

%2</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;:

%2</translation>
    </message>
    <message>
        <source>Import Character</source>
        <translation>Importer un personnage</translation>
    </message>
    <message>
        <source>%1 was not imported into %2:

%3</source>
        <translation>%1 n&apos;a pas été importé dans %2&#xa0;:

%3</translation>
    </message>
    <message>
        <source>%1 holds %2 as it is now: importing it changes nothing.</source>
        <translation>%1 contient %2 tel qu&apos;il est maintenant&#xa0;: l&apos;importer ne change rien.</translation>
    </message>
    <message>
        <source>Import %1 into %2? This changes:

%3

The save is written when you press OK.</source>
        <translation>Importer %1 dans %2&#xa0;? Cela change&#xa0;:

%3

La sauvegarde est écrite lorsque vous appuyez sur OK.</translation>
    </message>
    <message>
        <source>Thornreach VII is running and may overwrite this change when it next saves. Write anyway?</source>
        <translation>Thornreach VII est en cours d&apos;exécution et pourrait écraser cette modification lors de sa prochaine sauvegarde. Écrire quand même&#xa0;?</translation>
    </message>
    <message>
        <source>%1

Save without a backup?</source>
        <translation>%1

Enregistrer sans copie de sécurité&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is a save and was not written: a character file never takes the place of a save. Pick another file.</source>
        <translation>%1 est une sauvegarde et n&apos;a pas été écrit&#xa0;: un fichier de personnage ne remplace jamais une sauvegarde. Choisissez un autre fichier.</translation>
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
        <translation>Choisir une sauvegarde&#xa0;:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Thornreach VII is running. Close it before changing a save, or it may overwrite your changes.</source>
        <translation>Thornreach VII est en cours d&apos;exécution. Fermez-le avant de modifier une sauvegarde, sinon il pourrait écraser vos modifications.</translation>
    </message>
    <message>
        <source>Savegames</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Savegame</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>Copies de sécurité...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Select your QEL Folder:</source>
        <translation>Sélectionnez votre dossier QEL&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;About rosmer...</source>
        <translation>À &amp;propos de rosmer...</translation>
    </message>
    <message>
        <source>In game</source>
        <translation>Dans le jeu</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Trier par&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SaveSlot</name>
    <message>
        <source>damaged</source>
        <translation>endommagée</translation>
    </message>
</context>
<context>
    <name>SkillsPage</name>
    <message>
        <source>%1 mastery</source>
        <translation>Maîtrise de %1</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
</context>
<context>
    <name>SpellsPage</name>
    <message>
        <source>Spells</source>
        <translation>Sorts</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <source>Base level</source>
        <translation>Niveau de base</translation>
    </message>
    <message>
        <source>Exp.:</source>
        <translation>Exp.&#xa0;:</translation>
    </message>
    <message>
        <source>Might:</source>
        <translation>Force&#xa0;:</translation>
    </message>
    <message>
        <source>Intelligence:</source>
        <translation>Intelligence&#xa0;:</translation>
    </message>
    <message>
        <source>Perception:</source>
        <translation>Perception&#xa0;:</translation>
    </message>
    <message>
        <source>Endurance:</source>
        <translation>Endurance&#xa0;:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Précision&#xa0;:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Chance&#xa0;:</translation>
    </message>
    <message>
        <source>Fire Resis:</source>
        <translation>Rés. feu&#xa0;:</translation>
    </message>
    <message>
        <source>Air Resis:</source>
        <translation>Rés. air&#xa0;:</translation>
    </message>
    <message>
        <source>Water Resis:</source>
        <translation>Rés. eau&#xa0;:</translation>
    </message>
    <message>
        <source>Earth Resis:</source>
        <translation>Rés. terre&#xa0;:</translation>
    </message>
    <message>
        <source>Mind Resis:</source>
        <translation>Rés. esprit&#xa0;:</translation>
    </message>
    <message>
        <source>Body Resis:</source>
        <translation>Rés. corps&#xa0;:</translation>
    </message>
    <message>
        <source>Current HP:</source>
        <translation>PV actuels&#xa0;:</translation>
    </message>
    <message>
        <source>Current SP:</source>
        <translation>PS actuels&#xa0;:</translation>
    </message>
    <message>
        <source>AC Modifier:</source>
        <translation>Modif. CA&#xa0;:</translation>
    </message>
    <message>
        <source>Skill Points:</source>
        <translation>Points de compétence&#xa0;:</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Visage</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Âge&#xa0;:</translation>
    </message>
    <message>
        <source>Natural age</source>
        <translation>Âge naturel</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter a name using only Western European characters.</source>
        <translation>Veuillez saisir un nom composé uniquement de caractères d&apos;Europe occidentale.</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Caractéristiques</translation>
    </message>
</context>
<context>
    <name>TimeLeftMark</name>
    <message>
        <source>%1 left</source>
        <translation>%1 restant</translation>
    </message>
</context>
</TS>
