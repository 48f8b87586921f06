#pragma once

#include <cstdint>

namespace movarn::dialogs {

// What the message window's buttons ask of the import coordinator (the
// start-up window's ImportManager1). It installs itself in the program
// context; until then nothing is imported.
class ImportServices {
public:
    virtual ~ImportServices() = default;

    // How the next import run counts its videos (3: the first scan of a
    // library).
    virtual void set_importing_as(std::int32_t /*kind*/) { }
    // Empties Variables.finding_movies, the videos a search looks for.
    virtual void clear_finding_movies() { }
};

// The implementation in the program context.
[[nodiscard]] ImportServices& imports();

}
