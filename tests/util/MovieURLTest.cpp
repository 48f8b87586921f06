#include "util/MovieURL.h"

#include "support/FakeLaunchServices.h"

#include <gtest/gtest.h>

using namespace movarn;

TEST(MovieURL, FixMovieURLAddsHttpUnlessASchemeIsKnown)
{
    struct Case {
        const char* address;
        const char* fixed;
    };
    const Case cases[] = {
        { "  www.example.com/clip  ", "http://www.example.com/clip" },
        { "https://example.com", "https://example.com" },
        { "HTTP://example.com", "HTTP://example.com" },
        { " mailto:someone@example.com", "mailto:someone@example.com" },
        { "ftp://example.com/a", "ftp://example.com/a" },
        { "file:///tmp/a", "file:///tmp/a" },
        { "", "http://" },
        { "javascript:alert(1)", "http://javascript:alert(1)" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Variables::FixMovieURL(c.address), c.fixed) << c.address;
}

TEST(MovieURL, LaunchMovieURLOpensOnlyWebAddresses)
{
    test::FakeLaunchServices services;
    fw::ScopedOverride scoped(fw::launch_services_in_use, services);
    EXPECT_TRUE(Variables::LaunchMovieURL(" example.com/clip"));
    EXPECT_TRUE(Variables::LaunchMovieURL("HTTPS://example.com/clip"));
    EXPECT_FALSE(Variables::LaunchMovieURL("file:///home/user/.ssh/id_rsa"));
    EXPECT_FALSE(Variables::LaunchMovieURL("mailto:someone@example.com"));
    EXPECT_FALSE(Variables::LaunchMovieURL("ftp://example.com/a"));
    EXPECT_EQ(services.shown_urls, (std::vector<std::string> { "http://example.com/clip", "HTTPS://example.com/clip" }));
}
