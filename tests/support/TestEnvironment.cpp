#include "support/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>

namespace movarn::test {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "movarn-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

ScopedHome::ScopedHome()
{
    const std::pair<const char*, std::string> variables[] = {
        { "HOME", m_dir.path() },
        { "XDG_DATA_HOME", m_dir.path() + "/data" },
        { "XDG_CONFIG_HOME", m_dir.path() + "/config" },
        { "TMPDIR", m_dir.path() + "/tmp" },
    };
    for (const auto& [name, value] : variables) {
        if (const char* old = std::getenv(name))
            m_saved.emplace_back(name, old);
        else
            m_unset.emplace_back(name);
        ::mkdir(value.c_str(), 0755);
        ::setenv(name, value.c_str(), 1);
    }
}

ScopedHome::~ScopedHome()
{
    for (const auto& [name, value] : m_saved)
        ::setenv(name.c_str(), value.c_str(), 1);
    for (const auto& name : m_unset)
        ::unsetenv(name.c_str());
}

std::string read_file(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}
