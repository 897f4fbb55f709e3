// Makes the equipment panel and the item and stone popups known to the popup factory.
#pragma once

void registerEquipmentScreens();
