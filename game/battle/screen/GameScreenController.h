#pragma once
// What the battle screen starts when the Game state is entered and stops when it is left: the
// match controller (the hub's MyGameManager) implements it and the screen holds it in
// UIGamePanel::controller.

class GameScreenController {
public:
    virtual ~GameScreenController() = default;
    virtual void Init() = 0;
    virtual void Dispose() = 0;
};
