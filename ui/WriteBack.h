#pragma once

class QWidget;
class SaveDocument;

// Writes the document's block back to the save file, the one way every dialog saves. A failure
// shows its message; the caller keeps its dialog open with the user's edits.
[[nodiscard]] bool writeBack(QWidget *parent, SaveDocument &document);
