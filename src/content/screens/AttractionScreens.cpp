/*
 * Builds the windows for picking a ride's style, for showing what an upgrade costs and for
 * watching a ride. Each one starts as an inactive node that carries its controlling component, and
 * the builder then fills in the component's pointers. Two of the windows wire their closing button
 * here, while the choice buttons are only handed over.
 */
#include "content/screens/AttractionScreens.h"

#include "content/screens/Kit.h"
#include "content/templates/FundingZone.h"
#include "game/attractions/spectating/SpectatePanelUI.h"
#include "game/attractions/upgrades/ItemPopupUI.h"
#include "game/foundation/hud/HandPingPong.h"

namespace fairgrove {

using namespace kit;

namespace {

// Builds one card and returns pointers to the parts that vary; the nodes themselves belong to
// `row`. `index` must be within `kTints`, so another option needs another tint. The card at
// `kAdCard` differs only in its button's colour and icon.
ItemOptionUI AddOption(Node& row, int index) {
    constexpr std::array kTints{palette::sky, palette::orange.Lighter(0.62f), palette::yellow.Lighter(0.45f)};
    const bool isAd = index == ItemSelectionUI::kAdCard;
    Node& card = Card(row, Sized(310, 650), kTints[index]).GetNode();
    Node& lawn = Patch(card, At(kTop, {0, -20}, {270, 320}), palette::grassLight, 26).GetNode();
    Patch(lawn, At(kBottom, {0, 22}, {240, 110}), palette::path);

    ItemOptionUI option;
    option.icon = &Icon(lawn, Sized(284, 284), "");
    Node& income = Row(card, "Income", At(kTop, {0, -362}, {270, 80}), 10);
    Icon(income, Sized(74, 74), "coin");
    option.incomeText = &Label(income, Sized(0, 0), "", Plain(58));
    Label(card, At(kTop, {0, -438}, {270, 40}), "per visitor", Plain(30));
    option.selectButton =
        &TextButton(card, "Choice" + std::to_string(index), At(kBottom, {0, 20}, {274, 140}), "",
                    isAd ? palette::yellow : palette::go, isAd ? "ad" : "");
    // `TextButton` returns the button alone, so its label has to be looked up among the children.
    option.labelText = option.selectButton->GetNode().GetInChildren<Text>();
    return option;
}

Node& AddWindowNode(Node& parent, std::string name) {
    Node& window = Group(parent, std::move(name));
    window.SetActive(false);
    return window;
}

}  // namespace

ItemSelectionUI& AddChoiceScreen(Node& overlays) {
    auto& choice = AddWindowNode(overlays, "ItemSelection").Add<ItemSelectionUI>();
    Node& card = Dialog(choice.GetNode(), "Pick a style", {1020, 830});
    Node& row = Row(card, "Cards", At(kBottom, {0, 56}, {980, 650}), 14);
    // Three cards of 310 with two gaps of 14 take 958, which fits the row's 980.
    for (int i = 0; i < std::ssize(choice.options); ++i) choice.options[i] = AddOption(row, i);
    // Added after the row, so that the hand is drawn over the cards.
    choice.hand = &Icon(card, At(kBottomRight, {-40, -70}, {170, 170}), "hand").GetNode();
    choice.hand->Add<HandPingPong>();
    return choice;
}

void AddRequirementScreen(Node& windows) {
    auto& popup = AddWindowNode(windows, "ItemPopup").Add<ItemPopupUI>();
    Node& card = Dialog(popup.GetNode(), "Not enough", {940, 440}, palette::orange);
    Label(card, At(kTop, {0, -120}, {820, 70}), "This upgrade needs", Plain(46));
    popup.content = &AddCostList(Row(card, "Costs", At(kBottom, {0, 80}, {860, 120}), 16), 60);
    // `popup` refers to the component itself, not to a local copy, so the captured reference stays
    // good after this function returns, for as long as the component exists.
    CloseButton(card).onClick.Add(&popup, [&popup] { popup.Hide(); });
}

void AddSpectateScreen(Node& windows, int coinsPerSecond) {
    auto& panel = AddWindowNode(windows, "SpectatePanel").Add<SpectatePanelUI>();
    // Keeps the stick from walking the player off while he cannot be seen.
    Patch(panel.GetNode(), Fill(), kClear, 0).raycastTarget = true;
    Node& safe = SafeArea(panel.GetNode());
    Node& purse = Patch(safe, At(kTop, {0, -60}, {380, 96}), palette::ink.WithAlpha(0.85f)).GetNode();
    Icon(purse, At(kLeft, {-10, 0}, {110, 110}), "coin");
    panel.cashText = &Label(purse, Fill({110, 30, 0, 0}), "", Outlined(56));

    panel.rewardHolder = &Row(safe, "Reward", At(kTop, {0, -190}, {300, 120}), 8);
    // The rate is written once, when the screen is built; unlike the cash label, no pointer to it
    // is kept, so a later change of rate would not show by itself.
    Label(*panel.rewardHolder, Sized(0, 0), "+" + std::to_string(coinsPerSecond), Outlined(90));
    Icon(*panel.rewardHolder, Sized(110, 110), "coin");
    TextButton(safe, "StopWatching", At(kBottom, {0, 170}, {440, 150}), "EXIT", palette::red)
        .onClick.Add(&panel, SpectatePanelUI::ExitButton);
}

}  // namespace fairgrove
