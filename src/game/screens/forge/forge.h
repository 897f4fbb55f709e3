// The forge's panel and its popups.
#pragma once

void registerForge();
