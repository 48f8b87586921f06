#pragma once

#include "framework/gui/Menu.h"

#include <QKeySequence>

namespace fw::backend {

// The toolkit's sequence of a menu key; empty for none or a key it does
// not know.
[[nodiscard]] QKeySequence qt_key_sequence(const MenuKey& key);

}
