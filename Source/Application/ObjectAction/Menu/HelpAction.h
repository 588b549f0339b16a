#pragma once
// Base of the ten help pages: a panel with a title, a picture, a body text
// and a footer, closed by the shot, menu or bomb key from its fifth update.
// While a page is read the event-area action stands still.
#include <string>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class HelpMenuAction;
class EventAreaAction;

class HelpAction : public ObjectAction {
public:
    // Updates during which a freshly opened page ignores keys.
    static constexpr int kDeafUpdates = 4;

    HelpAction(GameMasterHandler* handler, int id, std::string title, std::string body);

    void start() override;
    void draw() override;
    void update() override;

    void open();
    void close();
    std::string getTitle() const { return title_; }
    const std::string& getBody() const { return body_; }
    int getId() const { return id_; }
    bool isShown() const { return shown_; }

private:
    HelpMenuAction* menu_ = nullptr;
    EventAreaAction* eventArea_ = nullptr;
    int id_;
    std::string title_;
    std::string body_;
    bool shown_ = false;
    // The event-area stop flag found at open, given back at close.
    bool eventAreaWasStopped_ = false;
    int frameCount_ = 0;
};

}  // namespace act
