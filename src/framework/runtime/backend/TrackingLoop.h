#pragma once

namespace fw::backend {

// Marks a modal tracking loop (a popup menu, a drag, a live resize) for its
// lifetime. While one runs, fw::Timer actions wait for it to end; bzTimer
// actions, cooperative threads and blocking-call completions go on. The
// windows layer opens one around every nested toolkit loop of that kind.
// Scopes nest. Main thread only.
class TrackingLoopScope final {
public:
    TrackingLoopScope();
    ~TrackingLoopScope();
    TrackingLoopScope(const TrackingLoopScope&) = delete;
    TrackingLoopScope& operator=(const TrackingLoopScope&) = delete;
};

}
