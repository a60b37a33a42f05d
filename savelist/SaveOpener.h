#pragma once

#include <filesystem>
#include <memory>

class QWidget;
class SaveDocument;

// Opens a save for editing, with the program's messages for what goes wrong.
struct SaveOpener {
    enum class Outcome { Opened, NotASave, FileError };

    Outcome outcome = Outcome::FileError;
    std::unique_ptr<SaveDocument> document; // when opened

    // "Invalid save game file." for a file without party data; the platform's reason (or the
    // refusal of a file too short) for any other failure.
    static SaveOpener open(QWidget *parent, const std::filesystem::path &path);
};

// Runs the party data dialog on one save, as `rosmer PATH` does; the program's exit status.
int editSaveDirectly(const std::filesystem::path &path);
