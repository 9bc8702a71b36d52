/*
 * Formats each line into a fixed buffer and hands it to the sink if one is set, else to standard
 * error; debug lines are dropped before any formatting unless they were switched on.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine::log {
namespace {

bool showsDebug = false;
std::function<void(std::string_view)> lineSink;

void write(const char* pattern, va_list arguments) {
    // Room for 1023 characters and the closing zero; vsnprintf cuts off what is longer.
    char line[1024];
    std::vsnprintf(line, sizeof line, pattern, arguments);
    if (lineSink) {
        lineSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line);
    }
}

}  // namespace

void debug(const char* pattern, ...) {
    if (!showsDebug) return;
    va_list arguments;
    va_start(arguments, pattern);
    write(pattern, arguments);
    va_end(arguments);
}

void warn(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(pattern, arguments);
    va_end(arguments);
}

void setVerbose(bool verbose) {
    showsDebug = verbose;
}

void setSink(std::function<void(std::string_view)> sink) {
    lineSink = std::move(sink);
}

}  // namespace engine::log
