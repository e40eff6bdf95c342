#pragma once

#include "engine/core/CloneMap.h"

#include <memory>
#include <vector>

namespace engine {

class Object;
class Component;

// Builds the detached deep copy behind Instantiate, then lets every copied component remap its
// references into the copy before anything of it becomes live.
class ObjectCloner {
public:
    std::unique_ptr<Object> Clone(const Object& tmpl);

private:
    std::unique_ptr<Object> CopyTree(const Object& source);

    CloneMap map;
    std::vector<Component*> copies;
};

} // namespace engine
