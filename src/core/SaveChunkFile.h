#pragma once

#include "core/StringBinaryStream.h"
#include "framework/base/Result.h"
#include "framework/files/FileReplacement.h"

#include <cerrno>
#include <string>

namespace movarn::core {

// Writes a chunk file through fw::FileReplacement: `write` fills a Stream (a
// HierarchyStream class) made on the " (new)" file, and the file is replaced
// only when every chunk was closed and every write succeeded. A failure
// leaves the file as it was; an exception thrown by `write` passes on.
template<typename Stream, typename Write>
fw::Result<void> save_chunk_file(const fw::FolderItem& file, Write&& write)
{
    fw::FileReplacement replacement(file);
    return replacement.replace([&](const fw::FolderItem& new_file) -> fw::Result<void> {
        Stream stream(new_file, StringBinaryStream::Create);
        if (!stream.stream)
            return fw::Error { errno, "cannot create " + new_file.NativePath() };
        write(stream);
        stream.close();
        if (!stream.write_complete())
            return fw::Error { stream.stream->LastErrorCode(), "cannot write " + new_file.NativePath() };
        return {};
    });
}

}
