#pragma once

class QComboBox;

// Selects the entry at position, or nothing when the list has no such position: a stored value
// outside the list is shown as no selection (and read back as -1).
void selectPosition(QComboBox *list, int position);
