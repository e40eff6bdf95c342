/*
 * Builds a hidden strip with a message and a retry button, and lays the two out again each time it
 * is shown. Show gives the text the full width when the retry caption is empty, and otherwise
 * makes room for the button. Hide just deactivates the strip, so listeners a screen put on the
 * button remain for the next showing.
 */
#include "game/shell/ui/RetryNotice.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ui/UITheme.h"
#include "game/shell/ui/ViewBuilder.h"

namespace {
constexpr engine::Color NOTICE = engine::Color::Rgb(0x7A2E2A, 0xF0);
constexpr engine::Vec2 RETRY{280, 120};
constexpr float PADDING = 30;
} // namespace

RetryNotice* RetryNotice::Build(engine::Object* parent, const std::string& name, engine::Vec2 size, engine::Vec2 at,
                                const std::string& labelSuffix, const std::string& buttonSuffix) {
    engine::Object* strip = parent->CreateChild(name);
    engine::SetSize(strip, size);
    engine::SetPosition(strip, at);
    // It takes the taps that land on it, so nothing beneath reacts to a tap beside the button.
    strip->AddComponent<engine::Image>(NOTICE)->cornerRadius = UITheme::CORNER_RADIUS;
    auto* notice = strip->AddComponent<RetryNotice>();
    // Kept because Show works out the label's width and position from it.
    notice->size = size;
    notice->lblMessage = ViewBuilder::AddLabel(strip, "lbl" + labelSuffix, "", 40, {size.x - 2 * PADDING, size.y - 20});
    notice->lblMessage->autoSize = true;
    notice->btnRetry = ViewBuilder::AddButton(strip, "btn" + buttonSuffix, "Retry", UITheme::BUTTON, RETRY);
    // In a strip 900 wide the centre is 450 - 140 - 30 = 280, so the button ends 30 short of the
    // right edge.
    engine::SetPosition(notice->btnRetry->object(), {size.x / 2 - RETRY.x / 2 - PADDING, 0});
    strip->SetActive(false);
    return notice;
}

void RetryNotice::Show(const std::string& message, const std::string& retryCaption) {
    const bool withRetry = !retryCaption.empty();
    lblMessage->SetText(message);
    // For a width of 900 the text gets 900 - 60 - 310 = 530 with the button and 840 without it.
    const float textWidth = size.x - 2 * PADDING - (withRetry ? RETRY.x + PADDING : 0);
    engine::SetSize(lblMessage->object(), {textWidth, size.y - 20});
    // Keeps the label's left edge at the padding: with the button the centre is -450 + 30 + 265 =
    // -155, without it 0.
    engine::SetPosition(lblMessage->object(), {-size.x / 2 + PADDING + textWidth / 2, 0});
    if (engine::Label* caption = ViewBuilder::CaptionOf(btnRetry)) {
        caption->SetText(retryCaption);
    }
    // Set on every Show, so a message without a retry also hides the button left by an earlier
    // one.
    btnRetry->object()->SetActive(withRetry);
    object()->SetActive(true);
}

void RetryNotice::Hide() {
    object()->SetActive(false);
}

bool RetryNotice::Shown() const {
    return object()->activeSelf();
}
