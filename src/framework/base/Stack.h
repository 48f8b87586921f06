#pragma once

#include <string>
#include <vector>

namespace fw {

// The return addresses of a call stack, taken cheaply; named only when asked
// (named_frames), so that capturing costs little where errors are common.
class StackFrames {
public:
    // The caller's stack: the frame of the function calling capture first,
    // skipping that many frames more above it.
    [[nodiscard]] static StackFrames capture(int skip = 0);

    [[nodiscard]] bool empty() const { return m_addresses.empty(); }

    // One entry per frame, innermost first: the function's demangled name,
    // or the module and offset when the function has no exported name.
    // Functions of the executable are named when it exports its symbols
    // (linked with ENABLE_EXPORTS); functions local to a file never are.
    [[nodiscard]] std::vector<std::string> named_frames() const;

private:
    std::vector<void*> m_addresses;
};

// The stack of the caller of current_stack, as named_frames gives it.
[[nodiscard]] std::vector<std::string> current_stack();

}
