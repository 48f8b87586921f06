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
        { &bar.ViewasThumbnails, model.ViewType == 0 },
        { &bar.ViewasList, model.ViewType == 1 },
        { &bar.ViewasGallery, model.ViewType == 2 },
    };
    for (const auto& [item, checked] : marks)
        check(*item, checked);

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

}
