#pragma once
// A modal popup of labelled choices, each bound to a callback, with an
// optional cancel. Showing, choosing and cancelling act 6 frames after the
// request, so the sound and the popup's last frame are seen first.
#include <functional>
#include <string>
#include <vector>

#include "Application/UI/GOMSelector.h"
#include "Application/Utility/Invoker.h"

namespace obj {

class GOMChoicesSelector : public GOMSelector {
public:
    using Callback = std::function<void()>;
    static constexpr int kDelay = 6;

    explicit GOMChoicesSelector(GameMasterHandler* handler);

    // Ignored when the lists differ in length. Shows the popup on row 0 after the delay.
    void open(const std::vector<std::string>& labels, const std::vector<Callback>& callbacks, bool cancelAllowed);
    // After the delay: the cursor row's callback, hide, on-close.
    void select();
    void setOnClose(Callback onClose) { onClose_ = std::move(onClose); }

    void draw() override;
    void update() override;

    const std::vector<std::string>& getLabels() const { return labels_; }
    bool isPending() const { return invoker_.isActive(); }

private:
    void close();

    std::vector<std::string> labels_{"選択肢1", "選択肢2"};
    std::vector<Callback> callbacks_;
    Callback onClose_ = [] {};
    app::Invoker invoker_;
    bool cancelAllowed_ = false;
};

}  // namespace obj
