#include "HandmadeLibrary.h"
#include "StoreTest.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "support/Bytes.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <cmath>

using movarn::model::MovieDatabase;
using movarn::model::SmartDataClass;
using movarn::store::DatabaseStream;
using movarn::test::Body;
using movarn::test::ChunkWriter;
using movarn::test::item;
using movarn::test::item_head;
using movarn::test::library_file;
using movarn::test::hex_bytes;

namespace {

using DatabaseReaderTest = movarn::test::StoreTest;
Body library_head(std::int32_t selected, double version, bool trailing = false)
{
    return [=](ChunkWriter& w) {
        w.chunk("head", [&] {
            w.data.WriteInt32(1234);
            w.data.WriteInt32(17);
            w.data.WriteInt32(3);
            w.data.WriteInt32(selected);
            w.data.WriteDouble(version);
            if (trailing) {
                w.data.WriteDouble(1);
                w.data.WriteDouble(2);
            }
        });
    };
}

Body library_settings(std::int32_t recent_rows, bool share, bool display_shared)
{
    return [=](ChunkWriter& w) {
        w.chunk("pref", [&] {
            for (const std::int32_t value : { 0, 1, 2, 0, 1, recent_rows, 2, 1, 0 })
                w.data.WriteInt32(value);
            w.out.writeBooleanByte(share);
            w.out.writeBooleanByte(display_shared);
        });
    };
}

TEST_F(DatabaseReaderTest, AFileOfAnotherKindChangesNothing)
{
    ChunkWriter w;
    library_settings(5, true, true)(w);
    EXPECT_FALSE(load(w.bytes()));
    EXPECT_EQ(rows(), (std::vector { library, trash }));
    EXPECT_EQ(globals().NumRecentImports, 10);
    EXPECT_FALSE(movarn::SharingStuff::state().ShareMovies);
    EXPECT_TRUE(window->share_movies_2.empty());
}

TEST_F(DatabaseReaderTest, AnEmptyLibraryFile)
{
    EXPECT_TRUE(load(library_file({})));
    EXPECT_EQ(rows(), (std::vector { library, trash }));
    EXPECT_EQ(window->share_movies_2, std::vector<bool> { false });
}

TEST_F(DatabaseReaderTest, LibraryHeadAndSettings)
{
    for (const bool trailing : { false, true }) {
        globals().NumRecentImports = 4;
        ASSERT_TRUE(load(library_file({}, library_head(6, 7.02, trailing))));
        EXPECT_EQ(globals().globalBatchImportNum, 17);
        EXPECT_EQ(globals().NumRecentImports, 10);
        EXPECT_EQ(window->index_num, 6);
    }
    // The settings chunk written after the head decides the recent-import rows.
    ASSERT_TRUE(load(library_file({}, library_head(0, 7.02), library_settings(5, true, true))));
    EXPECT_EQ(globals().NumRecentImports, 5);
    EXPECT_EQ(globals().ShowAuthorsFolder, 0);
    EXPECT_EQ(globals().ShowGenresFolder, 2);
    EXPECT_EQ(globals().ShowUnsupportedFolder, 0);
    EXPECT_TRUE(movarn::SharingStuff::state().ShareMovies);
    EXPECT_TRUE(globals().DisplayShared);
    EXPECT_EQ(window->share_movies_2.back(), true);
    EXPECT_TRUE(prefs_window->display_shared_2.empty());
    ASSERT_TRUE(load(library_file({}, library_settings(5, false, true), library_head(0, 7.02))));
    EXPECT_EQ(globals().NumRecentImports, 10);

    movarn::Variables::helpers().PrefsWinOpen = true;
    ASSERT_TRUE(load(library_file({}, library_settings(5, false, true))));
    EXPECT_EQ(prefs_window->display_shared_2, std::vector<bool> { true });
}

TEST_F(DatabaseReaderTest, TheVersionNeverGoesDown)
{
    const struct {
        double stored;
        double current;
    } steps[] = { { 6.5, 7.02 }, { 8.1, 8.1 }, { 7.5, 8.1 }, { std::nan(""), 8.1 } };
    for (const auto& step : steps) {
        ASSERT_TRUE(load(library_file({}, library_head(0, step.stored))));
        EXPECT_EQ(DatabaseStream::CurrentVersionNumber(), step.current) << step.stored;
    }
}

TEST_F(DatabaseReaderTest, LegacyTagNames)
{
    globals().old_keyword_names = { "old" };
    ASSERT_TRUE(load(library_file({})));
    EXPECT_EQ(globals().old_keyword_names, std::vector<std::string> { "old" });
    const auto tag_names = [](std::vector<std::string> names) {
        return [=](ChunkWriter& w) {
            w.chunk("keyw", [&] {
                w.data.WriteInt32(static_cast<std::int32_t>(names.size()));
                for (const auto& name : names)
                    w.out.writeString(name);
            });
        };
    };
    ASSERT_TRUE(load(library_file({}, tag_names({ "Family", "Holiday" }))));
    EXPECT_EQ(globals().old_keyword_names, (std::vector<std::string> { "Family", "Holiday" }));
    ASSERT_TRUE(load(library_file({}, tag_names({}))));
    EXPECT_TRUE(globals().old_keyword_names.empty());
}

TEST_F(DatabaseReaderTest, ItemsBecomeRows)
{
    globals().global_playlist_id = 40;
    const auto unknown_child = [](ChunkWriter& w) { w.chunk("zzzz", [&] { w.data.WriteInt32(7); }); };
    const auto unknown_top_level = [](ChunkWriter& w) { w.chunk("what", [&] { w.out.writeString("?"); }); };
    ASSERT_TRUE(load(library_file({ item("stored library name"), item("P", 0, unknown_child), item("Q"),
                                      item("stored trash name") },
        unknown_top_level)));
    ASSERT_EQ(rows().size(), 4u);
    EXPECT_EQ(rows().front(), library);
    EXPECT_EQ(rows().back(), trash);
    EXPECT_EQ(library->name, "All Videos");
    EXPECT_EQ(trash->name, "Trash");
    EXPECT_EQ(rows()[1]->name, "P");
    EXPECT_EQ(rows()[2]->name, "Q");
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_EQ(rows()[n]->id, 41 + static_cast<std::int32_t>(n));
        EXPECT_EQ(rows()[n]->type, 1);
        EXPECT_EQ(rows()[n]->scrollPosition, 10);
        EXPECT_EQ(rows()[n]->scrollPositionX, 20);
        EXPECT_TRUE(rows()[n]->expanded);
        EXPECT_EQ(rows()[n]->view_type, -1);   // no view settings stored
    }
    EXPECT_EQ(rows()[1]->note, "note of P");
    EXPECT_EQ(rows()[1]->pic, artwork->icon("PlaylistIcon"));
    EXPECT_FALSE(library->pic);
}

TEST_F(DatabaseReaderTest, EveryChildOfTheItemListIsAnItemWhateverItsTag)
{
    ChunkWriter w;
    w.chunk("mvlb", [&] {
        w.chunk("plya", [&] {
            w.chunk("play", [&] { item_head(w, "library"); });
            w.chunk("PLAY", [&] { item_head(w, "tagged otherwise"); });
            w.chunk("zzzz", [&] { item_head(w, "and so"); });
            w.chunk("play", [&] { item_head(w, "trash"); });
        });
    });
    ASSERT_TRUE(load(w.bytes()));
    ASSERT_EQ(rows().size(), 4u);
    EXPECT_EQ(rows()[1]->name, "tagged otherwise");
    EXPECT_EQ(rows()[2]->name, "and so");
    EXPECT_EQ(trash->note, "note of trash");
}

TEST_F(DatabaseReaderTest, OneItemFillsOnlyTheLibraryRow)
{
    trash->note = "kept";
    ASSERT_TRUE(load(library_file({ item("library") })));
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(library->note, "note of library");
    EXPECT_EQ(trash->note, "");
}

TEST_F(DatabaseReaderTest, SharingCodes)
{
    const struct {
        std::size_t item;
        std::int16_t code;
        bool sharing;
        bool share_manually;
    } cases[] = {
        { 0, 2, false, true },
        { 0, 1, true, false },
        { 1, 1, true, false },
        { 1, 2, false, false },
        { 2, 1, false, false },   // the Trash is never shared
    };
    for (const auto& c : cases) {
        std::vector<Body> items;
        for (std::size_t n = 0; n < 3; ++n)
            items.push_back([&, n](ChunkWriter& w) { item_head(w, "row", 0, n == c.item ? c.code : 0); });
        ASSERT_TRUE(load(library_file(items)));
        EXPECT_EQ(rows()[c.item]->sharing, c.sharing) << c.item << " " << c.code;
        EXPECT_EQ(rows()[c.item]->share_manually, c.share_manually) << c.item << " " << c.code;
    }
}

TEST_F(DatabaseReaderTest, RowKindsAndPictures)
{
    const auto folder = [](std::int32_t number) {
        return [=](ChunkWriter& w) { w.chunk("plfp", [&] { w.data.WriteInt32(number); }); };
    };
    const auto smart = [](ChunkWriter& w) { w.chunk("plsp"); };
    const auto legacy = [](ChunkWriter& w) { w.chunk("plwp"); };
    ASSERT_TRUE(load(library_file({ item("library", 0, folder(0)), item("2009", 0, folder(2009)), item("Smart", 0, smart),
        item("Legacy", 0, legacy), item("Trash") })));
    ASSERT_EQ(rows().size(), 4u);
    EXPECT_EQ(library->type, 3);
    EXPECT_FALSE(library->pic);
    EXPECT_EQ(rows()[1]->type, 3);
    EXPECT_EQ(rows()[1]->smart_limit, 2009);
    EXPECT_EQ(rows()[1]->pic, artwork->icon("FolderIcon"));
    EXPECT_EQ(rows()[2]->type, 2);
    EXPECT_EQ(rows()[2]->pic, artwork->icon("SmartPlaylistIcon"));
    EXPECT_EQ(rows()[3], trash);
}

TEST_F(DatabaseReaderTest, ParentLinksLeadToEarlierFolders)
{
    const auto folder = [](ChunkWriter& w) { w.chunk("plfp", [&] { w.data.WriteInt32(0); }); };
    const auto legacy = [](ChunkWriter& w) { w.chunk("plwp"); };
    ASSERT_TRUE(load(library_file({
        item("library", 0, folder),
        item("Dropped", 0, legacy),  // row 1, gone after the read
        item("Folder", 1, folder),   // row 2, in the library row
        item("In folder", 3),        // row 3
        item("Ahead", 6),            // row 4: its parent comes later
        item("Itself", 6),           // row 5
        item("Under a playlist", 4), // row 6
        item("Far", 99),
        item("Trash"),
    })));
    ASSERT_EQ(rows().size(), 8u);
    const struct {
        const char* name;
        std::int32_t parent;
    } expected[] = { { "Folder", 1 }, { "In folder", 2 }, { "Ahead", 0 }, { "Itself", 0 }, { "Under a playlist", 0 },
        { "Far", 0 } };
    for (std::size_t n = 0; n < std::size(expected); ++n) {
        EXPECT_EQ(rows()[n + 1]->name, expected[n].name);
        EXPECT_EQ(rows()[n + 1]->parent, expected[n].parent) << expected[n].name;
    }
}

Body smart_item(const std::string& name, Body settings, std::vector<Body> rules = {})
{
    return item(name, 0, [=](ChunkWriter& w) {
        w.chunk("plsp", [&] {
            w.chunk("head", [&] { settings(w); });
            w.chunk("xtra");
            w.chunk("spca", [&] {
                for (const Body& rule : rules)
                    w.chunk("anyt", [&] { rule(w); });
            });
        });
    });
}

TEST_F(DatabaseReaderTest, SmartSettingsOfBothForms)
{
    const auto old_form = [](std::int8_t any) {
        return [=](ChunkWriter& w) {
            w.data.WriteInt8(any);
            w.data.Write(hex_bytes("01 01 00 C8 03 17 01"));
        };
    };
    const auto current_form = [](std::int32_t any) {
        return [=](ChunkWriter& w) {
            w.data.Write(hex_bytes("00 00 01 01 00 00 00 00"));
            w.data.WriteDouble(2.5);
            w.data.WriteInt32(any);
            w.data.WriteInt32(5);
            w.data.WriteInt32(21);
        };
    };
    ASSERT_TRUE(load(library_file({ item("library"), smart_item("old 92", old_form(92)), smart_item("old 1", old_form(1)),
        smart_item("current 2", current_form(2)), smart_item("current 92", current_form(92)), item("Trash") })));
    const MovieDatabase& old_all = *rows()[1];
    EXPECT_EQ(old_all.type, 2);
    EXPECT_EQ(old_all.smartAny, 2);
    EXPECT_TRUE(old_all.smart_live_update);
    EXPECT_TRUE(old_all.smart_enable_rules);
    EXPECT_FALSE(old_all.smart_should_limit);
    EXPECT_EQ(old_all.smart_limit, -56);
    EXPECT_EQ(old_all.smart_limit_type, 3);
    EXPECT_EQ(old_all.smart_selected_by, 23);
    EXPECT_TRUE(old_all.smart_limit_sort_opposite);
    EXPECT_EQ(rows()[2]->smartAny, 1);
    const MovieDatabase& current = *rows()[3];
    EXPECT_EQ(current.smartAny, 2);
    EXPECT_EQ(current.smart_limit, 2.5);
    EXPECT_EQ(current.smart_limit_type, 5);
    EXPECT_EQ(current.smart_selected_by, 21);
    EXPECT_FALSE(current.smart_live_update);
    EXPECT_EQ(rows()[4]->smartAny, 92);
    EXPECT_TRUE(rows()[4]->smartClass.empty());
}

TEST_F(DatabaseReaderTest, RuleRecordsOfEveryForm)
{
    const auto fixed_fields = [](ChunkWriter& w, std::int16_t act) {
        w.data.WriteInt16(act);
        w.data.WriteInt16(2);
        w.out.writeBooleanByte(true);
        w.data.Write(hex_bytes("00 00 00"));
        w.data.WriteInt32(7);
        w.out.writeString("text");
        w.data.WriteInt32(-3);
        w.out.writeString("");
    };
    const Body eight = [&](ChunkWriter& w) { fixed_fields(w, 5); };
    const Body ten = [&](ChunkWriter& w) {
        fixed_fields(w, 6);
        w.data.WriteDouble(1.5);
        w.data.WriteDouble(-2.5);
    };
    const auto eleven = [&](std::int32_t alias_size) {
        return [=](ChunkWriter& w) {
            ten(w);
            w.data.WriteInt32(alias_size);
            w.data.Write(std::string(static_cast<std::size_t>(alias_size), 'a'));
        };
    };
    const Body settings = [](ChunkWriter& w) { w.data.Write(std::string(8, '\0')); };
    ASSERT_TRUE(load(library_file({ item("library"), smart_item("Rules", settings, { eight, ten, eleven(0), eleven(3) }),
        smart_item("None", settings), item("Trash") })));
    const auto& rules = rows()[1]->smartClass;
    ASSERT_EQ(rules.size(), 4u);
    EXPECT_EQ(rules[0].act, 5);
    EXPECT_EQ(rules[0].crit, 2);
    EXPECT_TRUE(rules[0].bool_);
    EXPECT_EQ(rules[0].num, 7);
    EXPECT_EQ(rules[0].num2, -3);
    EXPECT_EQ(rules[0].dat, "text");
    EXPECT_TRUE(rules[0].alias.is_nil());
    EXPECT_EQ(rules[1].num, 1.5);
    EXPECT_EQ(rules[1].num2, -2.5);
    EXPECT_TRUE(rules[1].alias.is_nil());
    EXPECT_TRUE(rules[2].alias.is_nil());
    EXPECT_EQ(rules[3].alias.Size(), 3);
    EXPECT_TRUE(rows()[2]->smartClass.empty());
}

TEST_F(DatabaseReaderTest, DamagedFilesAreRefused)
{
    const std::string good = library_file({ item("library"), item("P"), item("Trash") }, library_head(0, 7.02));
    const auto count_chunk = [](const char(&tag)[5], std::int32_t count, std::size_t filler) {
        return [=, &tag](ChunkWriter& w) {
            w.chunk(tag, [&] {
                w.data.WriteInt32(count);
                w.data.Write(std::string(filler, '\0'));
            });
        };
    };
    const std::string cases[] = {
        good.substr(0, good.size() - 3),
        good.substr(0, 3) + hex_bytes("FF") + good.substr(4),
        library_file({ item("library", 0, count_chunk("plin", 3, 8)), item("Trash") }),
        library_file({ [](ChunkWriter& w) { w.chunk("plvw"); item_head(w, "library"); }, item("Trash") }),
        library_file({}, count_chunk("keyw", 2, 8)),
        library_file({ item("library", 0, [](ChunkWriter& w) {
            w.chunk("mvdb", [&] { w.chunk("moba", [&] { w.chunk("mobj"); w.out.write_hierarchy_count.back() = 5; }); });
        }) }),
    };
    for (std::size_t n = 0; n < std::size(cases); ++n)
        EXPECT_FALSE(load(cases[n])) << n;
}

Body view_item(const std::string& name, Body head, Body columns = {})
{
    return item(name, 0, [=](ChunkWriter& w) {
        w.chunk("plvw", [&] {
            if (head)
                w.chunk("head", [&] { head(w); });
            if (columns)
                w.chunk("pcla", [&] { columns(w); });
        });
    });
}

// A view head: the four type bytes, the thumbnail size, `flags` show flags
// all true, and the four Int32 types when `types` holds them.
Body view_head(std::string type_bytes, std::size_t flags, std::vector<std::int32_t> types = {}, std::size_t extra = 0)
{
    return [=](ChunkWriter& w) {
        w.data.Write(hex_bytes(type_bytes));
        w.data.WriteInt16(144);
        w.data.Write(std::string(flags, '\1'));
        for (const std::int32_t type : types)
            w.data.WriteInt32(type);
        w.data.Write(std::string(extra, '\7'));
    };
}

TEST_F(DatabaseReaderTest, ViewSettingsOfEveryLength)
{
    globals().ViewType = 2;
    ASSERT_TRUE(load(library_file({ item("library"), view_item("20", view_head("01 07 02 09", 14)),
        view_item("21", view_head("01 07 02 09", 15)), view_item("27", view_head("01 07 02 09", 21)),
        view_item("28", view_head("01 07 02 09", 22)),
        view_item("44", view_head("00 00 00 00", 22, { 1, 7, 2, 9 })),
        view_item("50", view_head("00 00 00 00", 22, { 2, 5, 4, 3 }, 6)), view_item("no head", {}), item("Trash") })));
    const MovieDatabase made(false);
    for (std::size_t n = 1; n <= 5; ++n) {
        const MovieDatabase& row = *rows()[n];
        EXPECT_EQ(row.view_type, 1) << row.name;
        EXPECT_EQ(row.thumbnail_sort_type, 7) << row.name;
        EXPECT_EQ(row.list_sort_type, 2) << row.name;
        EXPECT_EQ(row.gallery_sort_type, 9) << row.name;
        EXPECT_EQ(row.thumbnail_size, 144);
        EXPECT_TRUE(row.show_names && row.show_extensions && row.show_extended_info) << row.name;
        EXPECT_EQ(row.show_file_paths, n >= 2 || made.show_file_paths) << row.name;
        EXPECT_EQ(row.show_import_dates, n >= 3 || made.show_import_dates) << row.name;
        EXPECT_EQ(row.show_formats, n >= 3 || made.show_formats) << row.name;
        EXPECT_EQ(row.list_sort_reversed, n >= 3) << row.name;
    }
    EXPECT_EQ(rows()[6]->view_type, 2);
    EXPECT_EQ(rows()[6]->gallery_sort_type, 3);
    // A view without a head is still checked: the item head left -1.
    EXPECT_EQ(rows()[7]->view_type, 2);
    EXPECT_EQ(library->view_type, -1);   // no view settings at all
}

TEST_F(DatabaseReaderTest, InvalidViewAndSortTypesFallBack)
{
    const struct {
        std::int32_t window_view;
        std::int32_t window_thumbnail, window_list, window_gallery;
        std::vector<std::int32_t> expected;
    } cases[] = {
        { 1, 5, 3, 20, { 1, 5, 3, 20 } },
        { 7, 15, 0, 19, { 0, 6, 2, 6 } },
    };
    for (const auto& c : cases) {
        globals().ViewType = c.window_view;
        window->thumbnail_sort_type = c.window_thumbnail;
        window->list_sort_type = c.window_list;
        window->gallery_sort_type = c.window_gallery;
        ASSERT_TRUE(load(library_file({ item("library"), view_item("bad", view_head("00 00 00 00", 22, { 3, 15, 17, 21 })),
            view_item("bad bytes", view_head("FF 00 13 11", 14)), item("Trash") })));
        for (std::size_t n = 1; n <= 2; ++n) {
            const MovieDatabase& row = *rows()[n];
            EXPECT_EQ((std::vector { row.view_type, row.thumbnail_sort_type, row.list_sort_type, row.gallery_sort_type }),
                c.expected) << row.name;
        }
    }
}

Body column(std::int32_t type, std::int16_t width, std::uint8_t visible)
{
    return [=](ChunkWriter& w) {
        w.chunk("pclo", [&] {
            w.data.WriteInt32(type);
            w.data.WriteInt16(width);
            w.data.WriteUInt8(visible);
            w.data.WriteUInt8(0);
        });
    };
}

std::vector<std::int32_t> column_types(const MovieDatabase& row)
{
    std::vector<std::int32_t> types;
    for (const auto& heading : row.list_headings)
        types.push_back(heading.type);
    return types;
}

TEST_F(DatabaseReaderTest, ListColumnsAreCompletedWithTheCurrentOnes)
{
    const auto columns = [](std::vector<Body> list) {
        return [=](ChunkWriter& w) {
            for (const Body& c : list)
                c(w);
        };
    };
    const std::vector<Body> all_but_two { column(1, -1, 1), column(2, 10, 2), column(3, 900, 0), column(6, 900, 1),
        column(7, 40, 1), column(8, 40, 1), column(5, 40, 1), column(15, 65, 1), column(4, 80, 1), column(12, 65, 1),
        column(11, 90, 1), column(10, 100, 1), column(13, 200, 1), column(1, 400, 0), column(9, 30, 1) };
    ASSERT_TRUE(load(library_file({ item("library"), view_item("empty", {}, columns({})),
        view_item("stored", {}, columns(all_but_two)), item("Trash") })));

    const MovieDatabase& empty = *rows()[1];
    EXPECT_EQ(column_types(empty), (std::vector<std::int32_t> { 11, 1, 4, 2, 3, 14, 6, 7, 8, 5, 17, 12, 13, 10, 15 }));
    for (const auto& heading : empty.list_headings)
        EXPECT_FALSE(heading.visible) << heading.type;

    const MovieDatabase& stored = *rows()[2];
    EXPECT_EQ(column_types(stored),
        (std::vector<std::int32_t> { 1, 2, 3, 6, 7, 8, 5, 15, 4, 12, 11, 10, 13, 1, 9, 14, 17 }));
    const auto& headings = stored.list_headings;
    EXPECT_EQ(headings[0].width, 350);
    EXPECT_EQ(headings[1].width, 65);   // raised to the minimum
    EXPECT_TRUE(headings[1].visible);   // any non-zero byte
    EXPECT_EQ(headings[2].width, 79);
    EXPECT_EQ(headings[3].width, 500);   // lowered to the maximum
    EXPECT_EQ(headings[13].width, 400);
    EXPECT_EQ(headings[14].name, "");
    EXPECT_EQ(headings[14].width, 0);
    EXPECT_EQ(headings[15].name, "Date Added");
    EXPECT_FALSE(headings[15].visible);
    EXPECT_EQ(headings[16].name, "Format");
}

}
