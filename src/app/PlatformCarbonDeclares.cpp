#include "app/PlatformCarbonDeclares.h"

#include "platform/carbon/CarbonDeclares.h"

namespace movarn::app {

bool PlatformCarbonDeclares::GetIsAppFrontmost() { return CarbonDeclares::GetIsAppFrontmost(); }
void PlatformCarbonDeclares::NotifyStart(std::string_view message) { CarbonDeclares::NotifyStart(message); }
void PlatformCarbonDeclares::NotifyStop() { CarbonDeclares::NotifyStop(); }
void PlatformCarbonDeclares::BringAllWindowsToFront() { CarbonDeclares::BringAllWindowsToFront(); }

}
