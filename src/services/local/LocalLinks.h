#pragma once

#include "engine/core/Json.h"
#include "services/Links.h"
#include "services/local/ReportFile.h"

namespace fairgrove {

/// Without a host there is no browser, so the address is only noted.
class LocalLinks : public ILinks {
public:
    void Open(const std::string& url) override { ReportFile::Write("link", ToJson(url)); }
};

}  // namespace fairgrove
