#pragma once
// The chosen hero striking one of its result poses, for the pages that follow a run or a race.
namespace eng {
class GameObject;
}

enum class ResultPose { stun, win, lose };

// A copy of the chosen hero's pose (modelIdelStun, modelIdelWin or modelIdelLose) under `parent`,
// at local position and angles zero and scale 1, on the hero layer, already looping its clip.
// Null when the hero or its pose is missing or broken (named in the log at load): the page then
// opens without the model.
eng::GameObject* ShowResultPose(eng::GameObject* parent, ResultPose which);
