#pragma once

class QAbstractButton;
class QComboBox;

// Lets a long drop-down list be searched by typing: any part of a name, in any case, narrows the
// list to the names that hold it; Enter or a click chooses, and so does a whole name typed. What
// is typed never becomes an entry of its own, and leaving the box with a part typed shows the
// chosen name again. Scrolling the list with the keys works as before.
//
// Whenever the box's text names an entry exactly, however it came there (typed, pasted, or set by
// assistive technology), that entry is the choice; `choose`, the button that acts on the choice, is
// enabled only then, so it never acts on an entry other than the one the box shows.
void makeSearchable(QComboBox *list, QAbstractButton *choose = nullptr);
