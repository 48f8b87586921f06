#pragma once

#include "import/results/ResultsMainWindow.h"

namespace movarn::ui {

class MainWindow;

// What an import run asks of the main window, answered by the window it
// belongs to: its sort key and merge sort, the shown row's sorted list, the
// search, the sidebar's scroll bar and forced selection, and the browser's
// pending view action. A new playlist is not made here yet.
class MainWindowResults final : public import::ResultsMainWindow {
public:
    explicit MainWindowResults(MainWindow& window)
        : m_window(window)
    {
    }

    [[nodiscard]] std::int32_t TempSortType() const override;
    void SetTempSortType(std::int32_t key) override;
    void MergeSort(std::vector<std::int32_t>& numbers,
        const std::vector<std::shared_ptr<model::MovieObject>>& movies) override;
    [[nodiscard]] std::vector<std::int32_t>& SortedItemNums() override;
    [[nodiscard]] std::string CurrentSearch() const override;
    void ClearSearch(bool search_again) override;
    void UpdateScrollBar() override;
    void forceSetListIndex(std::int32_t row) override;
    void SetScaleScroll(const std::string& action) override;

private:
    MainWindow& m_window;
};

}
