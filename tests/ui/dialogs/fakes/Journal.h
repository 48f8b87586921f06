#pragma once

#include <string>
#include <vector>

namespace movarn::test {

// What the fakes of the dialogs' neighbours were asked, in order.
using Journal = std::vector<std::string>;

}
