#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace movarn::bench {

// A home folder of its own for the run, so a benchmark never touches the
// user's libraries.
class TemporaryHome final {
public:
    TemporaryHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "movarn-bench-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
        ::setenv("HOME", m_path.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_path + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (m_path + "/config").c_str(), 1);
    }
    ~TemporaryHome() { std::filesystem::remove_all(m_path); }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

private:
    std::string m_path;
};

}
