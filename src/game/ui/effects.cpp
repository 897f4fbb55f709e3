/*
 * Wraps skeletons and particle systems in builders whose setters change the node at once and
 * return the builder, so that calls chain. The stock effects below are such chains, and a caller
 * may go on with them before adding the node to a parent. When a setter is called twice, the later
 * value holds.
 */
#include "game/ui/effects.h"

#include "game/player/data_manager.h"

namespace ui {

SkeletonBuilder& SkeletonBuilder::loop(const std::string& animation, int track) {
    node_->setAnimation(track, animation, true);
    return *this;
}

SkeletonBuilder& SkeletonBuilder::playOnce(const std::string& animation, int track) {
    node_->setAnimation(track, animation, false);
    return *this;
}

SkeletonBuilder& SkeletonBuilder::attach(const std::string& slot, const std::string& attachment) {
    node_->setAttachment(slot, attachment);
    return *this;
}

SkeletonBuilder& SkeletonBuilder::timeScale(float scale) {
    node_->setTimeScale(scale);
    return *this;
}

ParticleBuilder& ParticleBuilder::duration(float seconds) {
    node_->setDuration(seconds);
    return *this;
}

ParticleBuilder& ParticleBuilder::speed(float pointsPerSecond) {
    node_->setSpeed(pointsPerSecond);
    return *this;
}

// Ends the chain in place of addTo. The result must be checked for null before use.
ParticleSystem* ParticleBuilder::addUnlessSavingBattery(Node* parent) {
    return player().getIsBatterySaving() ? nullptr : addTo(parent);
}

SkeletonBuilder skeleton(const std::string& stem) {
    return SkeletonBuilder(Skeleton::create(stem));
}

SkeletonBuilder skeleton(const TableRow& row, Column data, Column atlas) {
    return SkeletonBuilder(Skeleton::create(row.text(data), row.text(atlas)));
}

ParticleBuilder particles(const std::string& file) {
    ParticleSystem* system = ParticleSystem::create(file);
    system->setAutoRemoveOnFinish(true);
    return ParticleBuilder(system);
}

ParticleBuilder gainSparks() {
    return particles("images/effects/level_up.plist").scale(0.15f).duration(1).speed(1);
}

// Overrides the duration of 1 and the speed of 1 from gainSparks, but keeps its scale of 0.15.
ParticleBuilder landingSparks() {
    return gainSparks().duration(0.7f).speed(2);
}

// The animation runs on track 1, so a further loop() without a track, which goes to track 0, does
// not replace it.
SkeletonBuilder sticker(const std::string& word, const std::string& animation) {
    return skeleton("ui/spine/ani_icon/ani_icon").attach("icon", word).loop(animation, 1);
}

}  // namespace ui
