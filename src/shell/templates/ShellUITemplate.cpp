/*
 * Builds the shell's node tree under a canvas and hands back raw pointers to the parts that other
 * code fills or drives later. Build makes the root and its components first, because the menu's
 * buttons need the UI component, and then hangs the pause button, the menu and the four windows
 * under that root. The windows share MakeWindow for their shade, panel and closed start, and add
 * their own contents to the panel it reports. Captions come from ShellData::Text apart from the
 * pause sign and a lose title given by the caller; a key that Text refuses throws and ends the
 * build with part of the tree already made. Callbacks that reach an object go through a weak
 * handle or look up the controller at the click, since they outlive the function that made them.
 */
#include "shell/templates/ShellUITemplate.h"

#include "battle/templates/HudLayout.h"
#include "battle/templates/UiColors.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuild.h"
#include "framework/BackButton.h"
#include "framework/TouchArea.h"
#include "framework/WindowManager.h"
#include "hand/CardBrowser.h"
#include "hand/templates/CardBrowserTemplate.h"
#include "shell/EndGameWindow.h"
#include "shell/GameController.h"
#include "shell/LevelHelper.h"
#include "shell/OptionsWindow.h"
#include "shell/ShopWindow.h"
#include "shell/SkeletonGameUI.h"
#include "sound/GameSounds.h"

using engine::UiBuild;
using engine::Vec2;

namespace {

// The alpha of 0.72 lets 28 percent of the scene below show through an open window.
constexpr engine::Color kShade{0.05f, 0.07f, 0.12f, 0.72f};
constexpr engine::Color kPanel{0.16f, 0.19f, 0.28f, 0.97f};
constexpr engine::Color kOff{0.45f, 0.47f, 0.52f, 1};
// Used as the anchor for most parts, so their positions are offsets from the parent's middle, with
// positive y upwards.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kShopBrowserScale = 0.8f;
constexpr engine::Color kStatsPanel{0.10f, 0.13f, 0.22f, 0.95f};
constexpr engine::Color kGain{0.45f, 0.90f, 0.45f, 1};

// Makes a node that fills its parent and has a sorted canvas of its own. The order decides the
// layering: windows at 50 lie over the menu at 40, so one opened from the menu covers it.
engine::Transform& Node(engine::Scene& scene, const char* name, engine::Transform& parent, int order) {
    engine::RectTransform& rect = UiBuild::Stretch(scene, name, parent);
    UiBuild::SortedCanvas(rect.gameObject(), order);
    return rect;
}

engine::Text& LabelAt(engine::Scene& scene, engine::Transform& parent, const std::string& text, Vec2 anchor, Vec2 position,
                      Vec2 size, float fontSize, engine::Color color = UiColors::kInk) {
    engine::RectTransform& rect = UiBuild::Place(scene, "Label", parent, anchor, position, size);
    return UiBuild::Label(rect.gameObject(), text, fontSize, true, color);
}

// The name is the node's name in the scene, while text is the caption the player reads; the
// caption stretches over the button's whole rectangle.
engine::Button& ButtonAt(engine::Scene& scene, engine::Transform& parent, const char* name, const std::string& text, Vec2 anchor,
                         Vec2 position, Vec2 size, engine::Color color, std::function<void()> onClick) {
    engine::RectTransform& rect = UiBuild::Place(scene, name, parent, anchor, position, size);
    engine::Button& button = UiBuild::MakeButton(rect.gameObject(), color, std::move(onClick));
    UiBuild::StretchedLabel(scene, rect, text, 64, UiColors::kInk);
    return button;
}

// A window: a shade over the screen (which keeps the pointer from what lies below) and a panel.
template <class W>
W& MakeWindow(engine::Scene& scene, engine::Transform& parent, const char* id, Vec2 panelSize, engine::RectTransform*& panel) {
    // W needs the members id and openSound and must be creatable without arguments. The id is both
    // the node's name and the window's id, and panel is an output: the caller's pointer is set to
    // the node that takes the contents.
    engine::Transform& root = Node(scene, id, parent, ShellUITemplate::kWindowOrder);
    UiBuild::Panel(root.gameObject(), kShade, true, nullptr);
    panel = &UiBuild::Place(scene, "Panel", root, kCentre, Vec2(0), panelSize);
    UiBuild::Panel(panel->gameObject(), kPanel, true);
    // Switched off before the component is added, so W is attached to an inactive object; swapping
    // the two steps would attach it to an active one.
    root.gameObject().SetActive(false);
    auto* window = root.gameObject().AddComponent<W>();
    window->id = id;
    window->openSound = GameSounds::kButtonClick;
    return *window;
}

// Returns the progress line, which starts empty. The menu's node is hidden only at the end, once
// its contents are in place.
engine::Text& BuildMenu(engine::Scene& scene, engine::Transform& parent, const ShellData& data, SkeletonGameUI& ui) {
    engine::Transform& menu = Node(scene, "Menu", parent, ShellUITemplate::kMenuOrder);
    menu.gameObject().AddComponent<framework::UINode>()->id = "Menu";
    // The touch area fills the menu and is made before the labels and buttons, which are its
    // siblings and not its children.
    engine::RectTransform& area = UiBuild::Stretch(scene, "MenuTouchArea", menu);
    UiBuild::Panel(area.gameObject(), {0, 0, 0, 0.25f}, true, nullptr);
    area.gameObject().AddComponent<framework::TouchArea>()->id = "MenuTouchArea";
    LabelAt(scene, menu, data.Text("Menu", "title"), kCentre, HudLayout::kMenuTitleCentre, HudLayout::kMenuTitleSize, 150, UiColors::kGold);
    LabelAt(scene, menu, data.Text("Menu", "tap"), kCentre, {0, 80}, {1000, 160}, 110);
    engine::Text& progress = LabelAt(scene, menu, "", kCentre, {0, -60}, {1000, 100}, 64, UiColors::kGold);
    // A click after the UI component is gone finds an empty handle and does nothing.
    engine::Weak<SkeletonGameUI> weak(&ui);
    ButtonAt(scene, menu, "Options Button", data.Text("Menu", "options"), kCentre, {-230, -260}, {400, 150}, UiColors::kSlate,
             [weak] { if (SkeletonGameUI* u = weak.get()) u->OptionsButtonClicked(); });
    ButtonAt(scene, menu, "Cards Button", data.Text("Menu", "cards"), kCentre, {230, -260}, {400, 150}, UiColors::kOrange,
             [weak] { if (SkeletonGameUI* u = weak.get()) u->ShopButtonClicked(); });
    // Only the first level with the training name gets a button, as the loop then breaks; with
    // none, no helper is added and the training caption is never read.
    for (const std::shared_ptr<framework::LevelInfo>& level : data.levels->levels) {
        if (level->name() != ShellUITemplate::kTrainingLevel) continue;
        engine::Weak<LevelHelper> helper(menu.gameObject().AddComponent<LevelHelper>());
        // The width of 860 spans the two buttons above: they reach from -430 to -30 and from 30 to
        // 430. The callback shares ownership of the level but holds the helper weakly.
        ButtonAt(scene, menu, "Training Button", data.Text("Menu", "training"), kCentre, {0, -450}, {860, 150}, UiColors::kGreen,
                 [helper, level] { if (helper) helper->LoadLevel(level); });
        break;
    }
    menu.gameObject().SetActive(false);
    return progress;
}

// Returns the window's level line, which stays empty where no campaign level is played.
engine::Text& BuildEndGame(engine::Scene& scene, engine::Transform& parent, const ShellData& data, const char* id,
                           const std::string& title, bool win) {
    // The id also picks the section of windows.json for the button's caption, so it must be a
    // window name known there. The title comes in separately because the lose window's may be
    // replaced.
    engine::RectTransform* panel = nullptr;
    auto& window = MakeWindow<EndGameWindow>(scene, parent, id, {900, 700}, panel);
    // The top of the panel is left to a coin line where the ads add one.
    LabelAt(scene, *panel, title, kCentre, {0, 110}, {860, 120}, 84);
    engine::Text& level = LabelAt(scene, *panel, "", kCentre, {0, 205}, {860, 70}, 56, UiColors::kGold);
    level.SetShrinkToFit(true);
    // Only the win window is given a rewards node and label; for the lose window these two members
    // are not set here.
    if (win) {
        engine::RectTransform& rewards = UiBuild::Place(scene, "Rewards", *panel, kCentre, {0, -30}, {600, 140});
        window.m_rewardsParent = &rewards.gameObject();
        window.m_rewardsLabel = &UiBuild::Label(rewards.gameObject(), "", 96, true, UiColors::kGold);
    }
    // The click handler passed here does nothing; the window receives the button itself, through
    // which a reaction can be attached.
    window.m_endGameButton = &ButtonAt(scene, *panel, "Button", data.Text(id, "button"), kCentre, {0, -210}, {460, 160},
                                       UiColors::kGreen, [] {});
    return level;
}

// A toggle with an on and an off picture; the toggle's own image catches the press.
engine::Toggle& ToggleRow(engine::Scene& scene, engine::Transform& panel, const ShellData& data, const char* label, float y,
                          engine::GameObject*& on, engine::GameObject*& off) {
    // The label argument serves twice, as the field name in windows.json and as the name of the
    // toggle's node. The two pictures lie on the same rectangle and are handed out through on and
    // off, so that the window can tell them apart.
    LabelAt(scene, panel, data.Text("OptionsWindow", label), kCentre, {-170, y}, {420, 140}, 70);
    engine::RectTransform& rect = UiBuild::Place(scene, label, panel, kCentre, {220, y}, {260, 130});
    // Almost transparent, so the image can take the press without being seen behind the pictures.
    UiBuild::Panel(rect.gameObject(), {0, 0, 0, 0.01f}, true, nullptr);
    auto* toggle = rect.gameObject().AddComponent<engine::Toggle>();
    engine::RectTransform& onRect = UiBuild::Stretch(scene, "On", rect);
    UiBuild::Panel(onRect.gameObject(), UiColors::kGreen, false);
    UiBuild::StretchedLabel(scene, onRect, data.Text("OptionsWindow", "on"), 64, UiColors::kInk);
    engine::RectTransform& offRect = UiBuild::Stretch(scene, "Off", rect);
    UiBuild::Panel(offRect.gameObject(), kOff, false);
    UiBuild::StretchedLabel(scene, offRect, data.Text("OptionsWindow", "off"), 64, UiColors::kInk);
    on = &onRect.gameObject();
    off = &offRect.gameObject();
    return *toggle;
}

OptionsWindow& BuildOptions(engine::Scene& scene, engine::Transform& parent, const ShellData& data) {
    engine::RectTransform* panel = nullptr;
    auto& window = MakeWindow<OptionsWindow>(scene, parent, "OptionsWindow", {860, 1000}, panel);
    LabelAt(scene, *panel, data.Text("OptionsWindow", "title"), kCentre, {0, 390}, {800, 140}, 90);
    // One pair of pointers serves the three rows: each ToggleRow call overwrites it, so a row's
    // pictures must be stored in the window before the next call.
    engine::GameObject *on = nullptr, *off = nullptr;
    window.m_soundToggle = &ToggleRow(scene, *panel, data, "sound", 210, on, off);
    window.m_soundOnImage = on;
    window.m_soundOffImage = off;
    window.m_musicToggle = &ToggleRow(scene, *panel, data, "music", 40, on, off);
    window.m_musicOnImage = on;
    window.m_musicOffImage = off;
    window.m_fullScreenToggle = &ToggleRow(scene, *panel, data, "fullScreen", -130, on, off);
    window.m_fullScreenOnImage = on;
    window.m_fullScreenOffImage = off;
    engine::Weak<OptionsWindow> weak(&window);
    ButtonAt(scene, *panel, "Close", data.Text("OptionsWindow", "close"), kCentre, {0, -360}, {420, 150}, UiColors::kSlate,
             [weak] { if (OptionsWindow* w = weak.get()) w->Close(framework::CloseMode::RegularClose, true); });
    return window;
}

// The deck's cards through the same browser as the upgrade screen's, a little smaller to fit
// between the window's title and its close button.
Internal::OptionCard::CardBrowser& BuildShop(engine::Scene& scene, engine::Transform& parent, const ShellData& data) {
    engine::RectTransform* panel = nullptr;
    auto& window = MakeWindow<ShopWindow>(scene, parent, "ShopWindow", {980, 1300}, panel);
    LabelAt(scene, *panel, data.Text("ShopWindow", "title"), kCentre, {0, 540}, {900, 140}, 84);
    using Internal::OptionCard::CardBrowserTemplate;
    // Centred on the panel's middle: the browser reaches further below its centre than above.
    const float centre = (CardBrowserTemplate::kHeight / 2 - CardBrowserTemplate::kAbove) * kShopBrowserScale;
    // For example, a browser 1000 high with 400 of it above its centre gives (500 - 400) * 0.8 =
    // 80, so the node moves up by 80 and the visible part is centred. The factor is needed because
    // the browser is drawn scaled.
    engine::RectTransform& galleryRect = UiBuild::Place(scene, "Gallery", *panel, kCentre, {0, centre}, {940, 940});
    // The 940 square shows as 752, which fits between the title's lower edge at 470 and the close
    // button's upper edge at -465.
    galleryRect.SetLocalScale(engine::Vec3(kShopBrowserScale, kShopBrowserScale, 1));
    // Parts placed through the callback become children of the gallery node and so take its scale:
    // one 100 wide shows as 80.
    auto* gallery = &CardBrowserTemplate::Build(
        scene, galleryRect.gameObject(), {UiColors::kInk, UiColors::kSlate, kGain, kStatsPanel},
        [&](const std::string& name, Vec2 position, Vec2 size) -> engine::RectTransform& {
            return UiBuild::Place(scene, name, galleryRect, kCentre, position, size);
        });
    window.m_uiGallery = gallery;
    engine::Weak<ShopWindow> weak(&window);
    ButtonAt(scene, *panel, "Close", data.Text("ShopWindow", "close"), kCentre, {0, -540}, {420, 150}, UiColors::kSlate,
             [weak] { if (ShopWindow* w = weak.get()) w->Close(framework::CloseMode::RegularClose, true); });
    return *gallery;
}

}  // namespace

// The pointers in the result own nothing and are good only as long as the nodes and components
// they point to.
ShellUI ShellUITemplate::Build(engine::Scene& scene, engine::Canvas& canvas, const ShellData& data, const std::string& loseTitle) {
    ShellUI shell;
    engine::RectTransform& root = UiBuild::Stretch(scene, "GameUI", canvas.transform());
    shell.ui = root.gameObject().AddComponent<SkeletonGameUI>();
    root.gameObject().AddComponent<framework::WindowManager>();
    shell.backButton = root.gameObject().AddComponent<framework::BackButton>();

    // Anchored to the canvas's top right corner, unlike the centred parts, so it stays there when
    // the canvas changes shape.
    engine::RectTransform& pause = UiBuild::Place(scene, "Pause Button", root, {1, 1}, HudLayout::kPauseCentre, HudLayout::kPauseSize);
    UiBuild::MakeButton(pause.gameObject(), UiColors::kSlate, [] {
        if (GameController* controller = GameController::Instance()) controller->OpenOptions("Gameplay");
    });
    UiBuild::StretchedLabel(scene, pause, "II", 64, UiColors::kInk);
    shell.pauseButton = &pause.gameObject();

    shell.menuProgress = &BuildMenu(scene, root, data, *shell.ui);
    // The win window's line goes in first and the lose window's second; code that reads levelLines
    // by index depends on this order.
    shell.levelLines.push_back(&BuildEndGame(scene, root, data, "WinScreen", data.Text("WinScreen", "title"), true));
    // An empty loseTitle falls back to the text in windows.json, which is looked up only in that
    // case.
    shell.levelLines.push_back(
        &BuildEndGame(scene, root, data, "LoseScreen", loseTitle.empty() ? data.Text("LoseScreen", "title") : loseTitle, false));
    shell.options = &BuildOptions(scene, root, data);
    shell.gallery = &BuildShop(scene, root, data);
    return shell;
}
