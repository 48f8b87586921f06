#pragma once

#include "store/PrefsWindowServices.h"

#include <string>
#include <vector>

namespace movarn::test {

// Records what the preferences window is told, in order.
class FakePrefsWindow final : public store::PrefsWindowServices {
public:
    void SetDisplayShared2(bool display) override { display_shared_2.push_back(display); }
    void UpdateLibraryListWidgets() override { calls.emplace_back("UpdateLibraryListWidgets"); }
    void refresh_library_box() override { calls.emplace_back("refresh_library_box"); }
    void SetCanUpdatePrefs(bool can) override { calls.emplace_back(can ? "CanUpdatePrefs true" : "CanUpdatePrefs false"); }
    void set_box(store::PrefsBox box, std::int32_t value) override
    {
        calls.push_back("box " + std::to_string(static_cast<int>(box)) + " = " + std::to_string(value));
    }

    std::vector<bool> display_shared_2;   // each value set
    // The pane's updates and the boxes set, in order.
    std::vector<std::string> calls;
};

}
