#pragma once

#include "store/MainWindowServices.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movarn::test {

// The main window as the library store sees it: answers a test sets, and
// a record of the library steps run and the controls redrawn, in order.
class FakeStoreWindow final : public store::MainWindowServices {
public:
    std::int32_t indexNum() const override { return index_num; }
    void SetindexNum(std::int32_t row) override { index_num = row; }
    bool WindowActivated() const override { return window_activated; }
    void SetWindowActivated(bool active) override { window_activated = active; }
    bool FullScreenMode() const override { return full_screen; }
    void UpdateScrollBar() override { calls.emplace_back("UpdateScrollBar"); }
    void QuitPart1() override { step("QuitPart1", on_QuitPart1); }
    void LoadPart1() override { step("LoadPart1", on_LoadPart1); }
    void LoadPart2() override { calls.emplace_back("LoadPart2"); }
    bool hasFocus(store::MainControl control) const override { return focused == control; }
    void SetFocus(store::MainControl control) override { focused = control; }
    bool Visible(store::MainControl control) const override
    {
        return std::find(visible_controls.begin(), visible_controls.end(), control) != visible_controls.end();
    }
    void Invalidate(store::MainControl control) override
    {
        if (control == store::MainControl::SearchCanvas)
            calls.emplace_back("Invalidate SearchCanvas");
    }
    void SetShareMovies2(bool share) override { share_movies_2.push_back(share); }
    std::int32_t ThumbnailSortType() const override { return thumbnail_sort_type; }
    std::int32_t ListSortType() const override { return list_sort_type; }
    std::int32_t GallerySortType() const override { return gallery_sort_type; }

    std::int32_t index_num { 0 };
    bool window_activated { false };
    bool full_screen { false };
    std::optional<store::MainControl> focused;
    std::vector<store::MainControl> visible_controls;
    std::vector<std::string> calls;
    // What closing and loading a library do besides being recorded.
    std::function<void()> on_QuitPart1;
    std::function<void()> on_LoadPart1;
    std::vector<bool> share_movies_2;   // each value set
    std::int32_t thumbnail_sort_type { 6 };
    std::int32_t list_sort_type { 2 };
    std::int32_t gallery_sort_type { 6 };

private:
    void step(const char* name, const std::function<void()>& then)
    {
        calls.emplace_back(name);
        if (then)
            then();
    }
};

}
