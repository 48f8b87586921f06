#pragma once

#include "model/SidebarServices.h"

#include <vector>

namespace movarn::test {

// A sidebar whose selected row (curIndex) and previous row are plain
// values; its count of visible children walks MovieData as the real
// control does.
class FakeSidebar final : public model::SidebarServices {
public:
    std::int32_t listIndex() const override { return current; }
    void setListIndex(std::int32_t row) override
    {
        selections.push_back(row);
        previous = current;
        current = row;
    }
    std::int32_t PrevIndex() const override { return previous; }
    void SetPrevIndex(std::int32_t row) override { previous = row; }
    std::int32_t curIndex() const override { return current; }
    void SetcurIndex(std::int32_t row) override { current = row; }
    void reload() override { ++reloads; }
    std::int32_t numberOfVisibleChildren(std::int32_t row) override;

    std::int32_t previous { -1 };
    std::int32_t current { -1 };
    std::int32_t reloads { 0 };
    std::vector<std::int32_t> selections;
};

}
