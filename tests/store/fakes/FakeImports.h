#pragma once

#include "store/ImportServices.h"

namespace movarn::test {

class FakeImports final : public store::ImportServices {
public:
    bool running() const override { return is_running; }

    bool is_running { false };
};

}
