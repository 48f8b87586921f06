#include "support/CommaLocale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace movarn::test {

namespace {

constexpr const char* kLocale = "de_DE.UTF-8";

}

ScopedCommaLocale::ScopedCommaLocale()
    : m_previous(std::setlocale(LC_NUMERIC, nullptr))
{
    if (std::setlocale(LC_NUMERIC, kLocale))
        return;
    m_compiled.emplace();
    const std::string command = "localedef -i de_DE -f UTF-8 '" + m_compiled->path() + "/" + kLocale + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return;
    ::setenv("LOCPATH", m_compiled->path().c_str(), 1);
    std::setlocale(LC_NUMERIC, kLocale);
    ::unsetenv("LOCPATH");
}

ScopedCommaLocale::~ScopedCommaLocale()
{
    std::setlocale(LC_NUMERIC, m_previous.c_str());
}

bool ScopedCommaLocale::works() const
{
    char text[8];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    return std::string(text) == "0,5";
}

}
