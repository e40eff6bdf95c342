/*
 * Builds a round, selectable portrait and switches its states. Build creates the objects under the
 * parent and returns a small value holding pointers to them, so copies of it act on the same
 * widgets. The picture and the owned or locked mark are set afterwards with SetPicture and
 * SetOwned.
 */
#include "game/screens/portraitselection/PortraitPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {

constexpr engine::Color HIGHLIGHT = engine::Color::Rgb(0xF5C243);
constexpr engine::Color RIM = engine::Color::Rgb(0x3B5186);
constexpr engine::Color INSIDE = engine::Color::Rgb(0x2A4A86);

} // namespace

PortraitPrefab PortraitPrefab::Build(engine::Object* parent, const std::string& name, float size) {
    PortraitPrefab widget;
    widget.root = parent->CreateChild(name);
    engine::SetSize(widget.root, {size, size});
    // The button first, so the pictures over it let the tap through to it.
    widget.btnSelectPortrait = ViewBuilder::AddButton(widget.root, "btnSelectPortrait", "", engine::Color::Clear(), {size, size});
    ViewBuilder::AddShape(widget.root, "ImgPortraitRim", {size, size}, {0, 0}, RIM, size / 2);
    // Covers the rim at the same size. The inner disc, added next, hides all but the edge of both:
    // at size 200 it is 176 wide and leaves a ring of 12.
    widget.ImgPortraitSelected = ViewBuilder::AddShape(widget.root, "ImgPortraitSelected", {size, size}, {0, 0}, HIGHLIGHT, size / 2);
    const float inside = size * 0.88f;
    ViewBuilder::AddShape(widget.root, "ImgPortraitBack", {inside, inside}, {0, 0}, INSIDE, inside / 2);
    widget.ImgPortrait = ViewBuilder::AddPicture(widget.root, "ImgPortrait", "", {size * 0.76f, size * 0.76f});
    const float mark = size * 0.34f;
    // Both marks sit on this corner and Build hides neither, so call SetOwned to choose one.
    const engine::Vec2 corner{size * 0.34f, -size * 0.34f};
    widget.ImgLocked = ViewBuilder::AddPicture(widget.root, "ImgLocked", "twemoji/1f512", {mark, mark});
    engine::SetPosition(widget.ImgLocked->object(), corner);
    widget.ImgOwned = ViewBuilder::AddPicture(widget.root, "ImgOwned", "twemoji/2705", {mark, mark});
    engine::SetPosition(widget.ImgOwned->object(), corner);
    widget.SetHighlighted(false);
    return widget;
}

void PortraitPrefab::SetPicture(const engine::Sprite& picture) {
    if (ImgPortrait == nullptr) {
        return;
    }
    // An empty picture is made transparent, so only the disc behind it is seen.
    ImgPortrait->sprite = picture;
    ImgPortrait->color = picture.Empty() ? engine::Color::Clear() : engine::Color::White();
}

void PortraitPrefab::SetOwned(bool owned) {
    UI::Show(ImgOwned, owned);
    UI::Show(ImgLocked, !owned);
}

void PortraitPrefab::SetHighlighted(bool highlighted) {
    UI::Show(ImgPortraitSelected, highlighted);
}

bool PortraitPrefab::IsHighlighted() const {
    // The image's own active flag is the only record of the state, so a hidden parent does not
    // change the answer.
    return ImgPortraitSelected != nullptr && ImgPortraitSelected->object()->activeSelf();
}
