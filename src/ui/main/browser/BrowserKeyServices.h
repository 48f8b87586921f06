#pragma once

#include <cstdint>

namespace movarn::ui {

// What the browser's keys ask of parts of the window built later: the
// rating commands, the drag window that moves a list column, and the list
// column widths. Until an implementation is installed in the program
// context nothing happens.
class BrowserKeyServices {
public:
    virtual ~BrowserKeyServices() = default;

    // Lower or raise the selected videos' ratings by one star.
    virtual void DownBatchRating() { }
    virtual void UpBatchRating() { }
    // Closes the drag window that moves a list column without a drop: the
    // columns go back to their order at the start of the move.
    virtual void cancel_column_move() { }
    // Gives the column at that index of the list's columns the width, held
    // within its limits.
    virtual void ResizeListViewHeading(std::int32_t /*index*/, std::int32_t /*width*/) { }
};

// The implementation in the program context.
[[nodiscard]] BrowserKeyServices& browser_keys();

}
