#pragma once

#include <filesystem>

class QWidget;
class SaveDocument;

// Writes the document's block back to the save file, the one way every dialog saves. While the
// game of the save runs, asks first whether to write anyway; a failure shows its message. On
// false the caller keeps its dialog open with the user's edits.
[[nodiscard]] bool writeBack(QWidget *parent, SaveDocument &document);

// Whether a write into the save may go ahead as far as the game goes: true when no program of
// the save's game folder runs at this moment, or when the player answers Yes to writing anyway.
// Every write into a save asks this just before it writes, never from an earlier look.
[[nodiscard]] bool writeAllowedWhileGameRuns(QWidget *parent, const std::filesystem::path &save);
