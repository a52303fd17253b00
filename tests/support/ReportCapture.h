#pragma once

#include <string>
#include <vector>

#include "services/local/ReportFile.h"

namespace fairgrove {

/// Keeps the reports of one kind that the local services write while it lives.
class ReportCapture : public Object {
public:
    explicit ReportCapture(std::string wanted) {
        ReportFile::onReport.Add(this, [this, wanted](std::string_view kind, std::string_view json) {
            if (kind == wanted) reports.emplace_back(json);
        });
    }
    ~ReportCapture() override { ReportFile::onReport.Remove(this); }

    std::vector<std::string> reports;
};

}  // namespace fairgrove
