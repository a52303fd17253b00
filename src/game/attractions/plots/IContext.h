#pragma once

#include "game/attractions/AttractionRecord.h"
#include "game/foundation/records/ObjectName.h"

namespace fairgrove {

/// A plot or a built attraction, as the choice window sees it.
class IContext {
public:
    virtual ~IContext() = default;

    virtual ObjectName Kind() const = 0;
    virtual const AttractionRecord& RawData() const = 0;
    /// The level that a choice would bring: a plot's current one, a built attraction's next.
    virtual std::optional<AttractionRecord::Level> OfferedLevel() const = 0;

    int ID() const { return RawData().id; }
    const std::string& Name() const { return RawData().name; }
    int IncomeNormal() const { return OfferedLevel() ? OfferedLevel()->income : 0; }
    int IncomeRV() const { return OfferedLevel() ? OfferedLevel()->incomeByAd : 0; }
};

}  // namespace fairgrove
