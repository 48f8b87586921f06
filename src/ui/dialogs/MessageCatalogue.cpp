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

// The library store's notices name the file or library they are about.
std::string quoted_file_name()
{
    return "\u201C" + Variables::dialogs().FileName + "\u201D";
}

std::string damaged_library_body()
{
    return "Movarn could not read this library's file. It has been kept as " + quoted_file_name()
        + " and the library has been started again.";
}

std::string damaged_library_list_body()
{
    return "Movarn could not read its list of video libraries. It has been kept as " + quoted_file_name()
        + " and a new library has been started.";
}

std::string damaged_library_recovered_body()
{
    return "Movarn could not read this library's file and has kept it as " + quoted_file_name()
        + ". The library was restored from its last save, which had not finished.";
}

std::string damaged_library_not_set_aside_body()
{
    return "Movarn could not read the library file " + quoted_file_name()
        + " and could not move it aside. Changes to this library will not be saved until it loads again.";
}

std::string library_not_saved_body()
{
    return "Movarn could not save the library " + quoted_file_name() + ". Your latest changes are not on disk yet.";
}

std::string library_not_found_body()
{
    return "The library " + quoted_file_name()
        + " could not be found, so the library you had open before has been opened again.";
}

std::string import_cannot_start_body()
{
    return "Movarn could not start adding the videos (" + Variables::dialogs().FileName
        + "). Nothing was added to the library.";
}

std::string files_not_added_body()
{
    return "There is not enough free space on the library's disk, so these files were not added to the library:\n\n"
        + Variables::dialogs().FileName;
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
    MessageEntry {
        .key = "damaged library",
        .title = "Damaged library",
        .make_body = damaged_library_body,
    },
    MessageEntry {
        .key = "damaged library list",
        .title = "Damaged library list",
        .make_body = damaged_library_list_body,
    },
    MessageEntry {
        .key = "damaged library recovered",
        .title = "Damaged library recovered",
        .make_body = damaged_library_recovered_body,
    },
    MessageEntry {
        .key = "damaged library not set aside",
        .title = "Damaged library",
        .make_body = damaged_library_not_set_aside_body,
    },
    MessageEntry {
        .key = "library not saved",
        .title = "Library not saved",
        .make_body = library_not_saved_body,
    },
    MessageEntry {
        .key = "library not found",
        .title = "Library not found",
        .make_body = library_not_found_body,
    },
    MessageEntry {
        .key = "import cannot start",
        .title = "Could not add videos",
        .make_body = import_cannot_start_body,
    },
    MessageEntry {
        .key = "files not added",
        .title = "Not enough free space",
        .make_body = files_not_added_body,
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
