#include "framework/gui/backend/PlatformChoice.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QtGlobal>

namespace fw::backend {

std::optional<std::string> chosen_platform(bool set_by_user, const std::function<bool()>& x_display_answers)
{
    if (set_by_user || !x_display_answers())
        return std::nullopt;
    return "xcb";
}

bool x_display_answers()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

void choose_platform()
{
    const auto platform = chosen_platform(!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"),
        [] { return x_display_answers(); });
    if (platform)
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
}

}
