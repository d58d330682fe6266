#pragma once
// WorldEffects: what only shows of the fight: tracers of shots, puffs where they struck, bullet
// marks on scenery and blasts. Each kind is a fixed ring sized once (the oldest replaced when it
// is full), each effect timed in game time, so a frozen game freezes them and slowed time slows
// them. Effects are no scene objects: nothing play reads, no collider, no random draw. A scene
// load clears them. One record per engine; the window draws it.

#include "platform/core/EngineSystem.h"
#include "platform/core/MathTypes.h"
#include "platform/scene/EffectRing.h"

namespace engine {

class WorldEffects final : public EngineSystem {
public:
    static constexpr double kTracerSeconds = 0.08;
    static constexpr double kPuffSeconds = 0.3;
    static constexpr double kMarkSeconds = 12.0;
    // A blast's flash and fireball are over within its first 0.6 s; its smoke lasts the rest.
    static constexpr double kBlastSeconds = 4.0;
    static constexpr double kFireballSeconds = 0.6;
    static constexpr double kFlashSeconds = 0.15;

    struct Tracer {
        Vector3 from{0.0f};
        Vector3 to{0.0f};
        double start = 0.0;
    };
    enum class PuffKind { Dust, Blood };
    struct Puff {
        Vector3 position{0.0f};
        Vector3 normal{0.0f, 1.0f, 0.0f};
        PuffKind kind = PuffKind::Dust;
        double start = 0.0;
    };
    struct Mark {
        Vector3 position{0.0f};
        Vector3 normal{0.0f, 1.0f, 0.0f};
        double start = 0.0;
    };
    struct BlastCloud {
        Vector3 centre{0.0f};
        double start = 0.0;
    };

    using Tracers = EffectRing<Tracer, 64>;
    using Puffs = EffectRing<Puff, 64>;
    using Marks = EffectRing<Mark, 96>;
    using Blasts = EffectRing<BlastCloud, 12>;

    // The running engine's record.
    static WorldEffects& Get();

    WorldEffects();

    void AddTracer(Vector3 from, Vector3 to);
    // `normal`: the struck surface's, which the puff blows out along.
    void AddPuff(Vector3 position, Vector3 normal, PuffKind kind);
    void AddMark(Vector3 position, Vector3 normal);
    void AddBlast(Vector3 centre);
    void Clear();

    const Tracers& tracers() const { return tracers_; }
    const Puffs& puffs() const { return puffs_; }
    const Marks& marks() const { return marks_; }
    const Blasts& blasts() const { return blasts_; }

private:
    Tracers tracers_{kTracerSeconds};
    Puffs puffs_{kPuffSeconds};
    Marks marks_{kMarkSeconds};
    Blasts blasts_{kBlastSeconds};
};

}  // namespace engine
