// What the readers throw for a file that they cannot or will not take. The message says where and why.
#pragma once

#include <stdexcept>

namespace skeleton {

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace skeleton
