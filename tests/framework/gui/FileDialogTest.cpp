#include "framework/gui/FileDialog.h"

#include "framework/base/Exceptions.h"
#include "framework/runtime/Thread.h"

#include "support/EventLoop.h"
#include "support/TestEnvironment.h"
#include "support/gui/FileDialogDriver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using movarn::test::on_next_file_dialog;
using movarn::test::run_loop_until;
using movarn::test::TempDir;
using movarn::test::write_file;

namespace {

// A folder with two videos, a text file, a hidden file and two folders.
struct Fixture {
    TempDir dir;
    Fixture()
    {
        write_file(dir.path() + "/a.mov", "a");
        write_file(dir.path() + "/b.mov", "b");
        write_file(dir.path() + "/notes.txt", "n");
        write_file(dir.path() + "/.hidden.mov", "h");
        dir.child("Clips").CreateAsFolder();
        dir.child("Locked").CreateAsFolder();
    }
};

std::vector<std::string> paths_of(const std::vector<fw::FolderItem>& items)
{
    std::vector<std::string> paths;
    for (const auto& item : items)
        paths.push_back(item.NativePath());
    return paths;
}

// Opens the dialog without waiting and lets its folder be listed.
void open_listed(fw::FileDialog& dialog)
{
    dialog.Open();
    ASSERT_TRUE(run_loop_until([&] { return dialog.Listed(); }));
}

}

TEST(FileDialog, ListsTheInitialFolderAndGreysWhatTheCallbackRefuses)
{
    Fixture f;
    fw::FileDialog dialog;
    dialog.initial_folder = f.dir.folder();
    dialog.item_enabled = [](const fw::FolderItem& item) { return item.Name() != "notes.txt" && item.Name() != "Locked"; };
    open_listed(dialog);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.CurrentFolder()->NativePath(), f.dir.folder().NativePath());
    const std::vector<fw::FileDialogEntry> expected {
        { "Clips", true, true }, { "Locked", true, false }, { "a.mov", false, true }, { "b.mov", false, true },
        { "notes.txt", false, false } };
    EXPECT_EQ(dialog.Entries(), expected) << "folders first, hidden items left out, refused items greyed";
    dialog.Cancel();
}

TEST(FileDialog, ChoosesFilesAndFoldersTogetherInSelectionOrder)
{
    Fixture f;
    fw::FileDialog dialog;
    dialog.multiple_selection = true;
    dialog.initial_folder = f.dir.folder();
    open_listed(dialog);
    ASSERT_TRUE(dialog.Select({ f.dir.child("b.mov"), f.dir.child("Clips"), f.dir.child("a.mov") }));
    dialog.Accept();
    EXPECT_FALSE(dialog.IsOpen());
    const std::vector<std::string> expected { f.dir.child("b.mov").NativePath(), f.dir.child("Clips").NativePath(),
        f.dir.child("a.mov").NativePath() };
    EXPECT_EQ(paths_of(dialog.Results()), expected);
}

TEST(FileDialog, AGreyedItemCannotBeSelected)
{
    Fixture f;
    fw::FileDialog dialog;
    dialog.multiple_selection = true;
    dialog.initial_folder = f.dir.folder();
    dialog.item_enabled = [](const fw::FolderItem& item) { return item.Name() != "Locked"; };
    open_listed(dialog);
    EXPECT_FALSE(dialog.Select({ f.dir.child("a.mov"), f.dir.child("Locked") }));
    EXPECT_FALSE(dialog.Select({ f.dir.child("elsewhere.mov") })) << "not listed here";
    dialog.Accept();
    EXPECT_TRUE(dialog.IsOpen()) << "nothing selected: the dialog stays";
    dialog.Cancel();
}

TEST(FileDialog, ShowModalAnswersTheChoiceAndCancelAnswersNothing)
{
    Fixture f;
    fw::FileDialog dialog;
    dialog.title = "Add Files to Library";
    dialog.action_label = " Add to Library ";
    dialog.prompt = "Please select one or more videos.";
    dialog.initial_folder = f.dir.folder();
    dialog.show_hidden = true;
    std::vector<fw::FileDialogEntry> seen;
    on_next_file_dialog([&](fw::FileDialog& open) {
        seen = open.Entries();
        EXPECT_TRUE(open.Select({ f.dir.child("a.mov") }));
        open.Accept();
    });
    EXPECT_EQ(paths_of(dialog.ShowModal()), std::vector<std::string> { f.dir.child("a.mov").NativePath() });
    EXPECT_EQ(seen.size(), 6u) << "the hidden file is listed";

    on_next_file_dialog([&](fw::FileDialog& open) {
        EXPECT_TRUE(open.Select({ f.dir.child("b.mov") }));
        open.Cancel();
    });
    EXPECT_TRUE(dialog.ShowModal().empty());
    EXPECT_TRUE(dialog.Results().empty()) << "a cancel forgets the earlier choice";
    EXPECT_EQ(fw::FileDialog::Current(), nullptr);
}

namespace {

// Types the text into the open dialog's name field, as the user does.
QLineEdit& type_in_name_field(const std::string& text)
{
    QWidget* dialog = QApplication::activeModalWidget();
    auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!field)
        throw std::logic_error("no name field");
    field->setText(QString::fromStdString(text));
    return *field;
}

// Return with the keys in the name field, as the user presses it there.
void press_return_in(QLineEdit& field)
{
    field.setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&field, &press);
}

}

// A typed folder is entered with Return and chosen with the action button,
// as in the toolkit's own dialog; a typed file is chosen either way.
TEST(FileDialog, ATypedNameOrPathIsEnteredWithReturnAndChosenWithTheButton)
{
    Fixture f;
    movarn::test::TempDir elsewhere;
    struct Case {
        const char* what;
        std::function<std::string(const Fixture&)> typed;
        bool with_return;
        bool stays_open;
        std::function<std::string(const Fixture&)> folder_or_choice;
    };
    const Case cases[] = {
        { "a folder's name, Return", [](const Fixture&) { return std::string("Clips"); }, true, true,
            [](const Fixture& x) { return x.dir.child("Clips").NativePath(); } },
        { "a folder's path, Return", [&](const Fixture&) { return elsewhere.path(); }, true, true,
            [&](const Fixture&) { return elsewhere.folder().NativePath(); } },
        { "a folder's name, the button", [](const Fixture&) { return std::string("Clips"); }, false, false,
            [](const Fixture& x) { return x.dir.child("Clips").NativePath(); } },
        { "a file's path, Return", [](const Fixture& x) { return x.dir.child("b.mov").NativePath(); }, true, false,
            [](const Fixture& x) { return x.dir.child("b.mov").NativePath(); } },
        { "a greyed folder, Return", [](const Fixture&) { return std::string("Locked"); }, true, true,
            [](const Fixture& x) { return x.dir.folder().NativePath(); } },
        { "a name that names nothing, the button", [](const Fixture&) { return std::string("gone.mov"); }, false, true,
            [](const Fixture& x) { return x.dir.folder().NativePath(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fw::FileDialog dialog;
        dialog.multiple_selection = true;
        dialog.initial_folder = f.dir.folder();
        dialog.item_enabled = [](const fw::FolderItem& item) { return item.Name() != "Locked"; };
        open_listed(dialog);
        QLineEdit& field = type_in_name_field(c.typed(f));
        if (c.with_return)
            press_return_in(field);
        else
            dialog.Accept();
        EXPECT_EQ(dialog.IsOpen(), c.stays_open);
        if (c.stays_open) {
            EXPECT_EQ(dialog.CurrentFolder()->NativePath(), c.folder_or_choice(f));
            EXPECT_TRUE(dialog.Results().empty());
            dialog.Cancel();
        } else {
            EXPECT_EQ(paths_of(dialog.Results()), std::vector<std::string> { c.folder_or_choice(f) });
        }
    }
}

TEST(FileDialog, SingleSelectionChoosesOneItem)
{
    Fixture f;
    fw::FileDialog dialog;
    dialog.initial_folder = f.dir.folder();
    open_listed(dialog);
    dialog.Select({ f.dir.child("a.mov"), f.dir.child("b.mov") });
    dialog.Accept();
    EXPECT_EQ(dialog.Results().size(), 1u);
}

TEST(FileDialog, AThreadCannotShowIt)
{
    fw::FileDialog dialog;
    fw::Thread thread;
    bool refused = false;
    thread.RunEvent = [&] {
        try {
            dialog.ShowModal();
        } catch (const fw::RuntimeException&) {
            refused = true;
        }
    };
    thread.Run();
    ASSERT_TRUE(run_loop_until([&] { return thread.State() == fw::ThreadState::NotRunning; }));
    EXPECT_TRUE(refused);
    EXPECT_FALSE(dialog.IsOpen());
}
