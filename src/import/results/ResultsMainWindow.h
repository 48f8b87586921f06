#pragma once

#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace movarn::import {

// What an import run asks of the main window beyond the data model's
// model::MainWindowServices: its merge sort and sort key, the sorted list
// of the shown row, the search, a new playlist, the sidebar's scroll bar
// and forced selection, and the browser's pending view action. The main
// window installs itself in the program context while it exists; until
// then nothing is shown and these do nothing.
class ResultsMainWindow {
public:
    virtual ~ResultsMainWindow() = default;

    // The key of the window's merge sort (16: the file path).
    [[nodiscard]] virtual std::int32_t TempSortType() const { return 0; }
    virtual void SetTempSortType(std::int32_t /*key*/) { }
    // Orders the numbers so that the videos they index ascend by the key
    // (descend while Variables::state().SortReversed is set).
    virtual void MergeSort(std::vector<std::int32_t>& /*numbers*/,
        const std::vector<std::shared_ptr<model::MovieObject>>& /*movies*/)
    {
    }
    // The shown row's video numbers in the current sort order.
    [[nodiscard]] virtual std::vector<std::int32_t>& SortedItemNums() { return m_sorted_item_nums; }
    [[nodiscard]] virtual std::string CurrentSearch() const { return {}; }
    // Empties the search field; with true runs the search again.
    virtual void ClearSearch(bool /*search_again*/) { }
    // Adds a plain playlist (selected when select is true), rebuilds the
    // automatic rows and saves the library; answers its row.
    virtual std::int32_t AddPlaylist(const std::string& /*name*/, bool /*select*/) { return -1; }
    virtual void UpdateScrollBar() { }
    // Selects the row even when it is selected already, so it is shown anew.
    virtual void forceSetListIndex(std::int32_t /*row*/) { }
    // The pending view action of the next browser layout ("new import":
    // scroll the last selected video into view).
    virtual void SetScaleScroll(const std::string& /*action*/) { }

private:
    std::vector<std::int32_t> m_sorted_item_nums;
};

[[nodiscard]] ResultsMainWindow& results_main_window();

}
