/*
 * Builds the onboarding step panels and returns them in the order language, left age, right age,
 * intro. Each step function starts from an invisible panel, adds its controls, attaches the step
 * component, and then fills in whatever needs that component to exist: click listeners, native ad
 * views and the candidate next buttons. Positions are offsets from the centre of a 1280 by 720
 * panel and assume an ad beside the content. For the case without an ad, besideAd lists the
 * transforms to move and shiftWithoutAd says how far.
 */
#include "game/scenes/OnboardingBuilder.h"

#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/scenes/AdsUiBuilder.h"
#include "game/scenes/UiFactory.h"
#include "game/scenes/art/ControlsArt.h"
#include "game/shell/ButtonLanguage.h"
#include "game/shell/ContentCarousel.h"
#include "game/shell/StepIntro.h"
#include "game/shell/StepSelectAge.h"
#include "game/shell/StepSelectLanguage.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using BT = ButtonCustom::ButtonType;
using BP = ButtonCustom::ButtonPosition;

constexpr engine::Color kBackdrop{0.05f, 0.07f, 0.10f, 1};
constexpr engine::Color kCard{0.12f, 0.15f, 0.21f, 1};
constexpr engine::Color kGold{1, 0.78f, 0.16f, 1};
constexpr engine::Color kMuted{0.62f, 0.67f, 0.74f, 1};
constexpr engine::Color kInk{0.07f, 0.08f, 0.10f, 1};
// One table serves both the labels localized here and the steps, which receive it as textTable or
// tipTable.
const std::string kTable = "Onboarding";

// Gives the offset from the panel's centre for a next button or its delay text. A 240 by 70 button
// at {520, 300} ends at x 640, exactly the panel's edge, and at y 335 of 360, so a wider button
// would run off the side. Bottom leaves the switch and shares the final return, which also serves
// as the fallback.
Vector2 Where(BP pos) {
    switch (pos) {
        case BP::Center: return {0, -150};
        case BP::TopRight: return {520, 300};
        case BP::TopLeft: return {-520, 300};
        case BP::BottomRight: return {520, -300};
        case BP::BottomLeft: return {-520, -300};
        case BP::Bottom: break;
    }
    return {0, -300};
}

engine::RectTransform* Rect(GameObject* g) { return g->GetComponent<engine::RectTransform>(); }

// Returns the label it was given, so creating, localizing and storing a label can be chained in
// one expression.
engine::Text* Localized(engine::Text* label, const std::string& key) {
    label->gameObject()->AddComponentWith<engine::LocalizedText>([&](engine::LocalizedText& l) {
        l.table = kTable;
        l.key = key;
    });
    return label;
}

// A step panel: full screen, hidden until entered; the keys and a pad move among its buttons.
GameObject* Panel(const std::string& name, GameObject* parent, engine::CanvasGroup*& group) {
    GameObject* panel = UiFactory::Element(name, parent, {0, 0}, {1280, 720});
    panel->GetComponent<engine::RectTransform>()->Stretch();
    UiFactory::Overlay(name + "Backdrop", panel, kBackdrop);
    panel->AddComponentWith<engine::FocusScope>([&](engine::FocusScope& s) { s.screenName = name; });
    // The panel is hidden through its group while its object stays active. All three values
    // matter: with alpha 0 alone the panel would be invisible but could still take taps meant for
    // the step on screen.
    group = panel->AddComponentWith<engine::CanvasGroup>([](engine::CanvasGroup& g) {
        g.alpha = 0;
        g.interactable = false;
        g.blocksRaycasts = false;
    });
    return panel;
}

// Every type of next button at every position; the configuration picks one.
std::vector<ButtonCustom*> NextButtons(GameObject* panel, const std::function<void()>& onClick) {
    // Three types at six positions give 18 buttons, ordered by type and then by position.
    std::vector<ButtonCustom*> out;
    for (BT type : {BT::ScreenButton, BT::TextOnly, BT::WithImage}) {
        for (BP pos : {BP::Center, BP::TopRight, BP::TopLeft, BP::BottomRight, BP::BottomLeft, BP::Bottom}) {
            // Named after the panel, so a script can press the one a step shows.
            const std::string name =
                panel->name() + "Next" + std::to_string(static_cast<int>(type)) + std::to_string(static_cast<int>(pos));
            engine::Button* b = nullptr;
            if (type == BT::ScreenButton) {
                // The whole screen takes the tap; the caption says so where the position puts it.
                engine::Image* cover = UiFactory::Overlay(name, panel, {0, 0, 0, 0});
                // The transparent cover is itself the button. Its caption is made a child of it,
                // so both appear and disappear together.
                b = cover->gameObject()->AddComponent<engine::Button>();
                b->targetGraphic = cover;
                Localized(UiFactory::Label(name + "Label", cover->gameObject(), Where(pos), {400, 60}, 30, "NEXT"), "Next");
            } else {
                // WithImage is dark text on a gold plate; TextOnly keeps the same button size but
                // has a transparent plate and gold text.
                const bool image = type == BT::WithImage;
                b = UiFactory::Button(name, panel, Where(pos), {240, 70}, image ? kGold : engine::Color{0, 0, 0, 0}, "NEXT");
                // Takes the caption from the button's first child, so this depends on
                // UiFactory::Button creating the label there. Putting another child in front of it
                // would break the lookup.
                engine::Text* label = b->gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
                label->color = image ? kInk : kGold;
                Localized(label, "Next");
            }
            // Each candidate gets the same callback, so the choice of type and position changes
            // only the look and never what the button does.
            b->onClick.AddListener(onClick);
            ButtonCustom* custom = b->gameObject()->AddComponentWith<ButtonCustom>([&](ButtonCustom& c) {
                c.type = type;
                c.pos = pos;
            });
            // Hidden only after it is fully wired; the type and position stored in its
            // ButtonCustom are what identify it when one has to be shown.
            b->gameObject()->SetActive(false);
            out.push_back(custom);
        }
    }
    return out;
}

// The step's native views, one per ad refresh, stacked where its ad shows; their placements
// ("Language_0", …) are the ad configuration's.
std::vector<NativeUIManager*> NativeViews(GameObject* panel, Vector2 at, Vector2 size, int count) {
    // Object names count up from the panel's name: a count of 2 on StepLanguage gives
    // StepLanguageNative0 and StepLanguageNative1. A count of 0 gives an empty list.
    std::vector<NativeUIManager*> views;
    for (int i = 0; i < count; ++i)
        views.push_back(AdsUiBuilder::NativeAdView(panel->name() + "Native" + std::to_string(i), panel, at, size));
    return views;
}

// Creates the step before its language buttons, because each ButtonLanguage needs the step as its
// controller; the step's own list is then filled as the buttons are made.
BaseStepSplash* LanguageStep(GameObject* parent) {
    engine::CanvasGroup* group = nullptr;
    GameObject* panel = Panel("StepLanguage", parent, group);
    Localized(UiFactory::Label("txtChooseLanguage", panel, {0, 270}, {1100, 70}, 48), "ChooseLanguage");
    // The parent of the whole grid, so one transform moves all the choices and one group, separate
    // from the panel's, covers them. It spans x -565 to -5, while the ad views span 100 to 500.
    GameObject* anim = UiFactory::Element("LanguageButtons", panel, {-285, 30}, {560, 300});
    auto* animGroup = anim->AddComponent<engine::CanvasGroup>();
    auto* step = panel->AddComponentWith<StepSelectLanguage>([&](StepSelectLanguage& s) {
        s.canvasGroup = group;
        s.splashType = SplashType::Language;
        s.anim = animGroup;
        s.nativePosition = "Language";
    });
    using L = LocalizedManager::Language;
    struct Choice {
        L language;
        // UTF-8 text. Names outside ASCII are written as byte escapes, so they do not depend on
        // the encoding of the source file.
        const char* name;
    };
    // In the locale list's order; each language named in itself.
    const std::array<Choice, 6> choices{{{L::Iraq, "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9"},
                                         {L::English, "English"},
                                         {L::Philip, "Filipino"},
                                         {L::Germany, "Deutsch"},
                                         {L::India, "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80"},
                                         {L::VietNam, "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t"}}};
    // The remainder of i / 2 picks the column and the whole part picks the row: i = 3 gives {135,
    // 0}, the right cell of the second row. A seventh choice would start a fourth row at y -200,
    // outside the 300-high grid.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Two columns of three beside the ad.
        const Vector2 at{i % 2 == 0 ? -135.0f : 135.0f, 100.0f - 100.0f * static_cast<float>(i / 2)};
        // Made before the button and 12 units larger each way, so it shows as a gold rim 6 units
        // wide around the chosen language.
        engine::Image* marker = UiFactory::Panel("markLanguage" + std::to_string(i), anim, at, {262, 92}, kGold);
        // The rim reaches past the button, so without this it would catch taps beside it.
        marker->raycastTarget = false;
        engine::Button* b = UiFactory::Button("btnLanguage" + std::to_string(i), anim, at, {250, 80}, kCard, choices[i].name);
        auto* lang = b->gameObject()->AddComponentWith<ButtonLanguage>([&](ButtonLanguage& l) {
            l.language = choices[i].language;
            l.selected = marker->gameObject();
            l.controller = step;
        });
        b->onClick.AddListener([lang] { lang->SelectLanguage(); });
        step->languageButtons.push_back(lang);
    }
    step->nativeUIManagers = NativeViews(panel, {300, 30}, {400, 330}, 2);
    step->besideAd = {Rect(anim)};
    step->shiftWithoutAd = {285, 0};  // without an ad the grid takes the middle
    step->buttons = NextButtons(panel, [step] { step->Complete(); });
    return step;
}

// Builds both age layouts from one description. x is the centre of the picker, -200 or 200, and
// the picker's controls are placed relative to it, so the layouts differ by a shift rather than by
// separate numbers. Any type other than AgeLeft gives the right-hand layout.
BaseStepSplash* AgeStep(GameObject* parent, SplashType type) {
    const bool left = type == SplashType::AgeLeft;
    const float x = left ? -200.0f : 200.0f;
    engine::CanvasGroup* group = nullptr;
    GameObject* panel = Panel(left ? "StepAgeLeft" : "StepAgeRight", parent, group);
    engine::Text* title = Localized(UiFactory::Label("txtAgeTitle", panel, {x, 230}, {760, 64}, 44), "AgeTitle");
    engine::Text* hint = Localized(UiFactory::Label("txtAgeHint", panel, {x, 180}, {760, 40}, 26), "AgeHint");
    hint->color = kMuted;
    // The neighbouring ages flank the current one at 170 units. In the left layout the three stand
    // at x -370, -200 and -30.
    engine::Text* before = UiFactory::Label("txtAgeLeft", panel, {x - 170, 60}, {160, 60}, 40);
    before->color = kMuted;
    engine::Text* year = UiFactory::Label("txtAge", panel, {x, 60}, {200, 90}, 72);
    year->color = kGold;
    engine::Text* after = UiFactory::Label("txtAgeRight", panel, {x + 170, 60}, {160, 60}, 40);
    after->color = kMuted;
    engine::Text* countdown = UiFactory::Label("txtAutoClose", panel, {x, -140}, {600, 36}, 22);
    countdown->color = kMuted;

    // Prefixing a control's name with the panel's keeps the two age panels apart, as in
    // StepAgeLeftDown and StepAgeRightDown.
    const std::string& id = panel->name();
    GameObject* box = UiFactory::Panel(id + "Policy", panel, {x - 250, -70}, {44, 44}, kCard)->gameObject();
    engine::Image* check = UiFactory::Panel("togglePolicyCheck", box, {0, 0}, {28, 28}, kGold);
    check->raycastTarget = false;
    // The check mark is the toggle's graphic, so it follows the on state, while the box around it
    // is what takes the tap.
    auto* toggle = box->AddComponentWith<engine::Toggle>([&](engine::Toggle& t) { t.graphic = check; });
    engine::Text* policy = Localized(UiFactory::Label("txtPolicy", panel, {x + 30, -70}, {500, 60}, 22), "Policy");
    policy->wordWrap = true;
    // The text area starts at x - 220 and the box ends at x - 228, so left alignment keeps the
    // wording 8 units from its check box however long the translation is.
    policy->alignment = engine::TextAlignment::MiddleLeft;

    auto* step = panel->AddComponentWith<StepSelectAge>([&](StepSelectAge& s) {
        s.canvasGroup = group;
        s.splashType = type;
        s.policyToggle = toggle;
        s.ageText = year;
        s.leftAgeText = before;
        s.rightAgeText = after;
        s.loadingText = countdown;
        s.textTable = kTable;
        s.nativePosition = "Age";
    });
    // The step holds the toggle and the toggle calls the step, so this listener can only be added
    // once both exist.
    toggle->onValueChanged.AddListener([step](bool on) { step->ToggleOnChange(on); });
    engine::Button* down = UiFactory::Button(id + "Down", panel, {x - 290, 60}, {70, 70}, kCard, "<");
    down->onClick.AddListener([step] { step->ChangeAge(-1); });
    engine::Button* up = UiFactory::Button(id + "Up", panel, {x + 290, 60}, {70, 70}, kCard, ">");
    up->onClick.AddListener([step] { step->ChangeAge(1); });
    // Everything that belongs to the picker has to be in this list. A control added to the panel
    // but not here would stay behind when the layout moves to the middle.
    for (GameObject* g : {title->gameObject(), hint->gameObject(), before->gameObject(), year->gameObject(),
                          after->gameObject(), countdown->gameObject(), box, policy->gameObject(), down->gameObject(),
                          up->gameObject()})
        step->besideAd.push_back(Rect(g));
    // Cancels the offset of the picker: with x = -200 the shift is +200, which brings its centre
    // to 0.
    step->shiftWithoutAd = {-x, 0};
    // The medium rectangle against the screen's edge opposite the picker; native views there too.
    step->mrecObject = AdsUiBuilder::MrecSlot(panel, left ? "age_left" : "age_right", {left ? 0.95f : 0.05f, 0.5f}, !left);
    // Mirrors the ad to the other side. With x = -200 its centre is 320 and its left edge 130,
    // just clear of the up button, which ends at 125.
    step->nativeUIManagers = NativeViews(panel, {-x * 1.6f, 30}, {380, 330}, 1);
    // Rebuilds the full candidate set for this panel; both age layouts advance through Next().
    step->buttons = NextButtons(panel, [step] { step->Next(); });
    return step;
}

// One intro page: a large pictogram over a card.
void IntroPage(GameObject* strip, int i, const char* picture, engine::Color tint) {
    // Each page is created at the centre of the strip and the index only enters its name, so
    // nothing here spaces the pages apart.
    GameObject* page = UiFactory::Element("Page" + std::to_string(i), strip, {0, 0}, {560, 300});
    page->AddComponent<engine::CanvasGroup>();
    // Neither the card nor the stripe takes raycasts, so a drag that begins on them can reach the
    // carousel area.
    UiFactory::Overlay("PageCard", page, kCard)->raycastTarget = false;
    UiFactory::Panel("PageStripe", page, {0, 140}, {560, 8}, tint)->raycastTarget = false;
    UiFactory::Label("PagePicture", page, {0, -10}, {540, 220}, 150, picture)->color = tint;
}

// The full-screen native ad before the intro's last page, with its close countdown.
void NativeFull(GameObject* panel, StepIntro* step) {
    // The view ends at x 530, and the 52-unit close control centred on x 565 begins at 539, which
    // leaves a gap of 9 units. Resizing the view means moving that corner too.
    step->nativeFull = AdsUiBuilder::NativeAdView("StepIntroNativeFull", panel, {-30, -10}, {1120, 640});
    // Its close countdown sits just outside the ad's top-right corner, clear of the ad's own marks.
    const Vector2 corner{565, 330};
    // A ring that fills round the seconds.
    ControlsArt::Register();
    engine::Image* ring = UiFactory::Fill("imgCloseNativeFull", panel, corner, {52, 52}, kGold, engine::FillMethod::Radial360);
    ring->sprite = ControlsArt::kRing;
    // The ring, the seconds and the close button share one spot. Each starts inactive, and the
    // step receives all three below so that it can switch them.
    ring->gameObject()->SetActive(false);
    engine::Text* seconds = UiFactory::Label("txtCloseNativeFull", panel, corner, {52, 52}, 26);
    seconds->gameObject()->SetActive(false);
    engine::Button* close = UiFactory::Button("btnCloseNativeFull", panel, corner, {52, 52}, kCard, "X");
    close->onClick.AddListener([step] { step->HideNativeFull(); });
    close->gameObject()->SetActive(false);
    // Once it shows, the keys land on the close button rather than on the ad.
    panel->GetComponent<engine::FocusScope>()->firstSelected = close;
    step->closeNativeFullImg = ring;
    step->closeNativeFullTimeTxt = seconds;
    step->closeNativeFullButton = close;
}

// Puts the carousel, its dots and the tip on the left, centred on x -190, with the ad views on the
// right. The carousel is created before the step, which keeps a pointer to it.
BaseStepSplash* IntroStep(GameObject* parent) {
    engine::CanvasGroup* group = nullptr;
    GameObject* panel = Panel("StepIntro", parent, group);
    engine::Image* area = UiFactory::Panel("Carousel", panel, {-190, 90}, {600, 320}, {0, 0, 0, 0});
    GameObject* strip = UiFactory::Element("CarouselContent", area->gameObject(), {0, 0}, {600, 320});
    IntroPage(strip, 0, "\xE2\x86\x90 \xE2\x86\x92", kGold);                          // ← →
    // The literal is split on purpose: a hex escape takes in every hex digit that follows, so an
    // unbroken \x973 would be read as one oversized value.
    IntroPage(strip, 1, "\xC3\x97" "3", {0.35f, 0.85f, 1, 1});                        // ×3
    IntroPage(strip, 2, "\xE2\x87\x85", {1, 0.45f, 0.35f, 1});                        // ⇅
    IntroPage(strip, 3, "$", {0.45f, 1, 0.55f, 1});
    GameObject* dots = UiFactory::Element("Dots", panel, {-190, -100}, {400, 20});
    engine::Text* tip = UiFactory::Label("txtTip", panel, {-190, -170}, {760, 90}, 28);
    tip->wordWrap = true;

    auto* carousel = area->gameObject()->AddComponentWith<ContentCarousel>([&](ContentCarousel& c) {
        c.content = strip->GetComponent<engine::RectTransform>();
        c.dotsContainer = dots->GetComponent<engine::RectTransform>();
        // Must agree with the number of IntroPage calls above and of tip keys below; adding a page
        // means changing all three places.
        c.tutorialCount = 4;
        // No dots exist yet; this only describes one. Its image ignores raycasts, so a dot cannot
        // block a tap.
        c.dotTemplate = engine::Prefab("Dot", [](GameObject& g) {
            g.AddComponent<engine::RectTransform>();
            g.AddComponent<engine::Image>()->raycastTarget = false;
        });
    });
    auto* step = panel->AddComponentWith<StepIntro>([&](StepIntro& s) {
        s.canvasGroup = group;
        s.splashType = SplashType::Intro;
        s.tipText = tip;
        s.tipTable = kTable;
        s.textTable = kTable;
        // These are keys into tipTable, not display text.
        s.tips = {"Tip1", "Tip2", "Tip3", "Tip4"};
        s.contentCarousel = carousel;
        s.nativePosition = "Intro";
    });
    // Makes one delay text per position, at the same coordinates Where() gives the next buttons,
    // so the text can stand exactly where the chosen button will appear.
    for (BP pos : {BP::Center, BP::TopRight, BP::TopLeft, BP::BottomRight, BP::BottomLeft, BP::Bottom}) {
        engine::Text* label = UiFactory::Label("txtNextIn" + std::to_string(static_cast<int>(pos)), panel, Where(pos),
                                               {300, 50}, 26);
        label->color = kMuted;
        label->gameObject()->SetActive(false);
        // The position is stored with the label so that the text matching the configured button
        // can be found.
        step->delayButtonTxts.push_back({label, pos});
    }
    step->nativeUIManagers = NativeViews(panel, {400, 60}, {380, 340}, 3);
    // The strip and its pages are children of the area and move with it, so only the three
    // top-level pieces are listed.
    step->besideAd = {Rect(area->gameObject()), Rect(dots), Rect(tip->gameObject())};
    // Takes the group from its centre at x -190 to 0.
    step->shiftWithoutAd = {190, 0};
    step->buttons = NextButtons(panel, [step] { step->NextOnClick(); });
    // Comes last because it needs the finished step, and because the full-screen ad and its close
    // button have to lie over the controls added before them.
    NativeFull(panel, step);
    return step;
}

}  // namespace

std::vector<BaseStepSplash*> OnboardingBuilder::Build(GameObject* parent) {
    // A braced list is evaluated from left to right, so the panels are also created under the
    // parent in the order in which they are returned.
    return {LanguageStep(parent), AgeStep(parent, SplashType::AgeLeft), AgeStep(parent, SplashType::AgeRight),
            IntroStep(parent)};
}

}  // namespace game
