#pragma once

#include "core/SortedItem.h"
#include "model/FileLocation.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarServices.h"

#include <memory>
#include <string>
#include <vector>

namespace movarn::test {

// A library row (row 0 of MovieData) built with the model, for tests of the
// window's logic over rows: videos are appended in the order given, so tests
// name them in name order where the order matters. Made in the test's
// program context.
class LibraryRows {
public:
    LibraryRows() { rows().push_back(std::make_shared<model::MovieDatabase>(true)); }

    static std::vector<std::shared_ptr<model::MovieDatabase>>& rows() { return Variables::state().MovieData; }
    static model::MovieDatabase& library() { return *rows().front(); }

    // Appends a video to the library row and to its itemNums; answers it.
    static model::MovieObject& add_video(const std::string& display_name)
    {
        auto movie = std::make_shared<model::MovieObject>();
        movie->display_name = display_name;
        movie->name = display_name;
        library().itemMovs.push_back(movie);
        library().itemNums.push_back(static_cast<std::int32_t>(library().itemMovs.size()) - 1);
        return *movie;
    }

    // Appends a row (after the library row); answers its position.
    static std::int32_t add_row(std::int32_t id)
    {
        auto row = std::make_shared<model::MovieDatabase>(false);
        row->id = id;
        rows().push_back(row);
        return static_cast<std::int32_t>(rows().size()) - 1;
    }

    static core::SortedItemRef item(const std::string& text) { return std::make_shared<core::SortedItem>(text); }
};

// A sidebar showing one row.
class ShownRow final : public model::SidebarServices {
public:
    std::int32_t listIndex() const override { return row; }
    std::int32_t row { 0 };
};

}
