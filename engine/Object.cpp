/*
 * Marks the token dead; whichever holder lets go last deletes it.
 */
#include "engine/Object.h"

namespace engine {

Object::~Object() {
    token_->alive = false;
    if (--token_->refs == 0) delete token_;
}

}  // namespace engine
