#pragma once

#include <vector>

#include "game/attractions/funding/PrereqRow.h"

namespace fairgrove {

class FundingFillZone;

/// Shows a cost list as rows with plus signs between them.
class PrereqListUI : public Component {
public:
    Node* container = nullptr;
    Template rowTemplate;   ///< With a PrereqRow at its root.
    Template plusTemplate;  ///< Optional.

    /// Without a zone the rows show the whole cost.
    void Bind(const CostList& requirements, FundingFillZone* zone);
    void Refresh();

private:
    std::vector<PrereqRow*> rows;
    CostList req;
    Ref<FundingFillZone> funding;
};

}  // namespace fairgrove
