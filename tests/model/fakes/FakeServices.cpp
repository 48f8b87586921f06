#include "model/fakes/FakeServices.h"

#include "framework/text/Text.h"

#include <algorithm>

namespace movarn::test {

void FakeMainWindow::UpdateSidebar(std::span<const std::int32_t> changed_videos,
    std::span<const std::int32_t> changed_codes, std::int32_t smart_row)
{
    sidebar_updates.push_back(std::to_string(changed_videos.size()) + "|" + std::to_string(changed_codes.size())
        + "|" + std::to_string(smart_row));
}

void FakeMainWindow::QuitPart1()
{
    calls.emplace_back("QuitPart1");
    if (on_QuitPart1)
        on_QuitPart1();
}

void FakeMainWindow::LoadPart1()
{
    calls.emplace_back("LoadPart1");
    if (on_LoadPart1)
        on_LoadPart1();
}

bool FakeMainWindow::Visible(model::MainControl control) const
{
    return std::find(visible_controls.begin(), visible_controls.end(), control) != visible_controls.end();
}

void FakeMainWindow::Invalidate(model::MainControl control)
{
    if (control == model::MainControl::SearchCanvas)
        calls.emplace_back("Invalidate SearchCanvas");
}

void FakeSidebar::setListIndex(std::int32_t row)
{
    selections.push_back(row);
    previous = current;
    current = row;
}

std::int32_t FakeSidebar::numberOfVisibleChildren(std::int32_t row)
{
    const auto& rows = Variables::state().MovieData;
    const auto descends = [&](std::size_t n) {
        for (std::int32_t link = rows[n]->parent, steps = 0; link > 0 && steps < 1000; ++steps) {
            if (link - 1 == row)
                return true;
            link = rows[static_cast<std::size_t>(link - 1)]->parent;
        }
        return false;
    };
    std::int32_t shown = 0;
    for (auto n = static_cast<std::size_t>(row) + 1; n < rows.size() && descends(n); ++n)
        shown += rows[n]->visible ? 1 : 0;
    return shown;
}

std::string FakeArtwork::name_of(const std::shared_ptr<fw::Picture>& picture) const
{
    for (const auto& [name, stand_in] : m_icons) {
        if (picture.get() == reinterpret_cast<const fw::Picture*>(&stand_in))
            return name;
    }
    return {};
}

void FakePrefsWindow::set_box(model::PrefsBox box, std::int32_t value)
{
    calls.push_back("box " + std::to_string(static_cast<int>(box)) + " = " + std::to_string(value));
}

bool FakeSharedHelpers::CreateAlias(const fw::FolderItem& folder, const fw::FolderItem& target, std::string_view name)
{
    aliases.push_back(folder.NativePath() + "|" + target.NativePath() + "|" + std::string(name));
    return true;
}

std::shared_ptr<fw::Picture> FakeArtwork::icon(const std::string& name)
{
    // A pointer that owns nothing: the fake has no pictures to give.
    return std::shared_ptr<fw::Picture>(std::shared_ptr<void>(), reinterpret_cast<fw::Picture*>(&m_icons[name]));
}

std::string FakeFileRecognition::GetFileName(std::string_view name) const
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::string(name);
    const std::string_view extension = name.substr(dot + 1);
    for (const std::string_view known : { "mov", "mp4", "m4v" }) {
        if (fw::text::equals_ci(extension, known))
            return std::string(name.substr(0, dot));
    }
    return std::string(name);
}

ModelTest::ModelTest()
{
    model::Services& services = model::services();
    services.main_window = main_window;
    services.sidebar = sidebar;
    services.artwork = artwork;
    services.library_store = library_store;
    services.shared_helpers = shared_helpers;
    services.prefs_window = prefs_window;
    services.file_recognition = file_recognition;
    services.pictures = pictures;
}

std::shared_ptr<model::MovieDatabase> ModelTest::add_row(const std::string& name, std::int32_t parent)
{
    auto row = std::make_shared<model::MovieDatabase>(false);
    row->name = name;
    row->type = 1;
    row->parent = parent;
    rows().push_back(row);
    return row;
}

std::shared_ptr<model::MovieObject> ModelTest::video(const std::string& display_name)
{
    auto movie = std::make_shared<model::MovieObject>();
    movie->display_name = display_name;
    movie->name = display_name + ".mov";
    return movie;
}

}
