#pragma once

#include "model/MainWindowServices.h"

#include <string>
#include <vector>

namespace movarn::test {

// The main window as the data model sees it: answers a test sets, and a
// record of the sorts and sidebar rebuilds asked for.
class FakeMainWindow final : public model::MainWindowServices {
public:
    std::int32_t MainSlider_Value() const override { return slider_value; }
    const std::vector<model::ListBoxHeading>& ListBoxHeadings() const override { return headings; }
    std::vector<std::int32_t>& SearchNames() override { return search_names; }
    void SortMovieData(std::int32_t sort_type) override { sorted_by.push_back(sort_type); }
    // Records "videos|codes|row": the counts and the row.
    void UpdateSidebar(std::span<const std::int32_t> changed_videos, std::span<const std::int32_t> changed_codes,
        std::int32_t smart_row) override
    {
        sidebar_updates.push_back(std::to_string(changed_videos.size()) + "|" + std::to_string(changed_codes.size())
            + "|" + std::to_string(smart_row));
    }
    bool ChromeDefault() const override { return chrome_default; }

    std::int32_t slider_value { 0 };
    std::vector<model::ListBoxHeading> headings;
    std::vector<std::int32_t> search_names;
    bool chrome_default { false };
    std::vector<std::int32_t> sorted_by;
    std::vector<std::string> sidebar_updates;
};

}
