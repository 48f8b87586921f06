#include "platform/OpenPanel.h"

#include "framework/base/Exceptions.h"
#include "framework/files/FileType.h"
#include "framework/gui/FileDialog.h"
#include "framework/text/Text.h"
#include "platform/PlatformState.h"

#include <algorithm>
#include <string_view>

namespace movarn::platform {

namespace {

// The desktop places the dialog itself.
constexpr std::int32_t kDefaultPosition = -1;
// An extension is looked for among the name's last five characters.
constexpr int kExtensionScan = 5;
constexpr int kShortestExtension = 2;

bool is_continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}

OpenPanel::OpenPanel() = default;

OpenPanel::~OpenPanel()
{
    if (m_initialized)
        std::erase(open_panel_registry().open_panels, this);
}

void OpenPanel::initialize()
{
    left = kDefaultPosition;
    top = kDefaultPosition;
    OpenPanelRegistry& registry = open_panel_registry();
    ID = registry.open_panel_next_ID++;
    registry.open_panels.push_back(this);
    AEDesc_Cache.emplace();
    m_initialized = true;
}

void OpenPanel::close()
{
    if (m_initialized) {
        auto& panels = open_panel_registry().open_panels;
        if (const auto it = std::find(panels.begin(), panels.end(), this); it != panels.end())
            panels.erase(it);
        m_initialized = std::find(panels.begin(), panels.end(), this) != panels.end();
    }
    AEDesc_Cache.reset();
}

void OpenPanel::addType(const fw::FileType* type)
{
    if (!type)
        return;
    for (std::string& extension : type->extension_list())
        accepted_extensions.push_back(std::move(extension));
}

void OpenPanel::clearTypes()
{
    accepted_extensions.clear();
}

void OpenPanel::addRejectedFolder(const fw::FolderItem& folder)
{
    if (!folder.Exists())
        return;
    if (fw::FileReference ref = fw::FileReference::of(folder))
        rejected_folders.push_back(std::move(ref));
}

void OpenPanel::clearRejectedFolders()
{
    rejected_folders.clear();
}

std::vector<fw::FolderItem>& OpenPanel::results()
{
    return selected_items;
}

bool OpenPanel::call_AcceptFSRef(const OpenPanelItem& item, bool& cacheable)
{
    if (!AcceptFSRef)
        return false;
    return AcceptFSRef(item, cacheable);
}

void OpenPanel::showDialog()
{
    if (!m_initialized)
        throw fw::NilObjectException("OpenPanel.showDialog before initialize");
    fw::FileDialog dialog;
    dialog.title = windowTitle;
    dialog.action_label = actionButtonLabel;
    dialog.cancel_label = cancelButtonLabel;
    dialog.prompt = promptText;
    dialog.multiple_selection = multipleSelection;
    dialog.show_hidden = showHiddenFiles || allowHiddenFiles;
    dialog.resolve_links = resolveAliases;
    if (initialDirectory && initialDirectory->Exists())
        dialog.initial_folder = initialDirectory;
    dialog.item_enabled = [id = ID](const fw::FolderItem& item) { return filter_handler(item, id); };

    selected_items.clear();
    for (fw::FolderItem& item : dialog.ShowModal()) {
        if (item.Exists())
            selected_items.push_back(std::move(item));
    }
}

bool OpenPanel::filter_handler(const fw::FolderItem& item, std::uint32_t callBackUD)
{
    for (OpenPanel* panel : open_panel_registry().open_panels) {
        if (panel->ID == callBackUD)
            return panel->judge(item);
    }
    return false;
}

bool OpenPanel::judge(const fw::FolderItem& item)
{
    OpenPanelItem judged;
    judged.item_ref = fw::FileReference::of(item);
    // Details that cannot be read make the item unavailable; nothing of an
    // earlier item stands in for them.
    if (!judged.item_ref)
        return false;
    const ItemKey key { judged.item_ref.device, judged.item_ref.inode };
    if (AEDesc_Cache) {
        if (const auto found = AEDesc_Cache->answers.find(key); found != AEDesc_Cache->answers.end())
            return found->second;
        if (AEDesc_Cache->answers.size() > kCacheLimit) {
            AEDesc_Cache->answers.erase(AEDesc_Cache->order.front());
            AEDesc_Cache->order.pop_front();
        }
    }

    judged.file_name = item.Name();
    judged.is_folder = item.Directory();
    bool answer = built_in_rules(judged);
    bool cacheable = true;
    if (answer && custom_handler)
        answer = call_AcceptFSRef(judged, cacheable);
    if (cacheable && AEDesc_Cache) {
        AEDesc_Cache->answers.emplace(key, answer);
        AEDesc_Cache->order.push_back(key);
    }
    return answer;
}

bool OpenPanel::built_in_rules(OpenPanelItem& item) const
{
    if (item.is_folder)
        return !in_rejected_folder(item.item_ref.item());
    if (!allowFileSelection || accepted_extensions.empty())
        return false;
    return extension_accepted(item);
}

bool OpenPanel::in_rejected_folder(const fw::FolderItem& folder) const
{
    for (const fw::FileReference& rejected : rejected_folders) {
        std::optional<fw::FolderItem> level = folder;
        while (level) {
            const fw::FileReference ref = fw::FileReference::of(*level);
            if (!ref)
                break;
            if (ref.device == rejected.device && ref.inode == rejected.inode)
                return true;
            level = level->Parent();
        }
    }
    return false;
}

// The extension is what follows the last "." among the name's last five
// characters, two to four of them; so a five-character extension is never
// found.
bool OpenPanel::extension_accepted(OpenPanelItem& item) const
{
    const std::string_view name = item.file_name;
    int characters = 0;
    std::size_t pos = name.size();
    while (pos > 0 && characters < kExtensionScan) {
        --pos;
        if (is_continuation(name[pos]))
            continue;
        if (name[pos] == '.') {
            if (characters < kShortestExtension)
                return false;
            item.extension_length = characters;
            const std::string_view extension = name.substr(pos + 1);
            return std::any_of(accepted_extensions.begin(), accepted_extensions.end(),
                [&](const std::string& accepted) { return fw::text::equals_ci(accepted, extension); });
        }
        ++characters;
    }
    return false;
}

}
