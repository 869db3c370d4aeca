#include "engine/platform/WebView.h"

#include <utility>

#include "engine/platform/PackagedAssets.h"

namespace engine {

void WebView::Show(bool /*transition*/) {
    _visible = true;
}

void WebView::Hide(bool /*transition*/) {
    _visible = false;
}

void WebView::LoadPackagedPage(std::string name) {
    _pageLoaded = false;
    _url.clear();
    _pendingPage = std::move(name);
}

void WebView::EvaluateJavaScript(std::string script, ScriptDone done) {
    _evaluated.push_back(script);
    _pendingScripts.push_back(PendingScript{std::move(script), std::move(done)});
}

void WebView::Update() {
    // Handlers may destroy this view's object or ask for more work; take the work first, so a
    // script evaluated by a handler answers in the next Update, not in this one. The object stays
    // allocated until the end of the frame (deferred destroy), so finishing this call is safe.
    std::vector<PendingScript> scripts = std::exchange(_pendingScripts, {});
    if (!_pendingPage.empty()) {
        const std::string page = std::exchange(_pendingPage, {});
        const auto file = PackagedAssets::Resolve(page);
        if (file && PackagedAssets::ReadText(page)) {
            _pageLoaded = true;
            _url = "file://" + file->string();
            OnPageFinished.Raise(_url);
        } else {
            OnPageErrorReceived.Raise(-1, "the page \"" + page + "\" could not be loaded");
        }
    }
    for (PendingScript& pending : scripts) {
        const std::string code = _resultHandler ? _resultHandler(pending.script) : (_pageLoaded ? "0" : "-1");
        if (pending.done) pending.done(code);
    }
}

}  // namespace engine
