#pragma once

namespace engine {

// A service the engine ticks every frame beside the components (tweens, audio, UI dispatch,
// the renderer). Hooks run in the frame order; override those you need.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}     // before the fixed steps (device input is in)
    virtual void AfterFixedStep() {} // after each fixed step, after trigger contacts
    virtual void Update() {}         // after component Update, before routines resume
    virtual void LateUpdate() {}     // after component LateUpdate
    virtual void Render() {}
    virtual void EndOfFrame() {}
    virtual void OnSceneUnloading() {}
};

}  // namespace engine
