#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Window.h"
#include "import/results/ImportWindowServices.h"
#include "ui/toolkit/fields/StatusLineWindows.h"

#include <cstdint>
#include <memory>
#include <string>

namespace fw {
class StaticText;
}

namespace movarn::model {
class MovieObject;
}

namespace movarn::ui {

class MainWindow;
class StaticText_truncator;

// The import progress sheet: a window that is opened and hidden at once and
// keeps the sheet's state and its two labels, while the main window's
// overlay panel shows it to the user (title, "Stop" and "Skip Video", the
// status line in ImportText's colour and a card of the file reported
// last). WindowManager's ImportWindow_open is set from its opening to its
// closing; it answers the import results' progress lines and the status
// line's colour while open (installed as it opens, taken out as it closes).
class ImportWindow final : public fw::Window, public import::ImportWindowServices, public StatusLineWindows {
public:
    explicit ImportWindow(MainWindow& main);

    // The open sheet over that main window, or a new one, opened now.
    static std::shared_ptr<ImportWindow> instance(MainWindow& main);
    // The open sheet, or nullptr.
    [[nodiscard]] static std::shared_ptr<ImportWindow> open_instance();

    // The file the coordinator reported last (the card shows it at the
    // report after): its name, its library (0 the current one, n the
    // library at n - 1) and its 1-based place in that library.
    std::string previous_file_name;
    std::int32_t previous_library_index { 0 };
    std::int32_t previous_library_mov_index { 0 };

    StaticText_truncator* ImportText { nullptr };
    fw::StaticText* ProgressText { nullptr };

    // Brings the card and the status line up to the coordinator's report.
    void update_file_name();
    // The counts line and the status line of the results' progress; the
    // progress value and maximum are not shown.
    void update_progress(const std::string& counts, const std::string& status, std::int32_t value, std::int32_t maximum);

    void update_progress(const std::string& counts_line, const std::string& summary_line) override;
    [[nodiscard]] fw::Color ImportText_TextColor() override;

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    void fill_card();
    // The card's cover, folder line and size, for the file of the report
    // before.
    void fill_card_details(model::MovieObject& card, MainWindow& main);
    void show_looking_for_text();
    void set_status_line(const std::string& text);
    // "Skip Video" takes the Stop button's colour again.
    void calm_skip_button();

    std::weak_ptr<MainWindow> m_main;
};

}
