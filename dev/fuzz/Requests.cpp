// The input is a run of requests to the local back-end, one a line: JSON, or a form as "a=1&b=2".
#include "fuzz/Fuzzing.h"
#include "platform/backend/Service.h"

#include <cstdlib>

namespace {

backend::Form ToForm(std::string_view line)
{
    backend::Form form;
    while (!line.empty()) {
        const std::string_view field = line.substr(0, line.find('&'));
        line.remove_prefix(std::min(field.size() + 1, line.size()));
        if (const std::size_t equals = field.find('='); equals != std::string_view::npos)
            form.emplace(field.substr(0, equals), field.substr(equals + 1));
    }
    return form;
}

} // namespace

void Fuzz(std::string_view input)
{
    backend::Service service({});
    int now = engine::ManualClock::kDefaultStart;
    while (!input.empty()) {
        const std::string_view line = TakeLine(input);
        now += 40'000;
        const std::string reply =
            line.starts_with('{') ? service.Answer(Json::Parse(line), now) : service.Answer(ToForm(line));
        if (!Json::Parse(reply).IsObject())
            std::abort();
    }
}
