/*
 * Applies a colour to a garage bike's materials, with the catalogue entry at motorIndex deciding
 * how many of them are painted. LoadColorByDecal looks up the bike's current colour and hands it
 * to LoadColorByColor. The decal texture is read and written on the first material alone.
 */
#include "game/progress/MenuMotorPainter.h"

#include "game/menus/Master.h"
#include "game/progress/MotorManager.h"

namespace game {

void MenuMotorPainter::LoadColorByColor(engine::Color colour, int decalId) {
    const MotorProperties* bike = MotorManager::Instance()->GetMotoByIndex(motorIndex);
    // An index outside the catalogue counts as owning no decal.
    const bool ownsNoDecal = !bike || bike->decalOwned.empty();
    for (const engine::MaterialPtr& m : materialsToBeColored) {
        if (!m) continue;
        m->SetColor("_MainColor1", colour);
        m->SetColor("_MainColor2", colour);
        m->SetColorMain(colour);
        // Stops after the first material that is not null: with decalId 2 and no decal owned one
        // material is painted, with decalId 0 all are.
        if (ownsNoDecal && decalId > 0) break;
    }
}

void MenuMotorPainter::LoadColorByDecal(int decalId) {
    const MotorProperties* bike = MotorManager::Instance()->GetMotoByIndex(motorIndex);
    if (!bike) return;
    // A negative index turns into a huge one here, so it fails the range test and gives black.
    const auto at = static_cast<std::size_t>(bike->currentColorIndex);
    const engine::Color colour = at < bike->listColorByMoto.size() ? Morrel::Master::HexToColor(bike->listColorByMoto[at])
                                                                    : engine::Color::Black();
    LoadColorByColor(colour, decalId);
}

void MenuMotorPainter::SetDecalTexture(engine::TexturePtr texture) {
    if (!materialsToBeColored.empty() && materialsToBeColored.front()) materialsToBeColored.front()->mainTexture = std::move(texture);
}

engine::TexturePtr MenuMotorPainter::DecalTexture() const {
    return materialsToBeColored.empty() || !materialsToBeColored.front() ? nullptr : materialsToBeColored.front()->mainTexture;
}

}  // namespace game
