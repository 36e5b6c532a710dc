#include "platform/backend/RequestOrder.h"

#include <gtest/gtest.h>

namespace backend {
namespace {

TEST(RequestOrderTest, ARequestIsWholeWithItsHeadersAndTheBodyTheyAnnounce)
{
    const std::pair<std::string_view, bool> cases[] = {
        {"", false},
        {"GET /api HTTP/1.1\r\nHost: a\r\n", false},
        {"GET /api HTTP/1.1\r\nHost: a\r\n\r\n", true},
        {"POST /wx/v1 HTTP/1.1\r\nContent-Length: 4\r\n\r\nabc", false},
        {"POST /wx/v1 HTTP/1.1\r\nContent-Length: 4\r\n\r\nabcd", true},
        {"POST /wx/v1 HTTP/1.1\r\ncontent-length:4\r\n\r\nabcd", true},
        {"POST /wx/v1 HTTP/1.1\r\nCONTENT-LENGTH:  4 \r\n\r\nab", false},
        {"POST /wx/v1 HTTP/1.1\r\nX-Content-Length: 4\r\n\r\n", true},
        // No number of bytes could ever make these whole: the server refuses them as they are.
        {"POST /wx/v1 HTTP/1.1\r\nContent-Length: four\r\n\r\n", true},
        {"POST /wx/v1 HTTP/1.1\r\nContent-Length: -4\r\n\r\n", true},
        {"POST /wx/v1 HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", false},
        {"POST /wx/v1 HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", true},
        {"POST /wx/v1 HTTP/1.1\r\nContent-Length: 4\r\nExpect: 100-continue\r\n\r\n", true},
    };
    for (const auto& [received, whole] : cases) {
        EXPECT_EQ(IsWholeRequest(received), whole) << received;
    }
}

} // namespace
} // namespace backend
