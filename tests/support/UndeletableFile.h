#pragma once

#include <string>

namespace movarn::test {

// Makes one file impossible to delete until the scope ends, as a file in
// use on another system or a locked file would be: as root the file is
// marked immutable; otherwise its folder is made read-only, so the file
// should stand alone in a folder of its own. works() tells whether either
// way took effect on this file system.
class UndeletableFile final {
public:
    explicit UndeletableFile(std::string path);
    ~UndeletableFile();
    UndeletableFile(const UndeletableFile&) = delete;
    UndeletableFile& operator=(const UndeletableFile&) = delete;

    [[nodiscard]] bool works() const { return m_immutable || m_read_only_folder; }

private:
    std::string m_path;
    std::string m_folder;
    bool m_immutable { false };
    bool m_read_only_folder { false };
};

}
