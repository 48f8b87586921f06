#pragma once

#include "import/scanning/SearchIndex.h"

#include <functional>
#include <string>
#include <vector>

namespace movarn::test {

// An index that covers one folder and reports what the test gives it.
class FakeSearchIndex final : public import::SearchIndex {
public:
    [[nodiscard]] bool covers(const std::string& folder) const override { return folder == covered; }
    void search(const std::vector<std::string>& scopes, const std::function<void(const import::SearchResult&)>& found,
        const std::function<bool()>&) override
    {
        asked = scopes;
        for (const import::SearchResult& result : results)
            found(result);
    }

    std::string covered;
    std::vector<import::SearchResult> results;
    std::vector<std::string> asked;
};

}
