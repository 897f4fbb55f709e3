// Joins the layers: every feature enters its popups, scenes and units in the registers of the layers beneath it.
#pragma once

/// Runs at every launch, so registering twice must do no harm.
void wireFeatures();
