#pragma once

#include "ui/toolkit/windows/CarbonDeclaresServices.h"

#include <string>
#include <vector>

namespace movarn::test {

// The program's place on the desktop as a test sets it: in front or not,
// and the one attention request that may stand, as the desktop keeps it.
class FakeCarbonDeclares final : public ui::CarbonDeclaresServices {
public:
    bool frontmost { true };
    bool request_standing { false };
    // Requests made and taken back (a start while one stands adds none).
    int requests_made { 0 };
    int stops { 0 };
    int brought_to_front { 0 };
    // What happened, in order, for tests that check the order.
    std::vector<std::string>* journal { nullptr };

    bool GetIsAppFrontmost() override { return frontmost; }
    void NotifyStart(std::string_view) override
    {
        note("NotifyStart");
        if (!request_standing)
            ++requests_made;
        request_standing = true;
    }
    void NotifyStop() override
    {
        note("NotifyStop");
        ++stops;
        request_standing = false;
    }
    void BringAllWindowsToFront() override { ++brought_to_front; }

private:
    void note(const char* what)
    {
        if (journal)
            journal->push_back(what);
    }
};

}
