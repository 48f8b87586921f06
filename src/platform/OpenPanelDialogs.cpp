#include "platform/OpenPanelDialogs.h"

#include "platform/OpenPanel.h"

namespace movarn::platform {

std::vector<fw::FolderItem> OpenPanelDialogs::showDialog(const store::OpenPanelOptions& options)
{
    OpenPanel panel;
    panel.initialize();
    panel.windowTitle = options.windowTitle;
    panel.actionButtonLabel = options.actionButtonLabel;
    panel.cancelButtonLabel = options.cancelButtonLabel;
    panel.promptText = options.promptText;
    panel.multipleSelection = options.multipleSelection;
    panel.allowFolderSelection = options.allowFolderSelection;
    panel.allowFileSelection = options.allowFileSelection;
    for (const fw::FolderItem& folder : options.rejectedFolders)
        panel.addRejectedFolder(folder);
    panel.showDialog();
    std::vector<fw::FolderItem> chosen = panel.results();
    panel.close();
    return chosen;
}

}
