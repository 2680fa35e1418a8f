#pragma once
// The shell's UI, windows and state machine over an empty canvas, with a collection of three
// levels (each on a scene of its own name), the log captured and the class-wide shell state
// (pause, loaded level, back button, touch listeners) reset around every test.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "sound/GameSounds.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/BackButton.h"
#include "framework/GameUI.h"
#include "framework/LoadingManager.h"
#include "framework/StateMachineRunner.h"
#include "framework/Window.h"
#include "shell/GameController.h"
#include "shell/GameLevelInfo.h"
#include "shell/PauseGameHelper.h"
#include "shell/ShellData.h"
#include "shell/SkeletonGameUI.h"
#include "shell/templates/ShellUITemplate.h"
#include "tests/engine/Support.h"

class ShellFixture : public testing::Test {
protected:
    static constexpr float kFrame = testsupport::kExactFrame;
    static constexpr int kWindowFrames = 20;      // more than a window's open or close animation

    void SetUp() override { ResetShellState(); }
    void TearDown() override {
        scene.reset();
        ResetShellState();
    }
    static void ResetShellState() {
        PauseGameHelper::ForceUnpauseGame();
        framework::LoadingManager::SetCurrentLevel(nullptr);
        framework::BackButton::ToggleBackButtonBehaviour(true);
    }

    // The scene alone (no UI, no machine).
    void MakeScene() { scene = std::make_unique<engine::Scene>(); }

    // Levels "L0".."L2" on scenes "Scene0".."Scene2", with these coin rewards.
    void Build(std::vector<int> rewards = {100, 100, 100}) {
        GameSounds::Load(engine::Audio::mixer());  // the windows click as they open
        data = ShellData::Load(std::string(DECKFRONT_SOURCE_ASSETS) + "/shell", {"Battle", "Training"});
        data.levels = std::make_shared<framework::LevelCollection>();
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            auto level = std::make_shared<GameLevelInfo>("L" + std::to_string(i), "Scene" + std::to_string(i));
            level->m_coinsReward = rewards[i];
            data.levels->levels.push_back(level);
        }
        MakeScene();
        auto* canvas = scene->Create<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
        shellUI = ShellUITemplate::Build(*scene, *canvas, data);
        machine = ShellMachine::Make(data);
        engine::GameObject* shell = scene->Create("GameController");
        auto* runner = shell->AddComponent<framework::StateMachineRunner>();
        runner->description = machine.description;
        runner->initialState = machine.idle;
        controller = shell->AddComponent<GameController>();
        controller->m_stateMachineDescription = machine.description;
        controller->m_idleState = machine.idle;
        controller->m_menuState = machine.menu;
        controller->m_shopState = machine.shop;
        controller->m_inGameState = machine.inGame;
        Frame();
    }

    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene->input.BeginFrame();
            scene->Step(kFrame);
        }
    }

    std::shared_ptr<framework::LevelInfo> Level(int index) const { return data.levels->levels[static_cast<std::size_t>(index)]; }
    void Transition(framework::StateAsset* state) { machine.description->StartTransition(*state); }
    framework::StateAsset* State() const { return machine.description->runner()->CurrentState(); }

    template <class W = framework::Window>
    W& Window(const std::string& id) {
        framework::UINode* node = nullptr;
        EXPECT_TRUE(shellUI.ui->GetNode(id, node)) << id;
        return *dynamic_cast<W*>(node);
    }
    int CountInfo(std::string_view needle) const {
        int n = 0;
        for (const std::string& line : log.infos) n += line.find(needle) != std::string::npos ? 1 : 0;
        return n;
    }

    testsupport::LogCapture log;  // first: it outlives every part of the shell
    ShellData data;
    ShellMachine machine;
    ShellUI shellUI;
    GameController* controller = nullptr;
    std::unique_ptr<engine::Scene> scene;
};
