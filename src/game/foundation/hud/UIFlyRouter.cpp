/*
 * Plays particle flights from a node to resource counters, using two pools of emitters, one for
 * streams and one for bursts. Both public calls lead to Fly, which for each line finds the
 * binding, takes an emitter, configures it and starts PlayThenRelease. That routine puts the
 * emitter back on its free list when the last particle is gone. An emitter is thus either on the
 * free list or in a flight, and must not be on the list twice.
 */
#include "game/foundation/hud/UIFlyRouter.h"

#include "game/foundation/boot/GameInstaller.h"
#include "game/gathering/player/PlayerController.h"

namespace fairgrove {

void UIFlyRouter::OnCreate() {
    instance = this;
    for (int i = 0; streamTemplate && i < warmStream; ++i) streams.free.push_back(Make(true));
    for (int i = 0; burstTemplate && i < warmBurst; ++i) bursts.free.push_back(Make(false));
}

void UIFlyRouter::StartAnimate(const CostList& data, Node* from) {
    // The player is looked up only when no source was given. Without an installer the source stays
    // null, and nothing flies.
    const PlayerController* player = from || !GameInstaller::Instance ? nullptr : Installer().GetPlayer();
    Fly(data, player ? &player->GetNode() : from, true);
}

namespace {

Node* FindShown(const Node& parent, std::string_view name) {
    for (Node* child : parent.Children()) {
        // An inactive child is skipped with its whole subtree, since nothing below it can be
        // shown.
        if (!child->IsActiveInHierarchy()) continue;
        if (Node* found = child->name == name ? child : FindShown(*child, name)) return found;
    }
    return nullptr;
}

/// A counter hidden with the HUD gives way to a shown one of the same name, in the window over the HUD.
Node* Landing(Node& counter) {
    if (counter.IsActiveInHierarchy()) return &counter;
    // The search starts at the topmost ancestor, because the shown counter may sit in another
    // window's branch.
    const Node* top = &counter;
    while (top->Parent()) top = top->Parent();
    Node* shown = FindShown(*top, counter.name);
    return shown ? shown : &counter;
}

}  // namespace

void UIFlyRouter::StartBurstAnimation(const CostList& data, Node* from) { Fly(data, from, false); }

void UIFlyRouter::Fly(const CostList& data, Node* from, bool stream) {
    for (const auto& [type, amount] : data) {
        const ResourceBinding* binding = GetBinding(type);
        // A resource with no counter is passed over, and the lines after it still fly.
        if (!binding || !binding->uiAnchor) continue;
        Emitter* emitter = Get(stream);
        if (!emitter) return;
        ConfigureCommon(*emitter->image, from, *binding);
        // An amount of 0 or less still sends one icon.
        if (!stream) emitter->image->burstCount = std::max(amount, 1);
        // A stolen emitter comes with its former flight. That flight must not run on beside the
        // new one, or both would put the emitter on the free list.
        emitter->flight = Restart(emitter->flight, PlayThenRelease(emitter, stream));
    }
}

const UIFlyRouter::ResourceBinding* UIFlyRouter::GetBinding(ResourceType type) const {
    const auto found = std::ranges::find(bindings, type, &ResourceBinding::type);
    return found == bindings.end() ? nullptr : &*found;
}

UIFlyRouter::Emitter* UIFlyRouter::Make(bool stream) {
    const Template& source = stream ? streamTemplate : burstTemplate;
    Node* parent = stream ? streamParent : burstParent;
    if (!source) return nullptr;
    // A deque keeps its elements in place when it grows at the end, so the pointers held by the
    // free list and by running flights stay valid.
    return &PoolOf(stream).all.emplace_back(
        Emitter{(parent ? *parent : GetNode()).Instantiate(source).Get<ParticleImage>()});
}

UIFlyRouter::Emitter* UIFlyRouter::Get(bool stream) {
    Pool& pool = PoolOf(stream);
    Emitter* best = nullptr;
    if (!pool.free.empty()) {
        best = pool.free.front();
        pool.free.pop_front();
        return best;
    }
    // With stealing on, the pool does not grow past its warm size. The result is null if no
    // emitter is marked busy, and Fly then drops the remaining lines.
    if (!stealIfAllBusy) return Make(stream);
    for (Emitter& emitter : pool.all) {
        // Picks the busy emitter with the fewest particles left, so the least is cut short: of 12,
        // 3 and 7, the one with 3.
        if (emitter.busy && (!best || emitter.image->ParticleCount() < best->image->ParticleCount()))
            best = &emitter;
    }
    return best;
}

void UIFlyRouter::ConfigureCommon(ParticleImage& image, Node* from, const ResourceBinding& binding) {
    // Clears what a stolen emitter still had in the air before its target, sprite and colour
    // change.
    image.Stop();
    image.Clear();
    image.emitterSource = from;
    image.attractorTarget = Landing(*binding.uiAnchor);
    if (binding.iconImage) image.sprite = binding.iconImage;
    // The '#' is optional in the binding: "FFCC00" is parsed as "#FFCC00". Text that does not
    // parse gives fallbackColor.
    image.color = Color::Parse(binding.hexColor.starts_with('#') ? binding.hexColor : "#" + binding.hexColor)
                      .value_or(binding.fallbackColor);
}

Routine UIFlyRouter::PlayThenRelease(Emitter* emitter, bool stream) {
    ParticleImage& image = *emitter->image;
    if (image.emitterSource) co_await EndOfFrame();
    // With no source or target, playing is skipped and the emitter goes straight back to the pool.
    if (image.emitterSource && image.attractorTarget) {
        emitter->busy = true;
        image.Play();
        while (image.IsEmitting() || image.ParticleCount() > 0) co_await NextFrame();
    }
    image.emitterSource = image.attractorTarget = nullptr;
    emitter->busy = false;
    PoolOf(stream).free.push_back(emitter);
}

}  // namespace fairgrove
