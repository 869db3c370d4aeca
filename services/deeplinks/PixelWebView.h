#pragma once
// The marketing pixel: loads the packaged page "localpixel.html" into a hidden 1 x 1 web view and
// fires the page's pixel events once per launch, a first-launch event on the installation's very
// first launch and a later-launch event on every other one:
//
//   pixel (page text has)  first launch                                later launches
//   "fbq"                  fbq('trackCustom', 'FirstTimePlaying');     fbq('trackCustom',
//   'NotFirstTimePlaying'); "snaptr"               snaptr('track', 'CUSTOM_EVENT_1'); snaptr('track',
//   'CUSTOM_EVENT_2');
//
// Initialize() (called once by the services root) adds the web view to this object, starts the
// page load and, beside it, reads the page's text (engine::PackagedAssets::RequestText) to learn
// which pixels the page has. The scripts run once both the text is known and the page has
// finished loading, in whichever order those two arrive, and only once; the first-launch flag
// ("FirstTimeOpened", int, 1 until the first launch has fired, then 0) is consumed at that
// moment, whether or not the page has a pixel. When every pixel the page has has answered (or at
// once, with none), the view is hidden and this object destroyed with it.
//
// Failures: a page that does not load hides the view and destroys the object at once, and the
// first-launch flag stays 1 for a later launch. A failed text read logs
// "[Pixel Android] Errored : <error>" and "Could Not Complete Retrieving HTML text" (services
// logger errors) and leaves the hidden view loaded. A script answering with a code other than
// "0" logs "[Pixel] An error occured while sending Pixel page <Facebook|Snap> \"<FirstTimePlaying|
// NotFirstTimePlaying>\" event with error code: <code>" and counts as answered.
//
// Put it on an object of its own: it destroys its object when done. The scripts are fixed texts;
// nothing from outside reaches them.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/WebView.h"

namespace engine {
class AssetRequest;
}

namespace Vantora::Qarvel {

class PixelWebView final : public engine::Component {
public:
    static constexpr const char* PageName = "localpixel.html";

    void Initialize();

    // Reads the first-launch flag and clears it: true on its first reading per installation only.
    bool FirstTimeOpened();

    // Runs `action` in the first frame in which `condition` holds (at once when it already holds),
    // in a task on this component.
    void DoAfterCondition(std::function<bool()> condition, std::function<void()> action);

    engine::Ref<engine::WebView> webView;

private:
    enum class Pixel { Facebook, Snap };

    void OnPageError();
    void OnTextRead(const engine::AssetRequest& request);
    void TryFire();
    void OnScriptResult(Pixel pixel, bool firstLaunch, const std::string& code);
    void Close();

    bool _hasFacebook = false;
    bool _hasSnapchat = false;
    bool _facebookPixelFinished = false;
    bool _snapPixelFinished = false;
    bool _textKnown = false;
    bool _pageFinished = false;
    bool _fired = false;
    bool _closed = false;
};

}  // namespace Vantora::Qarvel
