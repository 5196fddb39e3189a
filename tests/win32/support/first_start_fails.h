#pragma once
// A game launcher whose first start really fails (its command names a game that is not there),
// as the product's launcher tells the user; the later lines are recorded as if they ran.
#include <string>
#include <vector>

#include "base/prompt.h"
#include "bench/game_launcher.h"
#include "bench/win32/run_driver.h"

namespace tarvik {

class FirstStartFails : public GameLauncher {
  public:
    bool RunAndWait(const std::string& commandLine) override {
        if (tried_++ == 0) {
            return RunGameAndWait("\"C:\\No Such Game\\System\\ut2003.exe\" -benchmark", *prompt);
        }
        lines.push_back(commandLine);
        return true;
    }

    Prompt* prompt = nullptr;  // where the failure is told: the page's own prompt
    std::vector<std::string> lines;

  private:
    int tried_ = 0;
};

}  // namespace tarvik
