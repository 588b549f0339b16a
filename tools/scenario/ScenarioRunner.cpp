#include "ScenarioRunner.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>

#include "Application/Application.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCamera/GOCamera.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Stage/StageLoadAction.h"
#include "Application/Scene/DeveloperLayers.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/SceneController.h"
#include "Application/Vocabulary/StageIds.h"
#include "Application/Vocabulary/StageModelPaths.h"
#include "KeyScript.h"
#include "LogCapture.h"
#include "PngWriter.h"
#include "Resource/ResourceLoader.h"
#include "TestSupport.h"
#include "Trace.h"
#include "library/LibHelper/DataFiles.h"
#include "library/LibHelper/LibHelper.h"

namespace scenario {

namespace {

// The game's working folder: the data root is linked in as ./resource or
// ./kw_58.dat, where the game looks for it. Left again on destruction.
class WorkFolder {
public:
    WorkFolder(const ScenarioOptions& options, std::string& error) {
        std::error_code ec;
        previous_ = std::filesystem::current_path();
        if (options.workDir.empty()) {
            std::random_device device;
            do {
                path_ = std::filesystem::temp_directory_path() /
                        ("kw-scenario-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
            } while (std::filesystem::exists(path_));
            temporary_ = true;
        } else {
            path_ = std::filesystem::absolute(options.workDir);
        }
        const auto root = std::filesystem::absolute(options.dataRoot);
        const bool archive = std::filesystem::is_regular_file(root, ec);
        if (!archive && !std::filesystem::is_directory(root, ec)) {
            error = "no data root at " + options.dataRoot;
            refused_ = true;
            return;
        }
        std::filesystem::create_directories(path_, ec);
        const auto link = path_ / (archive ? "kw_58.dat" : "resource");
        std::filesystem::remove(path_ / "kw_58.dat", ec);
        std::filesystem::remove(path_ / "resource", ec);
        if (archive)
            std::filesystem::create_symlink(root, link, ec);
        else
            std::filesystem::create_directory_symlink(root, link, ec);
        if (ec) {
            error = "cannot link the data root into " + path_.string() + ": " + ec.message();
            return;
        }
        // Where the editors write their exports; the game does not make these.
        for (const char* sub : {"event_list", "npc_list", "novel"})
            std::filesystem::create_directories(path_ / "edit_history" / sub, ec);
        std::filesystem::current_path(path_, ec);
        if (ec) error = "cannot enter " + path_.string();
        ready_ = !ec;
    }
    ~WorkFolder() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        if (temporary_) std::filesystem::remove_all(path_, ec);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    bool ready() const { return ready_; }
    // The data root named is no file or folder at all.
    bool refused() const { return refused_; }

private:
    std::filesystem::path path_, previous_;
    bool temporary_ = false, ready_ = false, refused_ = false;
};

// Why the data root linked into the working folder cannot serve, by the game's own test
// (a damaged or foreign archive); empty when it can.
std::string dataRootProblem(const ScenarioOptions& options) {
    LibHelper::setupDataRoot("dat");
    const std::string why = LibHelper::dataRootError();
    return why.empty() ? why : options.dataRoot + " is not a data root: " + why;
}

// Why `stage` cannot be played from the data root: not one of the game's stages, or
// its models are not there; empty when it can.
std::string stageProblem(int stage) {
    const bool known = std::any_of(STAGE_IDS.begin(), STAGE_IDS.end(), [&](const IdName& s) { return s.id == stage; });
    if (!known)
        return "no stage " + std::to_string(stage) + ": the game's stages are " + std::to_string(STAGE_IDS.front().id) +
               " to " + std::to_string(STAGE_IDS.back().id);
    const StageModelPath* models = findStageModelPath(act::StageLoadAction::stageModelId(stage));
    if (models == nullptr) return "stage " + std::to_string(stage) + " has no stage models in the game's list";
    for (const std::string_view model : {models->model, models->collision, models->distant}) {
        const std::string path = "/model/" + std::string(model);
        if (!model.empty() && !LibHelper::datafiles::exists(LibHelper::resourcePath(path)))
            return "stage " + std::to_string(stage) + " has no stage data: " + path + " is not in the data root";
    }
    return {};
}

// Both of the game's random sources follow the seed: the global engine and the
// fresh draws, which otherwise come from the system's random device.
class SeededRandom {
public:
    explicit SeededRandom(uint32_t seed) : fresh_(seed ^ 0x9E3779B9u) {
        LibHelper::resetRandomForTesting(seed);
        LibHelper::setRandomFreshForTesting([this](int n) {
            return static_cast<int>(LibHelper::mapRandom(static_cast<uint32_t>(n), [this] { return static_cast<uint32_t>(fresh_()); }));
        });
    }
    ~SeededRandom() {
        LibHelper::resetRandomFreshForTesting();
        LibHelper::resetRandomForTesting();
    }
    SeededRandom(const SeededRandom&) = delete;
    SeededRandom& operator=(const SeededRandom&) = delete;

private:
    std::mt19937 fresh_;
};

// Keys and pad bits are held through the test hooks; the mouse and typed text go
// into the event queue as the window's own events, handled by the frame's pump.
void holdInput(kwtest::FrameDriver& driver, const HeldInput& held, bool& leftWasDown) {
    LibHelper::clearInputForTesting();  // also lets go of the mouse button
    for (int code : held.keys) driver.holdKey(code);
    driver.setPad(held.pad);
    if (held.mouse) LibHelper::postMouseMotion(held.mouse->first, held.mouse->second);
    if (held.leftButton || leftWasDown) LibHelper::postMouseButton(held.leftButton);
    leftWasDown = held.leftButton;
    if (held.wheel != 0) LibHelper::postMouseWheel(held.wheel);
    if (!held.text.empty()) LibHelper::postTextInput(held.text);
    for (int code : held.presses) LibHelper::postKeyPress(code);
}

// The script alone moves the mouse: on a shared X server other programs' windows come and
// go over the game's, and the pointer the window system then reports would land on any frame.
class ScriptedPointer {
public:
    ScriptedPointer() { LibHelper::setPointerScriptedForTesting(true); }
    ~ScriptedPointer() { LibHelper::setPointerScriptedForTesting(false); }
    ScriptedPointer(const ScriptedPointer&) = delete;
    ScriptedPointer& operator=(const ScriptedPointer&) = delete;
};

// Loads the stage the scenario asks for in place of the one the game scene (or
// an editor or test scene) began to load as it entered. Outside them only the
// handler's stage is set.
void enterStage(GameMasterHandler& handler, int stage) {
    handler.setStage(stage);
    component::ObjectActionComponent* actions = nullptr;
    if (auto* game = dynamic_cast<app::GameLayer*>(handler.getCurrentScene())) actions = game->getComponent();
    if (auto* tool = dynamic_cast<app::DeveloperLayer*>(handler.getCurrentScene())) actions = tool->getComponent();
    if (actions == nullptr) return;
    auto* load = static_cast<act::StageLoadAction*>(actions->findExact(typeid(act::StageLoadAction)));
    if (load != nullptr) load->loadStage(stage);
}

}  // namespace

int runScenario(const ScenarioOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto script = KeyScript::parse(options.keyScript, &error);
    if (!script) {
        err << error << "\n";
        return 1;
    }
    if (options.frames < 0 || options.scene >= app::SCENE_COUNT || options.scene == app::SCENE_QUIT) {
        err << "bad frame count or scene\n";
        return 1;
    }
    if (options.scene >= app::SCENE_DEBUG_MENU && !options.debugSwitch) {
        err << "scene " << options.scene << " is a developer scene: it needs --debug-switch\n";
        return 1;
    }
    if (!kwtest::haveDisplay()) {
        err << "no display: run under Xvfb (xvfb-run -a -s \"-screen 0 1920x1080x24\")\n";
        return 1;
    }
    const std::string shots = std::filesystem::absolute(options.screenshotDir).string();
    WorkFolder folder(options, error);
    if (!folder.ready()) {
        err << error << "\n";
        return folder.refused() ? 2 : 1;
    }
    if (error = dataRootProblem(options); error.empty() && options.stage >= 0) error = stageProblem(options.stage);
    if (!error.empty()) {
        err << error << "\n";
        return 2;
    }
    kwtest::DebugSwitchScope debug(options.debugSwitch);
    SeededRandom seeded(options.seed);
    LogCapture logCapture;
    ScriptedPointer pointer;
    kwtest::FrameDriver driver;
    if (!driver.started()) {
        err << "the game library did not start\n";
        return 1;
    }
    app::Application& application = driver.application();
    // The start-up loading, each load finished before its poll, so it takes the
    // same steps on every run.
    application.beginStartupLoading();
    while (application.getResourceLoader()->isStartupLoading()) {
        driver.finishLoads();
        driver.runFrames(1);
    }
    GameMasterHandler& handler = *application.getSceneController()->getHandler();
    if (options.story >= 0) handler.setStoryNumber(options.story);
    if (options.scene >= 0) driver.enterScene(options.scene);
    if (options.stage >= 0) enterStage(handler, options.stage);

    const TraceContext context(application);
    bool shotsWritten = true;
    bool leftDown = false;
    for (int frame = 0; frame < options.frames; ++frame) {
        holdInput(driver, script->at(frame), leftDown);
        driver.finishLoads();
        // The frame lasts what the game's own pacing waits: 60 frames a second.
        const bool drawn = options.screenshotFrames.count(frame) || options.drawnFrames.count(frame) ||
                           (options.drawEvery > 0 && frame % options.drawEvery == 0);
        if (drawn) {
            driver.runFrames(1, 0);
        } else if (application.pumpMessages()) {
            // The run loop's step without the drawing and the flip. The camera's matrices are
            // the one piece of drawing the next update reads (3D hits are tested on the
            // screen), so they are set as a drawn frame would leave them.
            application.getSceneController()->update();
            if (auto* camera = context.action<act::CameraAction>(); camera && camera->getCamera())
                camera->getCamera()->draw();
        }
        // Log lines may hold bytes that are not UTF-8 (paths from outside data): replaced, not thrown.
        out << traceLine(frame, context, logCapture.take()).dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
        if (options.screenshotFrames.count(frame)) {
            const std::string path = shots + "/frame_" + std::to_string(frame) + ".png";
            const auto pixels = driver.captureBackScreen();
            std::ofstream(shots + "/frame_" + std::to_string(frame) + ".bullets.json") << bulletPlaces(context).dump() << "\n";
            if (pixels.empty() || !tools::writePng(path, 1920, 1080, pixels)) {
                err << "cannot write " << path << "\n";
                shotsWritten = false;
            }
        }
    }
    LibHelper::clearInputForTesting();
    return shotsWritten ? 0 : 1;
}

}  // namespace scenario
