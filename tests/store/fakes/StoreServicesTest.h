#pragma once

#include "model/fakes/ModelTest.h"
#include "store/fakes/FakeApplication.h"
#include "store/fakes/FakeImports.h"
#include "store/fakes/FakeMessages.h"
#include "store/fakes/FakeOpenPanel.h"
#include "store/fakes/FakePictures.h"
#include "store/fakes/FakePrefsWindow.h"
#include "store/fakes/FakeStoreSidebar.h"
#include "store/fakes/FakeStoreWindow.h"

#include <memory>

namespace movarn::test {

// A fresh program context with fakes of everything the data model and the
// library files ask of later layers.
class StoreServicesTest : public ModelTest {
protected:
    StoreServicesTest();

    std::shared_ptr<FakeStoreWindow> window { std::make_shared<FakeStoreWindow>() };
    std::shared_ptr<FakeStoreSidebar> store_sidebar { std::make_shared<FakeStoreSidebar>() };
    std::shared_ptr<FakeApplication> application { std::make_shared<FakeApplication>() };
    std::shared_ptr<FakeOpenPanel> open_panel { std::make_shared<FakeOpenPanel>() };
    std::shared_ptr<FakeMessages> messages { std::make_shared<FakeMessages>() };
    std::shared_ptr<FakeImports> imports { std::make_shared<FakeImports>() };
    std::shared_ptr<FakePrefsWindow> prefs_window { std::make_shared<FakePrefsWindow>() };
    std::shared_ptr<FakePictures> pictures { std::make_shared<FakePictures>() };
};

}
