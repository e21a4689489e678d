#include <benchmark/benchmark.h>

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1; }
    void FixedUpdate() override { transform()->SetLocalPosition({angle, 0, 0}); }
};
}  // namespace

// One frame of a scene the size of a busy ride: a few hundred objects, some triggers.
static void BM_FrameWith300Objects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 300; ++i) {
        GameObject* g = GameObject::Create("o");
        g->transform()->SetPosition({0, 0, static_cast<float>(i) * 3});
        g->AddComponent<Spinner>();
        if (i % 10 == 0) g->AddComponent<Collider>();
    }
    GameObject::Create("body")->AddComponent<Rigidbody>();
    for (auto _ : state) engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith300Objects);
