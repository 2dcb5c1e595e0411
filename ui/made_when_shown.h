#pragma once
// A window whose controls are made when it is first shown rather than when it
// is created. Start-up creates every window in its order before the first one
// shows; the controls, their pictures and their fonts are paid for only as
// each window appears.

template <typename Window> class MadeWhenShown : public Window {
public:
    using Window::Window;

    void setVisible(bool visible) override
    {
        if (visible && !controlsMade_) {
            controlsMade_ = true;
            makeControls();
        }
        Window::setVisible(visible);
    }

protected:
    // Runs once, just before the window is first shown.
    virtual void makeControls() = 0;
    bool controlsMade() const { return controlsMade_; }

private:
    bool controlsMade_ = false;
};
