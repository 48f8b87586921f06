#include "import/scanning/DuplicatesList.h"

#include "core/FileManagement.h"

namespace movarn::import {

namespace {

constexpr std::string_view kListName = "Movarn Duplicates";
constexpr std::string_view kOldListName = "Movarn Duplicates (old)";

}

std::unique_ptr<DuplicatesList> DuplicatesList::open(const fw::FolderItem& data_folder)
{
    std::optional<fw::FolderItem> file = data_folder.TrueChild(kListName);
    if (!file)
        return nullptr;
    if (file->Exists() || file->IsSymbolicLink()) {
        const std::string old_name = FileManagement::make_file_name_unique(data_folder, kOldListName, nullptr);
        file->SetName(old_name);
        file = data_folder.TrueChild(kListName);
        if (file->Exists() || file->IsSymbolicLink())
            return nullptr;
    }
    auto stream = std::make_unique<core::StringBinaryStream>(*file, core::StringBinaryStream::Create);
    return std::unique_ptr<DuplicatesList>(new DuplicatesList(std::move(stream)));
}

void DuplicatesList::add_record(std::uint64_t fingerprint, const std::string& colon_path, const fw::MemoryBlock& alias)
{
    if (!is_open())
        return;
    m_stream->stream->WriteUInt64(fingerprint);
    m_stream->writeString(colon_path);
    m_stream->writeMemoryBlock(alias);
}

void DuplicatesList::close()
{
    if (m_stream)
        m_stream->close();
}

}
