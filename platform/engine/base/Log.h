// The log, on standard error, in printf style. Debug lines carry no behaviour and show only when asked for.
#pragma once

#include <functional>
#include <string_view>

namespace engine::log {

[[gnu::format(printf, 1, 2)]] void debug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void warn(const char* pattern, ...);

void setVerbose(bool verbose);

// Takes the lines in place of standard error; an empty function gives them back.
void setSink(std::function<void(std::string_view line)> sink);

}  // namespace engine::log
