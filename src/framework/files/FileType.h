#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class FileTypeSet;

// One kind of file as the program describes it to the desktop and to its
// open panels: a display name, the file name extensions (".avi;.vfw", each
// with its dot, separated by ";"), and the Mac file type and creator codes
// that files from a Mac may carry ("????" means any, empty means none).
// On this system a file is recognised by its extension.
class FileType final {
public:
    FileType(std::string name, std::string extensions, std::string mac_type, std::string mac_creator);

    std::string Name;
    std::string Extensions;
    std::string MacType;
    std::string MacCreator;

    // The extensions as an open panel filters on them: Extensions split at
    // ";", each piece reduced to the text after its last "." ("avi", "vfw").
    [[nodiscard]] std::vector<std::string> extension_list() const;
    // Whether the text after the last "." of the file name is one of the
    // extensions, letter case ignored.
    [[nodiscard]] bool matches_name(std::string_view file_name) const;

    // Hands the type to the registry the first time; later calls do nothing.
    void Register(FileTypeSet& registry);
    [[nodiscard]] bool registered() const { return m_registered; }

private:
    bool m_registered { false };
};

// An ordered set of file types: the registry of the types the program
// knows, and the choice an open panel offers or a drop target accepts.
class FileTypeSet final {
public:
    void Append(const FileType& type) { m_types.push_back(type); }

    [[nodiscard]] std::size_t Count() const { return m_types.size(); }
    [[nodiscard]] const FileType& operator[](std::size_t index) const { return m_types.at(index); }
    [[nodiscard]] auto begin() const { return m_types.begin(); }
    [[nodiscard]] auto end() const { return m_types.end(); }

    // The first type of the set whose extensions the file name carries;
    // nullptr when none does.
    [[nodiscard]] const FileType* type_for_name(std::string_view file_name) const;

private:
    std::vector<FileType> m_types;
};

}
