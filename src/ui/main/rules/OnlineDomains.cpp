#include "ui/main/rules/OnlineDomains.h"

#include "framework/base/ProgramContext.h"

namespace movarn::ui {

OnlineDomains& online_domains()
{
    return fw::program_context().service<OnlineDomains>();
}

}
