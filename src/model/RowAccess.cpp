#include "model/RowAccess.h"

#include "framework/base/Exceptions.h"
#include "model/MovieDatabase.h"
#include "model/ModelState.h"

#include <string>

namespace movarn::model {

MovieDatabase& row_at(std::int32_t position)
{
    const auto& rows = Variables::state().MovieData;
    if (position < 0 || static_cast<std::size_t>(position) >= rows.size())
        throw fw::OutOfBoundsException("no sidebar row at " + std::to_string(position));
    return *rows[static_cast<std::size_t>(position)];
}

const std::shared_ptr<MovieObject>& movie_at(const MovieDatabase& holder, std::int32_t number)
{
    if (number < 0 || static_cast<std::size_t>(number) >= holder.itemMovs.size())
        throw fw::OutOfBoundsException("no video number " + std::to_string(number));
    return holder.itemMovs[static_cast<std::size_t>(number)];
}

}
