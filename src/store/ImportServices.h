#pragma once

namespace movarn::store {

// The import coordinator, which a library switch waits for. It installs
// itself in the program context; until then no import runs.
class ImportServices {
public:
    virtual ~ImportServices() = default;

    [[nodiscard]] virtual bool running() const { return false; }
};

// The implementation in the program context.
[[nodiscard]] ImportServices& imports();

}
