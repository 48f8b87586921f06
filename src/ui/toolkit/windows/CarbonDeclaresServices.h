#pragma once

#include <string_view>

namespace movarn::ui {

// What the dialog windows ask of the program's place on the desktop
// (CarbonDeclares): whether it is in front, the request for the user's
// attention, and bringing its windows forward. The start-up installs the
// implementation; until then the program counts as in front and nothing is
// asked of the desktop.
class CarbonDeclaresServices {
public:
    virtual ~CarbonDeclaresServices() = default;

    [[nodiscard]] virtual bool GetIsAppFrontmost() { return true; }
    // Asks for the user's attention while another program is in front; at
    // most one request stands at a time, and a second start adds nothing.
    virtual void NotifyStart(std::string_view /*message*/) { }
    // Takes the standing request back, whoever started it.
    virtual void NotifyStop() { }
    virtual void BringAllWindowsToFront() { }
};

// The implementation in the program context.
[[nodiscard]] CarbonDeclaresServices& carbon_declares();

}
