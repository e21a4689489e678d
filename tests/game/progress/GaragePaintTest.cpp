/*
 * Buys and previews paint, decals and gloves in the garage and checks both what the bike model
 * wears and what is stored. Tapping a slot only previews it; BtnUpgrade then buys it, or applies
 * it if it is owned, and changing tab withdraws a preview that was not bought. Colours and decals
 * belong to each bike's own record, while the glove choice is shared and kept in Globals. The last
 * tests cover damaged saves and bikes with colour lists of different lengths.
 */
#include "GarageFixture.h"
#include "game/menus/Master.h"
#include "game/progress/MenuMotorPainter.h"
#include "game/progress/SaveConstants.h"
#include "game/progress/SaveHelper.h"
#include "game/progress/SnapScroll.h"
#include "game/scenes/art/DecalArt.h"

namespace game {
namespace {

using testing::GarageTest;

class GaragePaintTest : public GarageTest {
protected:
    // Looked up at each call, because the active painter depends on the open scene and the bike on
    // the stand.
    static MenuMotorPainter* Painter() { return UpgradeController::Instance()->ActivePainter(); }
    // Reads the colour from the model's first material, so it shows a preview as well as an
    // applied colour. The painter must have at least one material.
    static engine::Color Paint() { return Painter()->materialsToBeColored.front()->GetColor("_MainColor1"); }
    // The colour the catalogue gives for that slot, to compare with Paint. The index must lie
    // within the bike's own list.
    static engine::Color Colour(int bike, int index) {
        return Morrel::Master::HexToColor(Bike(bike).listColorByMoto[static_cast<std::size_t>(index)]);
    }
};

TEST_F(GaragePaintTest, ANewBikeHasItsFirstColourAndNoDecal) {
    OpenGarage();
    Press("TabPaint");
    EXPECT_EQ(Label("Color0/txtState"), "SELECTED");
    for (const char* slot : {"Color1/txtState", "Color2/txtState", "Color3/txtState"}) EXPECT_EQ(Label(slot), "LOCK");
    EXPECT_EQ(Label("Color1/txtPrice"), "500");
    Press("TabDecal");
    for (const char* slot : {"Decal0/txtState", "Decal1/txtState", "Decal2/txtState"}) EXPECT_EQ(Label(slot), "LOCK");
    // Leaving the decal tab ends any preview, so the two checks below see what the bike really
    // has.
    Press("TabMoto");
    EXPECT_EQ(Painter()->DecalTexture(), DecalArt::Plain());
    EXPECT_EQ(Paint(), Colour(0, 0));
}

TEST_F(GaragePaintTest, AColourBoughtWithExactlyItsPriceIsAppliedStoredAndLeavesNothing) {
    SetCash(500);
    OpenGarage();
    Press("TabPaint");
    Press("Color2");
    EXPECT_EQ(Paint(), Colour(0, 2)) << "the highlighted colour is previewed";
    // The same button serves power steps, paint, decals and gloves. What it buys, and the price it
    // shows, follow the open tab and the highlighted slot.
    EXPECT_EQ(Label("BtnUpgrade/txtUpgradePrice"), "500 <sprite=0>");
    Press("BtnUpgrade");
    EXPECT_EQ(PlayerDataPref::totalCash(), 0);
    EXPECT_EQ(Selected().currentColorIndex, 2);
    EXPECT_EQ(Stored(0).currentColorIndex, 2);
    // Colour 0 comes with the bike, and the bought one is added behind it.
    EXPECT_EQ(Stored(0).ownedColor, (std::vector<int>{0, 2}));
    EXPECT_EQ(Label("Color2/txtState"), "SELECTED");
    EXPECT_EQ(Label("ApplyOverlay/txtApply"), "APPLIED");
    // Another colour not covered by the cash: nothing changes, no message.
    Press("Color3");
    Press("BtnUpgrade");
    EXPECT_EQ(Selected().currentColorIndex, 2);
    std::string text;
    EXPECT_FALSE(MessageShown(text));
    // An owned colour applies for free.
    Press("Color0");
    EXPECT_EQ(Label("ApplyOverlay/txtApply"), "APPLY");
    Press("BtnUpgrade");
    EXPECT_EQ(Selected().currentColorIndex, 0);
    EXPECT_EQ(Stored(0).currentColorIndex, 0);
}

TEST_F(GaragePaintTest, ABoughtDecalStaysOnWhenAPreviewIsWithdrawn) {
    SetCash(5000);
    OpenGarage();
    Press("TabDecal");
    Press("Decal2");
    EXPECT_EQ(Painter()->DecalTexture(), DecalArt::Texture(2)) << "previewed";
    Press("BtnUpgrade");
    EXPECT_EQ(Selected().decalOwned, (std::vector<int>{2}));
    EXPECT_EQ(Selected().currentDecalIndex, 2);
    EXPECT_EQ(Stored(0).currentDecalIndex, 2);
    // The decal cost 500 of the 5000. The preview of decal 3 that follows is never paid for.
    EXPECT_EQ(PlayerDataPref::totalCash(), 4500);
    Press("Decal3");
    EXPECT_EQ(Painter()->DecalTexture(), DecalArt::Texture(3));
    // Opening another tab withdraws the preview: the bought decal is back.
    Press("TabPaint");
    EXPECT_EQ(Painter()->DecalTexture(), DecalArt::Texture(2));
}

TEST_F(GaragePaintTest, TheFirstDecalCanBeBoughtOnABikeThatOwnsNone) {
    SetCash(500);
    OpenGarage();
    Press("TabDecal");
    // The index is already 0 although no decal is owned, so 0 alone cannot mean that decal 0 is
    // on. Ownership has to decide: the painter shows the plain texture before the purchase and
    // decal 0 after it.
    ASSERT_EQ(Selected().currentDecalIndex, 0);
    Press("Decal0");
    Press("BtnUpgrade");
    EXPECT_EQ(Selected().decalOwned, (std::vector<int>{0}));
    EXPECT_EQ(PlayerDataPref::totalCash(), 0);
    EXPECT_EQ(Painter()->DecalTexture(), DecalArt::Texture(0));
}

TEST_F(GaragePaintTest, GlovesAreBoughtOnceAtTheirOwnPriceAndServeTheNextStart) {
    SetCash(1200);
    OpenGarage();
    Press("TabGlove");
    EXPECT_EQ(Label("Glove0/txtState"), "SELECTED");
    EXPECT_EQ(Label("Glove1/txtPrice"), "1,000");
    EXPECT_EQ(Label("Glove2/txtPrice"), "1,500");
    Press("Glove2");
    Press("BtnUpgrade");  // 1500 of the 1200: nothing
    EXPECT_EQ(Globals::selectedGloveIndex, 0);
    EXPECT_EQ(PlayerDataPref::totalCash(), 1200);
    Press("Glove1");
    Press("BtnUpgrade");
    EXPECT_EQ(Globals::selectedGloveIndex, 1);
    // 1200 less 1000 for glove 1. The refused glove 2 took nothing.
    EXPECT_EQ(PlayerDataPref::totalCash(), 200);
    EXPECT_EQ(Label("Glove1/txtState"), "SELECTED");
    // The next start reads them back.
    Globals::selectedGloveIndex = 0;
    // Both values in memory are wiped first, so what is read after LoadGloves can only come from
    // the store.
    Globals::gloveOwningList.assign(10, false);
    SaveManager::LoadGloves();
    EXPECT_EQ(Globals::selectedGloveIndex, 1);
    EXPECT_TRUE(Globals::gloveOwningList[1]);
}

TEST_F(GaragePaintTest, EachBikeKeepsItsOwnColour) {
    PlayerStats::level = 2;
    // Exactly the bike at 8000 and one colour at 500. The level must be 2 for the bike to be sold.
    SetCash(8000 + 500);
    OpenGarage();
    SelectBike(1);
    Press("BtnBuyMoto");
    Press("TabPaint");
    Press("Color1");
    Press("BtnUpgrade");
    ASSERT_EQ(Bike(1).currentColorIndex, 1);
    SelectBike(0);
    // The starter keeps its first colour on the model as well as in its data, so paint bought for
    // bike 1 has not leaked across.
    EXPECT_EQ(Paint(), Colour(0, 0));
    EXPECT_EQ(Bike(0).currentColorIndex, 0);
    SelectBike(1);
    EXPECT_EQ(Paint(), Colour(1, 1));
}

TEST_F(GaragePaintTest, StoredChoicesTheGarageCannotShowFallBackToTheFirst) {
    SaveMotoData damaged;
    damaged.isOwned = true;
    damaged.ownedColor = {0};
    // One index beyond the end of the list and one below zero, so both bounds are tested. The rest
    // of the record is valid, and the bike stays owned.
    damaged.currentColorIndex = 41;
    damaged.currentDecalIndex = -3;
    PlayerDataPref::SaveMotoData(damaged, 0);
    SaveHelper::SaveInt(SaveConstants::selectedGloveId, 99);
    // SetUp already ran this on the fresh save, so it runs again now that the bad glove number is
    // stored.
    Globals::InitializeSettings();
    OpenGarage();
    EXPECT_EQ(Selected().currentColorIndex, 0);
    EXPECT_EQ(Selected().currentDecalIndex, 0);
    EXPECT_EQ(Globals::selectedGloveIndex, 0);
    EXPECT_EQ(Paint(), Colour(0, 0));
    Press("TabPaint");
    EXPECT_EQ(Label("Color0/txtState"), "SELECTED");
}

// The paint list is as long as the selected bike's colours: six for the big bikes, five for the
// starter, with no empty slot after them.
TEST_F(GaragePaintTest, ThePaintListShowsEveryColourOfTheSelectedBike) {
    constexpr int kSuper = 7;
    ASSERT_EQ(Bike(kSuper).listColorByMoto.size(), 6u);
    ASSERT_EQ(Bike(0).listColorByMoto.size(), 5u);
    SaveMotoData owned;
    owned.isOwned = true;
    owned.ownedColor = {0};
    // Records are keyed by the bike's uniqueId, while kSuper is its place in the catalogue.
    // Storing it as owned before the garage opens also matters because the paint tab is hidden for
    // a bike not owned.
    PlayerDataPref::SaveMotoData(owned, Bike(kSuper).uniqueId);
    PlayerStats::level = 12;
    OpenGarage();
    SelectBike(kSuper);
    ASSERT_EQ(GameStateManager::selectedMotorIndex, kSuper);
    Press("TabPaint");
    EXPECT_TRUE(Shown("Color5"));
    EXPECT_EQ(Label("Color5/txtState"), "LOCK");
    // Six colours fill the slots Color0 to Color5.
    EXPECT_EQ(garage->colorSnapScroll->maxItem, 6);
    Press("TabMoto");
    SelectBike(0);
    Press("TabPaint");
    EXPECT_TRUE(Shown("Color4"));
    // The list was last filled for six colours, so returning to the starter has to hide the sixth
    // slot and shorten the scroll range to 5.
    EXPECT_FALSE(Shown("Color5"));
    EXPECT_EQ(garage->colorSnapScroll->maxItem, 5);
}

}  // namespace
}  // namespace game
