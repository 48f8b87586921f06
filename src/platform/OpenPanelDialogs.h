#pragma once

#include "store/OpenPanelServices.h"

namespace movarn::platform {

// The store's panels (finding a library's folder) as open panels of their
// own, made for each question.
class OpenPanelDialogs final : public store::OpenPanelServices {
public:
    [[nodiscard]] std::vector<fw::FolderItem> showDialog(const store::OpenPanelOptions& options) override;
};

}
