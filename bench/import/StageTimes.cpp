#include "StageTimes.h"

#include "core/Core_Carbon.h"
#include "framework/files/FileReference.h"
#include "framework/media/MediaFile.h"
#include "import/exchange/FileIdentity.h"
#include "import/exchange/ResultFileCodec.h"
#include "updater/SlotImport.h"
#include "updater/Thumbnail.h"

#include <chrono>
#include <filesystem>
#include <functional>

namespace movarn::bench {

namespace {

using Clock = std::chrono::steady_clock;

double timed(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The helper's own stages run in this process and need no job file.
class NoStages final : public updater::SlotStages {
public:
    bool begin_writing() override { return true; }
    bool begin_finishing() override { return true; }
    void end_writing() override { }
};

}

StageTimes measure_stages(const std::vector<std::string>& files, const std::string& library_root)
{
    for (const char* folder : { "/All Videos", "/Trash", "/Caches/All Videos", "/Caches/Trash", "/Stages" })
        std::filesystem::create_directories(library_root + folder);
    import::UpdaterArguments arguments;
    arguments.program_pid = 1;
    arguments.library_type = 1;
    arguments.library_folders = import::LibraryFolders { library_root + "/Caches/All Videos",
        library_root + "/All Videos", library_root + "/Trash" };
    auto results = import::ResultFileWriter::open(fw::FolderItem(library_root + "/results"), import::kResultFileVersion, false);
    NoStages stages;

    StageTimes total;
    double whole = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& path = files[i];
        import::JobSlot slot;
        total.check += timed([&] {
            slot.identity = import::FileIdentity::of(path).value_or(import::FileIdentity {});
            slot.file_hash = Core_Carbon::FSRef_file_hash(fw::FileReference::of(fw::FolderItem(path)), slot.identity.size);
        });
        std::optional<fw::MediaFile> media;
        total.probe += timed([&] {
            auto opened = fw::MediaFile::open(path, Clock::now() + std::chrono::seconds(60));
            if (opened)
                media.emplace(std::move(opened.value()));
        });
        if (!media)
            continue;
        std::optional<fw::RgbImage> picture;
        total.frame += timed([&] {
            auto chosen = updater::thumbnail_picture(*media, 10);
            if (chosen)
                picture = std::move(chosen.value());
        });
        if (picture) {
            total.thumbnail_file += timed([&] {
                (void)updater::write_thumbnail(*picture, fw::FolderItem(library_root + "/Stages/" + std::to_string(i)));
            });
        }
        slot.path = path;
        slot.free_name = "video " + std::to_string(i) + ".mp4";
        slot.type_and_extension = 0x13;
        updater::SlotImportContext context { arguments, results.value(), stages, Clock::now() + std::chrono::seconds(60) };
        whole += timed([&] { (void)updater::import_slot(slot, context); });
    }
    total.link_and_record = whole - (total.probe + total.frame + total.thumbnail_file + total.check);
    const double count = static_cast<double>(std::max<std::size_t>(files.size(), 1));
    for (double* stage : { &total.check, &total.probe, &total.frame, &total.thumbnail_file, &total.link_and_record })
        *stage /= count;
    return total;
}

}
