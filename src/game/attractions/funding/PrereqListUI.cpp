/*
 * Builds one row for each line of a cost list and later updates those rows in place from the
 * funding zone. Rows and req share an index, so Bind fills both together.
 */
#include "game/attractions/funding/PrereqListUI.h"

#include "engine/core/Log.h"
#include "game/attractions/funding/FundingFillZone.h"

namespace fairgrove {

void PrereqListUI::Bind(const CostList& requirements, FundingFillZone* zone) {
    Log::Info("Bind");
    req = requirements;
    funding = zone;
    container->DestroyChildren();
    rows.clear();
    for (const auto& [type, cost] : req) {
        // A plus goes before each row but the first: three costs give Plus_0 and Plus_1.
        if (!rows.empty() && plusTemplate)
            container->Instantiate(plusTemplate).name = fmt::format("Plus_{}", rows.size() - 1);
        rows.emplace_back(container->Instantiate(rowTemplate).Get<PrereqRow>())
            ->Init(type, std::max(0, cost));
    }
    Refresh();
}

void PrereqListUI::Refresh() {
    for (std::size_t i = 0; funding && i < rows.size(); ++i)
        rows[i]->SetRemaining(funding->GetRemaining(req[i].resourceType, req[i].cost));
}

}  // namespace fairgrove
