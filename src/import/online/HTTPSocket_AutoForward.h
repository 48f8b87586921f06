#pragma once

#include "framework/net/HTTPSocket.h"

namespace movarn::import {

// The HTTP socket of the online video pages, which follows redirects. For
// now it is the plain socket, which fetches nothing, until the online
// video support replaces it.
class HTTPSocket_AutoForward : public fw::HTTPSocket {
};

}
