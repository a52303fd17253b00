/*
 * Turns each attribution call into one ReportFile entry.
 */
#pragma once

#include "services/Attribution.h"
#include "services/local/ReportFile.h"

namespace fairgrove {

/// Writes what would be attributed to the ReportFile.
class LocalAttribution : public IAttribution {
public:
    // The key is left out, because it must never be logged.
    void Connect(const std::string&, AppStore) override { ReportFile::Write("connect", "{}"); }
    void RecordTransaction(const Transaction& transaction) override {
        ReportFile::Write("transaction", ToJson(transaction));
    }
    // Already JSON, so it is written as it comes.
    void RecordAdImpression(const std::string& json) override { ReportFile::Write("impression", json); }
};

}  // namespace fairgrove
