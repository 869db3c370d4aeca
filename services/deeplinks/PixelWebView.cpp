#include "services/deeplinks/PixelWebView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/PackagedAssets.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tasks/Tasks.h"
#include "services/root/QarvelLogger.h"

namespace Vantora::Qarvel {
namespace {

constexpr const char* FirstTimeOpenedKey = "FirstTimeOpened";

engine::Task WaitThenRun(std::function<bool()> condition, std::function<void()> action) {
    co_await engine::WaitUntil(condition);
    if (action) action();
}

}  // namespace

void PixelWebView::Initialize() {
    engine::WebView& view = gameObject().AddComponent<engine::WebView>();
    webView = engine::Ref<engine::WebView>(view);
    view.OnPageErrorReceived.Subscribe(*this, [this](int, std::string) { OnPageError(); });
    view.OnPageFinished.Subscribe(*this, [this](std::string) {
        _pageFinished = true;
        TryFire();
    });
    view.SetFrame(0, 0, 1, 1);
    view.LoadPackagedPage(PageName);

    std::shared_ptr<const engine::AssetRequest> request = engine::PackagedAssets::RequestText(PageName);
    DoAfterCondition([request] { return request->IsDone(); }, [this, request] { OnTextRead(*request); });
}

bool PixelWebView::FirstTimeOpened() {
    const int value = engine::PlayerPrefs::GetInt(FirstTimeOpenedKey, 1);
    engine::PlayerPrefs::SetInt(FirstTimeOpenedKey, 0);
    return value == 1;
}

void PixelWebView::DoAfterCondition(std::function<bool()> condition, std::function<void()> action) {
    engine::StartTask(*this, WaitThenRun(std::move(condition), std::move(action)));
}

void PixelWebView::OnPageError() {
    if (webView) webView->Hide(false);
    Close();
}

void PixelWebView::OnTextRead(const engine::AssetRequest& request) {
    if (_closed) return;
    if (!request.Error().empty()) QarvelLogger::LogError("[Pixel Android] Errored : " + request.Error());
    if (!request.IsComplete()) {
        QarvelLogger::LogError("Could Not Complete Retrieving HTML text");
        return;
    }
    const std::string& text = request.Text();
    _hasFacebook = text.find("fbq") != std::string::npos;
    _hasSnapchat = text.find("snaptr") != std::string::npos;
    _textKnown = true;
    if (webView) webView->Show(false);
    TryFire();
}

void PixelWebView::TryFire() {
    if (!_textKnown || !_pageFinished || _fired || _closed || !webView) return;
    _fired = true;
    const bool first = FirstTimeOpened();
    const engine::Ref<PixelWebView> self(*this);
    if (_hasFacebook) {
        webView->EvaluateJavaScript(
            first ? "fbq('trackCustom', 'FirstTimePlaying');" : "fbq('trackCustom', 'NotFirstTimePlaying');",
            [self, first](const std::string& code) {
                if (self) self->OnScriptResult(Pixel::Facebook, first, code);
            });
    }
    if (_hasSnapchat) {
        webView->EvaluateJavaScript(
            first ? "snaptr('track', 'CUSTOM_EVENT_1');" : "snaptr('track', 'CUSTOM_EVENT_2');",
            [self, first](const std::string& code) {
                if (self) self->OnScriptResult(Pixel::Snap, first, code);
            });
    }
    if (!_hasFacebook && !_hasSnapchat) Close();
}

void PixelWebView::OnScriptResult(Pixel pixel, bool firstLaunch, const std::string& code) {
    if (code != "0") {
        QarvelLogger::LogError(std::string("[Pixel] An error occured while sending Pixel page ") +
                               (pixel == Pixel::Facebook ? "Facebook" : "Snap") + " \"" +
                               (firstLaunch ? "FirstTimePlaying" : "NotFirstTimePlaying") +
                               "\" event with error code: " + code);
    }
    (pixel == Pixel::Facebook ? _facebookPixelFinished : _snapPixelFinished) = true;
    Close();
}

void PixelWebView::Close() {
    if (_closed) return;
    if (_fired && ((_hasFacebook && !_facebookPixelFinished) || (_hasSnapchat && !_snapPixelFinished)))
        return;
    _closed = true;
    if (webView) webView->Hide(false);
    engine::Object::Destroy(gameObject());
}

}  // namespace Vantora::Qarvel
