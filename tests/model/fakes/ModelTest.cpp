#include "model/fakes/ModelTest.h"

namespace movarn::test {

ModelTest::ModelTest()
{
    fw::ProgramContext& context = m_context.get();
    context.install<model::MainWindowServices>(main_window);
    context.install<model::SidebarServices>(sidebar);
    context.install<model::SidebarArtwork>(artwork);
    context.install<model::MediaFolderServices>(media_folders);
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
