#include "framework/base/Stack.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <unwind.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace fw {

namespace {

constexpr std::size_t max_frames = 128;

struct Walk {
    std::vector<void*>* addresses;
    int to_skip;
};

_Unwind_Reason_Code add_frame(_Unwind_Context* context, void* data)
{
    auto& walk = *static_cast<Walk*>(data);
    if (walk.to_skip > 0) {
        --walk.to_skip;
        return _URC_NO_REASON;
    }
    const auto address = _Unwind_GetIP(context);
    if (address == 0 || walk.addresses->size() >= max_frames)
        return _URC_END_OF_STACK;
    walk.addresses->push_back(reinterpret_cast<void*>(address));
    return _URC_NO_REASON;
}

// "module(mangled+0x1f) [0x...]" names the function between "(" and "+";
// the whole text stands when there is no name.
std::string entry_name(std::string_view symbol)
{
    const auto open = symbol.find('(');
    const auto plus = symbol.find('+', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1)
        return std::string(symbol);
    const std::string mangled(symbol.substr(open + 1, plus - open - 1));
    int status = -1;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : mangled;
}

}

__attribute__((noinline)) StackFrames StackFrames::capture(int skip)
{
    // The unwinder itself, not glibc's backtrace: the sanitizers wrap that
    // in frames of their own. The first frame walked is this function.
    StackFrames frames;
    Walk walk { &frames.m_addresses, 1 + std::max(skip, 0) };
    _Unwind_Backtrace(add_frame, &walk);
    return frames;
}

std::vector<std::string> StackFrames::named_frames() const
{
    std::vector<std::string> names;
    if (m_addresses.empty())
        return names;
    const std::unique_ptr<char*, decltype(&std::free)> symbols(
        ::backtrace_symbols(m_addresses.data(), static_cast<int>(m_addresses.size())), &std::free);
    if (!symbols)
        return names;
    names.reserve(m_addresses.size());
    for (std::size_t i = 0; i < m_addresses.size(); ++i)
        names.push_back(entry_name(symbols.get()[i]));
    return names;
}

__attribute__((noinline)) std::vector<std::string> current_stack()
{
    return StackFrames::capture(1).named_frames();
}

}
