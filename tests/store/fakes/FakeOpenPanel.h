#pragma once

#include "store/OpenPanelServices.h"

#include <deque>
#include <vector>

namespace movarn::test {

// Answers the scripted choices in turn, then cancels; records what it was
// asked to show.
class FakeOpenPanel final : public store::OpenPanelServices {
public:
    std::vector<fw::FolderItem> showDialog(const store::OpenPanelOptions& options) override
    {
        shown.push_back(options);
        if (choices.empty())
            return {};
        fw::FolderItem chosen = choices.front();
        choices.pop_front();
        return { chosen };
    }

    std::deque<fw::FolderItem> choices;
    std::vector<store::OpenPanelOptions> shown;
};

}
