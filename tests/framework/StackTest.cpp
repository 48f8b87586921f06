#include "framework/base/Exceptions.h"
#include "framework/base/Stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Named functions of the test executable, which exports its symbols; kept
// out of line so that each has a frame of its own.
namespace stack_test {

__attribute__((noinline)) void throws_out_of_bounds()
{
    throw fw::OutOfBoundsException("index 7");
}

__attribute__((noinline)) std::vector<std::string> asks_for_its_stack()
{
    auto stack = fw::current_stack();
    asm volatile("");   // no tail call: this frame stays on the stack
    return stack;
}

}

namespace {

// A frame of the function: its name, then its parameters or an ABI tag.
bool is_frame_of(const std::string& frame, const std::string& function)
{
    return frame.starts_with(function + "(") || frame.starts_with(function + "[");
}

bool names(const std::vector<std::string>& stack, const std::string& function)
{
    return std::any_of(stack.begin(), stack.end(), [&](const std::string& frame) { return is_frame_of(frame, function); });
}

}

TEST(Stack, AnErrorKeepsTheStackWhereItWasMadeStartingAtTheThrower)
{
    std::vector<std::string> stack;
    try {
        stack_test::throws_out_of_bounds();
    } catch (const fw::RuntimeException& e) {
        stack = e.Stack();
    }
    ASSERT_FALSE(stack.empty());
    EXPECT_TRUE(is_frame_of(stack.front(), "stack_test::throws_out_of_bounds")) << stack.front();
    EXPECT_FALSE(names(stack, "fw::OutOfBoundsException::OutOfBoundsException"));
}

TEST(Stack, CurrentStackStartsAtItsCaller)
{
    const auto stack = stack_test::asks_for_its_stack();
    ASSERT_FALSE(stack.empty());
    EXPECT_TRUE(is_frame_of(stack.front(), "stack_test::asks_for_its_stack")) << stack.front();
    EXPECT_FALSE(names(stack, "fw::current_stack"));
}
