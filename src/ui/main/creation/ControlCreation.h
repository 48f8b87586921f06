#pragma once

// The steps of making one control of the main window, shared by the five
// creation blocks: make it and add it under its name; find it again as its
// class and apply its settings (its class's defaults first); give an
// auto-completing field its Edit menu handlers; find it again and bind its
// events one by one. Settings come before any binding, so nothing a setting
// raises reaches a handler.

#include "ui/main/MainState.h"
#include "ui/main/MainWindow.h"
#include "ui/main/creation/ClassDefaults.h"

#include <utility>

namespace movarn::ui {

template <class T, class... Args>
ControlEntry& MainWindow::create_control(fw::ControlName name, std::string_view class_name, std::string_view parent,
    Args&&... args)
{
    const int index = name.index;
    T* made = parent.empty() ? add<T>(std::move(name), std::forward<Args>(args)...)
                             : add_in<T>(control_as<fw::Control>(parent), std::move(name), std::forward<Args>(args)...);
    ControlEntry& entry = m_controls.emplace_back();
    entry.name = made->Name();
    entry.index = index;
    entry.class_name = class_name;
    entry.visual = made;
    return entry;
}

template <class T>
ControlEntry& MainWindow::create_member(std::string_view name, std::string_view class_name)
{
    auto made = std::make_shared<MemberOf<T>>(*this);
    ControlEntry& entry = m_controls.emplace_back();
    entry.name = name;
    entry.class_name = class_name;
    entry.member = std::move(made);
    return entry;
}

template <class T>
T& MainWindow::find_as(const ControlEntry& entry) const
{
    if (entry.member)
        return member_as<T>(entry.name);
    return control_as<T>(entry.name, entry.index);
}

template <class T, class Settings>
void MainWindow::apply_settings(const ControlEntry& entry, Settings&& settings)
{
    T& control = find_as<T>(entry);
    apply_class_defaults(control);
    std::forward<Settings>(settings)(control);
}

template <class T, class Signature, class Owner, class Method>
void MainWindow::bind(ControlEntry& entry, std::string_view event, fw::Event<Signature> Owner::*member, Method method,
    std::string_view method_name)
{
    T& control = find_as<T>(entry);
    const ControlEntry* source = &entry;
    (control.*member) = [this, source, method, handler = std::string(method_name)](auto&&... args) -> decltype(auto) {
        if (const auto& observer = main_state().handler_observer)
            observer(*source, handler);
        const ControlEntry* outer = std::exchange(m_event_source, source);
        struct Restore {
            MainWindow& window;
            const ControlEntry* outer;
            ~Restore() { window.m_event_source = outer; }
        } restore { *this, outer };
        return (this->*method)(std::forward<decltype(args)>(args)...);
    };
    entry.bindings.push_back({ std::string(event), std::string(method_name) });
}

}
