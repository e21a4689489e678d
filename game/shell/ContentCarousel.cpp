/*
 * Moves a strip of pages so that the current one sits in view. Start places the pages and builds
 * the dots. The next button, the timer and swipes all end in GoTo, which moves nothing itself: it
 * sets currentIndex and targetPosition, and Update eases the strip, dots, fades and rotations
 * towards them frame by frame. During a drag OnDrag moves the strip directly and Update leaves it
 * alone, until OnEndDrag chooses the page to settle on.
 */
#include "game/shell/ContentCarousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

// The share of the remaining distance to cover this frame. At speed 8 and a frame of 1/60 s it is
// about 0.13; the clamp to 1 makes a very long frame land on the target instead of overshooting
// it.
float Step(float speed) { return std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f); }

}  // namespace

void ContentCarousel::Start() {
    if (!content) return;
    engine::Transform* strip = content->transform();
    totalPages = strip->childCount();
    for (int i = 0; i < totalPages; ++i) {
        auto* page = strip->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>();
        if (!page) continue;
        // With a page size of 600 the third page (i = 2) sits at x = 1200 in a horizontal strip
        // and at y = -1200 in a vertical one.
        page->SetAnchoredPosition(layoutType == LayoutType::Horizontal ? engine::Vector2{pageSize * i, 0}
                                                                       : engine::Vector2{0, -pageSize * i});
    }
    targetPosition = 0;
    currentIndex = 0;
    if (carouselMode && dotTemplate && dotsContainer) {
        for (int i = 0; i < tutorialCount; ++i) {
            engine::GameObject* dot = dotTemplate.Instantiate(dotsContainer->transform());
            dot->SetName("Dot" + std::to_string(i));
            auto* image = dot->GetComponent<engine::Image>();
            if (!image) continue;
            auto* rt = dot->GetComponent<engine::RectTransform>();
            const bool active = i == 0;
            image->color = active ? activeDotColor : inactiveDotColor;
            if (rt) {
                rt->sizeDelta = active ? activeDotSize : inactiveDotSize;
                // Centres the row on the container: three dots land at -26, 0 and 26.
                rt->SetAnchoredPosition({(i - (tutorialCount - 1) / 2.0f) * 26, 0});
            }
            dots_.push_back(image);
        }
    }
    if (nextButton) nextButton->onClick.AddListener([this] { MoveToNextPage(); });
    autoMoveTimerCountdown_ = autoMoveTimer;
}

void ContentCarousel::GoTo(int page) {
    if (totalPages <= 0) return;
    // The remainder of a negative number is negative in C++, hence the added totalPages: with 4
    // pages, page -1 gives -1, then 3, so stepping back from the first page reaches the last.
    if (infiniteLooping) page = ((page % totalPages) + totalPages) % totalPages;
    else page = std::clamp(page, 0, totalPages - 1);
    currentIndex = page;
    targetPosition = -pageSize * static_cast<float>(page);
}

void ContentCarousel::MoveToNextPage() { GoTo(currentIndex + 1); }
void ContentCarousel::MoveToPreviousPage() { GoTo(currentIndex - 1); }

void ContentCarousel::Update() {
    if (autoMove) {
        autoMoveTimerCountdown_ -= engine::Time::deltaTime();
        if (autoMoveTimerCountdown_ <= 0) {
            MoveToNextPage();
            autoMoveTimerCountdown_ = autoMoveTimer;
        }
    }
    if (isDragging || !content) return;
    engine::Vector2 p = content->anchoredPosition();
    // A vertical strip moves up as the pages go by, so its target is the mirror of the horizontal one.
    if (layoutType == LayoutType::Horizontal) p.x += (targetPosition - p.x) * Step(snapSpeed);
    else p.y += (-targetPosition - p.y) * Step(snapSpeed);
    content->SetAnchoredPosition(p);
    for (int i = 0; i < static_cast<int>(dots_.size()); ++i) {
        const bool active = i == currentIndex;
        if (auto* rt = dots_[i]->gameObject()->GetComponent<engine::RectTransform>())
            rt->sizeDelta = engine::Vector2::Lerp(rt->sizeDelta, active ? activeDotSize : inactiveDotSize, Step(dotScalingSpeed));
        dots_[i]->color = engine::Color::Lerp(dots_[i]->color, active ? activeDotColor : inactiveDotColor,
                                              Step(dotColorTransitionSpeed));
    }
    engine::Transform* strip = content->transform();
    // There is no clipping: pages away from the view fade out instead.
    for (int i = 0; i < strip->childCount(); ++i) {
        auto* page = strip->GetChild(i)->gameObject()->GetComponent<engine::CanvasGroup>();
        if (!page || pageSize <= 0) continue;
        // Distance of page i from the view, taken from where the strip is now and not from its
        // target, so the fade follows a moving strip. With a horizontal strip at -600 and pages of
        // 600, page 1 has offset 0 and alpha 1, page 2 has offset 600 and alpha 0; halfway between
        // them both have 0.5.
        const float offset = std::abs(Along(content->anchoredPosition()) + (layoutType == LayoutType::Horizontal ? 1.0f : -1.0f) *
                                                                           pageSize * static_cast<float>(i));
        page->alpha = std::clamp(1 - offset / pageSize, 0.0f, 1.0f);
    }
    for (int i = 0; i < strip->childCount() && totalPages > 0; ++i) {
        // Tilt grows with the distance from the current page: of 4 pages, a neighbour gets 1/4 of
        // the maximum angle, 11.25 degrees at the default 45.
        const float share = std::clamp(std::abs(currentIndex - i) / static_cast<float>(totalPages), 0.0f, 1.0f);
        const engine::Quaternion goal = engine::Quaternion::Euler(0, 0, maxRotationAngle * share);
        engine::Transform* page = strip->GetChild(i);
        page->SetLocalRotation(engine::Quaternion::Slerp(page->localRotation(), goal,
                                                         engine::Time::deltaTime() * rotationSpeed));
    }
}

void ContentCarousel::OnBeginDrag(engine::PointerEventData& e) {
    isDragging = true;
    dragStart_ = e.position;
    lastDragMove_ = 0;
    lastDragTime_ = engine::Time::unscaledTime();
}

void ContentCarousel::OnDrag(engine::PointerEventData& e) {
    lastDragMove_ = Along(e.delta);
    if (!content) return;
    engine::Vector2 p = content->anchoredPosition();
    if (layoutType == LayoutType::Horizontal) p.x += e.delta.x;
    else p.y += e.delta.y;
    content->SetAnchoredPosition(p);
}

void ContentCarousel::OnEndDrag(engine::PointerEventData& e) {
    isDragging = false;
    if (autoMove) autoMoveTimerCountdown_ = autoMoveTimer;
    // Outside carousel mode a drag changes no page, and Update eases the strip back to the
    // unchanged target.
    if (!carouselMode) return;
    // The floor keeps the division below finite when the release comes at the same clock reading
    // as the start.
    const float elapsed = std::max(engine::Time::unscaledTime() - lastDragTime_, 1e-4f);
    const float velocity = lastDragMove_ / elapsed;
    const float moved = Along(e.position) - Along(dragStart_);
    if (std::abs(velocity) > swipeThreshold || std::abs(moved) > pageSize * swipeThreshold) {
        if (velocity > 0) MoveToPreviousPage();
        else MoveToNextPage();
    } else {
        GoTo(currentIndex);
    }
}

}  // namespace game
