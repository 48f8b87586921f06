#pragma once

#include "framework/gui/EditField.h"
#include "framework/gui/Window.h"

#include <string>
#include <vector>

namespace movarn::test {

// A window with one text field, recording the keys that reach the field
// (which still takes them); for tests of what keys the menus leave to it.
class FieldWindow final : public fw::Window {
public:
    explicit FieldWindow(int frame = DocumentFrame)
    {
        SetFrame(frame);
        SetBounds(200, 200, 300, 100);
        Field = add<fw::EditField>("Field");
        Field->SetBounds(10, 10, 200, 24);
        Field->KeyDown = [this](const std::string& key) {
            field_keys.push_back(key);
            return false;
        };
    }

    fw::EditField* Field { nullptr };
    std::vector<std::string> field_keys;
};

}
