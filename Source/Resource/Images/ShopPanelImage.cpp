/*
 * Loads the item shop picture into its one handle and deletes it again on release.
 */
#include "Resource/Images/ShopPanelImage.h"

#include "Resource/ResourceFiles.h"

namespace res {

void ShopPanelImage::load() { files::image("/image/GUI/ShopPanel/item_shop.png", &itemShop_); }

void ShopPanelImage::release() { files::deleteImage(&itemShop_); }

}  // namespace res
