// The ways out of the game: its web pages, and quitting.
#pragma once

namespace ui {

// A build without the page says so in a short message.
void openStorePage();
void openCommunityPage();
/// In the network's app, or else on the web.
void openSocialPage();
void openSupportMail();

/// Writes the save, unless it has not been read yet and would be replaced by an empty one.
void flushIfLoaded();
/// Saves and ends the application.
void quitGame();

}  // namespace ui
