#pragma once
// SquadSetup: makes a level's tactical squad one squad of the kit: its first member leads, the
// others follow in the formation they stand in, and a SquadMemberSetter hands the leader its
// followers when the level is created.

namespace engine {
class Transform;
}

class SquadSetup {
public:
    // Joins the tactical enemies placed under `parent` (the level's root) into a squad.
    static void Add(engine::Transform& parent);
};
