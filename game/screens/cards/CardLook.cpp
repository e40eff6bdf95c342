/*
 * Builds the parts of a hero card as child objects of a face and hands back raw pointers to the
 * pieces, which the card code keeps to fill in texts, pictures and colours later. Each builder
 * creates a panel or holder, places it by its centre, then hangs the smaller pieces inside it, so
 * hiding the outer object takes them along. The builders share no state and can be called in any
 * order. SetExpValue and ShowPriceAffordable are the two that work on parts already built, and
 * both accept null for a part a card lacks.
 */
#include "game/screens/cards/CardLook.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/art/ArtPictures.h"
#include "game/art/OutlinedLabel.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/UITheme.h"
#include "game/screens/lists/ListRowLook.h"

#include <string>

namespace CardLook {

Window AddPictureWindow(engine::Object* face, engine::Vec2 size, float centreY, float pictureSize) {
    Window window;
    window.window = DialogWidgets::AddPanel(face, "imgWindow", size, ScreenTheme::DIALOG_INNER, 26);
    DialogWidgets::Place(window.window->object(), {0, centreY});
    // The glow is 20 units wider than the picture, so a ring of 10 units stays visible around it;
    // it is added first to lie behind the picture.
    ListRowLook::AddDisc(window.window->object(), "imgGlow", pictureSize + 20,
                         DialogWidgets::Lighter(ScreenTheme::DIALOG_INNER));
    window.picture = ListRowLook::AddPictureAt(window.window->object(), "ImgHero", UNKNOWN_HERO, pictureSize, {0, 0});
    return window;
}

engine::Label* AddName(engine::Object* face, float width, float centreY) {
    OutlinedLabel* name = ListRowLook::AddCaption(face, "LblHeroName", 42, {width, 56}, {0, centreY});
    name->outlineWidth = 4;
    name->autoSize = true;
    name->wordWrap = false;
    return name;
}

LevelBadge AddLevelBadge(engine::Object* face, engine::Vec2 at) {
    LevelBadge badge;
    badge.badge = DialogWidgets::AddPanel(face, "imgLevel", {96, 62}, ScreenTheme::LEVEL_BADGE, 24);
    DialogWidgets::Place(badge.badge->object(), at);
    OutlinedLabel* level = ListRowLook::AddCaption(badge.badge->object(), "LblHeroLevel", 40, {88, 54}, {0, 0});
    level->color = ScreenTheme::LEVEL_TEXT;
    level->outlineWidth = 0;
    level->shadowOffset = {0, 0};
    level->autoSize = true;
    badge.level = level;
    // The crown is a child of the badge and straddles its top edge: the badge reaches 31 units
    // above its centre, while the crown spans 24 to 76.
    badge.crown = ListRowLook::AddPictureAt(badge.badge->object(), "imgMaxLevel", ArtPictures::CROWN, 52, {0, 50});
    return badge;
}

std::vector<engine::Image*> AddStars(engine::Object* face, int count, float centreY, float starSize) {
    engine::Object* row = face->CreateChild("imgStars");
    // Room for every star plus one spacing each: five stars of 30 give 170 units, of which the
    // stars and their four gaps use 166.
    engine::SetSize(row, {(starSize + 4) * static_cast<float>(count), starSize});
    DialogWidgets::Place(row, {0, centreY});
    row->AddComponent<engine::HorizontalLayout>()->spacing = 4;
    std::vector<engine::Image*> stars;
    for (int i = 0; i < count; ++i) {
        // The position is left at zero because the row's layout spaces the stars.
        stars.push_back(
            ListRowLook::AddPictureAt(row, "imgStar" + std::to_string(i + 1), ArtPictures::STAR, starSize, {0, 0}));
    }
    return stars;
}

ExpBar AddExpBar(engine::Object* face, engine::Vec2 size, float centreY) {
    ExpBar bar;
    engine::Object* holder = face->CreateChild("SliderExp");
    engine::SetSize(holder, size);
    DialogWidgets::Place(holder, {0, centreY});
    bar.slider = holder->AddComponent<engine::Slider>();
    bar.slider->interactable = false;
    // The slider only carries the value; all three of its colours are clear so that just the back
    // and fill panels are seen.
    bar.slider->trackColor = bar.slider->fillColor = bar.slider->handleColor = engine::Color::Clear();
    bar.back = DialogWidgets::AddPanel(holder, "imgExpBack", size, CardLook::BAR_BACK, size.y / 2);
    bar.fill = DialogWidgets::AddPanel(bar.back->object(), "imgExpFill", size, ScreenTheme::EXP_FILL, size.y / 2);
    // The fill panel keeps the full bar size and is cut horizontally by fillAmount, so a new value
    // needs no resizing.
    bar.fill->fillMethod = engine::FillMethod::Horizontal;
    bar.maxMark = ListRowLook::AddPictureAt(holder, "ImgMaxExp", ArtPictures::GLOW_STAR, size.y + 16,
                                            {size.x / 2 - 4, 0});
    OutlinedLabel* label = ListRowLook::AddCaption(face, "LblCurrentExp", size.y - 6, {size.x - 40, size.y},
                                                   {0, centreY});
    label->outlineWidth = 3;
    bar.label = label;
    return bar;
}

void SetExpValue(engine::Slider* slider, engine::Image* fill, float value) {
    if (slider != nullptr) {
        slider->SetValueWithoutNotify(value);
    }
    if (fill != nullptr) {
        // The fill reads the value back from the slider, so the two agree even if the slider
        // adjusted what it was given; without a slider the raw value is used.
        fill->fillAmount = slider != nullptr ? slider->value() : value;
    }
}

Price AddPrice(engine::Object* face, engine::Vec2 at) {
    Price price;
    price.pill = DialogWidgets::AddPanel(face, "imgPrice", {200, 50}, CardLook::BAR_BACK, 25);
    DialogWidgets::Place(price.pill->object(), at);
    // Coin and gem lie on the same spot, so the caller has to show only the one that matches the
    // currency. The icon ends at -52 and the amount starts at -46, which keeps them apart.
    price.coin = ListRowLook::AddPictureAt(price.pill->object(), "imgPriceCoin", ArtPictures::COIN, 40, {-72, 0});
    price.gem = ListRowLook::AddPictureAt(price.pill->object(), "imgPriceGem", ArtPictures::GEM, 40, {-72, 0});
    OutlinedLabel* amount = ListRowLook::AddCaption(price.pill->object(), "lblPrice", 34, {136, 46}, {22, 0});
    amount->autoSize = true;
    price.amount = amount;
    ShowPriceAffordable(price.pill, price.amount, true);
    return price;
}

// Sets both colours in either case, so the same pill can turn grey and back to gold.
void ShowPriceAffordable(engine::Image* pill, engine::Label* amount, bool affordable) {
    if (pill != nullptr) {
        pill->color = affordable ? CardLook::BAR_BACK : ScreenTheme::BUTTON_LOCKED;
    }
    if (amount != nullptr) {
        amount->color = affordable ? ScreenTheme::GOLD_TEXT : UITheme::TEXT;
    }
}

} // namespace CardLook
