/*
 * Checks how the two singleton bases find, create and replace their instance. One base creates a
 * missing instance on demand, gives it an object named after the type and lets a duplicate remove
 * itself; the other is tested with an instance placed by each scene. An Engine exists in each test
 * before any accessor is called, since the instances are components living in its scenes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/common/DDOL.h"
#include "game/common/SingleComponent.h"
#include "game/common/SingletonComponent.h"

using namespace engine;
using namespace game;

namespace {

class AppService : public SingletonComponent<AppService> {
public:
    // Static, so it keeps counting from one test to the next; a test that checks it sets it to 0
    // first.
    static inline int inits = 0;
    void Init() override { ++inits; }
};

class SceneManagerLike : public SingleComponent<SceneManagerLike> {};

}  // namespace

TEST(SingletonComponent, ManyThreadsReachingTheAccessorAtOnceGetOneInstance) {
    Engine engine;
    AppService::inits = 0;
    // Holds the threads back until all of them have been created, so that they reach the accessor
    // close together and a race in creation has a chance to show.
    std::atomic<bool> go{false};
    // Sized in advance: each thread writes its own element, which needs no lock as long as the
    // vector does not grow.
    std::vector<AppService*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            seen[i] = AppService::Instance();
        });
    go = true;
    // The results may be read only after the joins, which also make the writes visible to this
    // thread.
    for (auto& t : threads) t.join();
    for (AppService* s : seen) EXPECT_EQ(s, seen[0]);
    EXPECT_EQ(GameObject::FindObjectsOfType<AppService>().size(), 1u);
    EXPECT_EQ(seen[0]->gameObject()->name(), "AppService");
    EXPECT_EQ(AppService::inits, 1);
}

TEST(SingletonComponent, FindsThePlacedOneAndADuplicateRemovesItsOwnObject) {
    Engine engine;
    GameObject* placed = GameObject::Create("placed");
    AppService* first = placed->AddComponent<AppService>();
    EXPECT_FALSE(AppService::IsNull());
    EXPECT_EQ(AppService::Instance(), first);

    GameObject* second = GameObject::Create("second");
    // The returned pointer is ignored because the duplicate takes its whole object with it, not
    // just the component.
    second->AddComponent<AppService>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_FALSE(placed->IsDestroyed());
    EXPECT_EQ(AppService::Instance(), first);
}

TEST(SingletonComponent, IsReplacedAfterItsSceneIsUnloadedUnlessKept) {
    Engine engine;
    SceneManager::Register("One", [](Scene&) { GameObject::Create("svc")->AddComponent<AppService>(); });
    SceneManager::Register("Two", [](Scene&) {});
    SceneManager::LoadScene("One");
    engine.Frame(0.02f);
    AppService* inOne = AppService::Instance();
    EXPECT_EQ(inOne->gameObject()->name(), "svc");

    SceneManager::LoadScene("Two");
    engine.Frame(0.02f);
    EXPECT_TRUE(AppService::IsNull());
    // The scene's "svc" instance is gone, so the accessor creates a new one on an object with the
    // type's name.
    EXPECT_EQ(AppService::Instance()->gameObject()->name(), "AppService");

    DDOL* root = DDOL::Instance();
    SceneManager::LoadScene("One");
    engine.Frame(0.02f);
    // The same pointer after a scene change shows that this object is kept, unlike the service
    // above.
    EXPECT_EQ(DDOL::Instance(), root);
    EXPECT_EQ(root->gameObject()->name(), "DDOL");
}

TEST(SingleComponent, EachSceneHasItsOwnAndTheGoneOneIsNoticed) {
    Engine engine;
    SceneManager::Register("Ride", [](Scene&) { GameObject::Create("gm")->AddComponent<SceneManagerLike>(); });
    SceneManager::LoadScene("Ride");
    engine.Frame(0.02f);
    SceneManagerLike* first = SceneManagerLike::Instance();
    EXPECT_EQ(first->gameObject()->name(), "gm");
    EXPECT_FALSE(SceneManagerLike::IsDestroyed());

    SceneManager::LoadScene("Ride");
    engine.Frame(0.02f);
    // Has to be checked before Instance(), which looks up the new scene's object and so ends the
    // destroyed state.
    EXPECT_TRUE(SceneManagerLike::IsDestroyed());
    SceneManagerLike* second = SceneManagerLike::Instance();
    EXPECT_EQ(second->gameObject()->name(), "gm");
    EXPECT_FALSE(SceneManagerLike::IsDestroyed());
}
