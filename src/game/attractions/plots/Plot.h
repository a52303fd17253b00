#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/attractions/plots/IAreaState.h"
#include "game/attractions/plots/IContext.h"
#include "game/foundation/records/PlayerData.h"

namespace fairgrove {

class DestructibleParent;

/// The ground of one attraction, which goes from a locked wreck to a built ride or stall and never back.
class Plot : public Component, public IContext {
public:
    ObjectName objName = ObjectName::BoatRide;
    Node* buildZone = nullptr;  ///< Holds a SpawnZone; hidden until the wreck is cleared.
    Node* spawnPoint = nullptr;
    Node* destroyedParent = nullptr;
    Template destroyedTemplate;         ///< With a DestructibleParent at its root.
    Template controllerTemplate;        ///< With the attraction's controller at its root.
    RideStatus* savedStatus = nullptr;  ///< Null until the plot is initialised.

    ObjectName Kind() const override { return objName; }
    const AttractionRecord& RawData() const override { return *record; }
    std::optional<AttractionRecord::Level> OfferedLevel() const override { return record->CurrentLevel(); }
    bool IsIn(AreaStateType state) const { return savedStatus && savedStatus->currentState == state; }

    /// Enters that state and saves it.
    void TransitionToNextState(AreaStateType type);
    /// A number that is no state is ignored.
    void SetStateFromSaved(AreaStateType type);

    // What the states do.
    DestructibleParent* Wreck() const { return spawnedObj; }
    DestructibleParent* GetOrSpawnDestroyed();
    void DestroySpawnedDestroyed();
    void EnableSpawnZone();
    virtual void SpawnAttraction() = 0;

protected:
    void Initialize(const AttractionRecord& data, RideStatus& status);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnXPUpdate();
    bool CanLeaveLocked() const;

    std::optional<AttractionRecord> record;
    Ref<DestructibleParent> spawnedObj;
    std::shared_ptr<IAreaState> _currentState;
};

}  // namespace fairgrove
