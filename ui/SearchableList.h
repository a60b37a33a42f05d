#pragma once

class QComboBox;

// Lets a long drop-down list be searched by typing: any part of a name, in any case, narrows the
// list to the names that hold it; Enter or a click chooses, and so does a whole name typed. What
// is typed never becomes an entry of its own, and leaving the box with a part typed shows the
// chosen name again. Scrolling the list with the keys works as before.
void makeSearchable(QComboBox *list);
