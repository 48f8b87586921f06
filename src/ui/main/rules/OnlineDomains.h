#pragma once

#include <string>

namespace movarn::model {
class MovieObject;
}

namespace movarn::ui {

// What the smart rules ask of the online video support: whether a video's
// web address lies on a domain. Until that support installs itself every
// video answers no.
class OnlineDomains {
public:
    virtual ~OnlineDomains() = default;

    // May fill the video's cached url_domain.
    [[nodiscard]] virtual bool movie_is_on_domain(model::MovieObject& /*movie*/, const std::string& /*domain*/)
    {
        return false;
    }
};

// The implementation in the program context.
[[nodiscard]] OnlineDomains& online_domains();

}
