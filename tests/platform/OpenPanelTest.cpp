#include "platform/OpenPanel.h"

#include "framework/base/Exceptions.h"
#include "framework/base/ProgramContext.h"
#include "framework/files/FileType.h"
#include "framework/gui/FileDialog.h"
#include "platform/OpenPanelDialogs.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"
#include "support/gui/FileDialogDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::platform::OpenPanel;
using movarn::platform::OpenPanelItem;
using movarn::test::on_next_file_dialog;
using movarn::test::TempDir;
using movarn::test::write_file;

namespace {

struct PanelFixture {
    fw::ScopedProgramContext context;
    TempDir dir;
    OpenPanel panel;

    PanelFixture() { panel.initialize(); }
    ~PanelFixture() { panel.close(); }

    fw::FolderItem file(const std::string& name) const
    {
        write_file(dir.path() + "/" + name, "x");
        return dir.child(name);
    }
    fw::FolderItem folder(const std::string& path) const
    {
        fw::FolderItem made(dir.path() + "/" + path);
        made.CreateAsFolder();
        return made;
    }
    bool available(const fw::FolderItem& item) const { return OpenPanel::filter_handler(item, panel.ID); }
};

std::vector<std::string> names_of(const std::vector<fw::FolderItem>& items)
{
    std::vector<std::string> names;
    for (const auto& item : items)
        names.push_back(item.Name());
    return names;
}

}

TEST(OpenPanel, FilesAreJudgedByTheExtensionAmongTheirLastFiveCharacters)
{
    struct Case {
        const char* name;
        bool available;
        std::int32_t extension_length;   // as the handler sees it
    };
    const std::vector<Case> cases {
        { "clip.MP4", true, 3 },
        { "clip.mov", true, 3 },
        { "clip.c", false, 0 },   // one character is no extension, even accepted
        { "clip.mpeg4", false, 0 },   // five characters are never found
        { "archive.tar.gz", true, 2 },
        { ".mov", true, 3 },
        { "README", false, 0 },
        { "clip.", false, 0 },
        { "clip.avi", false, 0 },
        { "film.m2ts", true, 4 },
    };
    PanelFixture f;
    f.panel.accepted_extensions = { "mov", "mp4", "c", "mpeg4", "gz", "M2TS" };
    f.panel.custom_handler = true;
    std::vector<OpenPanelItem> asked;
    f.panel.AcceptFSRef = [&](const OpenPanelItem& item, bool&) {
        asked.push_back(item);
        return true;
    };
    for (const Case& c : cases) {
        asked.clear();
        EXPECT_EQ(f.available(f.file(c.name)), c.available) << c.name;
        ASSERT_EQ(asked.size(), c.available ? 1u : 0u) << c.name << ": the handler hears only of accepted items";
        if (c.available) {
            EXPECT_EQ(asked[0].extension_length, c.extension_length) << c.name;
            EXPECT_EQ(asked[0].file_name, c.name);
            EXPECT_FALSE(asked[0].is_folder);
            EXPECT_EQ(asked[0].item_ref, fw::FileReference::of(f.dir.child(c.name)));
        }
    }
}

TEST(OpenPanel, FoldersAreAvailableUnlessInARejectedFolder)
{
    PanelFixture f;
    const fw::FolderItem rejected = f.folder("Rejected");
    f.folder("Rejected/Inside");
    f.folder("Rejected/Inside/Deeper");
    f.folder("Beside");
    f.folder("Viewer.app");
    f.panel.addRejectedFolder(rejected);
    f.panel.addRejectedFolder(f.dir.child("Missing"));
    ASSERT_EQ(f.panel.rejected_folders.size(), 1u) << "a missing folder is not added";
    f.panel.allowFileSelection = false;   // folders are judged apart from files
    struct Case {
        const char* path;
        bool available;
    };
    const std::vector<Case> cases {
        { "Rejected", false }, { "Rejected/Inside", false }, { "Rejected/Inside/Deeper", false }, { "Beside", true },
        { "Viewer.app", true },   // no bundles here: a plain folder
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.available(f.dir.child(c.path)), c.available) << c.path;
    EXPECT_TRUE(f.available(f.dir.folder())) << "the rejected folder's parent";
    f.panel.clearRejectedFolders();
    EXPECT_FALSE(f.available(f.dir.child("Rejected/Inside/Deeper"))) << "cached answers stand until initialize";
}

TEST(OpenPanel, WithoutFileSelectionOrExtensionsNoFileIsAvailable)
{
    PanelFixture f;
    const fw::FolderItem movie = f.file("clip.mov");
    f.panel.allowFileSelection = false;
    f.panel.accepted_extensions = { "mov" };
    EXPECT_FALSE(f.available(movie));

    OpenPanel second;
    second.initialize();
    second.accepted_extensions = { "mov" };
    EXPECT_TRUE(OpenPanel::filter_handler(f.file("other.mov"), second.ID));
    second.clearTypes();
    EXPECT_FALSE(OpenPanel::filter_handler(f.file("third.mov"), second.ID)) << "no extension accepted";
    EXPECT_EQ(second.ID, f.panel.ID + 1);
    second.close();
    EXPECT_FALSE(OpenPanel::filter_handler(f.file("fourth.mov"), second.ID)) << "a closed panel is found no more";
}

TEST(OpenPanel, AnswersAreCachedByDeviceAndInodeUnlessTheHandlerSaysNot)
{
    PanelFixture f;
    f.panel.accepted_extensions = { "mov" };
    f.panel.custom_handler = true;
    int asked = 0;
    bool keep = true;
    f.panel.AcceptFSRef = [&](const OpenPanelItem&, bool& cacheable) {
        ++asked;
        cacheable = keep;
        return asked % 2 == 1;
    };
    const fw::FolderItem movie = f.file("clip.mov");
    EXPECT_TRUE(f.available(movie));
    EXPECT_TRUE(f.available(movie)) << "the cached answer, not the handler's second one";
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(f.panel.cached_answers(), 1u);

    keep = false;
    const fw::FolderItem other = f.file("other.mov");
    EXPECT_FALSE(f.available(other));
    EXPECT_TRUE(f.available(other)) << "asked again";
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(f.panel.cached_answers(), 1u);

    f.panel.initialize();
    EXPECT_EQ(f.panel.cached_answers(), 0u) << "a new initialize makes a new cache";
    f.panel.close();
}

TEST(OpenPanel, AnItemWhoseDetailsCannotBeReadIsUnavailable)
{
    PanelFixture f;
    f.panel.accepted_extensions = { "mov" };
    EXPECT_TRUE(f.available(f.file("clip.mov")));
    EXPECT_FALSE(f.available(f.dir.child("gone.mov"))) << "never judged with the item before";
    EXPECT_EQ(f.panel.cached_answers(), 1u);
}

TEST(OpenPanel, TheCacheKeepsAtMostOneAnswerPastTenThousand)
{
    PanelFixture f;
    f.panel.accepted_extensions = { "mov" };
    const fw::FolderItem first = f.file("0.mov");
    ASSERT_TRUE(f.available(first));
    for (int i = 1; i < 10'003; ++i)
        ASSERT_TRUE(f.available(f.file(std::to_string(i) + ".mov")));
    EXPECT_EQ(f.panel.cached_answers(), 10'001u);
}

TEST(OpenPanel, AddTypeAppendsEachExtensionAsWritten)
{
    const fw::ScopedProgramContext context;
    OpenPanel panel;
    const fw::FileType quicktime("QuickTime", ".moov;.mov;.qt", "", "");
    panel.addType(&quicktime);
    panel.addType(&quicktime);
    panel.addType(nullptr);
    const std::vector<std::string> expected { "moov", "mov", "qt", "moov", "mov", "qt" };
    EXPECT_EQ(panel.accepted_extensions, expected);
    panel.clearTypes();
    EXPECT_TRUE(panel.accepted_extensions.empty());
}

TEST(OpenPanel, ShowDialogBeforeInitializeShowsNothing)
{
    const fw::ScopedProgramContext context;
    OpenPanel panel;
    EXPECT_THROW(panel.showDialog(), fw::NilObjectException);
    EXPECT_EQ(fw::FileDialog::Current(), nullptr);
}

TEST(OpenPanel, ResultsKeepTheDialogsOrderAndACancelEmptiesThem)
{
    PanelFixture f;
    const fw::FolderItem b = f.file("b.mov");
    const fw::FolderItem clips = f.folder("Clips");
    const fw::FolderItem a = f.file("a.mov");
    f.file("notes.txt");
    f.panel.multipleSelection = true;
    f.panel.accepted_extensions = { "mov" };
    f.panel.initialDirectory = f.dir.folder();
    std::vector<fw::FileDialogEntry> shown;
    on_next_file_dialog([&](fw::FileDialog& dialog) {
        shown = dialog.Entries();
        EXPECT_FALSE(dialog.Select({ f.dir.child("notes.txt") })) << "greyed";
        EXPECT_TRUE(dialog.Select({ b, clips, a }));
        dialog.Accept();
    });
    f.panel.showDialog();
    const std::vector<fw::FileDialogEntry> expected { { "Clips", true, true }, { "a.mov", false, true },
        { "b.mov", false, true }, { "notes.txt", false, false } };
    EXPECT_EQ(shown, expected);
    std::vector<fw::FolderItem>& results = f.panel.results();
    EXPECT_EQ(names_of(results), (std::vector<std::string> { "b.mov", "Clips", "a.mov" }));

    on_next_file_dialog([&](fw::FileDialog& dialog) {
        EXPECT_TRUE(dialog.Select({ a }));
        dialog.Cancel();
    });
    f.panel.showDialog();
    EXPECT_TRUE(results.empty()) << "the same array, emptied by the cancel";
}

TEST(OpenPanel, TheStoresPanelChoosesAFolderOutsideTheRejectedOnes)
{
    PanelFixture f;
    const fw::FolderItem library = f.folder("My Library");
    f.folder("Program");
    f.file("clip.mov");
    movarn::store::OpenPanelOptions options;
    options.windowTitle = "Find Library";
    options.allowFolderSelection = true;
    options.allowFileSelection = false;
    options.rejectedFolders.push_back(f.dir.child("Program"));
    // The store's panel opens where the desktop chooses; the user goes to
    // the folder.
    std::vector<fw::FileDialogEntry> shown;
    on_next_file_dialog([&](fw::FileDialog& dialog) {
        dialog.GoTo(f.dir.folder());
        ASSERT_TRUE(movarn::test::run_loop_until([&] { return dialog.Listed(); }));
        shown = dialog.Entries();
        EXPECT_TRUE(dialog.Select({ library }));
        dialog.Accept();
    });
    const std::vector<fw::FolderItem> chosen = movarn::platform::OpenPanelDialogs().showDialog(options);
    const std::vector<fw::FileDialogEntry> expected { { "My Library", true, true }, { "Program", true, false },
        { "clip.mov", false, false } };
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(names_of(chosen), std::vector<std::string> { "My Library" });
}
