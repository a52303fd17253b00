#include "content/screens/HudScreen.h"

#include "content/screens/Icons.h"
#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/widgets/Avoided.h"
#include "game/foundation/windows/UIManager.h"

namespace fairgrove {

using namespace kit;
using enum ResourceType;

namespace {

constexpr Color kPillColor = palette::ink.WithAlpha(0.94f);
constexpr float kMargin = 28;
constexpr float kAboveBanner = 136;
constexpr Vec2 kButtonSize{150, 150};
constexpr float kButtonPitch = 172;

/// Named like "coinCounter", which is where flying icons land.
Image& AddCounterIcon(Node& parent, Place place, ResourceType type) {
    Image& icon = Icon(parent, place, IconOf(type));
    icon.GetNode().name = IconOf(type) + "Counter";
    return icon;
}

void AddLevelBadge(GamePlayUI& hud, Node& safe) {
    Node& badge = Patch(safe, At(kTopLeft, {kMargin, -kMargin}, {140, 140}), palette::ink).GetNode();
    badge.name = IconOf(XP) + "Counter";
    Patch(badge, Fill(kOutline), palette::ink.Lighter(0.22f));
    hud.radialImage = &Patch(badge, Fill(kOutline), palette::yellow);
    hud.radialImage->fill = Image::Fill::Radial;
    hud.radialImage->fillAmount = 0;
    Picture(badge, Fill(20), Rounded{kPill, palette::blue, 4, palette::ink});
    hud.xpText = &Label(badge, Fill(22), "1", Outlined(58));
    Avoided::Band(*badge.Get<RectTransform>());
}

/// The whole pill leads to the shop, because its plus alone is too small for a thumb.
void AddCurrency(GamePlayUI& hud, Node& row, ResourceType type, float width, Action openShop) {
    Node& button = Group(row, IconOf(type) + "Button", Sized(width, 130));
    button.Add<Button>().onClick.Add(&hud, std::move(openShop));
    Node& pill = Patch(button, Fill({36, 0, 28, 28}), kPillColor).GetNode();
    Image& icon = AddCounterIcon(button, At(kLeft, {0, 0}, {92, 92}), type);
    Icon(Patch(pill, At(kit::kRight, {-10, 0}, {54, 54}), palette::go).GetNode(), Fill(10), "plus");
    hud.counters.push_back({type, &Label(pill, Fill({56, 68, 0, 0}), "0", Outlined(44))});
    // Along the top, like the task card: world panels come out from under the pill and the icon that stands
    // out of it, which are all that it draws. The button round them is taller and leaves the world bare above
    // and below the pill, so a sign there would show cut rather than hidden.
    Avoided::Band(*pill.Get<RectTransform>());
    Avoided::Band(RectOf(icon));
}

void AddCurrencies(GamePlayUI& hud, Node& safe) {
    Node& row = Row(safe, "Currencies", At(kTop, {78, -33}, {868, 130}), 14);
    AddCurrency(hud, row, Coin, 316, GamePlayUI::OpenCashSop);
    AddCurrency(hud, row, Gems, 262, GamePlayUI::OpenGemSop);
    AddCurrency(hud, row, Tickets, 262, GamePlayUI::OpenTicketSop);
}

void AddMaterials(GamePlayUI& hud, Node& safe) {
    Node& column = Column(safe, "Materials", At(kTopRight, {-kMargin, -420}, {216, 460}), 10);
    column.Get<LinearLayout>()->alignment = {1, 0};
    for (const ResourceType type : {Wood, Metal, Electronics, NutsAndBolts, Tokens}) {
        Node& holder = Group(column, IconOf(type) + "Holder", Sized(216, 82));
        Node& pill = Patch(holder, Fill({30, 0, 8, 8}), kPillColor).GetNode();
        AddCounterIcon(holder, At(kLeft, {0, 0}, {82, 82}), type);
        Text& amount = Label(pill, Fill({54, 20, 0, 0}), "0", Outlined(42, TextStyle::Align::Right));
        hud.counters.push_back({type, &amount, &holder});
        Avoided::Side(*holder.Get<RectTransform>());
    }
}

Node& AddButton(Node& safe, std::string name, Place place, std::string icon, Color color, Action open) {
    Button& button = IconButton(safe, std::move(name), place, std::move(icon), color);
    button.onClick.Add(&button, std::move(open));
    Avoided::Side(RectOf(button));
    return button.GetNode();
}

void AddButtons(GamePlayUI& hud, Node& safe) {
    // Stacked in the order that they unlock, so that there is never a gap and none ever moves.
    const auto slot = [](int index) {
        return At(kBottomLeft, {kMargin, kAboveBanner + index * kButtonPitch}, kButtonSize);
    };
    hud.shopRedDot =
        &RedDot(AddButton(safe, "ShopButton", slot(0), "shop", palette::teal, UIManager::OpenShopPanel));
    hud.playerUpgrade =
        &AddButton(safe, "UpgradeButton", slot(1), "upgrade", palette::orange, UIManager::OpenUpgradePanel);
    hud.upgradeRedDot = &RedDot(*hud.playerUpgrade);
    hud.dailyMission = &AddButton(safe, "MissionsButton", slot(2), "missions", palette::purple,
                                  UIManager::OpenDailyMissioPanel);
    AddButton(safe, "SettingsButton", At(kBottomRight, {-kMargin, kAboveBanner}, kButtonSize), "settings",
              palette::slate, UIManager::OpenSettingsPanel);
}

Node& AddVipNotice(Node& safe) {
    Node& badge = Card(safe, At(kTopLeft, {kMargin, -420}, {140, 140}), palette::purple, kPill).GetNode();
    badge.name = "VipIcon";
    Rock(Icon(badge, Fill({24, 24, 16, 32}), "vip").GetNode(), 10);
    Label(badge, At(kBottom, {0, -34}, {170, 60}), "VIP!", Outlined(46));
    badge.SetActive(false);
    Avoided::Side(*badge.Get<RectTransform>());
    return badge;
}

}  // namespace

GamePlayUI& AddHudScreen(Node& windows) {
    Node& window = Group(windows, "GamePlayUI");
    auto& hud = window.Add<GamePlayUI>();
    Node& behind = Group(window, "Tutorial");
    Node& safe = SafeArea(window);
    AddLevelBadge(hud, safe);
    AddCurrencies(hud, safe);
    AddMaterials(hud, safe);
    AddButtons(hud, safe);
    hud.vipIcon = &AddVipNotice(safe);
    hud.handPointer = &AddDragHint(behind);
    hud.uIHoleController = &AddHighlight(behind, *hud.playerUpgrade);
    return hud;
}

}  // namespace fairgrove
