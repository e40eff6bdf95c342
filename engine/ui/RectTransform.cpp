/*
 * Helpers to read and set an object's size and position; the size setter adds a missing
 * RectTransform, while SizeOf only reads and answers zero.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* EnsureRect(Object* object) {
    if (!object)
        return nullptr;
    if (auto* rect = object->GetComponent<RectTransform>())
        return rect;
    return object->AddComponent<RectTransform>();
}

Vec2 SizeOf(const Object* object) {
    const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->size : Vec2{};
}

void SetSize(Object* object, Vec2 size) {
    if (auto* rect = EnsureRect(object))
        rect->size = size;
}

void SetPosition(Object* object, Vec2 localPosition) {
    if (!object)
        return;
    Vec3 p = object->localPosition();
    // The layout works in two dimensions, so the object's own z is carried over.
    object->SetLocalPosition({localPosition.x, localPosition.y, p.z});
}

} // namespace engine
