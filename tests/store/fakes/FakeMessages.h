#pragma once

#include "store/MessageServices.h"

#include <string>
#include <vector>

namespace movarn::test {

class FakeMessages final : public store::MessageServices {
public:
    void ShowMessage(std::string_view key, std::string_view file_name) override
    {
        shown.push_back(std::string(key) + "|" + std::string(file_name));
    }

    // Each message, as "key|file name".
    std::vector<std::string> shown;
};

}
