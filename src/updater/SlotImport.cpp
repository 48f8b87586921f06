#include "updater/SlotImport.h"

#include "core/Core_Carbon.h"
#include "framework/base/Saturate.h"
#include "framework/files/FileReference.h"
#include "framework/media/MediaFile.h"
#include "import/exchange/FileIdentity.h"
#include "import/exchange/JobFileLayout.h"
#include "library/LibraryClass.h"
#include "updater/Placement.h"
#include "updater/Thumbnail.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace movarn::updater {

namespace {

namespace status = import::slot_status;

bool is_plain_name(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos;
}

void report(const import::JobSlot& slot, const std::string& what)
{
    std::cerr << "movarn-updater: " << slot.path << ": " << what << '\n';
}

// The folders of the library that the file and its thumbnail go into; the
// Trash's for list index -1.
struct Destination {
    fw::FolderItem files;
    fw::FolderItem thumbnails;
};

std::optional<Destination> destination_of(const import::UpdaterArguments& arguments)
{
    if (!arguments.library_folders)
        return std::nullopt;
    const import::LibraryFolders& folders = *arguments.library_folders;
    if (arguments.list_index != -1)
        return Destination { fw::FolderItem(folders.all_videos), fw::FolderItem(folders.thumbnails) };
    const auto cache = fw::FolderItem(folders.thumbnails).Parent();
    if (!cache)
        return std::nullopt;
    return Destination { fw::FolderItem(folders.trash), fw::FolderItem(cache->NativePath() + "/Trash") };
}

import::FileRecord make_record(const import::JobSlot& slot, const fw::MediaInfo& info, const fw::FolderItem& original,
    std::uint64_t hash)
{
    import::FileRecord record;
    record.header.name = slot.free_name;
    record.header.previous_import_path = original.NativePath();
    record.date = original.CreationDate();
    record.size = slot.identity.size;
    record.time = fw::saturating_round<std::int32_t>(info.length * 1000.0);
    record.width = info.width;
    record.height = info.height;
    record.hash = hash;
    record.display_number = static_cast<std::uint32_t>(std::max(info.tags.track, 0));
    record.texts = { info.tags.author, info.tags.album, info.tags.genre, info.tags.notes, info.tags.keywords,
        info.tags.title };
    record.type = static_cast<std::int8_t>(slot.format_code());
    record.is_protected = info.encrypted;
    return record;
}

void locate(import::FileRecord& record, const fw::FolderItem& video_file)
{
    record.path = video_file.AbsolutePath();
    const fw::MemoryBlock alias = Core_Carbon::FSRef_generate_AliasRecord(fw::FileReference::of(video_file));
    if (!alias.is_nil() && alias.Size() > 0)
        record.alias.assign(alias.bytes().begin(), alias.bytes().end());
    record.date_added = fw::Date();
}

bool puts_file_into_library(std::int32_t library_type)
{
    return library_type == library::library_type::copy_to_library || library_type == library::library_type::move_to_library;
}

void remove_file(const std::optional<fw::FolderItem>& file)
{
    if (file)
        std::remove(file->NativePath().c_str());
}

}

std::optional<std::int16_t> import_slot(const import::JobSlot& slot, SlotImportContext& context)
{
    const import::UpdaterArguments& arguments = context.arguments;
    if (slot.path.empty() || slot.path.front() != '/' || !is_plain_name(slot.free_name)) {
        report(slot, "the slot names no file or no usable name");
        return status::kFileChanged;
    }
    const fw::FolderItem original(slot.path);
    const auto identity = import::FileIdentity::of(slot.path);
    if (!identity || *identity != slot.identity) {
        report(slot, "not the file that was queued");
        return status::kFileChanged;
    }
    const std::uint64_t hash = Core_Carbon::FSRef_file_hash(fw::FileReference::of(original), identity->size);
    if (hash != slot.file_hash) {
        report(slot, "changed since it was queued");
        return status::kFileChanged;
    }

    const auto out_of_time = [&] { return std::chrono::steady_clock::now() >= context.deadline; };
    auto media = fw::MediaFile::open(slot.path, context.deadline);
    if (!media) {
        report(slot, media.error().message);
        return media.error().code == ETIMEDOUT ? status::kFileChanged : status::kNothingDecodes;
    }
    const fw::MediaInfo& info = media.value().info();
    std::optional<fw::RgbImage> picture;
    // A protected file's pictures cannot be decoded; it is imported as it is.
    if (!info.encrypted) {
        auto chosen = thumbnail_picture(media.value(), arguments.preview_from);
        if (chosen)
            picture = std::move(chosen.value());
        else if (chosen.error().code == ETIMEDOUT)
            return status::kFileChanged;
        if ((info.width == 0 || !chosen) && !media.value().audio_decodes()) {
            report(slot, "nothing of it decodes");
            return out_of_time() ? status::kFileChanged : status::kNothingDecodes;
        }
    }

    import::FileRecord record = make_record(slot, info, original, hash);
    const auto destination = destination_of(arguments);
    if (!destination) {
        // A copy or a move needs the library's folders; without them nothing
        // is put anywhere. A link library names the file as it stands.
        if (puts_file_into_library(arguments.library_type)) {
            report(slot, "the library's folders are missing");
            return status::kNotCopied;
        }
        locate(record, original);
        return context.results.write(record) ? status::kImported : status::kNotCopied;
    }
    std::optional<fw::FolderItem> thumbnail;
    if (picture) {
        thumbnail = destination->thumbnails.TrueChild(slot.free_name);
        if (thumbnail && !write_thumbnail(*picture, *thumbnail))
            thumbnail.reset();
    }

    std::optional<fw::FolderItem> moving_folder;
    if (!arguments.moving_folder.empty())
        moving_folder = fw::FolderItem(arguments.moving_folder);
    Placement placement(arguments.library_type, original, destination->files, slot.free_name, moving_folder,
        QueuedContent { slot.identity.size, slot.file_hash });
    SlotStages& stages = context.stages;
    if (!stages.take_write_lock()) {
        remove_file(thumbnail);
        return std::nullopt;
    }
    const auto give_up = [&](std::optional<std::int16_t> status, const std::string& why) {
        if (!why.empty())
            report(slot, why);
        remove_file(thumbnail);
        return status;
    };
    if (!placement.choose_name())
        return give_up(status::kNotCopied, std::string("no name in the library: ") + std::strerror(placement.error()));
    if (!stages.show_placing(status::kWriting, placement.name()))
        return give_up(std::nullopt, {});
    if (!placement.write()) {
        if (placement.source_changed())
            return give_up(status::kFileChanged, "changed while it was copied");
        return give_up(status::kNotCopied, std::string("not put into the library: ") + std::strerror(placement.error()));
    }
    if (!stages.show_placing(status::kFinishing, placement.name())) {
        (void)placement.undo();
        return give_up(std::nullopt, {});
    }
    if (!placement.finish())
        return give_up(status::kNotCopied, std::string("not put into the library: ") + std::strerror(placement.error()));

    record.header.name = placement.name();
    record.header.moved = placement.moved();
    if (placement.moved()) {
        record.previous_name = original.Name();
        if (const auto former_folder = original.Parent())
            record.header.previous_import_path = former_folder->NativePath();
    }
    // The thumbnail is named like the video.
    if (thumbnail && placement.name() != slot.free_name) {
        const auto renamed = destination->thumbnails.TrueChild(placement.name());
        if (renamed && std::rename(thumbnail->NativePath().c_str(), renamed->NativePath().c_str()) == 0)
            thumbnail = renamed;
    }
    locate(record, placement.video_file());
    // A move is complete only once its record is written: without the record
    // the file goes back where it was.
    if (auto written = context.results.write(record); !written) {
        if (!placement.undo()) {
            report(slot, "cannot go back from " + placement.video_file().NativePath());
            stages.report_file_at(placement.video_file().NativePath());
        }
        return give_up(status::kNotCopied, written.error().message);
    }
    placement.commit();
    return status::kImported;
}

}
