#pragma once

#include "framework/files/FolderItem.h"
#include "framework/gui/Picture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

namespace backend {
class FileDialogWidget;
}

// One item the dialog lists in its current folder, as the user sees it.
struct FileDialogEntry {
    std::string name;
    bool is_folder { false };
    // False: greyed, neither chosen nor entered.
    bool enabled { true };
    friend bool operator==(const FileDialogEntry&, const FileDialogEntry&) = default;
};

// The desktop's choose-files dialog, application-modal, in which files and
// folders are chosen together: the action button chooses what is selected,
// folders included, or else the item whose name or path is typed in the
// name field; a folder is entered by a double click, or by typing its name
// or path and pressing Return there. Each listed
// item is put to item_enabled; an item it refuses is greyed and can be
// neither chosen nor entered. Empty texts leave the dialog's own.
class FileDialog final {
public:
    FileDialog();
    ~FileDialog();
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;

    std::string title;
    std::string action_label;
    std::string cancel_label;
    // A message shown below the list.
    std::string prompt;
    // The folder shown first; the dialog's own choice when unset or missing.
    std::optional<FolderItem> initial_folder;
    bool multiple_selection { false };
    // Items whose names begin with "." are listed.
    bool show_hidden { false };
    // A chosen symbolic link stands for its target; false: the link itself.
    bool resolve_links { true };
    // Asked about each listed item, often; none: every item is enabled.
    std::function<bool(const FolderItem& item)> item_enabled;

    // Shows the dialog and waits until the user ends it; answers the chosen
    // items in the order they were selected, none when cancelled. On the
    // main context only (fw::RuntimeException in a thread).
    std::vector<FolderItem> ShowModal();

    // ShowModal's parts, for a caller that does not wait for the user.
    void Open();
    [[nodiscard]] bool IsOpen() const;
    // The folder the dialog shows.
    [[nodiscard]] std::optional<FolderItem> CurrentFolder() const;
    // Shows another folder, as the user's typing of its path does.
    void GoTo(const FolderItem& folder);
    // Whether every item of the current folder has been listed yet (the
    // listing is read in the background).
    [[nodiscard]] bool Listed() const;
    // The items of the current folder in the order shown.
    [[nodiscard]] std::vector<FileDialogEntry> Entries() const;
    // Selects these items of the current folder, in this order, in place
    // of the selection; false (and nothing selected) when one of them is
    // not listed there or is greyed.
    bool Select(const std::vector<FolderItem>& items);
    // As the action button and the cancel button.
    void Accept();
    void Cancel();
    // The items chosen when the dialog was last accepted; none after a cancel.
    [[nodiscard]] const std::vector<FolderItem>& Results() const { return m_results; }
    [[nodiscard]] Picture Capture() const;

    // The dialog open now (the last one opened), for code that runs while
    // ShowModal waits; nullptr when none is open.
    [[nodiscard]] static FileDialog* Current();

private:
    friend class backend::FileDialogWidget;
    void finished(std::vector<FolderItem> chosen);

    std::unique_ptr<backend::FileDialogWidget> m_widget;
    std::vector<FolderItem> m_results;
};

}
