#include "StageTimes.h"

#include "core/Core_Carbon.h"
#include "framework/base/Saturate.h"
#include "framework/files/FileReference.h"
#include "framework/media/MediaFile.h"
#include "import/exchange/FileIdentity.h"
#include "import/exchange/ResultFileCodec.h"
#include "import/exchange/ResultFileWriter.h"
#include "library/LibraryClass.h"
#include "updater/Placement.h"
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

}

StageTimes measure_stages(const std::vector<std::string>& files, const std::string& library_root)
{
    const std::string library = library_root + "/All Videos";
    const std::string thumbnails = library_root + "/Thumbnails";
    std::filesystem::create_directories(library);
    std::filesystem::create_directories(thumbnails);
    auto results = import::ResultFileWriter::open(fw::FolderItem(library_root + "/results"), import::kResultFileVersion, false);

    StageTimes total;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& path = files[i];
        const std::string name = "video " + std::to_string(i) + ".mp4";
        total.check += timed([&] {
            const auto identity = import::FileIdentity::of(path);
            (void)Core_Carbon::FSRef_file_hash(fw::FileReference::of(fw::FolderItem(path)), identity ? identity->size : 0);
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
        if (picture)
            total.thumbnail_file += timed([&] { (void)updater::write_thumbnail(*picture, fw::FolderItem(thumbnails + "/" + name)); });
        total.link += timed([&] {
            updater::Placement placement(library::library_type::keep_in_place, fw::FolderItem(path), fw::FolderItem(library),
                name, std::nullopt, {});
            if (placement.choose_name() && placement.write() && placement.finish())
                placement.commit();
        });
        total.record += timed([&] {
            const fw::FolderItem file(path);
            import::FileRecord record;
            record.header.name = name;
            record.header.previous_import_path = path;
            record.date = file.CreationDate();
            record.time = fw::saturating_round<std::int32_t>(media->info().length * 1000);
            record.width = media->info().width;
            record.height = media->info().height;
            record.path = file.AbsolutePath();
            const auto alias = Core_Carbon::FSRef_generate_AliasRecord(fw::FileReference::of(file));
            if (!alias.is_nil() && alias.Size() > 0)
                record.alias.assign(alias.bytes().begin(), alias.bytes().end());
            (void)results.value().write(record);
        });
    }
    const double count = static_cast<double>(std::max<std::size_t>(files.size(), 1));
    for (double* stage : { &total.check, &total.probe, &total.frame, &total.thumbnail_file, &total.link, &total.record })
        *stage /= count;
    return total;
}

}
