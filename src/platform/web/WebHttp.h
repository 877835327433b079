#pragma once
// HTTP in the browser (the Fetch API behind ws::HttpClient). Requests to one origin can be
// answered inside the page with no socket: the game's own stand-in of the ad platform,
// when no platform is set.
#include <functional>
#include <string>
#include <string_view>

namespace ws::web {

// Answers a GET of `target` (path and query); false when the path is unknown (404).
using InPageHandler = std::function<bool(std::string_view target, long& status, std::string& body)>;

// Requests whose address starts with `origin` ("http://host:port") go to `handler`, answered
// at the next poll as a network answer would be. An empty handler removes it.
void setInPageOrigin(std::string origin, InPageHandler handler);

}  // namespace ws::web
