#include "import/exchange/JobSemaphores.h"
#include "import/exchange/UpdaterArguments.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using movarn::import::LibraryFolders;
using movarn::import::UpdaterArguments;

UpdaterArguments example()
{
    UpdaterArguments arguments;
    arguments.program_pid = 4321;
    arguments.library_type = 3;
    arguments.preview_from = 10;
    arguments.list_index = -1;
    arguments.job_file = "/data/Movarn Importing";
    arguments.result_file = "/data/Movarn Update 2";
    arguments.moving_folder = "/library/Movarn Moving 2";
    arguments.library_folders = LibraryFolders { "/cache/All Videos", "/library/All Videos", "/library/Trash" };
    return arguments;
}

TEST(UpdaterArguments, AreOneArgumentEachInTheirOrder)
{
    const std::vector<std::string> expected { "4321", "3", "10", "-1", "/data/Movarn Importing",
        "/data/Movarn Update 2", "/library/Movarn Moving 2", "/cache/All Videos", "/library/All Videos",
        "/library/Trash" };
    EXPECT_EQ(example().to_arguments(), expected);

    UpdaterArguments plain = example();
    plain.moving_folder.clear();
    plain.library_folders.reset();
    const auto short_form = plain.to_arguments();
    ASSERT_EQ(short_form.size(), 7u) << "without the library's folders the line ends with the moving folder";
    EXPECT_EQ(short_form[6], "0");

    for (const UpdaterArguments& arguments : { example(), plain }) {
        const auto parsed = UpdaterArguments::parse(arguments.to_arguments());
        ASSERT_TRUE(parsed) << parsed.error().message;
        EXPECT_EQ(parsed.value(), arguments);
    }
}

TEST(UpdaterArguments, RefuseWhatDoesNotFitTheForm)
{
    const auto good = example().to_arguments();
    const struct {
        const char* what;
        std::size_t index;
        std::string value;
    } changes[] = {
        { "a pid with a letter", 0, "43a1" },
        { "no pid", 0, "0" },
        { "a blank in a number", 1, " 3" },
        { "a fraction", 2, "10.5" },
        { "a number too large", 3, "4294967296" },
        { "a relative job file", 4, "Movarn Importing" },
        { "an empty result file", 5, "" },
        { "a relative moving folder", 6, "Movarn Moving" },
        { "a relative library folder", 8, "All Videos" },
    };
    for (const auto& change : changes) {
        auto arguments = good;
        arguments[change.index] = change.value;
        EXPECT_FALSE(UpdaterArguments::parse(arguments)) << change.what;
    }
    for (const std::size_t count : { 0u, 6u, 8u, 9u, 11u }) {
        std::vector<std::string> arguments = good;
        arguments.resize(count, "/x");
        EXPECT_FALSE(UpdaterArguments::parse(arguments)) << count << " arguments";
    }
}

TEST(JobSemaphores, ArePerUserAndPerProgram)
{
    const auto names = movarn::import::job_semaphore_names(4321);
    const std::string user = std::to_string(::getuid());
    EXPECT_EQ(names.read, "/movarn_read_4321." + user);
    EXPECT_EQ(names.write, "/movarn_write_4321." + user);
    EXPECT_NE(movarn::import::job_semaphore_names(4322).read, names.read);
}

}
