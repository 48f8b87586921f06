#include "framework/base/Exceptions.h"
#include "framework/base/ProgramContext.h"
#include "framework/base/Replaceable.h"
#include "framework/files/Volume.h"
#include "import/filter/FileFilterBuilder.h"
#include "import/filter/FileFilterCache.h"
#include "import/filter/ScanPlanText.h"
#include "library/FileFilter.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <string>
#include <vector>

using movarn::import::FileFilterCache;
using movarn::import::FileFilterDrive;
using movarn::import::FileFilterRegion;
using movarn::library::FileFilter;
using movarn::model::SmartDataClass;
using movarn::test::drive_of;
using movarn::test::drives_text;
using movarn::test::flags_on;
using movarn::test::plan_over;
using movarn::test::regions_text;

namespace {

std::string every_flag_to(std::size_t last)
{
    std::string text;
    for (std::size_t flag = 0; flag <= last; ++flag)
        text += (text.empty() ? "" : " ") + std::to_string(flag);
    return text;
}

std::string flags_except(std::initializer_list<std::size_t> off)
{
    std::string text;
    for (std::size_t flag = 0; flag < 56; ++flag) {
        if (std::find(off.begin(), off.end(), flag) == off.end())
            text += (text.empty() ? "" : " ") + std::to_string(flag);
    }
    return text;
}

std::string every_other_flag(std::size_t first)
{
    std::string text;
    for (std::size_t flag = first; flag < 56; flag += 2)
        text += (text.empty() ? "" : " ") + std::to_string(flag);
    return text;
}

TEST(ScanPlan, NewPlansAcceptEveryFormatAndNewDrivesTheWholeVolume)
{
    const FileFilterCache plan;
    EXPECT_TRUE(plan.scan_drives.empty());
    for (std::int32_t format = 0; format <= 27; ++format) {
        for (const std::int32_t kind : { 0, 1, -1 })
            EXPECT_TRUE(plan.format_enabled(format, kind)) << format << " kind " << kind;
        EXPECT_FALSE(plan.format_enabled(format, 2));
    }
    EXPECT_TRUE(plan.format_enabled(28, 0));
    EXPECT_THROW((void)plan.format_enabled(28, 1), fw::OutOfBoundsException);
    EXPECT_THROW((void)plan.format_enabled(-1, 0), fw::OutOfBoundsException);

    FileFilterCache audio_only;
    audio_only.scan_formats[6] = false;
    EXPECT_FALSE(audio_only.format_enabled(3, 0));
    EXPECT_TRUE(audio_only.format_enabled(3, 1));
    EXPECT_TRUE(audio_only.format_enabled(3, -1));

    FileFilterDrive drive("Data", "/media/Data");
    EXPECT_EQ(regions_text(drive), "Data:");
    EXPECT_TRUE(drive.scan());
    drive.regions.clear();
    EXPECT_FALSE(drive.scan());
    drive.folder_items.emplace_back("/media/Data");
    EXPECT_TRUE(drive.scan());
    const FileFilterDrive copy(drive);
    EXPECT_TRUE(copy.folder_items.empty()) << "a copy has no folder items";
}

TEST(ScanPlan, CopiesAreDeep)
{
    FileFilterCache source = plan_over({ "Disk" });
    source.scan_drives[0].regions[0].ignore_child_paths = { "Disk:A:" };
    FileFilterCache copy(source);
    copy.scan_drives[0].regions[0].ignore_child_paths.push_back("Disk:B:");
    copy.scan_drives[0].regions.emplace_back("Disk:C:");
    copy.scan_formats[4] = false;
    EXPECT_EQ(drives_text(source), "Disk{Disk: -Disk:A:}");
    EXPECT_TRUE(source.scan_formats[4]);
}

TEST(ScanPlan, RegionsSortByRootIgnoringCase)
{
    FileFilterDrive drive;
    std::vector<FileFilterRegion> regions { FileFilterRegion("b:"), FileFilterRegion("A:x:"), FileFilterRegion("a:") };
    drive.merge_sort_regions(regions);
    EXPECT_EQ(regions[0].root_path, "a:");
    EXPECT_EQ(regions[1].root_path, "A:x:");
    EXPECT_EQ(regions[2].root_path, "b:");
    EXPECT_TRUE(drive.merge_sort_b.empty());

    for (std::size_t size : { 0u, 1u }) {
        std::vector<FileFilterRegion> few(size, FileFilterRegion("x:"));
        drive.merge_sort_regions(few);
        EXPECT_EQ(few.size(), size);
        EXPECT_TRUE(drive.merge_sort_b.empty());
    }

    // Of equal roots the one from the upper run comes first.
    std::vector<FileFilterRegion> runs { FileFilterRegion("Data:Movies:"), FileFilterRegion("data:movies:") };
    std::int32_t left = 0;
    std::int32_t left_end = 0;
    std::int32_t right = 1;
    std::int32_t right_end = 1;
    drive.merge_regions(runs, left, left_end, right, right_end);
    EXPECT_EQ(runs[0].root_path, "data:movies:");
    EXPECT_EQ(runs[1].root_path, "Data:Movies:");
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 2);
}

TEST(ScanPlan, RegionsResolveIntoTheFoldersToWalk)
{
    const movarn::test::TempDir disk;
    fw::FixedVolumeTable volumes({ { "Computer", "/" }, { "Data", disk.path() } });
    const fw::ScopedOverride table(fw::volume_table_in_use, volumes);
    struct Case {
        std::string regions;
        std::vector<std::string> folders;
    };
    const std::vector<Case> cases {
        { "Data:", { "" } },
        { "Data:Movies: -Data:Movies:Old:", { "/Movies" } },
        { "Data:Movies: | DATA:MOVIES:Kids:", { "/Movies" } },
        { "Data:Movie: | Data:Movies:", { "/Movie", "/Movies" } },
        { "Data:Users: -Data:Users:Shared: | Data:Users:Shared:Movies:", { "/Users", "/Users/Shared/Movies" } },
        { "Data:Users: -Data:Users:Other: | Data:Users:Shared:Movies:", { "/Users" } },
        { "Data:A: | Data:A:", { "/A", "/A" } },
        { "Elsewhere:Movies:", {} },
    };
    for (const Case& c : cases) {
        FileFilterDrive drive = drive_of(c.regions);
        drive.generate_folderitems();
        std::vector<std::string> folders;
        for (const fw::FolderItem& folder : drive.folder_items)
            folders.push_back(folder.NativePath().substr(disk.path().size()));
        EXPECT_EQ(folders, c.folders) << c.regions;
        EXPECT_TRUE(drive.regions.empty());
        EXPECT_EQ(drive.scan(), !c.folders.empty()) << c.regions;
    }
}

struct Combination {
    std::string receiver;
    std::string argument;
    std::string result;
};

TEST(ScanPlan, IntersectionKeepsWhatBothWalk)
{
    const std::vector<Combination> cases {
        { "Disk:", "Disk:", "Disk:" },
        { "", "Disk:", "-" },
        { "Disk:", "", "-" },
        { "Disk:A:", "Disk:B:", "-" },
        { "Disk:A:", "Disk: -Disk:A:", "-" },
        { "Disk: -Disk:A:", "Disk:A:", "-" },
        { "Disk:A:B:", "Disk: -Disk:A:B:C:", "Disk:A:B: -Disk:A:B:C:" },
        { "Disk:A: -Disk:A:X:", "Disk:A:B:", "Disk:A:B: -Disk:A:X:" },
        { "Disk:A: | Disk:B:", "Disk: -Disk:B:X:", "Disk:A: -Disk:B:X: | Disk:B: -Disk:B:X:" },
        { "Disk:A: | Disk:B:", "Disk:A:C:", "-" },
        { "Disk: -Disk:S:", "Disk: -Disk:S:L: -Disk:P:", "Disk: -Disk:P: -Disk:S:" },
        { "Disk:Movies:", "disk:movies:", "disk:movies:" },
        { "Disk: -Disk:X:", "Disk: -Disk:X:", "Disk: -Disk:X:" },
        { "Disk:Users: -Disk:Users:Shared:", "Disk:Users:me: -Disk:Users:me:Library: | Disk:Users:you:Movies:",
            "Disk:Users:me: -Disk:Users:me:Library: -Disk:Users:Shared: | Disk:Users:you:Movies: -Disk:Users:Shared:" },
    };
    for (const Combination& c : cases) {
        const FileFilterDrive receiver = drive_of(c.receiver);
        const FileFilterDrive argument = drive_of(c.argument);
        EXPECT_EQ(regions_text(receiver.operation_AND(argument)), c.result) << c.receiver << " and " << c.argument;
        EXPECT_EQ(regions_text(receiver), regions_text(drive_of(c.receiver))) << "the operands stay";
        EXPECT_EQ(regions_text(argument), regions_text(drive_of(c.argument)));
    }
}

TEST(ScanPlan, UnionKeepsWhatEitherWalks)
{
    const std::vector<Combination> cases {
        { "", "Disk:A:", "Disk:A:" },
        { "Disk:A:", "", "Disk:A:" },
        { "", "", "-" },
        { "Disk:A:", "Disk:B:", "Disk:A: | Disk:B:" },
        { "Disk:", "Disk:", "Disk:" },
        { "Disk: -Disk:A:", "Disk: -Disk:B:", "Disk: -Disk:A:" },
        { "Disk:Users: -Disk:Users:Shared:Old:", "Disk:Users:Shared: -Disk:Users:Shared:Old:", "Disk:Users:" },
        { "Disk: -Disk:A:", "Disk:A:", "Disk:" },
        { "Disk: -Disk:A:", "Disk:A:B:", "Disk: -Disk:A: | Disk:A:B:" },
        { "Disk:A:", "Disk:", "Disk:" },
        { "Disk:Movies:", "disk:movies:clips:", "Disk:Movies:" },
        { "Disk:Users: -Disk:Users:Shared:", "Disk:Users:Shared:Movies:", "Disk:Users: -Disk:Users:Shared: | Disk:Users:Shared:Movies:" },
        { "Disk:Users: -Disk:Users:Shared:Movies:", "Disk:Users:Shared:", "Disk:Users:" },
    };
    for (const Combination& c : cases) {
        const FileFilterDrive receiver = drive_of(c.receiver);
        const FileFilterDrive argument = drive_of(c.argument);
        EXPECT_EQ(regions_text(receiver.operation_OR(argument)), c.result) << c.receiver << " or " << c.argument;
        EXPECT_EQ(regions_text(receiver), regions_text(drive_of(c.receiver))) << "the operands stay";
    }
    FileFilterDrive named("Backup", "/media/Backup");
    named.regions.clear();
    const FileFilterDrive taken = named.operation_OR(drive_of("Disk:A:"));
    EXPECT_EQ(taken.name, "Disk") << "the side with regions, its name included";
}

TEST(ScanPlan, PlansCombineDriveByDriveAndFlagByFlag)
{
    FileFilterCache first = plan_over({ "Disk", "Backup" });
    FileFilterCache second = plan_over({ "Disk", "Backup" });
    first.scan_drives[0].regions = { FileFilterRegion("Disk:Movies:") };
    second.scan_drives[1].regions.clear();
    first.scan_formats.fill(false);
    second.scan_formats.fill(false);
    first.scan_formats[2] = first.scan_formats[3] = true;
    second.scan_formats[3] = second.scan_formats[4] = true;
    const FileFilterCache both = first.operation_AND(second);
    EXPECT_EQ(drives_text(both), "Disk{Disk:Movies:} Backup{-}");
    EXPECT_EQ(flags_on(both), "3");

    first.scan_drives[1].regions.clear();
    second.scan_drives[0].regions.clear();
    second.scan_drives[1].regions = { FileFilterRegion("Backup:Clips:") };
    const FileFilterCache either = first.operation_OR(second);
    EXPECT_EQ(drives_text(either), "Disk{Disk:Movies:} Backup{Backup:Clips:}");
    EXPECT_EQ(flags_on(either), "2 3 4");
    EXPECT_FALSE(either.scan_formats[56]);

    const FileFilterCache fewer = plan_over({ "Disk" });
    EXPECT_THROW((void)first.operation_AND(fewer), fw::OutOfBoundsException);
    EXPECT_THROW((void)first.operation_OR(fewer), fw::OutOfBoundsException);
}

// The builder: rules written as "13/3 V:Movies:", "9/4 3", "27/1 2" ...
class ScanPlanBuilder : public ::testing::Test {
protected:
    static SmartDataClass rule(const std::string& text)
    {
        SmartDataClass made;
        std::istringstream parts(text);
        std::string code;
        std::getline(parts, code, ' ');
        made.act = std::stoi(code.substr(0, code.find('/')));
        made.crit = std::stoi(code.substr(code.find('/') + 1));
        std::string value;
        std::getline(parts, value);
        if (made.act == 13 || made.act == 1)
            made.dat = value;
        else if (!value.empty())
            made.num = std::stod(value);
        return made;
    }
    static FileFilterCache built(std::int32_t any, const std::vector<std::string>& rules, FileFilterCache plan)
    {
        FileFilter filter;
        filter.smartAny = any;
        for (const std::string& text : rules)
            filter.smartClass.push_back(rule(text));
        movarn::import::FileFilterBuilder::generate_cache(filter, plan);
        return plan;
    }

    fw::ScopedProgramContext context;
};

TEST_F(ScanPlanBuilder, RulesNarrowTheTemplatePlan)
{
    const std::string whole_flags = every_flag_to(55);
    struct Case {
        std::int32_t any;
        std::vector<std::string> rules;
        std::string drives;
        std::string flags;
    };
    const std::vector<Case> cases {
        { 2, { "13/4 hidden", "13/4 Support" }, "V{V:} W{W:}", whole_flags },
        { 2, { "9/3 3" }, "V{V:} W{W:}", "6 7" },
        { 2, { "9/4 3" }, "V{V:} W{W:}", flags_except({ 6, 7 }) },
        { 2, { "14/3 0" }, "V{V:} W{W:}", every_other_flag(0) },
        { 2, { "14/4 0" }, "V{V:} W{W:}", every_other_flag(1) },
        { 2, { "14/4 1" }, "V{V:} W{W:}", every_other_flag(0) },
        { 2, { "14/3 1" }, "V{V:} W{W:}", every_other_flag(1) },
        { 2, { "13/3 V:Movies:" }, "V{V:Movies:} W{-}", whole_flags },
        { 2, { "13/4 V:" }, "V{-} W{W:}", whole_flags },
        { 2, { "13/4 V:Movies:" }, "V{V: -V:Movies:} W{W:}", whole_flags },
        { 2, { "13/3 v:movies:" }, "V{v:movies:} W{-}", whole_flags },
        { 2, { "13/3 Elsewhere:Movies:" }, "V{-} W{-}", whole_flags },
        { 2, { "13/4 Elsewhere:Movies:" }, "V{V:} W{W:}", whole_flags },
        { 2, { "13/1 V:Movies:" }, "V{V:} W{W:}", whole_flags },
        { 1, { "13/3 V:Movies:", "9/3 3" }, "V{V:} W{W:}", whole_flags },
        { 2, { "13/3 V:Movies:", "9/3 3" }, "V{V:Movies:} W{-}", "6 7" },
        { 0, { "13/3 V:Movies:", "9/3 3" }, "V{V:Movies:} W{-}", whole_flags },
        { 2, { "15/3 -3", "15/4 -4", "1/1 trailer", "2/9 100", "10/7 5" }, "V{V:} W{W:}", whole_flags },
        // A level without rules: nothing under any, everything under all.
        { 1, {}, "V{-} W{-}", "" },
        { 2, {}, "V{V:} W{W:}", whole_flags },
    };
    for (const Case& c : cases) {
        const FileFilterCache plan = built(c.any, c.rules, plan_over({ "V", "W" }));
        const std::string what = ::testing::PrintToString(c.rules) + " any " + std::to_string(c.any);
        EXPECT_EQ(drives_text(plan), c.drives) << what;
        EXPECT_EQ(flags_on(plan), c.flags) << what;
        EXPECT_EQ(plan.scan_formats[56], !c.flags.empty()) << what << ": the last flag as in the template";
    }
}

TEST_F(ScanPlanBuilder, GroupsCombineByTheirOwnAnyOrAll)
{
    // All of (any of (in A:x:, in B:y:), kind is video).
    const FileFilterCache plan
        = built(2, { "27/1 2", "13/3 A:x:", "13/3 B:y:", "14/3 0" }, plan_over({ "A", "B", "C" }));
    EXPECT_EQ(drives_text(plan), "A{A:x:} B{B:y:} C{-}");
    EXPECT_EQ(flags_on(plan), every_other_flag(0));

    // Any of (all of (in A:x:, format 1), format 2).
    const FileFilterCache nested = built(1, { "27/2 2", "13/3 A:x:", "9/3 1", "9/3 2" }, plan_over({ "A", "B" }));
    EXPECT_EQ(drives_text(nested), "A{A:} B{B:}");
    EXPECT_EQ(flags_on(nested), "2 3 4 5");

    // A template without drives still gets its formats.
    const FileFilterCache formats_only = built(2, { "13/3 A:x:", "9/3 3" }, FileFilterCache());
    EXPECT_TRUE(formats_only.scan_drives.empty());
    EXPECT_EQ(flags_on(formats_only), "6 7");
}

TEST_F(ScanPlanBuilder, AGroupCountingPastTheEndOfTheRulesEndsThere)
{
    FileFilter filter;
    filter.smartClass = { rule("27/2 5"), rule("13/3 V:Movies:") };
    FileFilterCache plan = plan_over({ "V", "W" });
    std::int32_t position = -1;
    movarn::import::FileFilterBuilder::generate_cache_R(filter, plan, position, 3, 2);
    EXPECT_EQ(drives_text(plan), "V{V:Movies:} W{-}");
    EXPECT_EQ(position, 1);
}

TEST_F(ScanPlanBuilder, VolumeNamesMatchInAnyCase)
{
    FileFilterCache plan;
    plan.scan_drives.emplace_back("Macintosh HD", "/");
    FileFilter filter;
    filter.smartAny = 2;
    filter.smartClass = { rule("13/3 macintosh hd:Movies:") };
    movarn::import::FileFilterBuilder::generate_cache(filter, plan);
    EXPECT_EQ(drives_text(plan), "Macintosh HD{macintosh hd:Movies:}");
}

}
