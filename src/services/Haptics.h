#pragma once

namespace fairgrove {

/// The device's vibration motor. Reached as `Services::Get().haptics`.
class IHaptics {
public:
    enum class Strength { Light, Medium, Heavy };

    virtual ~IHaptics() = default;
    virtual void Init() = 0;
    virtual void Vibrate(Strength strength) = 0;
    virtual void VibrateFor(int milliseconds) = 0;
    virtual void Cancel() = 0;
};

}  // namespace fairgrove
