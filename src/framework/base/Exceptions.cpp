#include "framework/base/Exceptions.h"

#include <utility>

namespace fw {

RuntimeException::RuntimeException(std::int32_t error_number, std::string message)
    : std::runtime_error(message.empty() ? "runtime exception " + std::to_string(error_number) : message)
    , m_error_number(error_number)
    , m_message(std::move(message))
{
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
