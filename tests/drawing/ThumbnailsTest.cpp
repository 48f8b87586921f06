#include "drawing/Thumbnails.h"

#include "core/ProgramFolder.h"
#include "framework/gui/Picture.h"
#include "store/fakes/LibraryStoreTest.h"
#include "support/TestEnvironment.h"

#include <filesystem>

namespace movarn::test {
namespace {

class ThumbnailsTest : public LibraryStoreTest {
protected:
    [[nodiscard]] static std::string thumbnail(const std::string& name)
    {
        return core::program_folder().NativePath() + "/Library Caches/Home Movies/All Videos/" + name;
    }
};

TEST_F(ThumbnailsTest, WithoutAPictureNothingIsMade)
{
    add_library("Home Movies");
    make_current(0);
    Variables::SaveCache(nullptr, "clip.jpg");
    EXPECT_FALSE(std::filesystem::exists(core::program_folder().NativePath()));
}

TEST_F(ThumbnailsTest, WritesAJpegIntoTheLibrarysCacheAndReplacesIt)
{
    add_library("Home Movies");
    make_current(0);
    fw::Picture picture = fw::NewPicture(40, 30);
    Variables::SaveCache(&picture, "clip.jpg");
    const std::string first = read_file(thumbnail("clip.jpg"));
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first.substr(0, 2), "\xFF\xD8") << "a JPEG";

    fw::Picture larger = fw::NewPicture(400, 300);
    Variables::SaveCache(&larger, "clip.jpg");
    EXPECT_NE(read_file(thumbnail("clip.jpg")), first);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(thumbnail("")), {}), 1) << "no temporary file left";
}

}
}
