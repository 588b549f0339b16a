/*
 * Activates an item by resetting it before switching it on, and finds its picture among the item
 * images by type index.
 */
#include "Application/GameObjects/GOItem/GOItem.h"

#include "Resource/Images/ItemImage.h"
#include "Resource/ResourceList.h"

namespace obj {

void GOItem::activate() {
    reset();
    setActive(true);
}

int GOItem::itemImage() { return getResourceList()->at<res::ItemImage>(res::SLOT_ITEM_IMAGE)->getHandle(getIndex()); }

}  // namespace obj
