#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Animation parameters by name or by hashed id. The art reads them to pose its parts (a hand
// squeezing the throttle); a trigger stays set until it is consumed or reset.
class Animator : public Component {
public:
    static int StringToHash(const std::string& name);

    void SetBool(int id, bool v) { Param(id).b = v; }
    void SetBool(const std::string& name, bool v) { SetBool(StringToHash(name), v); }
    bool GetBool(int id) const { return Find(id).b; }
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    void SetFloat(int id, float v) { Param(id).f = v; }
    void SetFloat(const std::string& name, float v) { SetFloat(StringToHash(name), v); }
    float GetFloat(int id) const { return Find(id).f; }
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(int id, int v) { Param(id).i = v; }
    void SetInteger(const std::string& name, int v) { SetInteger(StringToHash(name), v); }
    int GetInteger(int id) const { return Find(id).i; }
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }

    void SetTrigger(int id);
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id) { Param(id).trigger = false; }
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    bool IsTriggerSet(int id) const { return Find(id).trigger; }
    // True once per SetTrigger: reading clears it.
    bool ConsumeTrigger(int id);
    // How many times the trigger was set since creation (lets tests and the art see repeats).
    int TriggerCount(int id) const { return Find(id).fired; }

    float speed = 1;

private:
    struct Value {
        bool b = false;
        float f = 0;
        int i = 0;
        bool trigger = false;
        int fired = 0;
    };
    Value& Param(int id) { return params_[id]; }
    const Value& Find(int id) const;
    std::map<int, Value> params_;
};

}  // namespace engine
