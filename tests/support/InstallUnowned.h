#pragma once

#include "framework/base/ProgramContext.h"

#include <memory>

namespace movarn::test {

// Installs an object the test owns (on its stack or as a member) as the
// implementation of an interface in the current program context. The
// object must outlive the context's use of it.
template <class Interface, class T>
void install_unowned(T& object)
{
    fw::program_context().install<Interface>(std::shared_ptr<Interface>(std::shared_ptr<void>(), &object));
}

}
