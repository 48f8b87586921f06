#pragma once

#include "support/TestEnvironment.h"

#include <optional>
#include <string>

namespace movarn::test {

// Makes the C library's numbers follow a German locale (decimal comma)
// until the scope ends, as a desktop in German would. When no such locale
// is installed, one is compiled from the system's locale sources into a
// temporary folder. works() tells whether the comma is in force.
class ScopedCommaLocale final {
public:
    ScopedCommaLocale();
    ~ScopedCommaLocale();
    ScopedCommaLocale(const ScopedCommaLocale&) = delete;
    ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

    [[nodiscard]] bool works() const;

private:
    std::string m_previous;
    std::optional<TempDir> m_compiled;
};

}
