#pragma once

#include "framework/base/Stack.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace fw {

// The framework's error hierarchy. Program code throws and catches these by
// type; callers that treat some work as optional catch the type they expect.
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(std::int32_t error_number = 0, std::string message = {});

    [[nodiscard]] std::int32_t ErrorNumber() const { return m_error_number; }
    [[nodiscard]] const std::string& Message() const { return m_message; }
    // The call stack where the error was made, innermost first, as
    // StackFrames names it; the constructors of the error are left out.
    [[nodiscard]] std::vector<std::string> Stack() const;

protected:
    void set_error_number(std::int32_t number) { m_error_number = number; }

private:
    std::int32_t m_error_number { 0 };
    std::string m_message;
    StackFrames m_stack;
};

// A nil object was used: a stream without a file, a missing item.
class NilObjectException : public RuntimeException {
public:
    explicit NilObjectException(std::string message = "nil object");
};

// An index or position outside its container.
class OutOfBoundsException : public RuntimeException {
public:
    explicit OutOfBoundsException(std::string message = "out of bounds");
};

// A file operation failed; the error number is the system's errno.
class IOException : public RuntimeException {
public:
    IOException(std::int32_t error_number, std::string message);
};

}
