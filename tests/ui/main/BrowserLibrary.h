#pragma once

#include "core/TextWidthMeasure.h"
#include "drawing/PictureTextMeasure.h"
#include "framework/base/Replaceable.h"
#include "framework/gui/Picture.h"
#include "framework/time/Clock.h"
#include "model/MovieObject.h"
#include "store/fakes/LibraryStoreTest.h"

#include <cstdint>
#include <memory>
#include <string>

namespace movarn::ui {
class MainSidebar;
class MainWindow;
}

namespace movarn::test {

// The shapes of the browser library's thumbnails, in the order the videos
// take them: wide, standard, portrait and square frames, and a flat strip.
struct ThumbnailShape {
    int width;
    int height;
};
inline constexpr ThumbnailShape kThumbnailShapes[] = {
    { 320, 180 }, { 320, 240 }, { 360, 240 }, { 180, 320 }, { 200, 200 }, { 400, 100 },
};

// A loaded library in a temporary home, with the real artwork and the drawn
// text measure, whose library row holds videos with thumbnails of several
// shapes, and the real main window laid out over it showing that row. For
// the browser's painting, input and screenshots.
//
//     add_videos(30);                  // before or after the window opens
//     open_window();                   // 1000 by 600, the library row shown
//     select_positions({ 4 });         // positions counted from 1
//     show_view(1);                    // the list
//     save_screenshot(content(), "browser_list");
class BrowserLibraryTest : public LibraryStoreTest {
protected:
    BrowserLibraryTest();
    ~BrowserLibraryTest() override;

    // Appends count videos to the library row: names, lengths, sizes,
    // ratings, dates and formats that vary, a thumbnail of the next shape of
    // kThumbnailShapes (bands of colour round a circle, so a stretched or
    // cut picture shows), except the video at kVideoWithoutThumbnail, which
    // has none. Answers the first one added.
    model::MovieObject& add_videos(int count);
    // The index in the library row of the video that has no thumbnail.
    static constexpr int kVideoWithoutThumbnail = 5;

    // Makes the window at that size with the start-up's pictures and its
    // bars' fixed parts as the start-up leaves them, and shows the library
    // row in it.
    void open_window(int width = 1000, int height = 600);
    // Shows the library row again, after videos were added.
    void show_library_row();
    // Switches the browser to a view (0 thumbnails, 1 list, 2 gallery) and
    // lays it out.
    void show_view(std::int32_t view_type);
    // Selects the shown videos at these positions (counted from 1).
    void select_positions(std::initializer_list<std::int32_t> positions);

    // The window's content as the user sees it, without the frame.
    [[nodiscard]] fw::Picture content() const;
    [[nodiscard]] ui::MainSidebar& list() const;

    // A thumbnail of that size: bands of colour with a circle in the middle.
    [[nodiscard]] static std::shared_ptr<fw::Picture> banded_picture(int width, int height, int seed);

    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> use_clock { fw::clock_in_use, clock };
    drawing::PictureTextMeasure measure;
    std::shared_ptr<ui::MainWindow> main;
};

}
