#pragma once
// Works modal dialogs from inside their loops, one step a tick of a timer on the host: a step
// waits for the dialog with its caption to show, acts on it and answers whether it is done.
// After too many ticks every dialog the script names is closed, so a dialog that misbehaves
// fails the test instead of hanging it.
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarvik {

class ModalScript {
  public:
    struct Step {
        std::string caption;
        std::function<bool(HWND)> act;
    };

    ModalScript(HWND timerWindow, std::vector<Step> steps)
        : window_(timerWindow), steps_(std::move(steps)) {
        SetTimer(window_, Id(), 40, Tick);
    }
    ~ModalScript() { KillTimer(window_, Id()); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    bool Finished() const { return next_ == steps_.size(); }

  private:
    static constexpr int kGiveUpTicks = 250;

    UINT_PTR Id() const { return reinterpret_cast<UINT_PTR>(this); }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
        auto* self = reinterpret_cast<ModalScript*>(id);
        if (++self->ticks_ > kGiveUpTicks) {
            for (const Step& step : self->steps_) {
                if (HWND box = FindWindowA("#32770", step.caption.c_str())) {
                    PostMessageA(box, WM_CLOSE, 0, 0);
                }
            }
            return;
        }
        if (self->busy_ || self->Finished()) {
            return;
        }
        const Step& step = self->steps_[self->next_];
        HWND box = FindWindowA("#32770", step.caption.c_str());
        if (!box || !IsWindowVisible(box) || !IsWindowEnabled(box)) {
            return;
        }
        // A step may open a modal dialog of its own, whose loop runs further ticks.
        self->busy_ = true;
        const bool done = step.act(box);
        self->busy_ = false;
        if (done) {
            ++self->next_;
        }
    }

    HWND window_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int ticks_ = 0;
    bool busy_ = false;
};

}  // namespace tarvik
