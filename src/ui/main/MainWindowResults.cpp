#include "ui/main/MainWindowResults.h"

#include "ui/main/MainWindow.h"
#include "ui/main/sidebar/MainSidebar.h"

namespace movarn::ui {

std::int32_t MainWindowResults::TempSortType() const
{
    return m_window.state.sort.TempSortType;
}

void MainWindowResults::SetTempSortType(std::int32_t key)
{
    m_window.state.sort.TempSortType = key;
}

void MainWindowResults::MergeSort(std::vector<std::int32_t>& numbers,
    const std::vector<std::shared_ptr<model::MovieObject>>& movies)
{
    m_window.MergeSort(numbers, movies);
}

std::vector<std::int32_t>& MainWindowResults::SortedItemNums()
{
    return m_window.state.sort.SortedItemNums;
}

std::string MainWindowResults::CurrentSearch() const
{
    return m_window.state.search.CurrentSearch;
}

void MainWindowResults::ClearSearch(bool search_again)
{
    m_window.ClearSearch(search_again);
}

void MainWindowResults::UpdateScrollBar()
{
    m_window.UpdateScrollBar();
}

void MainWindowResults::forceSetListIndex(std::int32_t row)
{
    m_window.control_as<MainSidebar>("ListBox1").forceSetListIndex(row);
}

void MainWindowResults::SetScaleScroll(const std::string& action)
{
    m_window.state.browser.ScaleScroll = action;
}

}
