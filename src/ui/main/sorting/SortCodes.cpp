#include "ui/main/sorting/SortCodes.h"

#include "ui/toolkit/menus/CarbonMenuBar.h"

namespace movarn::ui {

std::int32_t sort_key_of(std::int32_t code)
{
    switch (code) {
    case 1: return 4;   // dimensions
    case 3: return 1;   // file size
    case 4: return 0;   // play time
    case 5: return 3;   // rating
    case 7: return 5;   // import date
    case 8: return 25;   // notes
    case 9: return 15;   // author
    case 10: return 14;   // album
    case 11: return 17;   // genre
    case 12: return 51;   // play count
    case 13: return 6;   // format
    case 14: return 2;   // date created
    case 16: return 16;   // file path or web address
    case 18: return 18;   // tags
    case 20: return 20;   // last played
    default: return -1;
    }
}

std::span<const ArrangeItem> arrange_items()
{
    using B = CarbonMenuBar;
    static const ArrangeItem items[] = {
        { &B::ArrangeMoviesbyDimensions, 1 },
        { &B::ArrangeMoviesbyFileName, 2 },
        { &B::ArrangeMoviesbyFileSize, 3 },
        { &B::ArrangeMoviesbyPlayTime, 4 },
        { &B::ArrangeMoviesbyRating, 5 },
        { &B::ArrangeMoviesManually, kSortManually },
        { &B::ArrangeMoviesbyImportDate, 7 },
        { &B::ArrangeMoviesbyNotes, 8 },
        { &B::ArrangeMoviesByAuthor, 9 },
        { &B::ArrangeMoviesbyAlbum, 10 },
        { &B::ArrangeMoviesbyGenre, 11 },
        { &B::ArrangeMoviesbyPlayCount, 12 },
        { &B::ArrangeMoviesbyFormat, 13 },
        { &B::ArrangeMoviesbyDateCreated, 14 },
        { &B::ArrangeMoviesbyFilePath, 16 },
        { &B::ArrangeMoviesByKeywords, 18 },
        { &B::ArrangeMoviesByLastPlayed, 20 },
    };
    return items;
}

}
