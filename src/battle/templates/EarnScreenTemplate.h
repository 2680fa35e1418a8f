#pragma once
// The reward screen: a dim full-screen backdrop, "NEW CARD!", the won card at twice its hand
// size in the middle and a wide green "GET" button below it. Built hidden: the backdrop off and
// every element at scale zero.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

class EarnScreen;

struct EarnScreenTemplate {
    static EarnScreen& Build(engine::Scene& scene, engine::Transform& canvas, int sortingOrder);
};
