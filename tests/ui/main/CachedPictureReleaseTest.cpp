// Scrolling a long list or gallery keeps the cached pictures bounded: a
// paint that built pictures releases those of videos far from the painted
// ones, in every view.
#include "ui/main/BrowserLibrary.h"

#include "framework/gui/Control.h"
#include "framework/gui/Picture.h"
#include "model/CellRecords.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "ui/main/MainWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace movarn::test {
namespace {

class ScrolledPictureRelease : public BrowserLibraryTest {
protected:
    ScrolledPictureRelease()
    {
        add_videos(300);
        open_window();
    }

    // One paint of the browser canvas at the top of the list.
    void paint() const
    {
        const auto& canvas = main->control_as<fw::Control>("MainCanvas");
        fw::Picture picture(canvas.Width(), canvas.Height());
        main->UpdateMainCanvas2(picture.Graphics(), false);
    }

    [[nodiscard]] static model::MovieObject& video(std::size_t index)
    {
        return *Variables::state().MovieData.front()->itemMovs.at(index);
    }
};

TEST_F(ScrolledPictureRelease, TheListReleasesTheCellsOfRowsFarFromThePaintedOnes)
{
    show_view(1);
    model::MovieObject& far_one = video(250);
    far_one.list_view_images.front() = std::make_shared<model::ListViewImage>();
    // A pass that builds a picture; one that builds none releases nothing.
    video(0).list_view_images.front() = nullptr;
    paint();
    EXPECT_TRUE(video(0).list_view_images.front()) << "painted";
    EXPECT_FALSE(far_one.list_view_images.front()) << "released";
}

TEST_F(ScrolledPictureRelease, TheGalleryReleasesTheItemsFarFromThePaintedOnes)
{
    show_view(2);
    model::MovieObject& far_one = video(250);
    far_one.drawPicture = std::make_shared<fw::Picture>(1, 1);
    // A pass that builds a picture; one that builds none releases nothing.
    video(0).drawPicture = nullptr;
    paint();
    EXPECT_TRUE(video(0).drawPicture) << "painted";
    EXPECT_FALSE(far_one.drawPicture) << "released";
}

}
}
