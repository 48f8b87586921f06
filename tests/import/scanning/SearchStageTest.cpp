#include "FakeSearchIndex.h"
#include "ImportBatchTest.h"

#include <gtest/gtest.h>

using movarn::test::ImportBatchTest;
using namespace movarn;

namespace {

class SearchStage : public ImportBatchTest { };

TEST_F(SearchStage, ACoveredFolderIsSearchedInsteadOfWalked)
{
    const fw::FolderItem found = video("indexed/found.mov", 30'000, 'f');
    video("indexed/not reported.mov", 30'000, 'n');
    const fw::FolderItem walked = video("plain/walked.mov", 30'000, 'w');
    auto index = std::make_shared<test::FakeSearchIndex>();
    index->covered = item("Data", "indexed").NativePath();
    index->results = {
        { found.NativePath(), "found.mov", 30'000, 1 },
        { found.NativePath(), "found.mov", 30'000, 1 },   // reported twice
        { item("Data", "indexed/small.mov").NativePath(), "small.mov", 100, 1 },
        { item("Data", "indexed/gone.mov").NativePath(), "gone.mov", 30'000, 1 },
    };
    manager->file_processor->search_index = index;
    manager->import_items({ item("Data", "indexed"), item("Data", "plain") }, 1);
    test::run_workers_to_the_end(*manager, clock);
    ASSERT_FALSE(manager->folder_processor->processing);
    EXPECT_EQ(index->asked, (std::vector<std::string> { index->covered }));
    std::vector<std::string> paths;
    for (const auto& node : manager->pending)
        paths.push_back(node.slot.path);
    EXPECT_EQ(paths, (std::vector<std::string> { found.NativePath(), walked.NativePath() }))
        << "each result once, nothing small or gone, and the covered folder is not walked";
    EXPECT_TRUE(manager->read_mutex->try_wait());
    (void)manager->read_mutex->post();
}

}
