#pragma once

#include <optional>
#include <vector>

#include "game/attractions/plots/IContext.h"
#include "game/attractions/plots/ItemSelectionUI.h"
#include "game/attractions/queues/IQueueProvider.h"

namespace fairgrove {

class HelperNPC;
class RideUpgrade;
class TicketCashPile;

/// The two nodes of one visual variant. Either may be missing.
struct MeshData {
    Node* baseMesh = nullptr;
    Node* frame = nullptr;
};

/// What a built ride and a built stall share: a line, a cash pile, variants, an operator and upgrades.
class Attraction : public Component, public IQueueProvider, public IContext {
public:
    ObjectName objName = ObjectName::BoatRide;
    QueueManager* queueManager = nullptr;
    TicketCashPile* ticketCashPile = nullptr;
    std::vector<MeshData> meshData;         ///< By variant.
    Template helperTemplate;                ///< With a HelperNPC at its root.
    Node* defaultSpawnPosition = nullptr;   ///< Where the operator waits to be hired,
    Node* TicketCounterPosition = nullptr;  ///< and where he works.
    RideUpgrade* upgradeZone = nullptr;
    Node* upgradePoint = nullptr;  ///< Shown while there is a level to buy.
    /// Raised with the level's index whenever the attraction shows a level or a variant.
    Event<int> onLevelShown;

    int GetID() const override { return record->id; }
    std::string GetName() const override { return record->name; }
    QueueManager& Line() const override { return *queueManager; }
    ObjectName Kind() const override { return objName; }
    const AttractionRecord& RawData() const override { return *record; }
    std::optional<AttractionRecord::Level> OfferedLevel() const override { return record->NextLevel(); }
    bool IsAutomated() const { return record->isAutomated; }

    /// Puts the current price on the pile: four times that, and a gem, for a VIP.
    void AddAmount(const VisitorAgent& customer);
    void SetHelper();

    /// Opens the choice for the next level, or lists its cost when that is neither paid nor affordable.
    void OfferUpgrade();
    void OnOptionSelected(const ItemSelectionUI::Choice& choice);
    void SetUpgradeFundedViaDrain(bool funded) { _upgradeFundedViaDrain = funded; }

protected:
    /// Lays out the record's level and variant, and places the operator.
    void Open(const AttractionRecord& data);
    void UpdateVisual(int index);

    /// Lays out the line, and whatever else the current level decides.
    virtual void ApplyLevel() = 0;
    /// Pays for the upgrade from the level at index `before`.
    virtual void PayUpgradeReward(int before, bool byAd) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnXPUpdate();
    void ShowRequirements(const CostList& cost) const;
    void Upgrade(int index, bool byAd);
    void UpdateUpgradeTasks() const;

    std::optional<AttractionRecord> record;
    Ref<HelperNPC> helper;
    bool _upgradeFundedViaDrain = false;
};

}  // namespace fairgrove
