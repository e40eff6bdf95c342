#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace engine {
namespace {

bool Clips(const Object& o) {
    auto* scroll = o.GetComponent<ScrollView>();
    auto* mask = o.GetComponent<RectMask>();
    return (scroll && scroll->enabled()) || (mask && mask->enabled());
}

struct Placement {
    Rect rect;
    float rotation = 0;
    Vec2 scale{1, 1};
    bool mirrored = false;
};

// Splits the map into rotation, positive scale and a horizontal mirror. A figure turned to face
// west has its x scale negated; read as a plain rotation it would come out upside down.
Placement Place(const Affine2D& m, Vec2 size) {
    Placement p;
    p.mirrored = m.a * m.d - m.b * m.c < 0;
    float radians = std::atan2(-m.c, m.d);
    p.scale = {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
    p.rotation = radians * 180.0f / std::numbers::pi_v<float>;
    if (std::abs(p.rotation) < 1e-3f)
        p.rotation = 0;
    p.rect = {m.tx, m.ty, size.x * p.scale.x, size.y * p.scale.y};
    return p;
}

// The box around a rotated rectangle, for clipping.
Rect Bounds(const Placement& p) {
    if (p.rotation == 0)
        return p.rect;
    float a = p.rotation * std::numbers::pi_v<float> / 180.0f;
    float c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    return {p.rect.x, p.rect.y, p.rect.width * c + p.rect.height * s, p.rect.width * s + p.rect.height * c};
}

bool Inside(const Affine2D& m, Vec2 size, Vec2 point) {
    // An object scaled to nothing (a pop-up about to grow) covers no point.
    if (std::abs(m.a * m.d - m.b * m.c) < 1e-12f)
        return false;
    Vec3 local = m.Inverse().Apply({point.x, point.y, 0});
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

void LayoutNode(Object& o, Vec2 parentSize) {
    if (!o.activeSelf())
        return;
    auto* rect = o.GetComponent<RectTransform>();
    if (rect && rect->fillParent)
        rect->size = {std::max(0.0f, parentSize.x - 2 * rect->margin),
                      std::max(0.0f, parentSize.y - 2 * rect->margin)};
    Vec2 size = rect ? rect->size : parentSize;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        LayoutNode(*o.GetChild(i), size);
    bool resized = false;
    for (LayoutGroup* group : o.GetComponents<LayoutGroup>()) {
        if (group->enabled()) {
            group->Fit();
            resized |= group->Arrange();
        }
    }
    // A group that stretched its children changed the sizes their own subtrees follow.
    if (resized) {
        for (std::size_t i = 0; i < o.childCount(); ++i)
            LayoutNode(*o.GetChild(i), size);
    }
    if (auto* scroll = o.GetComponent<ScrollView>(); scroll && scroll->enabled())
        scroll->Apply();
}

// `tint` comes down from the buttons above: a button's face, caption and icons are usually
// objects of their own, and a button that takes no taps (or is held down) must look it all over.
// Sliders and text inputs tint only their own drawing.
void DrawNode(const Object& o, const Affine2D& parent, Color tint, Renderer& renderer) {
    if (!o.activeSelf())
        return;
    Affine2D m = parent * o.LocalMatrix();
    Placement place = Place(m, SizeOf(&o));
    auto* selectable = o.GetComponent<Selectable>();
    const Color own = selectable ? tint.Multiplied(selectable->StateTint()) : tint;
    if (dynamic_cast<const Button*>(selectable))
        tint = own;
    if (!renderer.IsClippedAway(Bounds(place))) {
        DrawArgs args{place.rect, place.rotation, place.scale, own, place.mirrored};
        for (std::size_t i = 0; i < o.componentCount(); ++i) {
            auto* widget = dynamic_cast<Widget*>(o.GetComponentAt(i));
            if (widget && widget->enabled())
                widget->Draw(renderer, args);
        }
    }
    bool clip = Clips(o);
    if (clip)
        renderer.PushClip(Bounds(place));
    for (std::size_t i = 0; i < o.childCount(); ++i)
        DrawNode(*o.GetChild(i), m, tint, renderer);
    if (clip)
        renderer.PopClip();
}

// Walks in drawing order and keeps the last hit, which is the one drawn on top.
void HitNode(Object& o, const Affine2D& parent, Vec2 point, Object*& hit) {
    if (!o.activeSelf())
        return;
    Affine2D m = parent * o.LocalMatrix();
    Vec2 size = SizeOf(&o);
    bool inside = size.x > 0 && size.y > 0 && Inside(m, size, point);
    if (inside) {
        for (std::size_t i = 0; i < o.componentCount(); ++i) {
            auto* widget = dynamic_cast<Widget*>(o.GetComponentAt(i));
            if (widget && widget->enabled() && widget->CatchesPointer()) {
                hit = &o;
                break;
            }
        }
    }
    if (Clips(o) && !inside)
        return;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        HitNode(*o.GetChild(i), m, point, hit);
}

} // namespace

void Canvas::Layout(Object& root) {
    LayoutNode(root, {float(CANVAS_WIDTH), float(CANVAS_HEIGHT)});
}

void Canvas::Draw(Object& root, Renderer& renderer) {
    for (std::size_t i = 0; i < root.childCount(); ++i)
        DrawNode(*root.GetChild(i), Affine2D{}, Color::White(), renderer);
}

Object* Canvas::HitTest(Object& root, Vec2 point) {
    Object* hit = nullptr;
    for (std::size_t i = 0; i < root.childCount(); ++i)
        HitNode(*root.GetChild(i), Affine2D{}, point, hit);
    return hit;
}

Rect Canvas::WorldRect(const Object& object) {
    return Bounds(Place(object.WorldMatrix(), SizeOf(&object)));
}

bool Canvas::IsVisibleAt(const Object& object, Vec2 point) {
    if (!Inside(object.WorldMatrix(), SizeOf(&object), point))
        return false;
    for (const Object* up = object.parent(); up; up = up->parent()) {
        if (Clips(*up) && !Inside(up->WorldMatrix(), SizeOf(up), point))
            return false;
    }
    return true;
}

} // namespace engine
