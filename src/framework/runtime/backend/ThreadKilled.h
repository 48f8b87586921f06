#pragma once

namespace fw::backend {

// Thrown at a yield point of a cooperative thread that was killed, so that
// the thread's stack unwinds and its destructors run. Not a std::exception:
// program handlers for std::exception or fw::RuntimeException let it pass,
// and the exception guard rethrows it.
struct ThreadKilled { };

}
