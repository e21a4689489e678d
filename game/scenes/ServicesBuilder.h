#pragma once

namespace game {

// The app-wide service components: the remote configuration, its splash and game holders and the
// attribution client, in that order (the holders hear of a completed configuration in the order
// they were created). Created before the first scene, kept across scene loads; a scene that
// places its own copy keeps the first.
class ServicesBuilder {
public:
    static void Build();
};

}  // namespace game
