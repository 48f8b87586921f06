#pragma once

#include "framework/files/FileReference.h"
#include "framework/files/FolderItem.h"
#include "framework/runtime/Event.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw {
class FileType;
}

namespace movarn::platform {

// What the panel's filter found out about an item its own rules accept,
// handed to AcceptFSRef.
struct OpenPanelItem {
    fw::FileReference item_ref;
    // A folder that can be entered. There are no bundles or packages on
    // this desktop: a folder named "x.app" or "x.pkg" is a folder.
    bool is_folder { false };
    std::string file_name;
    // Characters of the extension the filter compared (2 to 4, without its
    // dot); 0 when it found none or did not look.
    std::int32_t extension_length { 0 };
};

// The program's way of asking the user for files and folders: a
// file dialog, application-modal, configured from the panel's properties,
// whose every listed item is judged by the panel's filter (accepted
// extensions, rejected folders and, with custom_handler, AcceptFSRef).
//
// Use: initialize, set properties, addType and addRejectedFolder as needed,
// showDialog (returns when the dialog is gone), results, close. Main thread.
class OpenPanel {
public:
    OpenPanel();
    virtual ~OpenPanel();
    OpenPanel(const OpenPanel&) = delete;
    OpenPanel& operator=(const OpenPanel&) = delete;

    std::string windowTitle;
    std::string actionButtonLabel;
    std::string cancelButtonLabel;
    std::string promptText;
    bool multipleSelection { false };
    bool showHiddenFiles { false };
    bool resolveAliases { true };
    // Where the dialog goes; initialize puts the desktop's own choice here.
    std::int32_t left { 0 };
    std::int32_t top { 0 };
    // Folders can always be chosen; callers say when they want them.
    bool allowFolderSelection { false };
    // The panel's number from initialize, by which the filter finds it.
    std::uint32_t ID { 0 };
    std::vector<fw::FolderItem> selected_items;
    // Extensions without their dot that a file must carry to be chosen.
    std::vector<std::string> accepted_extensions;
    // AcceptFSRef is asked about every item the built-in rules accept.
    bool custom_handler { false };
    bool allowFileSelection { true };
    std::optional<fw::FolderItem> initialDirectory;
    // Folders that can be neither chosen nor entered, nor anything below them.
    std::vector<fw::FileReference> rejected_folders;
    // Packages do not exist here; kept for the callers that set it.
    bool allowPackageSelection { false };
    bool allowHiddenFiles { false };

    // Shows the dialog and fills selected_items, in the dialog's order;
    // empty after a cancel. fw::NilObjectException before initialize.
    void showDialog();
    // The extensions of the type; nothing for none.
    void addType(const fw::FileType* type);
    void clearTypes();
    // The panel's own selected_items, which the next showDialog refills.
    [[nodiscard]] std::vector<fw::FolderItem>& results();
    // Raises AcceptFSRef; false when nothing handles it.
    bool call_AcceptFSRef(const OpenPanelItem& item, bool& cacheable);
    // Prepares the panel for a dialog: a new ID, registered, an empty cache.
    void initialize();
    // Unregisters the panel and drops its cache.
    void close();
    // Only an existing folder is added.
    void addRejectedFolder(const fw::FolderItem& folder);
    void clearRejectedFolders();

    // The filter: whether the item can be chosen (and, a folder, entered) in
    // the dialog of the registered panel numbered callBackUD; false when
    // none is registered under it.
    [[nodiscard]] static bool filter_handler(const fw::FolderItem& item, std::uint32_t callBackUD);

    // The answers the filter keeps, none before initialize and after close.
    [[nodiscard]] std::size_t cached_answers() const { return AEDesc_Cache ? AEDesc_Cache->answers.size() : 0; }

    // true lets the item be chosen; clearing cacheable keeps the answer out
    // of the cache, so the handler is asked again next time.
    fw::Event<bool(const OpenPanelItem& item, bool& cacheable)> AcceptFSRef;

private:
    // Items are told apart by their file system's device and inode.
    using ItemKey = std::pair<std::uint64_t, std::uint64_t>;
    // The filter's answers and the order they came in, oldest first.
    struct AnswerCache {
        std::map<ItemKey, bool> answers;
        std::deque<ItemKey> order;
    };
    static constexpr std::size_t kCacheLimit = 10'000;

    [[nodiscard]] bool judge(const fw::FolderItem& item);
    [[nodiscard]] bool built_in_rules(OpenPanelItem& item) const;
    [[nodiscard]] bool in_rejected_folder(const fw::FolderItem& folder) const;
    [[nodiscard]] bool extension_accepted(OpenPanelItem& item) const;

    std::optional<AnswerCache> AEDesc_Cache;
    bool m_initialized { false };
};

}
