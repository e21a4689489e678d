/*
 * Compares the world pose a transform reports after a change with the pose of a newly built copy
 * of its parent chain. The test applies a list of moves to one small hierarchy and checks leaf and
 * mid before and after each of them. The check before a move matters as much as the one after,
 * because reading the pose is what leaves a kept value that the move could make stale. The moves
 * build on one another, so their order is part of the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// The same chain of local poses built anew: its world pose has never been asked for, so it is
// worked out from scratch.
Transform* Fresh(const Transform* leaf) {
    std::vector<const Transform*> chain;
    // Inserting at the front turns the walk from leaf to root into a list from root to leaf, so
    // each copy's parent exists before the copy is made.
    for (const Transform* t = leaf; t; t = t->parent()) chain.insert(chain.begin(), t);
    Transform* parent = nullptr;
    for (const Transform* t : chain) {
        Transform* copy = GameObject::Create("copy", parent)->transform();
        copy->SetLocalPosition(t->localPosition());
        copy->SetLocalRotation(t->localRotation());
        copy->SetLocalScale(t->localScale());
        // Bounds depend on the box as well as the pose, so a collider's centre and size are copied
        // with its transform.
        if (const Collider* box = t->gameObject()->GetComponent<Collider>()) {
            Collider* same = copy->gameObject()->AddComponent<Collider>();
            same->center = box->center;
            same->size = box->size;
        }
        parent = copy;
    }
    // The last copy made stands for the leaf.
    return parent;
}

// Compares exactly, with no tolerance: both sides start from the same local values, so a kept pose
// has to equal a fresh one to the last bit.
void ExpectSamePose(const Transform* kept, const Transform* fresh) {
    EXPECT_EQ(kept->position(), fresh->position());
    EXPECT_EQ(kept->rotation(), fresh->rotation());
    EXPECT_EQ(kept->lossyScale(), fresh->lossyScale());
    const Matrix4x4 a = kept->localToWorldMatrix(), b = fresh->localToWorldMatrix();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(a.m[i], b.m[i]) << i;
    if (const Collider* box = kept->gameObject()->GetComponent<Collider>()) {
        // The fresh side has a collider whenever the kept side does, because Fresh copies it;
        // without that this call would go through a null pointer.
        const Collider::Bounds k = box->bounds(), f = fresh->gameObject()->GetComponent<Collider>()->bounds();
        EXPECT_EQ(k.min, f.min);
        EXPECT_EQ(k.max, f.max);
    }
}

}  // namespace

// A transform keeps its world pose once worked out; every kind of move above or at it must
// make it work the pose out again, to the same figures a fresh chain gives.
TEST(TransformPose, AKeptPoseFollowsEveryMoveOfItselfAndItsParents) {
    Engine engine;
    Transform* root = GameObject::Create("root")->transform();
    Transform* mid = GameObject::Create("mid", root)->transform();
    Transform* leaf = GameObject::Create("leaf", mid)->transform();
    Transform* other = GameObject::Create("other")->transform();
    root->SetLocalPosition({1, 2, 3});
    mid->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    leaf->SetLocalPosition({0.5f, 0, 4});
    other->SetLocalPosition({-7, 1, 2});
    other->SetLocalScale({2, 2, 2});
    Collider* box = leaf->gameObject()->AddComponent<Collider>();
    // An off-centre box with unequal sides makes the bounds change with rotation and scale, not
    // just with position.
    box->center = {0.3f, 0.7f, -1.1f};
    box->size = {2, 1, 5};

    // The leaf hangs under mid, then other, then nothing, then mid again, so a later move relies
    // on the parent an earlier one set. The lambdas capture by reference and act on the same
    // objects throughout.
    const std::vector<std::pair<std::string, std::function<void()>>> moves = {
        {"root moves", [&] { root->SetLocalPosition({4, 0, -2}); }},
        {"mid turns", [&] { mid->SetLocalRotation(Quaternion::Euler(0, 45, 0)); }},
        {"root grows", [&] { root->SetLocalScale({1, 3, 0.5f}); }},
        {"mid is placed in the world", [&] { mid->SetPosition({9, 9, 9}); }},
        {"root turns about the world", [&] { root->Rotate({0, 30, 10}, true); }},
        {"leaf turns about itself", [&] { leaf->Rotate({5, 0, 0}); }},
        {"mid turns by euler angles", [&] { mid->SetLocalEulerAngles({0, 0, 70}); }},
        {"leaf keeps its world pose under other", [&] { leaf->SetParent(other, true); }},
        {"other turns with leaf on it", [&] { other->SetRotation(Quaternion::Euler(0, 90, 0)); }},
        {"leaf to the world's root, local pose kept", [&] { leaf->SetParent(nullptr, false); }},
        {"leaf back under mid, local pose kept", [&] { leaf->SetParent(mid, false); }},
        {"root looks away", [&] { root->LookAt({0, 0, -50}); }},
        {"mid moves along itself", [&] { mid->Translate({0, 0, 2}); }},
        {"leaf moves", [&] { leaf->SetLocalPosition({3, -1, 8}); }},
        {"leaf is placed in the world", [&] { leaf->SetPosition({-2, 5, 40}); }},
        {"leaf grows", [&] { leaf->SetLocalScale({1, 2, 3}); }},
        {"leaf turns", [&] { leaf->SetLocalRotation(Quaternion::Euler(0, 180, 0)); }},
        {"leaf turns in the world", [&] { leaf->SetRotation(Quaternion::Euler(30, 0, 0)); }},
        {"leaf's box moves its centre", [&] { box->center = {0, 2, 0}; }},
        {"leaf's box grows", [&] { box->size = {4, 4, 4}; }},
    };
    for (const auto& [what, move] : moves) {
        SCOPED_TRACE(what);
        ExpectSamePose(leaf, Fresh(leaf));  // asks, so the pose is kept
        // Mid is checked by itself because the leaf's chain leaves it out while the leaf is under
        // other or has no parent.
        ExpectSamePose(mid, Fresh(mid));
        move();
        ExpectSamePose(leaf, Fresh(leaf));
        ExpectSamePose(mid, Fresh(mid));
    }
}
