#include "ui/dialogs/MessageCatalogue.h"

#include "framework/text/Text.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "ui/dialogs/DialogState.h"

#include <array>

namespace movarn::dialogs {

namespace {

constexpr std::string_view choose_where_to_look = "Let me choose where Movarn looks";

std::string update_library_body()
{
    const auto& library = Variables::state().LibraryCurrent;
    if (library && library->update == library::watch_mode::dupe)
        return "Updating this library will show which files are currently missing or have duplicates.";
    return "Updating this library will add new videos and show which files are missing or have duplicates.";
}

std::string minimum_version_body()
{
    return "You need to upgrade to Movarn " + DottedVersion(Variables::dialogs().FileName)
        + " or newer to load your video library.";
}

const std::array entries {
    MessageEntry {
        .key = "welcome",
        .title = "Welcome to Movarn!",
        .body = "Would you like Movarn to add your videos for you? Files in hidden folders will be ignored.",
        .ok_caption = "Find Videos",
        .ok_widening = 30,
        .second_caption = "Cancel",
        .second_widening = -5,
        .escape_on_second = true,
        .check_box_caption = choose_where_to_look,
        .window_widening = 10,
        .beeps = false,
    },
    MessageEntry {
        .key = "update library",
        .title = "Updating Library",
        .make_body = update_library_body,
        .ok_caption = "Update Library",
        .ok_widening = 45,
        .second_caption = "Cancel",
        .escape_on_second = true,
        .check_box_caption = "Let me change these settings first",
        .beeps = false,
    },
    MessageEntry {
        .key = "nothing to update",
        .title = "Nothing to update",
        .body = "This library is set to find missing and duplicate files when updating. Please add some videos to "
                "your library and try again.",
        .ok_caption = "Add to Library",
        .ok_widening = 40,
        .second_caption = "Cancel",
        .escape_on_second = true,
    },
    MessageEntry {
        .key = "clean up",
        .title = "Clean up duplicates",
        .body = "Movarn will stop keeping track of duplicate file locations that are currently missing, which is "
                "useful if you recently deleted some of them.",
        .ok_caption = "Clean Up",
        .ok_widening = 15,
        .second_caption = "Cancel",
        .escape_on_second = true,
        .beeps = false,
    },
    MessageEntry {
        .key = "reject all",
        .title = "Problem with Library Rules",
        .body = "Sorry, but this library's rules are currently set to reject all files. Online videos can be added "
                "to this library.\n\nTo edit the rules, click the button below.",
        .second_caption = "Edit Rules",
        .second_widening = 35,
    },
    MessageEntry {
        .key = "paste error",
        .title = "Could not paste video",
        .body = "The video could not be pasted. It may have been deleted or is no longer available.",
    },
    MessageEntry {
        .key = "paste errors",
        .title = "Could not paste videos",
        .body = "The videos could not be pasted. They may have been deleted or are no longer available.",
    },
    MessageEntry {
        .key = "tried copying to locked volume",
        .title = "Could not move library",
        .body = "Movarn could not move the selected video library to the new location because the destination "
                "was locked. Please choose a different location.",
    },
    MessageEntry {
        .key = "minimum version",
        .title = "Minimum version",
        .make_body = minimum_version_body,
        .second_caption = "Upgrade",
    },
};

}

const MessageEntry* find_message(std::string_view key)
{
    for (const MessageEntry& entry : entries) {
        if (fw::text::equals_ci(entry.key, key))
            return &entry;
    }
    return nullptr;
}

std::string DottedVersion(std::string_view version)
{
    const std::size_t first = version.find('.');
    std::string dotted(version.substr(0, first));
    if (first == std::string_view::npos)
        return dotted;
    const std::string_view after = version.substr(first + 1);
    for (const char digit : after.substr(0, after.find('.'))) {
        dotted += '.';
        dotted += digit;
    }
    return dotted;
}

}
