#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/foundation/records/PlayerXPData.h"
#include "game/foundation/windows/Window.h"
#include "game/progression/levels/XPRewardItem.h"

namespace fairgrove {

class Button;
class CanvasGroup;
class ClipPlayer;
class RectTransform;

struct FeatureSprite {
    std::string key;  ///< A word of the level table, "Cash" or "Gems", in any case.
    Sprite sprite;
};

/// The level-up window: a box opens, the ring climbs to the new level, and the rewards fly out one by one.
/// It only shows them; the XPManager has paid already.
class XPUIController : public Window {
public:
    Text* cashText = nullptr;
    Text* gemsText = nullptr;
    Text* xpText = nullptr;  ///< Optional; the same number as `levelText`.
    Image* radialImage = nullptr;
    CanvasGroup* panel = nullptr;
    Node* content = nullptr;   ///< Pops in and out.
    Node* boxSpawn = nullptr;  ///< Where the tiles start.
    Text* levelText = nullptr;
    RectTransform* gridRoot = nullptr;
    Template rewardItemTemplate;
    int poolSize = 10;  ///< No more rewards than this are shown.
    float flyDuration = 0.05f;
    float flyStagger = 0;
    Button* collectButton = nullptr;
    std::vector<FeatureSprite> featureSprites;
    float fillDuration = 0.35f;
    ClipPlayer* boxAnimation = nullptr;
    std::string boxOpenClip = "Open";
    bool boxUsesAnimationEvent = true;  ///< Otherwise the box is open when its clip ends.

    void Show() override;
    void Hide() override;
    /// Starts the presentation, in place of one that is still running.
    void BeginSequence(int prevLevel, int prevXP, int newLevel, int newXP);
    void OnBoxOpened() { _boxOpened = true; }
    void Close();
    /// The words of one entry of the level table.
    static std::vector<std::string> ParseFeatures(std::string_view text);

    /// Shows rewards without the box and the ring, all flying at once.
    void ShowPanel(const std::vector<RewardData>& rewards);
    /// Fills the ring to the player's XP.
    void UpdateXPBar();
    void UpdateXPFillAnimated(int current, int target);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateUI();
    void PrepareShell();
    void KillShellTweens();
    void PlayBoxOpen();
    Routine WaitForBoxClip();
    Routine RunLevelUpFlow(int prevLevel, int newLevel, int newXP);
    Routine AnimateXPProgression(int prevLevel, int newLevel, int newXP);
    Tween FillXPTo(float fraction);
    void SetRing(float fraction);
    void ShowLevel(int level);

    std::vector<RewardData> BuildRewards(const XPData* entry) const;
    Sprite SpriteOf(std::string_view key) const;
    Routine SpawnRewardsSequential(std::vector<RewardData> rewards);
    void PlaceTiles(const std::vector<RewardData>& rewards);
    Tween FlyTile(std::size_t index);
    void ReleaseTiles();

    std::map<std::string, Sprite> _featureMap;  ///< By trimmed key in lower case.
    std::vector<XPRewardItem*> _pool, _active;
    Tween _fillTw, closing;
    bool _boxOpened = false;
};

}  // namespace fairgrove
