#pragma once

#include "framework/runtime/Event.h"

#include <memory>

namespace movarn::ui {

class CarbonMenuItem;

// The receiver of the menu bar's enabling passes and commands. The menu bar
// disables every item first and then asks the current delegate to enable
// what applies (keyMatching: true when a key press is about to be matched,
// false before a menu opens), and passes it the chosen item. Each window
// holds one for the menus it serves, and focused fields hold their own.
//
// A subclass answers in Event_EnableMenuItems and Event_Action; their
// defaults raise the events the owner bound. An exception of a handler
// passes on to the caller.
class CarbonMenuDelegate {
public:
    virtual ~CarbonMenuDelegate() = default;

    void EnableMenuItems(bool keyMatching) { Event_EnableMenuItems(keyMatching); }
    void Action(const std::shared_ptr<CarbonMenuItem>& item) { Event_Action(item); }

    fw::Event<void(bool keyMatching)> EnableMenuItemsEvent;
    fw::Event<void(const std::shared_ptr<CarbonMenuItem>& item)> ActionEvent;

protected:
    virtual void Event_EnableMenuItems(bool keyMatching) { EnableMenuItemsEvent(keyMatching); }
    virtual void Event_Action(const std::shared_ptr<CarbonMenuItem>& item) { ActionEvent(item); }
};

}
