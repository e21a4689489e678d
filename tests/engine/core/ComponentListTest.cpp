/*
 * Compares the engine's running list of cameras with a full walk through the scenes after each
 * change that could put the two out of step: adding, changing scene, reparenting, destroying and
 * switching worlds. The second test checks what the static Camera queries return when cameras
 * differ in depth, tag and active or enabled state. Each test creates its Engine first, since
 * objects belong to the world that is current when they are made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

std::vector<Camera*> Listed() {
    std::vector<Camera*> out;
    engine::Listed<Camera>::ForEach([&](Camera* c) { out.push_back(c); });
    return out;
}

// A walk through the loaded scenes, as finding by type does it.
std::vector<Camera*> Walked() { return GameObject::FindObjectsOfType<Camera>(true); }

TEST(ComponentList, KeepsTheOrderOfAWalkThroughTheScenesAsTheWorldChanges) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c", b->transform());
    c->AddComponent<Camera>();
    a->AddComponent<Camera>();
    b->AddComponent<Camera>();
    a->AddComponent<Camera>();  // a second one, added last, still sorts with its object
    // The cameras were added in the order c, a, b, a, so a list kept in order of adding would
    // differ from the walk here.
    EXPECT_EQ(Listed(), Walked());
    ASSERT_EQ(Listed().size(), 4u);

    GameObject::DontDestroyOnLoad(a);  // to the persistent scene, after every active one
    EXPECT_EQ(Listed(), Walked());
    EXPECT_EQ(Listed().back()->gameObject(), a);

    GameObject* d = GameObject::Create("d");
    d->AddComponent<Camera>();
    c->transform()->SetParent(a->transform());  // follows its new parent's scene
    EXPECT_EQ(Listed(), Walked());

    GameObject::Destroy(b);
    engine.Frame(0.02f);  // freed at the end of the frame
    EXPECT_EQ(Listed(), Walked());
    // Five cameras existed once d had one, and b took only its own away: c had moved under a and
    // so outlives its former parent.
    EXPECT_EQ(Listed().size(), 4u);

    {
        Engine other;  // another world sees none of these
        EXPECT_TRUE(Listed().empty());
        GameObject::Create("e")->AddComponent<Camera>();
        EXPECT_EQ(Listed().size(), 1u);
    }
    EXPECT_EQ(Listed(), Walked());
}

TEST(ComponentList, CamerasAreFoundWithoutAWalkAndInRenderOrder) {
    Engine engine;
    GameObject* sky = GameObject::Create("sky");
    auto* skyCam = sky->AddComponent<Camera>();
    skyCam->depth = -1;
    // Shares its tag with main but is created earlier, so only being inactive keeps it from being
    // the main camera.
    GameObject* off = GameObject::Create("off");
    off->SetTag("MainCamera");
    off->AddComponent<Camera>();
    off->SetActive(false);
    GameObject* main = GameObject::Create("main");
    main->SetTag("MainCamera");
    auto* mainCam = main->AddComponent<Camera>();
    auto* ui = GameObject::Create("ui")->AddComponent<Camera>();
    ui->depth = 2;
    auto* disabled = GameObject::Create("disabled")->AddComponent<Camera>();
    disabled->SetEnabled(false);

    EXPECT_EQ(Camera::main(), mainCam) << "the inactive one is skipped";
    // Ordered by rising depth, with the inactive and the disabled camera both left out.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{skyCam, mainCam, ui}));
    off->SetActive(true);
    EXPECT_EQ(Camera::main(), off->GetComponent<Camera>()) << "the first in scene order";
    GameObject::Destroy(off);
    EXPECT_EQ(Camera::main(), mainCam) << "destroyed, though not yet freed";
}

}  // namespace
