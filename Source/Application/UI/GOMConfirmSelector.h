#pragma once
// A modal yes/no popup with a question; yes runs one callback 6 frames after
// the choice. It opens on "いいえ" and closes only through a choice.
#include <functional>
#include <string>
#include <vector>

#include "Application/UI/GOMSelector.h"
#include "Application/Utility/Invoker.h"

namespace obj {

class GOMConfirmSelector : public GOMSelector {
public:
    using Callback = std::function<void()>;
    static constexpr int kDelay = 6;

    explicit GOMConfirmSelector(GameMasterHandler* handler);

    // Shows at once with the cursor on "いいえ".
    void open(const std::string& question, Callback onYes);
    // After the delay: on-yes when on "はい", then hide.
    void select();

    void draw() override;
    void update() override;

    bool isPending() const { return invoker_.isActive(); }

private:
    std::vector<std::string> labels_{"はい", "いいえ"};
    Callback onYes_;
    std::string question_;
    app::Invoker invoker_;
};

}  // namespace obj
