#pragma once
// The object-pool service: reusable copies of templates, taken and given back instead of
// created and destroyed. The start-up makes it ready; pools are added by whoever needs one.

#include "game/shell/services/Singleton.h"

class PoolManager : public Singleton<PoolManager> {
public:
    void Initialize() { m_IsInitialized = true; }
    bool isInitialized() const { return m_IsInitialized; }

    static void InitializeMain() {
        if (PoolManager* pools = Instance()) {
            pools->Initialize();
        }
    }
    static bool isInitializedMain() {
        const PoolManager* pools = Instance();
        return pools != nullptr && pools->isInitialized();
    }

private:
    bool m_IsInitialized = false;
};
