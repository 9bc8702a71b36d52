// printf into a string, for the names of numbered files and slots.
#pragma once

#include <string>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace engine
