#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Tells one sending from every other in the process. Never 0.
using HttpRequestId = uint64_t;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::string> headers;  ///< "name:value" lines, sent in this order.
    std::string body;                  ///< Any bytes.
    std::string tag;                   ///< The sender's own note, handed back with the response.
};

struct HttpResponse {
    HttpRequestId requestId = 0;
    std::string tag;
    bool succeeded = false;  ///< The transfer ended and the status is 2xx.
    int status = 0;          ///< 0 when no answer came.
    std::string headers;     ///< As received, each line ending in CR LF.
    std::string body;
    std::string error;  ///< Why the transfer failed.
};

}  // namespace engine
