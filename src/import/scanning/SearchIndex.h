#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace movarn::import {

// One video file a desktop search index reports.
struct SearchResult {
    std::string path;
    std::string name;
    std::int64_t size { 0 };
    std::int32_t format_type { 0 };   // the format number its content type maps to
};

// A desktop search index that the file worker may ask instead of walking
// folders. The program asks none on this system: no folder is covered, so
// every queued folder is walked. Tests install one.
class SearchIndex {
public:
    virtual ~SearchIndex() = default;
    // Whether the index covers the folder (absolute path).
    [[nodiscard]] virtual bool covers(const std::string& /*folder*/) const { return false; }
    // Runs one query over the folders for video files and hands each result
    // to found as it comes in; stops early when canceled answers true.
    virtual void search(const std::vector<std::string>& /*scopes*/, const std::function<void(const SearchResult&)>& /*found*/,
        const std::function<bool()>& /*canceled*/) { }
};

}
