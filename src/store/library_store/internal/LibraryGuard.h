#pragma once

#include "store/library_store/LibraryFolders.h"

#include <exception>

namespace movarn::store {

// Runs work and answers its result; a failure inside goes through
// Variables::test_for_library_exception, which lets only a
// LibraryNotFoundException leave, and answers fallback.
template<typename Work, typename Answer>
Answer library_guarded(Work&& work, Answer fallback)
{
    try {
        return work();
    } catch (const std::exception& failure) {
        Variables::test_for_library_exception(failure);
        return fallback;
    }
}

}
