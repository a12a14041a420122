#pragma once

#include <string>
#include <vector>

#include "ui/style.h"
#include "util/weak_ptr.h"

namespace engine {
class Node;
}

namespace vh {

/// Short texts that stack over the running scene and fade by themselves. Four show at a time, and
/// any more are dropped.
class Toast : public Trackable {
public:
    /// A toast lives for 32 steps.
    static constexpr float kUsualStep = 0.1f;

    static Toast* getInstance();

    static void showToast(const std::string& text, float step, engine::Color3 color,
                          engine::Color3 outline = kOutlineColor);
    /// In red: why something cannot be done.
    static void showWarning(const std::string& text) { showToast(text, kUsualStep, ccClorRed); }
    /// In green: good news.
    static void showNotice(const std::string& text) {
        showToast(text, kUsualStep, RANKCHANGECOLOR);
    }

    /// Whether a toast is on the running scene.
    static bool isShowing();

    void removeToast(engine::Node* toast);
    /// Forgets the toasts, which still fade as they would have.
    void clear() { toasts_.clear(); }

private:
    void post(const std::string& text, float step, engine::Color3 color, engine::Color3 outline);
    void restack();
    void runToastAction(float step);

    std::vector<WeakPtr<engine::Node>> toasts_;  // Oldest first.
};

}  // namespace vh
