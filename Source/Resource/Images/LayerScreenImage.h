#pragma once
// Pictures of the front-end layer screens and the help pages.
#include <array>

#include "Resource/Resource.h"

namespace res {

class LayerScreenImage : public Resource {
public:
    static constexpr int kHelpPages = 10;

    void init() override;
    void load() override;
    void release() override;

    int getScreen() const { return screen_; }
    int getHelp(int page) const { return handleAt(help_, page); }
    int getTitleChara() const { return titleChara_; }
    int getTitleLogo() const { return titleLogo_; }

private:
    int screen_ = 0;
    std::array<int, kHelpPages> help_{};
    int titleChara_ = 0;
    int titleLogo_ = 0;
};

}  // namespace res
