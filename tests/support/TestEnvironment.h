#pragma once

#include "framework/files/FolderItem.h"

#include <string>
#include <utility>
#include <vector>

namespace movarn::test {

// A fresh temporary folder, removed with everything in it at the end.
class TempDir final {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::string& path() const { return m_path; }
    [[nodiscard]] fw::FolderItem folder() const { return fw::FolderItem(m_path); }
    [[nodiscard]] fw::FolderItem child(const std::string& name) const { return fw::FolderItem(m_path + "/" + name); }

private:
    std::string m_path;
};

// Points HOME, the XDG folders and TMPDIR into a temporary folder for the
// lifetime of the object, so tests never touch the user's own files.
class ScopedHome final {
public:
    ScopedHome();
    ~ScopedHome();
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

    [[nodiscard]] const TempDir& dir() const { return m_dir; }
    [[nodiscard]] std::string data_home() const { return m_dir.path() + "/data"; }

private:
    TempDir m_dir;
    std::vector<std::pair<std::string, std::string>> m_saved;
    std::vector<std::string> m_unset;
};

[[nodiscard]] std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

}
