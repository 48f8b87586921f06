#include "framework/runtime/backend/TrackingLoop.h"

#include "framework/runtime/backend/Runtime.h"

namespace fw::backend {

TrackingLoopScope::TrackingLoopScope()
{
    Runtime& loop = runtime();
    loop.set_tracking_depth(loop.tracking_depth() + 1);
}

TrackingLoopScope::~TrackingLoopScope()
{
    if (Runtime* loop = runtime_if_any())
        loop->set_tracking_depth(loop->tracking_depth() - 1);
}

}
