#pragma once

#include <set>
#include <string>

#include "game/foundation/records/Resources.h"
#include "game/foundation/widgets/IWorldButtonReceiver.h"
#include "game/gathering/helpers/ResourceHelperManager.h"

namespace fairgrove {

/// The hire station. Its pop-up opens when the player walks into the trigger on its node, and stays shut from
/// a hire until the last gatherer has stopped.
class ResourceHelperHanlder : public Component, public IWorldButtonReceiver {
public:
    Ref<ResourceHelperManager> Manager;
    ResourceHelperManager::Definitions helpers;
    float durationMinutes = 2;
    CostList ticket;      ///< The price of a hire without an advert.
    int unlockLevel = 0;  ///< Below this the pop-up shows the level notice in place of its buttons.

    Node* canvasObj = nullptr;  ///< The pop-up.
    Node* canvasButtonsHolder = nullptr;
    Node* levelObject = nullptr;
    float m_AnimateDuration = 0.3f;

    void OnCoinBuyButtonPressed() override;
    void OnAdButtonPressed() override;
    void OnTicketButtonPressed();
    /// The unlimited session was bought. It starts once a run.
    void OnIAPPurchasedButtonPressed();
    void StartHelper();
    /// Shows the gatherers to a player above level 7 and hides them from any other.
    void EnableHelper();

    bool IsWorking() const { return !armed.empty(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override { Close(); }

    void Close();
    void HideContents();
    bool HasManager() const;
    void Arm();
    void OnHelperReset(const std::string& id, HelperAgent& helper);
    Routine WalkHome(Ref<HelperAgent> helper, Pose home);

    Collider* trigger = nullptr;
    std::set<std::string> armed;  ///< Started by the last hire and not stopped yet.
    bool unlimitedStarted = false;
};

}  // namespace fairgrove
