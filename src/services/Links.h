#pragma once

#include <string>

namespace fairgrove {

/// Opens web addresses outside the game. Reached as `Services::Get().links`.
class ILinks {
public:
    virtual ~ILinks() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace fairgrove
