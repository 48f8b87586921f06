#pragma once

namespace movarn::ui {

struct SidebarRebuild;
struct SidebarValueGroup;

// The steps of the sidebar rebuild that make and remove the date rows below
// the library row and the value rows below Authors, Albums, Genres and
// Tags. The date and value groups install their implementation in the
// program context; until then these steps make and remove nothing.
class SidebarGroupSteps {
public:
    virtual ~SidebarGroupSteps() = default;

    // Inserts the missing year, month and day rows and gives each day row
    // its stretch of rebuild.date_sorted.
    virtual void UpdateDateRows(SidebarRebuild& /*rebuild*/) { }
    // Makes the group's value rows and computes each one's videos.
    virtual void UpdateValueRows(SidebarRebuild& /*rebuild*/, SidebarValueGroup& /*group*/) { }
    // Removes the date rows left without videos.
    virtual void RemoveEmptyDateRows(SidebarRebuild& /*rebuild*/) { }
    // Removes the group's empty value rows and shows or hides its rows by
    // its setting.
    virtual void RemoveEmptyValueRows(SidebarRebuild& /*rebuild*/, SidebarValueGroup& /*group*/) { }
};

// The implementation in the program context.
[[nodiscard]] SidebarGroupSteps& sidebar_group_steps();

}
