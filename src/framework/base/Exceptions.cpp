#include "framework/base/Exceptions.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace fw {

namespace {

// "ns::Name::Name(...)": a constructor, whose class and function share a name.
bool is_constructor(std::string_view frame)
{
    const std::string_view function = frame.substr(0, frame.find('('));
    const auto last = function.rfind("::");
    if (last == std::string_view::npos)
        return false;
    const std::string_view name = function.substr(last + 2);
    const std::string_view scope = function.substr(0, last);
    const auto before = scope.rfind("::");
    return scope.substr(before == std::string_view::npos ? 0 : before + 2) == name;
}

}

RuntimeException::RuntimeException(std::int32_t error_number, std::string message)
    : std::runtime_error(message.empty() ? "runtime exception " + std::to_string(error_number) : message)
    , m_error_number(error_number)
    , m_message(std::move(message))
    , m_stack(StackFrames::capture())
{
}

std::vector<std::string> RuntimeException::Stack() const
{
    std::vector<std::string> frames = m_stack.named_frames();
    const auto thrower = std::find_if_not(frames.begin(), frames.end(),
        [](const std::string& frame) { return is_constructor(frame); });
    frames.erase(frames.begin(), thrower);
    return frames;
}

NilObjectException::NilObjectException(std::string message)
    : RuntimeException(0, std::move(message))
{
}

OutOfBoundsException::OutOfBoundsException(std::string message)
    : RuntimeException(0, std::move(message))
{
}

IOException::IOException(std::int32_t error_number, std::string message)
    : RuntimeException(error_number, std::move(message))
{
}

}
