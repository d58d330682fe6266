// Health and ammunition pickups used by the player's "PickUpItem" message.
#include "PlayerFixture.h"
#include "platform/framework/AmmoPickup.h"
#include "platform/framework/HealthPickup.h"

using namespace engine;

namespace {

class Healed final : public Component {
public:
    bool OnMessage(std::string_view name, const std::any& argument) override {
        if (name != kHealPlayerMessage) return false;
        // The message has to carry exactly a float: std::any_cast throws std::bad_any_cast for
        // another type, a double or an int included.
        amounts.push_back(std::any_cast<float>(argument));
        return true;
    }
    std::vector<float> amounts;
};

class Pickups : public test::PlayerTest {
protected:
    // Waiting 0.6 seconds lets the first weapon come up before a test uses a pickup.
    Pickups() { engine.RunFor(0.6); }
    template <typename T>
    T* Lying(const char* name) {
        GameObject* root = Box(Vector3(0, 0.5f, 2), Vector3(0.4f), name);
        root->SetTag("Usable");
        return root->AddComponent<T>();
    }
    // The player's use step sends the message up from the collider it aims at.
    void Use(Component& pickup) { pickup.gameObject().SendMessageUpwards(kPickUpItemMessage, player); }
};

TEST_F(Pickups, HealthPickupAsksThePlayerToHealAndGoes) {
    auto* healed = player->AddComponent<Healed>();
    auto* medkit = Lying<HealthPickup>("Medkit");
    medkit->healthToAdd = 40.0f;
    Use(*medkit);
    engine.Step(0.02);
    EXPECT_EQ(healed->amounts, std::vector<float>{40.0f});
    EXPECT_EQ(GameObject::Find("Medkit"), nullptr);
}

TEST_F(Pickups, AmmoPickupTopsUpTheReserveToItsMaximumAndStaysWhenFull) {
    WeaponUnit& pistol = Unit(PlayerBuilder::kPistolSlot);
    // One box adds 30 rounds up to a maximum of 96: 48 becomes 78, 80 would become 110 and is cut
    // to 96, and at 96 nothing is added, so the box stays.
    const struct {
        int before;
        int after;
        bool taken;
    } cases[] = {{48, 78, true}, {80, 96, true}, {96, 96, false}};
    for (const auto& c : cases) {
        pistol.ammo = c.before;
        auto* box = Lying<AmmoPickup>("Ammo");
        box->weaponNumber = PlayerBuilder::kPistolSlot;
        Use(*box);
        engine.Step(0.02);
        EXPECT_EQ(pistol.ammo, c.after) << "from " << c.before;
        EXPECT_EQ(GameObject::Find("Ammo") == nullptr, c.taken) << "from " << c.before;
        // An untaken box is removed by hand and given a frame to go, or a later case's Find would
        // meet it in place of its own box.
        if (!c.taken) Object::Destroy(&box->gameObject());
        engine.Step(0.02);
    }
}

}  // namespace
