#pragma once
// One row of the shop: the pack's picture and quantity, and its buy button with the price. While
// the player cannot pay, a grey price button stands in the buy button's place; a tap on it tells
// the player what is missing instead of sending anything.

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

class ShopCatalogElementPrefab : public engine::Component {
public:
    engine::Label* LblQuantity = nullptr;
    engine::Label* LblPrice = nullptr;
    engine::Button* BuyButton = nullptr;
    engine::Button* BtnCannotPay = nullptr;
    engine::Label* lblCannotPayPrice = nullptr;
    engine::Image* imgPack = nullptr;

    // A row named `name` ("shopElementCoinSmall") as the last child of `parent`; its buy button
    // is "btnBuy" + `buttonSuffix` and the stand-in "btnBuy" + `buttonSuffix` + "CannotPay".
    static ShopCatalogElementPrefab* Build(engine::Object* parent, const std::string& name,
                                           const std::string& buttonSuffix, const std::string& picture);

    // The price's currency picture on both buttons ("GE" gems, otherwise coins).
    void SetCurrency(const std::string& currency);
    // Shows the buy button when the player can pay, the stand-in otherwise.
    void SetAffordable(bool affordable);
};
