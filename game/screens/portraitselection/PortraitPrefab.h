#pragma once
// The round portrait widget of the portrait screen: the highlight ring (ImgPortraitSelected), the
// picture (ImgPortrait), the locked and owned marks (ImgLocked, ImgOwned) and the button over it
// all (btnSelectPortrait). The screen builds one per portrait and a large one for the highlighted
// portrait.

#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"

#include <string>

namespace engine {
class Button;
class Image;
class Object;
} // namespace engine

struct PortraitPrefab {
    engine::Object* root = nullptr;
    engine::Button* btnSelectPortrait = nullptr;
    engine::Image* ImgPortraitSelected = nullptr;
    engine::Image* ImgPortrait = nullptr;
    engine::Image* ImgLocked = nullptr;
    engine::Image* ImgOwned = nullptr;

    // A widget of that diameter, last child of `parent`.
    static PortraitPrefab Build(engine::Object* parent, const std::string& name, float size);

    void SetPicture(const engine::Sprite& picture);
    // Owned shows the owned mark, otherwise the locked one.
    void SetOwned(bool owned);
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const;
};
