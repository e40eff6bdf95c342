/*
 * Builds the home screen from code and shows it with its captions. Build lays down the scenery
 * first and the buttons after it, so that the later children lie on top, and then publishes the
 * buttons in Fields for HomeManager to bind. InitPanel runs on opening: it selects the visible
 * panels and backgrounds, writes the captions from the current texts and starts the controller
 * last. The helpers above Build each add one layer or one kind of button.
 */
#include "game/screens/home/UIHomePanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/home/GenerateClouds.h"
#include "game/screens/home/HomeManager.h"
#include "game/screens/home/MoveCloud.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <string>

namespace UI = Halvane::Utils::UserInterface;

namespace {

// The home screen's own look: a sky with drifting clouds over hills and a castle, the logo, the
// two battle buttons and a grid of tiles for the rest.
constexpr engine::Color SKY_TOP = engine::Color::Rgb(0x3F8FD8);
constexpr engine::Color SKY_BOTTOM = engine::Color::Rgb(0xBFE4FA);
constexpr engine::Color HILL_BACK = engine::Color::Rgb(0x6CC46F);
constexpr engine::Color HILL_FRONT = engine::Color::Rgb(0x45A052);
constexpr engine::Color BOARD = engine::Color::Rgb(0x16233A, 0xD8);
constexpr engine::Color STORY = engine::Color::Rgb(0xF5A623);
constexpr engine::Color STORY_SHADE = engine::Color::Rgb(0xB36B08);
constexpr engine::Color ENDLESS = engine::Color::Rgb(0xE4573D);
constexpr engine::Color ENDLESS_SHADE = engine::Color::Rgb(0x9C2B19);
constexpr engine::Color TILE = engine::Color::Rgb(0x4C79C9);
constexpr engine::Color TILE_SHADE = engine::Color::Rgb(0x2B4C8C);
constexpr engine::Color LOGO_SHADOW = engine::Color::Rgb(0x5A2E0C);

constexpr float SKY_TOP_Y = engine::CANVAS_HEIGHT / 2.0f - UITheme::TOP_MENU_HEIGHT;
// The sky ends at the height where the meadow's top edge begins.
constexpr float SKY_BOTTOM_Y = 40;
// How far the darker slab shows below the face of a home button.
constexpr float SHADE_DROP = 12;

// Blends each channel, alpha included. `t` must lie within 0 to 1 to keep the result in a byte.
engine::Color Mix(engine::Color from, engine::Color to, float t) {
    auto channel = [t](std::uint8_t a, std::uint8_t b) {
        // Adding 0.5 makes the cast round to the nearest value instead of cutting off: from 143 to
        // 228 at t = 0.5 gives 185.5, stored as 186.
        return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t + 0.5f);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// The sky as bands blending from the top colour to the horizon's.
void AddSky(engine::Object* parent) {
    constexpr int BANDS = 48;
    const float height = (SKY_TOP_Y - SKY_BOTTOM_Y) / BANDS;
    for (int i = 0; i < BANDS; ++i) {
        // Divided by one less than the number of bands, so the first band has exactly the top
        // colour and the last, 47 / 47, exactly the bottom one.
        const float t = static_cast<float>(i) / (BANDS - 1);
        const engine::Color color = Mix(SKY_TOP, SKY_BOTTOM, t);
        // Shapes are placed by their centre, hence the half band.
        const float y = SKY_TOP_Y - height * (static_cast<float>(i) + 0.5f);
        // One unit taller than the spacing, so neighbouring bands overlap and no seam shows
        // between them.
        ViewBuilder::AddShape(parent, "imgSky" + std::to_string(i), {engine::CANVAS_WIDTH, height + 1}, {0, y}, color);
    }
    ViewBuilder::AddPicture(parent, "imgSun", "twemoji/2600", {170, 170})->object();
    engine::SetPosition(parent->Find("imgSun"), {390, 690});
}

// Cloud templates kept inactive under the generator's object; the generator copies them.
void AddClouds(engine::Object* parent) {
    engine::Object* holder = parent->CreateChild("Clouds");
    engine::SetSize(holder, {1000, 600});
    engine::SetPosition(holder, {0, 100});
    // The scale applies to the generator's coordinates too: a cloud starts at x = -400 * 1.4 =
    // -560 in the parent's units and is removed at 600 * 1.4 = 840. Heights run from 100 - 98 = 2
    // to 100 + 665 = 765.
    holder->SetLocalScale({1.4f, 1.4f, 1});
    // The extra level keeps the templates out of GenerateClouds::OnDisable, which destroys the
    // generator's direct children that carry a MoveCloud.
    engine::Object* templates = holder->CreateChild("CloudTemplates");
    // While the holder is inactive the templates' own MoveCloud does not run; otherwise they would
    // drift off and be destroyed.
    templates->SetActive(false);
    // Even if adding the component enables it at once, its first draw comes a second later, when
    // the loop below has filled the list.
    auto* generator = holder->AddComponent<GenerateClouds>();
    const float sizes[] = {120, 160, 100};
    for (int i = 0; i < 3; ++i) {
        engine::Image* cloud =
            ViewBuilder::AddPicture(templates, "cloud" + std::to_string(i), "twemoji/2601", {sizes[i], sizes[i] * 0.8f});
        cloud->color = engine::Color::White().WithAlpha(0.85f);
        cloud->object()->AddComponent<MoveCloud>();
        generator->clouds.push_back(cloud->object());
    }
}

// Adds the land from back to front: mountains, back hills, front hill, meadow, castle and plants.
// Changing the order changes what covers what.
void AddLandscape(engine::Object* parent) {
    auto picture = [parent](const char* name, const char* reference, float size, engine::Vec2 at) {
        engine::SetPosition(ViewBuilder::AddPicture(parent, name, reference, {size, size})->object(), at);
    };
    picture("imgMountain", "twemoji/1f3d4", 360, {-330, 300});
    picture("imgMountain2", "twemoji/1f3d4", 260, {-60, 250});
    // The corner radius of each hill is half its height, here 150 of 300, which rounds its ends
    // fully.
    ViewBuilder::AddShape(parent, "imgHillBack", {900, 300}, {-300, 110}, HILL_BACK, 150);
    ViewBuilder::AddShape(parent, "imgHillBack2", {900, 340}, {360, 100}, HILL_BACK, 170);
    // Wider than the canvas by 150 on either side, so its rounded ends fall outside the view.
    ViewBuilder::AddShape(parent, "imgHillFront", {engine::CANVAS_WIDTH + 300, 220}, {0, 70}, HILL_FRONT, 110);
    // The meadow the board stands on, down to the bottom edge.
    ViewBuilder::AddShape(parent, "imgMeadow", {engine::CANVAS_WIDTH, 1000}, {0, -460}, HILL_FRONT);
    picture("imgCastle", "twemoji/1f3f0", 300, {250, 250});
    struct Plant {
        const char* reference;
        float x, y, size;
    };
    for (const Plant& p : {Plant{"twemoji/1f332", -430, 200, 120}, Plant{"twemoji/1f332", -345, 175, 95},
                           Plant{"twemoji/1f333", -150, 160, 110}, Plant{"twemoji/1f332", 450, 190, 105},
                           Plant{"twemoji/1f33c", -480, 95, 50}, Plant{"twemoji/1f337", -250, 90, 50},
                           Plant{"twemoji/1f33c", -30, 100, 46}, Plant{"twemoji/1f337", 100, 88, 50},
                           Plant{"twemoji/1f33c", 400, 96, 48}}) {
        // The plants all share one name, so a lookup by name cannot tell them apart.
        picture("imgPlant", p.reference, p.size, {p.x, p.y});
    }
}

void AddLogo(engine::Object* parent) {
    // The shadow goes first so that the bright title covers it; it sits 6 to the right and 8
    // below.
    for (int pass = 0; pass < 2; ++pass) {
        engine::Label* title = ViewBuilder::AddLabel(parent, pass == 0 ? "lblLogoShadow" : "lblLogo",
                                                     "Halvane Heroes", 118, {1040, 190});
        title->fontFamily = UITheme::FONT_TITLE;
        title->color = pass == 0 ? LOGO_SHADOW : UITheme::LOGO_TEXT;
        engine::SetPosition(title->object(), pass == 0 ? engine::Vec2{6, 554} : engine::Vec2{0, 562});
    }
    engine::SetPosition(ViewBuilder::AddPicture(parent, "imgLogoSwords", UITheme::SPLASH_PICTURE, {110, 110})->object(),
                        {0, 680});
}

// A button with a darker slab under it, an icon, and its caption (the label AddButton made).
struct Look {
    engine::Color face;
    engine::Color shade;
    const char* icon;
    engine::Vec2 size;
    engine::Vec2 at;
};

// Makes the slab, the button over it and the icon, in one of two arrangements: wide puts the icon
// at the left of a large caption, otherwise the icon stands above a small one.
engine::Button* AddHomeButton(engine::Object* content, const char* name, const Look& look, bool wide) {
    ViewBuilder::AddShape(content, std::string(name) + "Shade", look.size, {look.at.x, look.at.y - SHADE_DROP}, look.shade,
             UITheme::CORNER_RADIUS + 6);
    // The blank caption is a placeholder; InitPanel writes the real text into the label.
    engine::Button* button = ViewBuilder::AddButton(content, name, " ", look.face, look.size);
    // The same radius as the slab's, so the two outlines match and the slab shows as an even edge.
    button->GetComponent<engine::Image>()->cornerRadius = UITheme::CORNER_RADIUS + 6;
    engine::SetPosition(button->object(), look.at);
    engine::Label* caption = ViewBuilder::CaptionOf(button);
    const float iconSize = wide ? look.size.y * 0.7f : look.size.y * 0.5f;
    // Skips the prefix "btn", so "btnShop" gives "imgShop"; a name must have at least three
    // characters.
    engine::Image* icon = ViewBuilder::AddPicture(button->object(), std::string("img") + (name + 3), look.icon,
                                                  {iconSize, iconSize});
    if (wide) {
        // Leaves 40 between the button's left edge and the icon. For a 920 by 170 button the icon
        // is 119 wide and its centre lies at -460 + 59.5 + 40 = -360.5.
        engine::SetPosition(icon->object(), {-look.size.x / 2 + iconSize * 0.5f + 40, 0});
        caption->fontFamily = UITheme::FONT_TITLE;
        caption->fontSize = 70;
        engine::SetSize(caption->object(), {look.size.x - 2 * iconSize - 60, look.size.y - 20});
    } else {
        engine::SetPosition(icon->object(), {0, 26});
        caption->fontSize = 36;
        engine::SetSize(caption->object(), {look.size.x - 16, 56});
        // For a tile of 226 the caption's centre is at -113 + 40 = -73 and its box reaches up to
        // -45, below the icon's lower edge at 26 - 56.5 = -30.5.
        engine::SetPosition(caption->object(), {0, -look.size.y / 2 + 40});
    }
    return button;
}

} // namespace

void UIHomePanel::Build() {
    engine::EnsureRect(object())->fillParent = true;
    engine::Object* scenery = object()->CreateChild("Scenery");
    engine::EnsureRect(scenery)->fillParent = true;
    AddSky(scenery);
    AddClouds(scenery);
    AddLandscape(scenery);
    AddLogo(scenery);
    // Reaches from y = 45 down to -955, behind both battle buttons and the two rows of tiles.
    ViewBuilder::AddShape(scenery, "imgBoard", {1040, 1000}, {0, -455}, BOARD, 40);

    engine::Object* content = object()->CreateChild("Content");
    engine::EnsureRect(content)->fillParent = true;
    const engine::Vec2 wide{920, 170};
    btnLevelSelection = AddHomeButton(content, "btnLevelSelection", {STORY, STORY_SHADE, "twemoji/2694", wide, {0, -60}}, true);
    btnEndlessBattle = AddHomeButton(content, "btnEndlessBattle", {ENDLESS, ENDLESS_SHADE, "twemoji/1f525", wide, {0, -255}}, true);

    struct Tile {
        const char* name;
        const char* icon;
    };
    // The order counts twice: it sets the place in the grid, and the assignments from `made` below
    // rely on the same indexes. A new tile also needs the array size and the loop limit raised.
    const Tile tiles[] = {
        {"btnDailyLoginRewards", "twemoji/1f381"}, {"btnDailyQuests", "twemoji/1f4dc"},
        {"btnWheelRewards", "twemoji/1f3a1"},      {"btnShop", "twemoji/1f6d2"},
        {"btnCatalog", "twemoji/1f9b8"},           {"btnTeam", "twemoji/1f6e1"},
        {"btnLeaderboard", "twemoji/1f3c6"},       {"btnLeaderboardReward", "twemoji/1f3c5"},
    };
    engine::Button* made[8] = {};
    for (int i = 0; i < 8; ++i) {
        // Four tiles to a row, at x = -375, -125, 125 and 375, with rows at y = -500 and -755.
        // Tiles of 226 leave 24 between columns, and 29 between rows, of which the slab takes 12.
        const engine::Vec2 at{-375.0f + 250.0f * static_cast<float>(i % 4), -500.0f - 255.0f * static_cast<float>(i / 4)};
        made[i] = AddHomeButton(content, tiles[i].name, {TILE, TILE_SHADE, tiles[i].icon, {226, 226}, at}, false);
    }
    btnDailyLoginRewards = made[0];
    btnDailyQuests = made[1];
    btnWheelRewards = made[2];
    btnShop = made[3];
    btnCatalog = made[4];
    btnTeam = made[5];
    btnLeaderboard = made[6];
    btnLeaderboardReward = made[7];
    btnTestAdsSuite = ViewBuilder::AddButton(content, "btnTestAdsSuite", "", UITheme::BUTTON_SECONDARY, {120, 80});
    engine::SetPosition(btnTestAdsSuite->object(), {440, -900});

    // Assigned by position, so this order has to follow the declaration of the struct; the
    // compiler does not notice two buttons changing places.
    Fields = {btnLevelSelection,    btnEndlessBattle, btnDailyLoginRewards,
              btnDailyQuests,       btnWheelRewards,  btnShop,
              btnCatalog,           btnTeam,          btnLeaderboard,
              btnLeaderboardReward, btnTestAdsSuite};
}

void UIHomePanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    // Needs panelsManager, which Remember has just set. The top menu is listed as well, because
    // panels left out of the list do not stay shown.
    panelsManager->ShowThesePanelsOnly({GameManager::_customPanels->TopMenuPanel, this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly(
            {panelsManager->Backgrounds->GameBackground, panelsManager->Backgrounds->Logo});
    }
    const HomeStrings& texts = Global::ApplicationStrings.Home;
    // Pairs each button with the address of its text, not a copy; the strings belong to the global
    // texts. They are read on each opening, so texts replaced in between appear the next time.
    const std::pair<engine::Button*, const std::string*> captions[] = {
        {btnLeaderboardReward, &texts.LeaderboardReward}, {btnLeaderboard, &texts.Leaderboard},
        {btnDailyLoginRewards, &texts.DailyLoginRewards}, {btnDailyQuests, &texts.DailyQuests},
        {btnWheelRewards, &texts.WheelRewards},           {btnLevelSelection, &texts.StoryModeBattle},
        {btnEndlessBattle, &texts.EndlessBattle},         {btnShop, &texts.Shop},
        {btnCatalog, &texts.Catalog},                     {btnTeam, &texts.Team},
    };
    for (const auto& [button, text] : captions) {
        UI::Show(button, true);
        engine::Label* label = ViewBuilder::CaptionOf(button);
        UI::SetText(label, *text);
        UI::Show(label, true);
    }
    // Not in the table above, so it gets no caption and is hidden again on each opening.
    UI::Show(btnTestAdsSuite, false);
    // Last, so that the buttons are visible and captioned before the controller binds them and
    // possibly starts the tutorial or the prompt.
    GameManager::Menu()->Init();
}

void UIHomePanel::DisposePanel() {
    // Unbinds the buttons and drops a waiting tutorial or prompt; the panel itself is not hidden
    // here.
    GameManager::Menu()->Dispose();
}
