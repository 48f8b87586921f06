#pragma once

#include "ui/toolkit/windows/CarbonDeclaresServices.h"

namespace movarn::app {

// The dialog windows' questions about the program's place on the desktop,
// answered by the platform layer's calls.
class PlatformCarbonDeclares final : public ui::CarbonDeclaresServices {
public:
    [[nodiscard]] bool GetIsAppFrontmost() override;
    void NotifyStart(std::string_view message) override;
    void NotifyStop() override;
    void BringAllWindowsToFront() override;
};

}
