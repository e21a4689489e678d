#pragma once
#include <string>
#include <vector>

#include "game/common/SingletonComponent.h"
#include "game/progress/MotorProperties.h"

namespace game {

// The bike catalogue in garage order: the list index is the bike index used everywhere. At
// creation it reads the authored catalogue and then every bike's stored record.
class MotorManager : public SingletonComponent<MotorManager> {
public:
    static inline const std::string kCatalogueAsset = "bikes/catalogue";

    std::vector<MotorProperties> motorProperties;

    // The selected bike; an index outside the catalogue gives the first bike.
    MotorProperties& GetCurrentMotoDataIndex();
    MotorProperties* GetMotoByIndex(int id);
    MotorProperties* GetMotoById(int id);
    void UpdateMotorOwningStates() {}

    // A missing or malformed catalogue leaves one free, owned bike with the initial values.
    void LoadCatalogue(const std::string& asset = kCatalogueAsset);
    // Logs authored numbers outside their ranges (prices 0 to 10^9, levels 0 to 1000, one to ten
    // lives, bases 0 to 1000, up to ten upgrade steps) and puts the default in their place.
    static void CheckRanges(MotorProperties& bike, const std::string& where);
    // The authored catalogue alone, without the stored records.
    static std::vector<MotorProperties> ReadCatalogue(const std::string& asset = kCatalogueAsset);

protected:
    void Init() override { EnsureLoaded(); }

private:
    // The catalogue and the stored records, read once: at creation, or at the first question
    // asked before that (a scene may wake its bike before the catalogue it builds in the same
    // batch has woken).
    void EnsureLoaded();
    bool loaded_ = false;
};

}  // namespace game
