#pragma once
// The pause menu of the game scene: four pages cycled with left and right,
// a 20-frame guard after opening and after closing. In 2D only the meta page
// shows and the music pauses.
#include <array>
#include <memory>

#include "Application/ObjectAction/Menu/ScenePause.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class MenuPageAction;
class PlayerStatusPageAction;
class WeaponInventoryPageAction;
class ItemInventoryPageAction;
class MetaMenuPageAction;

class InGameMenuAction : public ObjectAction {
public:
    static constexpr int kPageCount = 4;
    static constexpr int kMetaPage = 3;
    static constexpr int kGuardFrames = 20;

    explicit InGameMenuAction(GameMasterHandler* handler);
    ~InGameMenuAction() override;

    // Stores the component and adds the weapon popup right after the menu.
    void setComponent(component::ObjectActionComponent* component);
    void start() override;
    void draw() override;
    void update() override;

    void open();
    // Only while open.
    void close();
    void nextPage();
    void prevPage();
    // The current page's decide.
    void select();

    bool isOpen() const { return open_; }
    bool isGuard() const { return guard_; }
    int getPage() const { return page_; }
    MenuPageAction* getPageAction(int page) const;
    PlayerStatusPageAction* getStatusPage() const { return statusPage_.get(); }
    WeaponInventoryPageAction* getWeaponPage() const { return weaponPage_.get(); }
    ItemInventoryPageAction* getItemPage() const { return itemPage_.get(); }
    MetaMenuPageAction* getMetaPage() const { return metaPage_.get(); }

private:
    void startPages();
    void changePage(int page);

    std::shared_ptr<PlayerStatusPageAction> statusPage_;
    std::shared_ptr<WeaponInventoryPageAction> weaponPage_;
    std::shared_ptr<ItemInventoryPageAction> itemPage_;
    std::shared_ptr<MetaMenuPageAction> metaPage_;
    ScenePause pause_;
    bool open_ = false;
    bool guard_ = false;
    int guardCount_ = 0;
    int page_ = 0;
};

}  // namespace act
