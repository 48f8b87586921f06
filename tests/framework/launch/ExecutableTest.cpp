#include "framework/launch/Executable.h"

#include <gtest/gtest.h>

TEST(Executable, IsThisTestProgram)
{
    const fw::FolderItem executable = fw::ExecutableFile();
    EXPECT_EQ(executable.Name(), "framework_launch_tests");
    EXPECT_TRUE(executable.Exists());
}
