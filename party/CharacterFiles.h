#pragma once

#include "MemberNumber.h"

class QWidget;
class SaveDocument;

// Characters moved between saves as files, as `rosmer show --member` writes them and
// `rosmer apply --member` reads them. Both work on the block in memory; the save itself is written
// only when the dialog is confirmed. The file is picked through FilePicker, starting in the folder
// the last character file came from or went to.

// Writes the member as the block holds it now into a file the player picks. A failed write shows its
// message and leaves any file of that name as it was.
void exportCharacter(QWidget *parent, const SaveDocument &document, MemberNumber member);

// Reads a character file the player picks into the member: shows what would change and asks first.
// A file that cannot be read, is no character file or holds a value the member cannot take is
// refused with one message. Returns whether the block changed.
[[nodiscard]] bool importCharacter(QWidget *parent, SaveDocument &document, MemberNumber member);
