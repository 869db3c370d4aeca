#pragma once
// The embedded web view, as a component on a scene object. This machine has no browser engine to
// embed, so the view is a stand-in that behaves like one towards its caller and keeps a record of
// what it was asked to do:
//
// - LoadPackagedPage(name) loads a packaged file (PackagedAssets) as the page. Loading takes
//   time, as on the device: the result is reported in the view's next Update, which is at the
//   earliest the frame after the call. A page that exists raises OnPageFinished(url) with its
//   "file://" URL; one that cannot be read raises OnPageErrorReceived(code, message) instead.
//   The page's scripts do not run and nothing is fetched from the network.
// - EvaluateJavaScript(script, done) records the script (EvaluatedScripts(), in call order) and
//   reports a result code to `done` in the view's next Update. The code is "0" once a page has
//   loaded and "-1" before; a test may answer otherwise with SetScriptResultHandler. A callback
//   still pending when the view is destroyed is dropped, so a caller's component that dies first
//   must not be captured raw: bind it through a Ref and check it.
// - SetFrame, Show and Hide keep the view's rectangle and visibility; nothing is drawn (a 1 x 1
//   hidden view is the only one the game makes).
//
// The events are instance events (engine::Event); subscribe with an owner or keep the token.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class WebView final : public Component {
public:
    struct Frame {
        int x = 0, y = 0, width = 0, height = 0;
        friend bool operator==(const Frame&, const Frame&) = default;
    };
    using ScriptDone = std::function<void(const std::string& resultCode)>;
    using ScriptResultHandler = std::function<std::string(const std::string& script)>;

    Event<std::string> OnPageFinished;            // the page's URL
    Event<int, std::string> OnPageErrorReceived;  // an error code and its message

    void SetFrame(int x, int y, int width, int height) { _frame = {x, y, width, height}; }
    const Frame& GetFrame() const { return _frame; }
    void Show(bool transition = false);
    void Hide(bool transition = false);
    bool IsVisible() const { return _visible; }

    void LoadPackagedPage(std::string name);
    bool IsPageLoaded() const { return _pageLoaded; }
    const std::string& Url() const { return _url; }

    void EvaluateJavaScript(std::string script, ScriptDone done = nullptr);
    const std::vector<std::string>& EvaluatedScripts() const { return _evaluated; }
    void SetScriptResultHandler(ScriptResultHandler handler) { _resultHandler = std::move(handler); }

protected:
    void Update() override;

private:
    struct PendingScript {
        std::string script;
        ScriptDone done;
    };

    Frame _frame;
    bool _visible = false;
    bool _pageLoaded = false;
    std::string _pendingPage;  // a load asked for and not yet reported
    std::string _url;
    std::vector<std::string> _evaluated;
    std::vector<PendingScript> _pendingScripts;
    ScriptResultHandler _resultHandler;
};

}  // namespace engine
