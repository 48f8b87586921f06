// The other process of the shared-memory test: it maps the file, and adds to
// its counter under the named semaphore as often as it is told.
// Arguments: file, semaphore name, rounds. Exit code: the number of times it
// found the other side inside the guarded section (0 when the lock works),
// or 100 when it could not start.

#include "framework/files/FolderItem.h"
#include "framework/runtime/MappedFile.h"
#include "framework/runtime/NamedSemaphore.h"
#include "runtime/SharedCounter.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 100;
    auto file = fw::MappedFile::open(fw::FolderItem(argv[1]));
    auto semaphore = fw::NamedSemaphore::open(argv[2], 1);
    if (!file || !semaphore)
        return 100;
    reinterpret_cast<volatile movarn::test::SharedCounter*>(file.value().bytes().data())->peer_started = 1;
    return movarn::test::add_under_lock(file.value(), semaphore.value(), std::atoi(argv[3]));
}
