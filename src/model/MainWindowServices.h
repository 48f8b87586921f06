#pragma once

#include "model/ListBoxHeading.h"

#include <cstdint>
#include <span>
#include <vector>

namespace movarn::model {

// What the data model asks of the main window: its thumbnail-size slider,
// list columns and shown list of video numbers, sorting and the sidebar
// rebuild. The main window installs itself in the program context while it
// exists; until then these answers hold.
class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    [[nodiscard]] virtual std::int32_t MainSlider_Value() const { return 0; }
    // The list view's current columns in display order.
    [[nodiscard]] virtual const std::vector<ListBoxHeading>& ListBoxHeadings() const { return m_no_headings; }
    // Video numbers shown for the selected sidebar row, in its holder row.
    [[nodiscard]] virtual std::vector<std::int32_t>& SearchNames() { return m_search_names; }
    virtual void SortMovieData(std::int32_t /*sort_type*/) { }
    // Checks the videos again against the live smart rows, rebuilds the
    // automatic rows and refreshes the sidebar.
    virtual void UpdateSidebar(std::span<const std::int32_t> /*changed_videos*/,
        std::span<const std::int32_t> /*changed_rule_codes*/, std::int32_t /*smart_row*/)
    {
    }
    // The system's default web browser is a Chrome.
    [[nodiscard]] virtual bool ChromeDefault() const { return false; }

private:
    std::vector<ListBoxHeading> m_no_headings;
    std::vector<std::int32_t> m_search_names;
};

// The implementation in the program context.
[[nodiscard]] MainWindowServices& main_window();

}
