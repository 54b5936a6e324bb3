#ifndef TESTS_TEMPDIR_H
#define TESTS_TEMPDIR_H

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

// A fresh folder that becomes the working directory for the lifetime of the
// object; removed with everything in it afterwards.
class TempDir {
public:
    TempDir() : previous(std::filesystem::current_path()) {
        // create_directory makes a folder only where none is, so a name that
        // another test took is simply passed over.
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            path = std::filesystem::temp_directory_path() /
                   ("pca-test-" + std::to_string(random() % 1'000'000'000));
            if (std::filesystem::create_directory(path)) {
                std::filesystem::current_path(path);
                return;
            }
        }
        throw std::runtime_error("no free name for a temporary folder");
    }
    ~TempDir() {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        UnlockFolders(ignored);
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path path;

private:
    // A test may take the write permission off a folder; its owner could then
    // not remove what is in it. Each folder is unlocked before it is entered.
    void UnlockFolders(std::error_code& error) const {
        using std::filesystem::perms;
        std::filesystem::permissions(path, perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        for (auto entry = std::filesystem::recursive_directory_iterator(path, error);
             entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->is_directory(error) && !entry->is_symlink(error))
                std::filesystem::permissions(entry->path(), perms::owner_all,
                                             std::filesystem::perm_options::add, error);
        }
    }

    std::filesystem::path previous;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names in `folder` in UTF-8, sorted, so that a stray temporary file shows up.
inline std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::u8string name = entry.path().filename().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    std::sort(names.begin(), names.end());
    return names;
}

#endif
