#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/ui/ParticleImage.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

/// Flies icons of gained resources to their counters. It only shows gains: callers credit the wallet.
class UIFlyRouter : public Component {
public:
    struct ResourceBinding {
        ResourceType type = ResourceType::Coin;
        Node* uiAnchor = nullptr;  ///< The counter.
        Sprite iconImage;
        std::string hexColor;
        Color fallbackColor;
    };

    static inline Ref<UIFlyRouter> instance;

    std::vector<ResourceBinding> bindings;
    Template streamTemplate, burstTemplate;  ///< Each with a ParticleImage at its root.
    Node* streamParent = nullptr;
    Node* burstParent = nullptr;
    int warmStream = 8, warmBurst = 8;
    bool stealIfAllBusy = true;  ///< Otherwise more emitters are made.

    /// A stream for each line, from the player unless `from` is given.
    void StartAnimate(const CostList& data, Node* from = nullptr);
    /// A burst of each line's amount. Nothing flies without `from`.
    void StartBurstAnimation(const CostList& data, Node* from);

private:
    struct Emitter {
        ParticleImage* image;
        RoutineHandle flight;
        bool busy = false;
    };
    struct Pool {
        std::deque<Emitter> all;
        std::deque<Emitter*> free;
    };

    void OnCreate() override;
    void Fly(const CostList& data, Node* from, bool stream);
    const ResourceBinding* GetBinding(ResourceType type) const;
    Pool& PoolOf(bool stream) { return stream ? streams : bursts; }
    Emitter* Make(bool stream);
    Emitter* Get(bool stream);
    static void ConfigureCommon(ParticleImage& image, Node* from, const ResourceBinding& binding);
    Routine PlayThenRelease(Emitter* emitter, bool stream);

    Pool streams, bursts;
};

}  // namespace fairgrove
