#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// Pages side by side in a strip that snaps to the current page, with dots, swipes and an
// optional automatic advance. `content` is the moving strip; its children are the pages.
class ContentCarousel : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    enum class LayoutType { Vertical = 0, Horizontal = 1 };

    LayoutType layoutType = LayoutType::Horizontal;
    float pageSize = 600;
    float swipeThreshold = 0.2f;
    float snapSpeed = 8;
    engine::Button* nextButton = nullptr;
    bool carouselMode = true;
    bool autoMove = false;
    float autoMoveTimer = 5;
    engine::Prefab dotTemplate;  // a dot: an Image with its RectTransform
    engine::RectTransform* dotsContainer = nullptr;
    engine::Color activeDotColor{1, 235.0f / 255, 4.0f / 255, 1};
    engine::Color inactiveDotColor{0.5f, 0.5f, 0.5f, 1};
    float dotColorTransitionSpeed = 5;
    engine::Vector2 activeDotSize{20, 10};
    engine::Vector2 inactiveDotSize{10, 10};
    float dotScalingSpeed = 5;
    float maxRotationAngle = 45;
    float rotationSpeed = 5;
    bool infiniteLooping = true;
    engine::RectTransform* content = nullptr;
    // Dots shown: the intro's page count.
    int tutorialCount = 0;

    int totalPages = 0;
    int currentIndex = 0;
    float targetPosition = 0;
    bool isDragging = false;

    void MoveToNextPage();
    void MoveToPreviousPage();

    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    void GoTo(int page);
    float Along(engine::Vector2 v) const { return layoutType == LayoutType::Horizontal ? v.x : v.y; }

    std::vector<engine::Image*> dots_;
    engine::Vector2 dragStart_{};
    float lastDragMove_ = 0;
    float lastDragTime_ = 0;
    float autoMoveTimerCountdown_ = 0;
};

}  // namespace game
