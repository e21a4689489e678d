/*
 * Gives each new object its own life token and the next instance id, counting from 1.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

static std::atomic<int> nextInstanceId{1};

Object::Object() : life_(std::make_shared<int>(0)), instanceId_(nextInstanceId++) {}
Object::~Object() = default;

}  // namespace engine
