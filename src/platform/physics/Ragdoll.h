#pragma once
// A dead character's body parts fall limp: each turns dynamic, wakes and freezes once it comes
// to rest, and the parts pass through one another (they carry no joints, so parts pressed on
// each other would only keep the pile stirring).

#include <span>

namespace engine {

class Rigidbody;

void GoLimp(std::span<Rigidbody* const> parts);

}  // namespace engine
