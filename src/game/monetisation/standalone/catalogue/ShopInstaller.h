/*
 * Wires a ShopController to its catalogue and to the mock services, which it places on the
 * controller's own node.
 */
#pragma once

#include "engine/core/Log.h"
#include "game/monetisation/standalone/catalogue/MockAdsService.h"
#include "game/monetisation/standalone/catalogue/MockIAPService.h"
#include "game/monetisation/standalone/catalogue/ShopController.h"

namespace fairgrove {

/// Gives a ShopController its catalogue and the stand-alone services.
class ShopInstaller : public Component {
public:
    std::shared_ptr<IShopCatalogProvider> catalogProvider;
    ShopController* shopController = nullptr;

private:
    // Has to run before the controller's OnStart, which logs an error and builds nothing while a
    // service or the catalogue is missing.
    void OnCreate() override {
        if (!shopController) return Log::Error("[Shop] ShopController missing on Installer");
        shopController->catalogProvider = catalogProvider;
        shopController->iap = &shopController->GetNode().GetOrAdd<MockIAPService>();
        shopController->ads = &shopController->GetNode().GetOrAdd<MockAdsService>();
    }
};

}  // namespace fairgrove
