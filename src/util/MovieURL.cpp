#include "util/MovieURL.h"

#include "framework/launch/LaunchServices.h"
#include "framework/text/Text.h"
#include "framework/text/TextFunctions.h"

namespace movarn::Variables {

namespace {

bool starts_with_ci(std::string_view text, std::string_view prefix)
{
    return fw::text::equals_ci(fw::text::left_characters(text, fw::text::character_count(prefix)), prefix);
}

}

std::string FixMovieURL(std::string_view address)
{
    const std::string trimmed = fw::text::Trim(address);
    for (std::string_view prefix : { "http://", "https://", "ftp://", "mailto:", "file://" }) {
        if (starts_with_ci(trimmed, prefix))
            return trimmed;
    }
    return "http://" + trimmed;
}

bool LaunchMovieURL(std::string_view address)
{
    const std::string url = FixMovieURL(address);
    if (!starts_with_ci(url, "http://") && !starts_with_ci(url, "https://"))
        return false;
    return fw::launch_services().ShowURL(url);
}

}
