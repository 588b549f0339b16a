#pragma once
// The system settings: music and effect volumes, window size and post effect,
// edited in the configuration document; the controller menu, save, reset and
// the way back to the title.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOMSelector;
}
namespace ui {
class MessageWindowUI;
}

namespace act {

class SystemConfigMenuAction : public ObjectAction {
public:
    enum Row : int {
        ROW_BGM_VOLUME,
        ROW_SE_VOLUME,
        ROW_WINDOW_SIZE,
        ROW_POST_EFFECT,
        ROW_CONTROLLER,
        ROW_SAVE,
        ROW_RESET,
        ROW_TITLE,
        ROW_COUNT
    };
    static constexpr const char* kSaved = "セーブしました！";
    static constexpr const char* kNotSaved = "セーブできませんでした。";

    explicit SystemConfigMenuAction(GameMasterHandler* handler);
    ~SystemConfigMenuAction() override;

    // Fills the labels; a missing or empty document gets the defaults, saved at once.
    void start() override;
    void draw() override;
    void update() override;

    void show() { shown_ = true; }
    void increase();
    void decrease();
    void decide();
    void save();
    void resetToDefaults();
    void backToTitle();

    bool isShown() const { return shown_; }
    int getCursor() const;
    void setCursor(int row);
    // What row i shows: its label, and for the first four rows ": " and the value.
    std::string rowText(int row) const;
    ui::MessageWindowUI* getWindow() const { return window_.get(); }

private:
    nlohmann::json& document() const;
    // The stored value of an editing row; a missing member reads as its default.
    int valueOf(int row) const;
    void step(int direction);

    std::shared_ptr<obj::GOMSelector> selector_;
    std::shared_ptr<ui::MessageWindowUI> window_;
    std::vector<std::string> rowLabels_;
    std::vector<std::string> windowSizeLabels_;
    std::vector<std::string> postEffectLabels_;
    bool shown_ = false;
};

}  // namespace act
