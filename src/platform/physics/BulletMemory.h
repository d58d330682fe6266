#pragma once
// Internal: Bullet's heap. Bullet makes and drops small blocks whenever two bodies begin or stop
// overlapping (collision algorithms and their pair caches) and when bodies join the world
// (broadphase nodes, shapes). Its blocks come from pools that keep what was given back, so a
// game in its stride reuses blocks instead of asking the system for new ones.

namespace engine::bullet {

// Routes Bullet's allocations through the pools. Runs once, before Bullet allocates anything
// (the first physics world calls it); later calls do nothing.
void UsePooledMemory();
// The blocks the pools have taken from the system heap so far.
long SystemBlocks();

}  // namespace engine::bullet
