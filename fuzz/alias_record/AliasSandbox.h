#pragma once

#include "framework/files/Volume.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The folders where alias records are made (the seeds) and resolved (the
// fuzz target): two volumes, "Computer" and "Disk", inside a temporary
// folder, holding a few files and folders. Made once per process, removed
// at exit.
namespace movarn::fuzz {

class AliasSandbox final {
public:
    AliasSandbox()
    {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/movarn-alias-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_root = pattern;
        const std::string computer = m_root + "/Computer";
        const std::string disk = m_root + "/media/Disk";
        for (const std::string& folder : { computer + "/Movies/Show", disk + "/Films" })
            std::filesystem::create_directories(folder);
        for (const std::string& file : { computer + "/Movies/clip.mov", computer + "/Movies/Show/episode 1.mkv",
                 disk + "/Films/film.mp4" }) {
            std::ofstream(file) << file;
            m_items.push_back(file);
        }
        m_items.push_back(computer + "/Movies/Show");
        m_items.push_back(disk + "/Films");
        m_table.set_volumes({ { "Computer", computer }, { "Disk", disk } });
    }
    ~AliasSandbox()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    AliasSandbox(const AliasSandbox&) = delete;
    AliasSandbox& operator=(const AliasSandbox&) = delete;

    [[nodiscard]] const std::string& root() const { return m_root; }
    [[nodiscard]] const fw::FixedVolumeTable& table() const { return m_table; }
    // The files and folders records are made of.
    [[nodiscard]] const std::vector<std::string>& items() const { return m_items; }

private:
    std::string m_root;
    fw::FixedVolumeTable m_table { {} };
    std::vector<std::string> m_items;
};

}
