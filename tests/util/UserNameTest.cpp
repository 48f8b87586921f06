#include "util/UserName.h"

#include <gtest/gtest.h>

using movarn::Variables::full_name_from_gecos;

TEST(UserName, FullNameFromTheUserDatabase)
{
    const struct {
        const char* gecos;
        const char* name;
    } cases[] = {
        { "Jan Smit,Room 4,555-1234,,", "Jan Smit" },
        { "Jan Smit", "Jan Smit" },
        { " Ana Lima ,", "Ana Lima" },
        { ",,,", "jan" },
        { "", "jan" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(full_name_from_gecos(c.gecos, "jan"), c.name) << c.gecos;
}

TEST(UserName, TheCurrentUserHasAName)
{
    EXPECT_FALSE(movarn::Variables::GetCurrentUserName().empty());
}
