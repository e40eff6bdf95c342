#pragma once
// The game scene over canned backend answers that arrive a frame later, as over HTTP, on a
// "device" whose preferences the test sets first; with typing and the texts shown.

#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "tests/game/shell/GameSceneFixture.h"
#include "tests/support/Pumping.h"

#include <memory>
#include <string>

class BackendSceneTest : public GameSceneTest {
protected:
    BackendSceneTest() {
        loadSceneInSetUp = false;
        auto canned = std::make_unique<testing_backend::CannedGameBackend>();
        backend = canned.get();
        pendingTransport = std::move(canned);
    }

    // Builds the scene and runs its first frame; a test first sets what the preferences hold.
    void StartGame() {
        LoadScene(std::move(pendingTransport));
        Frame();
    }

    engine::Object* Find(const std::string& path) {
        engine::Object* found = world.FindUnique(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    bool Shown(const std::string& path) {
        engine::Object* found = world.FindUnique(path, false);
        return found != nullptr && found->activeInHierarchy();
    }
    void Type(const std::string& path, const std::string& text) {
        engine::Object* target = Find(path);
        ASSERT_NE(target, nullptr) << path;
        target->GetComponent<engine::TextInput>()->Insert(text);
    }
    // What a label shows, or what was typed into an input.
    std::string Text(const std::string& path) {
        engine::Object* target = Find(path);
        if (target == nullptr) {
            return "<missing>";
        }
        if (auto* input = target->GetComponent<engine::TextInput>()) {
            return input->text();
        }
        auto* label = target->GetComponent<engine::Label>();
        return label != nullptr ? label->plainText() : "<no label>";
    }
    engine::Button* ButtonAt(const std::string& path) {
        engine::Object* target = Find(path);
        return target != nullptr ? target->GetComponent<engine::Button>() : nullptr;
    }
    // Runs frames until the state is `state`, at most `limit` of them.
    ::testing::AssertionResult FramesUntil(State state, int limit = 120) {
        return support::FramesUntil([&] { return Current() == state; }, [&] { Frame(); },
                                    support::PumpLimit::Frames(limit))
               << "; the state is " << GameManager::_gameState->currentStateName();
    }

    testing_backend::CannedGameBackend* backend = nullptr;
    std::unique_ptr<Halvane::BackendTransport> pendingTransport;
};
