// The driver's script language: one step a line, "#" for comments. docs/testing.md lists the steps.
#pragma once

#include <ostream>
#include <string>

namespace driver {

class Game;

/// Throws `Failure`, naming the line, at the first step that fails. `dump` writes to `out`.
void runScript(Game& game, const std::string& script, std::ostream& out);

/// What a first line of the form "# options: --player mid" asks for; empty without one.
std::string scriptOptions(const std::string& script);

}  // namespace driver
