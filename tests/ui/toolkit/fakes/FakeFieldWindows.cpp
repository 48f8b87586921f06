#include "ui/toolkit/fakes/FakeFieldWindows.h"

#include "support/InstallUnowned.h"

namespace movarn::test {

namespace {

// The preferences window and the smart editor answer from the fake's data
// and record into its journal; each names its own window().
class FakePrefsWindow final : public ui::FieldsPrefsWindow {
public:
    explicit FakePrefsWindow(FakeFieldWindows& fake) : m_fake(fake) { }

    fw::Window* window() override { return m_fake.prefs; }
    std::shared_ptr<ui::CarbonMenuDelegate> MenuBar1() override { return m_fake.prefs_delegate; }
    void Show() override { m_fake.calls.push_back("prefs show"); }
    int Toolbar_index() override { return m_fake.prefs_pane; }
    void Toolbar_setIndex(int pane) override { m_fake.calls.push_back("prefs toolbar " + std::to_string(pane)); }
    void switch_to_pane(int pane) override { m_fake.calls.push_back("prefs pane " + std::to_string(pane)); }
    void SetPrefPaneOpen(int pane) override { m_fake.calls.push_back("prefs opens on " + std::to_string(pane)); }
    void LibraryNameField_edit() override { m_fake.calls.push_back("edit library name"); }

private:
    FakeFieldWindows& m_fake;
};

class FakeSmartWindow final : public ui::FieldsSmartWindow {
public:
    explicit FakeSmartWindow(FakeFieldWindows& fake) : m_fake(fake) { }

    fw::Window* window() override { return m_fake.smart; }
    std::shared_ptr<ui::CarbonMenuDelegate> MenuBar1() override { return m_fake.smart_delegate; }
    void new_from_search() override { m_fake.calls.push_back("smart playlist from search"); }

private:
    FakeFieldWindows& m_fake;
};

}

void FakeFieldWindows::install()
{
    install_unowned<ui::FieldsMainWindow>(*this);
    fw::program_context().install<ui::FieldsPrefsWindow>(std::make_shared<FakePrefsWindow>(*this));
    fw::program_context().install<ui::FieldsSmartWindow>(std::make_shared<FakeSmartWindow>(*this));
    install_unowned<ui::FieldsOtherWindows>(*this);
    install_unowned<ui::StatusLineWindows>(*this);
    install_unowned<ui::CarbonDeclaresServices>(*this);
}

void FakeDropDown::Show()
{
    calls.push_back("show");
    auto& globals = FakeComboBox_MenuGlobals::state();
    globals.opened = true;
    if (globals.combobox_ref)
        globals.original_text = globals.combobox_ref->text();
}

void FakeDropDown::Close()
{
    calls.push_back("close");
    auto& globals = FakeComboBox_MenuGlobals::state();
    globals.opened = false;
    if (ui::FakeComboBox* field = globals.combobox_ref)
        field->call_HidingMenu();
    globals.combobox_ref = nullptr;
    globals.original_text.clear();
    globals.cover_canvas = nullptr;
}

void FakeDropDown::cancel()
{
    calls.push_back("cancel");
    auto& globals = FakeComboBox_MenuGlobals::state();
    if (ui::FakeComboBox* field = globals.combobox_ref) {
        field->Settext(globals.original_text);
        field->select_all();
    }
    Close();
}

void FakeDropDown::install()
{
    install_unowned<ui::FakeComboBox_MenuWindow>(*this);
}

}
