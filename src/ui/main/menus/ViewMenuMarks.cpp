#include "ui/main/menus/ViewMenuMarks.h"

#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"

#include <utility>

namespace movarn::ui {

namespace {

void check(const Item& item, bool checked)
{
    if (item)
        item->Setchecked(checked);
}

void show(const Item& item, bool visible)
{
    if (item)
        item->Setvisible(visible);
}

}

void set_view_menu_marks(CarbonMenuBar& bar, const Variables::State& model)
{
    const std::pair<const Item*, bool> marks[] = {
        { &bar.ViewShowNames, model.ShowNames },
        { &bar.ViewShowExtensions, model.ShowExtensions },
        { &bar.ViewShowTimes, model.ShowLengths },
        { &bar.ViewShowRatings, model.ShowRating },
        { &bar.ViewShowNotes, model.ShowNotes },
        { &bar.ViewShowAuthors, model.ShowAuthors },
        { &bar.ViewShowAlbums, model.ShowAlbums },
        { &bar.ViewShowGenres, model.ShowGenres },
        { &bar.ViewShowPlayCounts, model.ShowPlayCount },
        { &bar.ViewShowExtendedInfo, model.ShowExtendedInfo },
        { &bar.ViewShowFileSizes, model.ShowFileSizes },
        { &bar.ViewShowFilePaths, model.ShowFilePaths },
        { &bar.ViewShowImportDates, model.ShowImportDates },
        { &bar.ViewShowKeywords, model.ShowKeywords },
        { &bar.ViewShowLastPlayed, model.ShowLastPlayed },
        { &bar.ViewShowFormats, model.ShowFormats },
    };
    for (const auto& [item, checked] : marks)
        check(*item, checked);
    set_view_as_marks(bar, model.ViewType);

    const bool list = model.ViewType == 1;
    const bool gallery = model.ViewType == 2;
    const std::pair<const Item*, bool> offered[] = {
        { &bar.ViewShowExtensions, false },
        { &bar.ViewShowNotes, gallery },
        { &bar.ViewShowAuthors, list },
        { &bar.ViewShowAlbums, list },
        { &bar.ViewShowGenres, list },
        { &bar.ViewShowPlayCounts, list },
        { &bar.ViewShowExtendedInfo, gallery },
        { &bar.ViewShowFileSizes, list },
        { &bar.ViewShowFilePaths, list || gallery },
        { &bar.ViewShowImportDates, list },
        { &bar.ViewShowDimensions, model.ViewType == 0 || list },
    };
    for (const auto& [item, visible] : offered)
        show(*item, visible);
}

void set_view_as_marks(CarbonMenuBar& bar, std::int32_t view_type)
{
    check(bar.ViewasThumbnails, view_type == 0);
    check(bar.ViewasList, view_type == 1);
    check(bar.ViewasGallery, view_type == 2);
}

void show_view_items_for(CarbonMenuBar& bar, std::int32_t view_type)
{
    const bool thumbnails = view_type == 0;
    const bool list = view_type == 1;
    const bool gallery = view_type == 2;
    const std::pair<const Item*, bool> offered[] = {
        { &bar.ViewShowNames, thumbnails || gallery },
        { &bar.ViewShowKeywords, list || gallery },
        { &bar.ViewShowNotes, gallery },
        { &bar.ViewShowTimes, thumbnails || list },
        { &bar.ViewShowDates, list },
        { &bar.ViewShowLastPlayed, list },
        { &bar.ViewShowAuthors, list },
        { &bar.ViewShowAlbums, list },
        { &bar.ViewShowGenres, list },
        { &bar.ViewShowPlayCounts, list },
        { &bar.ViewShowExtendedInfo, gallery },
        { &bar.ViewShowFileSizes, list },
        { &bar.ViewShowDimensions, thumbnails || list },
        { &bar.ViewShowFilePaths, list || gallery },
        { &bar.ViewShowImportDates, list },
    };
    for (const auto& [item, visible] : offered)
        show(*item, visible);
}

}
