#pragma once

#include <string>
#include <vector>

namespace movarn::test {

// Makes icons come from a desktop's usual icon theme (Adwaita, else
// breeze) in the system's icon folders while the object lives, so that
// screenshots show what users of such a desktop see; the offscreen
// platform has no theme of its own. Does nothing where neither is
// installed.
class ScopedDesktopIconTheme final {
public:
    ScopedDesktopIconTheme();
    ~ScopedDesktopIconTheme();
    ScopedDesktopIconTheme(const ScopedDesktopIconTheme&) = delete;
    ScopedDesktopIconTheme& operator=(const ScopedDesktopIconTheme&) = delete;

private:
    std::string m_saved_theme;
    std::vector<std::string> m_saved_paths;
};

}
