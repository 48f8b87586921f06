#pragma once

#include "framework/base/Result.h"
#include "store/PreferencesApply.h"

#include <functional>
#include <initializer_list>

namespace movarn::ui {

// Writes the preferences ("Movarn Settings", replaced safely), deletes the
// legacy "Sharing Settings", writes the version marker "Movarn Preferences"
// when there is none (an existing one is never rewritten) and then, whatever
// happened before, the list of libraries. Nothing at all while the program
// is crashing. Answers the preferences' failure; an exception of their
// writer passes on after the list is written.
fw::Result<void> save_preferences(const store::PreferencesHost& host);

// Runs every save even when one fails, then the finishing step, and only
// then raises the first failure.
void run_all_saves(std::initializer_list<std::function<void()>> saves, const std::function<void()>& finish);

}
