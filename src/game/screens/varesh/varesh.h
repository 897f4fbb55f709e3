// The Varesh campaign's panel and its popups.
#pragma once

void registerVaresh();
