/*
 * Deletes an object through its virtual destructor when its last reference goes.
 */
#include "engine/base/Ref.h"

namespace engine {

void Counted::release() const {
    if (--references_ == 0) delete this;
}

}  // namespace engine
