#pragma once

#include "framework/gui/Graphics.h"
#include "ui/artwork/CatalogueTable.h"
#include "ui/artwork/ResourceFile.h"

#include <map>
#include <memory>
#include <vector>

namespace movarn::test {

// A resource file for tests: the pictures it is given, each request
// counted, each answered with a new picture of the given size and grey
// level. Names not given are missing. Copies share the file and the counts.
class FakeResources {
public:
    FakeResources()
        : m_file(std::make_shared<artwork::ResourceFile>())
        , m_requests(std::make_shared<std::map<int, int>>())
    {
    }

    void add(artwork::PictureName name, int width, int height, int level)
    {
        const int id = artwork::resource_id(name);
        m_file->add_picture(id, [requests = m_requests, id, width, height, level] {
            ++(*requests)[id];
            fw::Picture picture(width, height);
            picture.Graphics().SetForeColor(fw::grey(level));
            picture.Graphics().FillRect(0, 0, width, height);
            return picture;
        });
    }

    // A picture of one row (or column) of the given grey levels.
    void add_levels(artwork::PictureName name, std::vector<int> levels)
    {
        const int id = artwork::resource_id(name);
        m_file->add_picture(id, [requests = m_requests, id, levels] {
            ++(*requests)[id];
            fw::Picture picture(static_cast<int>(levels.size()), 1);
            for (std::size_t x = 0; x < levels.size(); ++x)
                picture.SetPixel(static_cast<int>(x), 0, fw::grey(levels[x]));
            return picture;
        });
    }

    [[nodiscard]] int requests(artwork::PictureName name) const
    {
        const auto found = m_requests->find(artwork::resource_id(name));
        return found == m_requests->end() ? 0 : found->second;
    }

    [[nodiscard]] std::shared_ptr<const artwork::ResourceFile> file() const { return m_file; }

private:
    std::shared_ptr<artwork::ResourceFile> m_file;
    std::shared_ptr<std::map<int, int>> m_requests;
};

}
