#pragma once

#include "framework/io/BinaryStream.h"
#include "framework/time/Date.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// A file or folder by its place in the file system (a POSIX path
// underneath). It may name an item that does not exist. Where the framework
// answers nil (no parent, an invalid child name), these answer an empty
// optional. Failed operations answer false and keep the system's errno in
// LastErrorCode.
class FolderItem final {
public:
    explicit FolderItem(std::string native_path);

    [[nodiscard]] const std::string& NativePath() const { return m_path; }
    // The last name of the path; the root folder answers the startup
    // volume's name (see Volume.h).
    [[nodiscard]] std::string Name() const;
    // The stored colon form of the path, beginning with the volume's name
    // (see AbsolutePath.h); empty when no volume holds the item.
    [[nodiscard]] std::string AbsolutePath() const;
    // Renames the item within its folder; answers whether it worked. An
    // item already of the new name is replaced.
    bool SetName(std::string_view name);
    // The same, but fails (EEXIST) when an item of the new name exists,
    // which the system tests in the same step as the rename.
    bool SetNameIfFree(std::string_view name);

    // The item of that name inside this folder, following a symbolic link at
    // that name when it is used; nil for an empty name or one holding "/".
    [[nodiscard]] std::optional<FolderItem> Child(std::string_view name) const;
    // The same, but an item that is a symbolic link stands for itself.
    [[nodiscard]] std::optional<FolderItem> TrueChild(std::string_view name) const;
    [[nodiscard]] std::optional<FolderItem> Parent() const;

    [[nodiscard]] bool Exists() const;      // the item, or what its link points at
    [[nodiscard]] bool Directory() const;   // follows a symbolic link
    [[nodiscard]] bool IsSymbolicLink() const;
    [[nodiscard]] bool Visible() const;     // false for names with a leading dot
    // Whether a file manager shows the name's extension: always here.
    [[nodiscard]] static constexpr bool ExtensionVisible() { return true; }
    [[nodiscard]] bool IsReadable() const;
    [[nodiscard]] bool IsWriteable() const;
    [[nodiscard]] std::int64_t Length() const;   // bytes of a file, 0 otherwise
    [[nodiscard]] Date CreationDate() const;     // birth time where the file system keeps one
    [[nodiscard]] Date ModificationDate() const;
    bool SetModificationDate(const Date& date);

    // The entries of a folder, counted from 1 in a stable order (by name,
    // letter case ignored). Item follows symbolic links, TrueItem does not.
    // The listing is read by Count and kept until Count is called again.
    [[nodiscard]] int Count() const;
    [[nodiscard]] std::optional<FolderItem> Item(int index) const;
    [[nodiscard]] std::optional<FolderItem> TrueItem(int index) const;

    bool CreateAsFolder();
    // Creates (or empties) the file; nullptr when that fails. The type name
    // has no meaning here and is accepted for the callers' sake.
    [[nodiscard]] std::unique_ptr<BinaryStream> CreateBinaryFile(std::string_view type = {});
    [[nodiscard]] std::unique_ptr<BinaryStream> OpenAsBinaryFile(bool writable);
    // Deletes a file, a symbolic link or an empty folder.
    bool Delete();

    // Mac file type and creator codes have no meaning on this system:
    // nothing stores them and they read back empty.
    [[nodiscard]] std::string MacType() const { return {}; }
    void SetMacType(std::string_view) { }
    [[nodiscard]] std::string MacCreator() const { return {}; }
    void SetMacCreator(std::string_view) { }

    [[nodiscard]] int LastErrorCode() const { return m_last_error; }

    // Same path.
    friend bool operator==(const FolderItem& a, const FolderItem& b) { return a.m_path == b.m_path; }

private:
    [[nodiscard]] const std::vector<std::string>& listing() const;
    bool remember(bool succeeded);
    // renameat2 with its flags.
    bool rename_to(std::string_view name, unsigned int flags);

    std::string m_path;
    int m_last_error { 0 };
    mutable std::shared_ptr<std::vector<std::string>> m_listing;
};

}
