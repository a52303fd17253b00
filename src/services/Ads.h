#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace fairgrove {

enum class AdFormat { AppOpen, Banner, Interstitial, Rewarded, RewardedInterstitial, NativeOverlay };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class AdChoicesPlacement { TopRightCorner, TopLeftCorner, BottomRightCorner, BottomLeftCorner };
enum class MediaAspectRatio { Any, Landscape, Portrait, Square };

struct AdRequest {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    AdPosition position = AdPosition::Bottom;  ///< Of a banner, which spans the screen's width.
    // Of a native overlay.
    AdChoicesPlacement adChoices = AdChoicesPlacement::TopRightCorner;
    MediaAspectRatio mediaAspectRatio = MediaAspectRatio::Any;
};

/// What an impression earned.
struct AdValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };

    std::int64_t micros = 0;
    std::string currencyCode;
    Precision precision = Precision::Unknown;
};

struct AdResponseInfo {
    std::string text, responseId, mediationAdapterClassName;
};

/// One loaded advert. Dropping the last pointer to it destroys it.
class Ad {
public:
    virtual ~Ad() = default;

    virtual bool CanShow() const = 0;
    /// A full-screen advert can be shown once. The rewarded formats call `onReward` before they close.
    virtual void Show(Action onReward) = 0;
    virtual void Hide() = 0;
    /// Lays a native overlay out.
    virtual void Render(const std::string& templateId, AdPosition position) = 0;

    AdResponseInfo response;
    Event<const AdValue&> onPaid;
    Event<> onImpression, onClicked, onOpened, onClosed;
    Event<const std::string&> onFailedToOpen;
};

/// The source of adverts. Every callback comes on the main thread, and never inside the call that asked.
class IAds {
public:
    /// The state of each adapter by name; nothing when the start failed.
    using Status = std::optional<std::map<std::string, std::string>>;
    /// An advert, or the text of an error.
    using Loaded = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

    virtual ~IAds() = default;
    virtual void Initialize(const Object* owner, std::function<void(const Status&)> onDone) = 0;
    virtual void Load(const AdRequest& request, const Object* owner, Loaded onLoaded) = 0;
};

}  // namespace fairgrove
