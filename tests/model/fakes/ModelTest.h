#pragma once

#include "framework/base/ProgramContext.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/fakes/FakeMainWindow.h"
#include "model/fakes/FakeMediaFolders.h"
#include "model/fakes/FakeSidebar.h"
#include "model/fakes/FakeSidebarArtwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace movarn::test {

// A fresh program context with fakes of what the data model asks of later
// layers installed, and helpers to lay out rows.
class ModelTest : public ::testing::Test {
protected:
    ModelTest();

    [[nodiscard]] static Variables::State& globals() { return Variables::state(); }
    [[nodiscard]] static std::vector<std::shared_ptr<model::MovieDatabase>>& rows() { return globals().MovieData; }
    // Appends a row (kind 1 unless told) and answers it.
    std::shared_ptr<model::MovieDatabase> add_row(const std::string& name, std::int32_t parent = 0);
    [[nodiscard]] static std::shared_ptr<model::MovieObject> video(const std::string& display_name);

    fw::ScopedProgramContext m_context;
    std::shared_ptr<FakeMainWindow> main_window { std::make_shared<FakeMainWindow>() };
    std::shared_ptr<FakeSidebar> sidebar { std::make_shared<FakeSidebar>() };
    std::shared_ptr<FakeSidebarArtwork> artwork { std::make_shared<FakeSidebarArtwork>() };
    std::shared_ptr<FakeMediaFolders> media_folders { std::make_shared<FakeMediaFolders>() };
};

}
