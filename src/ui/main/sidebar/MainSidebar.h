#pragma once

#include "framework/gui/Picture.h"
#include "framework/runtime/Event.h"
#include "framework/time/Clock.h"
#include "ui/main/sidebar/SidebarIcons.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace fw {
class Graphics;
}

namespace movarn::ui {

// The row type of a group: a folder or an automatic category holding rows.
inline constexpr std::int32_t folder_type = 3;

// The clock the list's double clicks, pauses and type-to-select are timed
// by, in seconds.
[[nodiscard]] inline double seconds_now()
{
    return fw::Microseconds() / 1'000'000.0;
}

class MainSidebarServices;

// The sidebar list. It shows one row per entry of Variables::state().MovieData
// and keeps no copy of them: the fixed rows, the Trash right after them, then
// the playlists of other computers ("SHARED") and the user's rows
// ("PLAYLISTS"), each row indented by its shown ancestors. Rows are given by
// their position in MovieData, never by their display position. Positions
// outside the rows answer -1 or false.
//
// While it exists the list answers for the sidebar in the program context
// (model::SidebarServices and store::SidebarServices).
class MainSidebar : public UpdateCanvas {
public:
    MainSidebar();
    ~MainSidebar() override;
    MainSidebar(const MainSidebar&) = delete;
    MainSidebar& operator=(const MainSidebar&) = delete;

    // Heights of the section headings: the first ("LIBRARY") and each further one.
    static constexpr std::int32_t first_heading_height = 21;
    static constexpr std::int32_t heading_height = 26;
    // A second press on the selected row this soon (seconds) and this near
    // (pixels in each direction) is a double click.
    static constexpr double double_click_interval = 0.6;
    static constexpr std::int32_t double_click_slop = 10;

    std::int32_t scrollPos { 0 };
    std::int32_t RowHeight { 0 };
    std::int32_t PrevIndex { 0 };
    bool AllowNoSelection { false };
    std::int32_t FontSize { 0 };
    bool CanUpdate { false };
    std::int32_t curIndex { 0 };
    bool shouldHaveFocus { false };
    bool CanClearListIndex { false };
    double LastClick { 0 };
    std::int32_t StartMX { 0 };
    std::int32_t StartMY { 0 };
    bool DoubleClick { false };
    std::int32_t rowPictureOffset { 0 };
    std::int32_t rowPictureOffsetY { 0 };
    std::int32_t textOffset { 0 };
    std::int32_t transitioning { 0 };
    std::int32_t num_shared_playlists { 0 };
    std::int32_t contentHeight { 0 };
    bool ejectPressed { false };
    std::int32_t ejectPressedNum { 0 };
    bool togglePressed { false };
    std::int32_t togglePressedNum { 0 };
    std::int32_t toggleTop { 0 };
    std::int32_t toggleBottom { 0 };
    std::int32_t toggleRight { 0 };
    std::int32_t toggleLeft { -1 };
    std::int32_t ejectPressed_ID { 0 };
    std::int32_t selected_row_top { 0 };
    std::int32_t selected_row_left { 0 };
    bool searching { false };

    // The grey and white row pictures, made when the list opens.
    SidebarIcons icons;

    // Where the inline name editor stands over the selected row, in the
    // list's coordinates, while it edits a row's name; painting leaves that
    // row's name out and frames the editor instead.
    struct EditBox {
        bool shown { false };
        int left { 0 };
        int top { 0 };
        int width { 0 };
        int height { 0 };
    };
    fw::Event<EditBox()> InlineEditBox;
    // The inline name editor holds the keyboard focus.
    fw::Event<bool()> InlineEditorFocused;
    // A group opens or closes: raised with true while its triangle shows
    // half-turned, with false once it turned.
    fw::Event<void(bool at_once)> TriangleTurning;

    fw::Event<bool(fw::Graphics& g, int row, int x, int y)> CellBackgroundPaint;
    fw::Event<bool(fw::Graphics& g, int row, int x, int y)> CellTextPaint;
    fw::Event<void()> Change;
    fw::Event<void()> DoubleClicked;
    fw::Event<void()> Updated;

    // Selection (the row is clamped to the rows that exist).
    void setListIndex(std::int32_t row);
    void forceSetListIndex(std::int32_t row);
    [[nodiscard]] std::int32_t listIndex() const { return curIndex; }
    [[nodiscard]] std::int32_t getLastIndex() const { return PrevIndex; }
    // The selected row's name, "" with none.
    [[nodiscard]] std::string text() const;

    void setScrollPosition(std::int32_t pixels);
    [[nodiscard]] std::int32_t scrollPosition() const { return scrollPos; }
    void setDefaultRowHeight(std::int32_t pixels);
    [[nodiscard]] std::int32_t defaultRowHeight() const { return RowHeight; }
    [[nodiscard]] std::int32_t getRowHeight() const { return RowHeight; }
    void setTextSize(std::int32_t points);
    void setTextOffset(std::int32_t pixels) { textOffset = pixels; }
    // The grey form of a row picture (the row is not consulted).
    [[nodiscard]] fw::Picture replaceRowPicture(const fw::Picture& picture, std::int32_t row) const;
    // Whether the row shows a disclosure triangle: it holds rows (a folder,
    // or the library row) of which at least one is shown.
    [[nodiscard]] bool shows_triangle(std::int32_t row) const;
    // Type-to-select: the first row, in position order, that is shown and
    // whose name begins with the prefix (letter case ignored, as names are
    // compared); rows under a hidden or collapsed row are passed over. -1
    // when none does.
    [[nodiscard]] std::int32_t first_row_beginning_with(std::string_view prefix) const;
    // Opens or closes a row's group, its triangle half-turned for 0.1 s.
    void turn_group(std::int32_t row, bool open);

    // The row model (MainSidebar_rows.cpp).
    // Shown: visible itself and every ancestor visible and expanded.
    [[nodiscard]] bool isVisible(std::int32_t row) const;
    // 18 plus 10 per expanded ancestor (18 for -1); cached in the row.
    [[nodiscard]] std::int32_t getIndentation(std::int32_t row) const;
    // Descendants at every depth; cached in the rows.
    [[nodiscard]] std::int32_t numberOfChildren(std::int32_t row) const;
    // Descendants whose own visible flag is set.
    [[nodiscard]] std::int32_t numberOfVisibleChildren(std::int32_t row) const;
    // Forgets every row's cached indentation and descendant count.
    void reload();
    // Whether a section heading stands before the row, shown after previous.
    [[nodiscard]] bool new_group_index(std::int32_t row, std::int32_t previous) const;
    [[nodiscard]] std::int32_t getPreviousVisibleRow(std::int32_t row) const;
    [[nodiscard]] std::int32_t getNextVisibleRow(std::int32_t row) const;
    [[nodiscard]] std::int32_t getVisibleIndex(std::int32_t row, std::int32_t& headOffset) const;
    [[nodiscard]] std::int32_t getVisibleIndex(std::int32_t row) const;
    [[nodiscard]] std::int32_t visibleListCount() const;
    void updateContentHeight();

    // Hit tests (MainSidebar_hits.cpp): the row under a point, or -1.
    [[nodiscard]] std::int32_t getListIndex(std::int32_t x, std::int32_t y, std::int32_t& headOffset) const;
    // Also where a drop at the point inserts: the position before which, the
    // parent value it gets, and the point's height inside the row.
    [[nodiscard]] std::int32_t getListIndex(std::int32_t x, std::int32_t y, std::int32_t& headOffset,
        std::int32_t& insertPos, std::int32_t& insertParent, std::int32_t& yInRow) const;

    // Positions of the display order: the fixed rows, the Trash, the rest.
    [[nodiscard]] std::int32_t display_row(std::int32_t display_position) const;
    [[nodiscard]] std::int32_t fixed_row_count() const;
    [[nodiscard]] std::int32_t last_row() const;

protected:
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_GotFocus() override;
    void Event_LostFocus() override;
    bool Event_KeyDown(const std::string& key) override;
    void Event_PaintContent(fw::Graphics& g) override;

private:
    struct WalkStep {
        std::int32_t row;
        std::int32_t visible_index;
        std::int32_t head_offset;
        bool counted;
    };
    // Visits the rows in display order, skipping hidden and collapsed
    // blocks, until on_step answers true; answers the last step.
    WalkStep walk(const std::function<bool(const WalkStep&)>& on_step) const;

    void select(std::int32_t row, bool force);

    std::shared_ptr<MainSidebarServices> m_services;
};

}
