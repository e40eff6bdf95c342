/*
 * Shows a simulated ad as a card that stays hidden between ads. The hook given to the SDK only
 * parks the ad in a mutex-guarded slot; the next Update takes it, opens the card and from then on
 * refreshes the countdown. The close button merely asks the ad to close, and Update hides the card
 * once the ad reports that it is closed, whoever closed it.
 */
#include "game/ads/AdCardPresenter.h"

#include "engine/ads/AdsSdk.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ui/ViewBuilder.h"

#include <cmath>
#include <string>

AdCardPresenter* AdCardPresenter::Create(engine::World& world, engine::AdsSdk& sdk) {
    engine::Object* holder = world.CreateObject("AdCardPresenter");
    holder->SetDontDestroyOnLoad(true);
    auto* presenter = holder->AddComponent<AdCardPresenter>();
    presenter->Build();
    // Capturing the slot instead of the presenter means a late call never reaches a destroyed
    // component. The slot holds one ad, so a second one arriving before the next Update replaces
    // the first.
    sdk.SetPresenter([slot = presenter->slot](std::shared_ptr<engine::AdShowing> ad) {
        std::lock_guard lock(slot->mutex);
        slot->next = std::move(ad);
    });
    return presenter;
}

void AdCardPresenter::Build() {
    engine::EnsureRect(object())->fillParent = true;
    card = object()->CreateChild("AdCard");
    ViewBuilder::FillWith(card, engine::Color::Rgb(0x0B0F1C)); // stops taps reaching the game
    engine::Label* title = ViewBuilder::AddLabel(card, "lblAdTitle", "Advertisement", UITheme::TITLE_SIZE);
    title->fontFamily = UITheme::FONT_TITLE;
    title->color = UITheme::LOGO_TEXT;
    engine::SetPosition(title->object(), {0, 640});
    engine::SetPosition(ViewBuilder::AddPicture(card, "imgAd", UITheme::SPLASH_PICTURE, {420, 420})->object(),
                        {0, 160});
    engine::Label* pitch = ViewBuilder::AddLabel(card, "lblAdPitch", "Heroes never rest. Neither do ads.");
    pitch->color = UITheme::TEXT_MUTED;
    engine::SetPosition(pitch->object(), {0, -180});
    lblAdCountdown = ViewBuilder::AddLabel(card, "lblAdCountdown", "", UITheme::BODY_SIZE);
    engine::SetPosition(lblAdCountdown->object(), {0, -320});
    btnCloseAd = ViewBuilder::AddButton(card, "btnCloseAd", "Close", UITheme::BUTTON_CLOSE, UITheme::SMALL_BUTTON_SIZE);
    engine::SetPosition(btnCloseAd->object(), {0, -520});
    btnCloseAd->onClick.AddListener([this] {
        if (showing) {
            showing->Close();
        }
    });
    // Only the card is switched off, not the object carrying this component, because Update has to
    // keep polling the slot.
    card->SetActive(false);
}

void AdCardPresenter::Open(std::shared_ptr<engine::AdShowing> ad) {
    showing = std::move(ad);
    object()->SetAsLastSibling(); // over every panel of the scene loaded since
    card->SetActive(true);
}

void AdCardPresenter::Update() {
    {
        std::lock_guard lock(slot->mutex);
        if (slot->next) {
            Open(std::move(slot->next));
            slot->next.reset();
        }
    }
    if (!showing) {
        return;
    }
    if (showing->isClosed()) {
        showing.reset();
        card->SetActive(false);
        return;
    }
    const bool done = showing->countdownDone();
    // Rounded up, so 4.2 seconds left reads as 5 and 0.3 still reads as 1 rather than 0.
    const int secondsLeft = static_cast<int>(std::ceil(showing->secondsLeft()));
    const bool rewarded = showing->format() == engine::AdFormat::Rewarded;
    lblAdCountdown->SetText(done ? (rewarded ? "Reward earned!" : "")
                                 : (rewarded ? "Reward in " : "Close in ") + std::to_string(secondsLeft));
    // The previous ad leaves this button active; a new ad is opened earlier in the same Update, so
    // the button is hidden again before its countdown starts to show.
    btnCloseAd->object()->SetActive(done);
}
