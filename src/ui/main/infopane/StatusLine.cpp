#include "ui/main/infopane/StatusLine.h"

#include "framework/text/Text.h"
#include "ui/main/infopane/ValueFormats.h"

#include <algorithm>

namespace movarn::ui::status_line {

std::string compose(const Inputs& inputs)
{
    if (inputs.loading) {
        const double percent = inputs.announced == 0
            ? 0
            : std::min(100.0, static_cast<double>(inputs.received) / static_cast<double>(inputs.announced) * 100);
        if (percent == 0)
            return "Please wait...";
        return "Loading playlist... " + value_formats::one_decimal(percent) + "%";
    }
    if (!inputs.search.empty()) {
        if (inputs.found == 1)
            return "1 movie found";
        if (inputs.found == 0)
            return "No videos found";
        return std::to_string(inputs.found) + " videos found";
    }
    if (fw::text::equals_ci(fw::text::left_characters(inputs.playlist_size, 3), "no "))
        return "No videos available";
    return inputs.playlist_size + " (" + value_formats::span_in_words(inputs.playlist_length) + ")";
}

bool shows_count(std::string_view text)
{
    if (text == "Please wait...")
        return false;
    const std::string_view first_word = text.substr(0, text.find(' '));
    return !fw::text::equals_ci(first_word, "No") && !fw::text::equals_ci(first_word, "Loading");
}

}
