/*
 * Creates a uniquely named folder under the system temp directory and removes it, with everything
 * in it, when the object is destroyed. Copying is deleted, so exactly one owner removes the
 * folder.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

// A fresh folder for one test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir() {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() /
                 ("rosmer-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        std::error_code ignored;
        // Restores the owner's rights on the top folder before removing it, in case a test made
        // that folder unreadable or unwritable. Errors are collected and ignored, so the
        // destructor does not throw.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return m_path; }
    std::filesystem::path operator/(const std::string &name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
