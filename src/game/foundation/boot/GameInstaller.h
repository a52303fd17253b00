#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/foundation/boot/ScriptableManager.h"
#include "game/foundation/wallet/IWalletService.h"

namespace fairgrove {

class AreaContext;
class CommercialAd;
class DailyMissionsBootstrap;
class NPCTaskSystem;
class ParkCapacity;
class PathDrawer;
class PlayerController;
class ResourceManager;
class RidesAndStallsManager;
class SelectionImages;
class StallAreaContext;
class StallManager;
class TaskManager;
class TicketCounterSpawner;
class UpgradeManager;
class VisitorManager;
class VisitorPool;
class XPManager;

/// The service locator: holds the shared managers, and restores the park from the saved state at the start.
/// It is the first component of the scene to be created and to start.
class GameInstaller : public Component {
public:
    static inline Ref<GameInstaller> Instance;

    ScriptableManager* scriptableManager = nullptr;
    IWalletService* walletService = nullptr;
    XPManager* xpManager = nullptr;
    TaskManager* taskManager = nullptr;
    VisitorPool* visitorPool = nullptr;
    RidesAndStallsManager* rideAndStallManager = nullptr;
    VisitorManager* visitorManager = nullptr;
    TicketCounterSpawner* ticketCounterSpawner = nullptr;
    ParkCapacity* parkCapacity = nullptr;
    StallManager* stallManager = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    SelectionImages* selectionImages = nullptr;
    DailyMissionsBootstrap* dailyMissionsBootstrap = nullptr;
    PathDrawer* pathDrawer = nullptr;
    CommercialAd* commercialAd = nullptr;
    NPCTaskSystem* npcSystem = nullptr;
    ResourceManager* resourceManager = nullptr;

    PlayerData& playerData() const { return scriptableManager->playerData->PlayerData; }
    IWalletService& Wallet() const { return *walletService; }
    fairgrove::RideData& RideData(std::size_t index) const {
        return scriptableManager->RidesDataSO->RideData.at(index);
    }

    /// Null, with a log line, when the scene has none.
    PlayerController* GetPlayer();
    AreaContext* FindAreaContextByID(int id) const;
    StallAreaContext* FindStallAreaContextByID(int id) const;

    /// Puts every plot and the entrance in their saved states.
    void InitializeGameFlow();
    void InitGamePlayHUD();
    /// A rewarded advert has left the screen.
    void OnAdClosed();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<PlayerController> player;
    std::map<int, AreaContext*> _areaContextMap;
    std::map<int, StallAreaContext*> _stallAreaContextMap;
};

// Short ways to what nearly every component needs.
inline GameInstaller& Installer() { return *GameInstaller::Instance; }
inline IWalletService& Wallet() { return Installer().Wallet(); }
inline PlayerData& SavedPlayer() { return Installer().playerData(); }
inline ScriptableManager& Saved() { return *Installer().scriptableManager; }

}  // namespace fairgrove
