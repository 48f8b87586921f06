// movarn-updater: the import helper. The program starts one or two of them
// for an import; each reads the files queued in the job file, makes their
// thumbnails, puts them into the library's folder and writes what it found
// into its result file. A file that crashes or stalls a helper costs that
// helper, never the program. Arguments: see import/exchange/UpdaterArguments.h.

#include "import/exchange/UpdaterArguments.h"
#include "updater/ProgramWatch.h"
#include "updater/Updater.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using movarn::updater::Updater;
    movarn::updater::end_with_parent();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = movarn::import::UpdaterArguments::parse(arguments);
    if (!parsed) {
        std::cerr << "movarn-updater: " << parsed.error().message << '\n';
        return Updater::kRefused;
    }
    // The program may have ended before the line above took effect.
    if (!movarn::updater::program_runs(parsed.value().program_pid))
        return Updater::kFinished;
    auto updater = Updater::start(std::move(parsed.value()));
    if (!updater) {
        std::cerr << "movarn-updater: " << updater.error().message << '\n';
        return Updater::kRefused;
    }
    return updater.value()->run();
}
