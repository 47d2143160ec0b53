// Every hero strikes its three result poses: the copy stands where it is put, with the hero's own
// look, looping its clip; a hero whose pose is missing or broken is named at load and its pages
// open without the model.
#include <gtest/gtest.h>

#include "core/pages/result_pose.h"
#include "engine/anim/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "progression/catalogue.h"
#include "runner/hero_pose.h"
#include "tests/runner/hero_fixture.h"

namespace {

std::vector<eng::Template> catalogueOf(eng::World& world) {
  std::vector<eng::Template> heroes;
  for (const char* name : {"Hero001", "Hero002", "Hero003", "Hero004", "Hero005", "Hero006", "Hero007"})
    heroes.push_back(world.findTemplate(name));
  return heroes;
}

TEST(ResultPose, EveryHeroLoopsEachPoseInItsOwnLook) {
  hero_testing::HeroRun run;
  eng::World& world = run.world();
  // ShowResultPose is given no hero, only a parent and a pose: the hub's listHeroUse and
  // codeHeroUse choose whose pose is shown, so both must be set before the call.
  Modules::listHeroUse = catalogueOf(world);
  EXPECT_EQ(catalogue::PoseProblems(Modules::listHeroUse), std::vector<std::string>{});
  eng::GameObject* parent = world.createObject("Page");
  // The parent stands away from the origin so that the checks on the local position below would
  // notice a copy placed at the world's origin instead of at its parent.
  parent->transform().setLocalPosition({10.0f, 0.0f, 0.0f});
  for (const eng::Template& entry : Modules::listHeroUse) {
    const HeroController* hero = catalogue::HeroOf(entry);
    Modules::codeHeroUse = hero->idHero;
    for (const ResultPose which : {ResultPose::stun, ResultPose::win, ResultPose::lose}) {
      SCOPED_TRACE(entry.name + " pose " + std::to_string(int(which)));
      eng::GameObject* pose = ShowResultPose(parent, which);
      ASSERT_NE(pose, nullptr);
      EXPECT_EQ(pose->parent(), parent);
      EXPECT_EQ(pose->transform().localPosition(), glm::vec3(0.0f));
      EXPECT_EQ(pose->transform().localScale(), glm::vec3(1.0f));
      // The hero's own look: the pose's torso wears the mesh of the hero's torso.
      auto torsoMesh = [](const eng::GameObject& o) {
        // Follows Model, Hips, Torso by name, so the pose and the hero must share these three
        // levels of the hierarchy for the comparison to work.
        return o.findChild("Model")->findChild("Hips")->findChild("Torso")->getComponent<eng::MeshRenderer>()->mesh;
      };
      EXPECT_EQ(torsoMesh(*pose), torsoMesh(*entry.root));
      // The copy is only for show: it must not carry the controller that makes a hero playable.
      EXPECT_EQ(pose->getComponent<HeroController>(), nullptr);
      // A clip that played once would have ended by now, so finding one still playing afterwards
      // shows that it loops.
      run.seconds(3.5f);  // past the end of the longest pose
      const eng::ClipPlayback* playing = pose->getComponent<eng::ClipPlayer>()->playing();
      ASSERT_NE(playing, nullptr);
      // Compares the clip objects themselves, so another clip with the same content would not
      // pass.
      EXPECT_EQ(playing->clip().get(), pose->getComponent<HeroPose>()->aniPose.get());
      // Removes the copy before the next pose is shown, so that poses do not pile up under the
      // shared parent.
      world.destroy(pose);
    }
  }
}

TEST(ResultPose, MissingOrBrokenPoseIsNamedAndShowsNoModel) {
  hero_testing::HeroRun run;
  eng::World& world = run.world();
  // Makes a separate instance to break, which leaves the game's own template whole. It is switched
  // off so that it does not act in the world, and the given name is the one the problem texts
  // report.
  auto copyOf = [&](const char* from, const char* name) {
    eng::GameObject* copy = world.instantiate(world.findTemplate(from), glm::vec3(0.0f));
    copy->setActive(false);
    return eng::Template{copy, name};
  };
  eng::Template noPose = copyOf("Hero002", "NoPose");
  catalogue::HeroOf(noPose)->modelIdelWin = {};
  // A playable hero stands in for the pose: the template exists, but it has no HeroPose component,
  // which is a different fault from an empty reference.
  eng::Template heroAsPose = copyOf("Hero003", "HeroAsPose");
  catalogue::HeroOf(heroAsPose)->modelIdelLose = world.findTemplate("Hero001");
  eng::Template silentPose = copyOf("PoseStun004", "SilentPose");
  silentPose.root->getComponent<HeroPose>()->aniPose = {};
  eng::Template noClip = copyOf("Hero004", "NoClip");
  // The fault sits one step further away here: the hero's reference is good, but the pose it leads
  // to has lost its clip, so the message names both the hero and the pose.
  catalogue::HeroOf(noClip)->modelIdelStun = silentPose;
  Modules::listHeroUse = {noPose, heroAsPose, noClip};

  // The comparison is exact: one problem for each hero, in list order, and nothing about the two
  // poses each hero still has intact.
  EXPECT_EQ(catalogue::PoseProblems(Modules::listHeroUse),
            (std::vector<std::string>{"NoPose: modelIdelWin: no pose template",
                                      "HeroAsPose: modelIdelLose: the pose Hero001 has no HeroPose",
                                      "NoClip: modelIdelStun: the pose SilentPose has no clip in aniPose"}));
  eng::GameObject* parent = world.createObject("Page");
  // The copies keep the idHero of the template they were made from, so the codes are still 002,
  // 003 and 004.
  Modules::codeHeroUse = "002";
  EXPECT_EQ(ShowResultPose(parent, ResultPose::win), nullptr);
  // The same hero's intact pose still shows: one missing pose does not take away the others.
  EXPECT_NE(ShowResultPose(parent, ResultPose::lose), nullptr);
  Modules::codeHeroUse = "003";
  EXPECT_EQ(ShowResultPose(parent, ResultPose::lose), nullptr);
  Modules::codeHeroUse = "004";
  EXPECT_EQ(ShowResultPose(parent, ResultPose::stun), nullptr);
  // No hero in the list has this code, so there is nothing to show.
  Modules::codeHeroUse = "999";
  EXPECT_EQ(ShowResultPose(parent, ResultPose::stun), nullptr);
  // Of the five calls only the intact lose pose of 002 may leave a child; a failed call must not
  // leave a half-made copy under the page.
  EXPECT_EQ(parent->childCount(), 1);
}

}  // namespace
