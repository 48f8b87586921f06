// Maps any bytes as a job file the way an import helper does, then reads
// the header and every slot and takes slots until the queue reads empty.
// The bytes live in an anonymous memory file, so nothing touches the disk.
#include "import/exchange/JobFile.h"
#include "import/exchange/JobFileLayout.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int fd = ::memfd_create("job_file_fuzz", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    if (::write(fd, data, size) == static_cast<ssize_t>(size)) {
        auto job = movarn::import::JobFile::open(fw::FolderItem("/proc/self/fd/" + std::to_string(fd)));
        if (job) {
            for (int i = 0; i < movarn::import::job::kSlotCount; ++i)
                (void)job.value().slot(i);
            (void)job.value().queue_command();
            for (int taken = 0; taken < movarn::import::job::kSlotCount
                 && job.value().take_index() != job.value().insert_index();
                 ++taken) {
                if (!job.value().take(4242))
                    break;
            }
        }
    }
    ::close(fd);
    return 0;
}
