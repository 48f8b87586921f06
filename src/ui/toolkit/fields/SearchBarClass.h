#pragma once

#include "ui/toolkit/canvases/UpdateCanvas.h"

#include <string>
#include <vector>

namespace movarn::ui {

// The dark strip of scope buttons shown across the top of the browser while
// a search is active: one bold label per scope ("All", "Name", ...), the
// chosen one on a selected face, the hovered one on a hover face and a
// pressed one on a pushed face, and a Save button at the right end that
// makes a smart playlist of the search. It acts on the main window itself:
// every press focuses the browser, a new scope runs the search again.
//
// It keeps two sets of buttons, the normal set and the iPod set, and shows
// a copy of one of them (names, sizes).
class SearchBarClass final : public UpdateCanvas {
public:
    static constexpr double first_margin = 6;

    std::vector<std::string> names;
    std::vector<int> sizes;
    int selectedIndex { 0 };
    int mouseOverIndex { -1 };
    bool buttonDown { false };
    int buttonDownIndex { 0 };
    bool savepushed { false };
    double margin { first_margin };
    bool saveDown { false };
    bool ipod_mode { false };
    std::vector<std::string> norm_names;
    std::vector<int> norm_sizes;
    std::vector<std::string> ipod_names;
    std::vector<int> ipod_sizes;
    int ipod_selected_index { 0 };
    int norm_selected_index { 0 };
    int totalsize { 0 };
    bool save_button_visible { true };
    bool activated2 { true };

    using UpdateCanvas::update;

    void addButton(const std::string& label);
    void RefreshMe() { UpdateCanvas::update(); }
    // The scope button at a point, or -1.
    [[nodiscard]] int getChosenButton(int x, int y) const;
    void setwidth(int width);
    void set_ipod_mode(bool on);
    void set_selected_index(int index);
    void set_save_button_visibility(bool visible);
    void deactivate();
    void activate();
    // Draws the whole bar into g.
    void update(fw::Graphics& g);

    // Where button i's label starts.
    [[nodiscard]] double label_position(int index) const;
    [[nodiscard]] bool in_save_button(int x, int y) const;

protected:
    void Event_Open() override;
    void Event_PaintContent(fw::Graphics& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_MouseMove(int x, int y) override;
    void Event_MouseExit() override;
};

}
