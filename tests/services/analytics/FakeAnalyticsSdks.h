/*
 * Stands in for the analytics SDKs so that tests decide when start-up ends and whether app events
 * initialise, then read back what arrived. The event fake keeps names and typed parameters as
 * data, while the other two flatten each call to a string in arrival order. Nothing here locks, so
 * a test that uses a second thread must join it before reading the records.
 */
#pragma once
// Scriptable fakes of the three analytics SDKs: each records the calls it receives as text
// lines; the event SDK holds its dependency-check continuation until the test finishes it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/EventParametersJson.h"
#include "services/analytics/sdk/IAppEventsSdk.h"
#include "services/analytics/sdk/IDesignEventSdk.h"
#include "services/analytics/sdk/IEventSdk.h"

namespace Vantora::Qarvel::test {

class FakeDesignEventSdk final : public Production::IDesignEventSdk {
public:
    std::string ObjectName() const override { return "FakeDesignEvents"; }
    void Initialize() override { calls.push_back("start"); }
    // The bool is promoted to int by std::to_string, so the line ends in 0 or 1.
    void SetEnabledEventSubmission(bool enabled) override {
        calls.push_back("submission " + std::to_string(enabled));
    }
    void NewDesignEvent(const std::string& eventName) override { calls.push_back("design " + eventName); }
    // std::to_string prints six decimals, so 0.5 is recorded as "0.500000".
    void NewDesignEvent(const std::string& eventName, float value) override {
        calls.push_back("design " + eventName + " " + std::to_string(value));
    }
    void SetCustomDimension(int slot, const std::string& value) override {
        calls.push_back("dimension" + std::to_string(slot) + " " + value);
    }
    std::vector<std::string> calls;
};

class FakeEventSdk final : public Production::IEventSdk {
public:
    struct Logged {
        std::string name;
        std::vector<Production::EventParameter> parameters;
    };
    // Only the latest continuation is kept; a second check before FinishCheck replaces the first.
    void CheckAndFixDependenciesAsync(
        std::function<void(Production::DependencyStatus)> continuation) override {
        ++checks;
        pending = std::move(continuation);
    }
    // Ends the dependency check with `status` (the continuation may run on any thread).
    void FinishCheck(Production::DependencyStatus status) {
        // Taken out of the member before the call, so a continuation that starts another check can
        // store a new one without it being overwritten here. A check must be pending: calling an
        // empty std::function throws std::bad_function_call.
        auto continuation = std::move(pending);
        pending = nullptr;
        continuation(status);
    }
    void LogEvent(const std::string& name,
                  const std::vector<Production::EventParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        userProperties.emplace_back(name, value);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collection.push_back(enabled); }
    Production::FirebaseLogLevel LogLevel() const override { return level; }
    void SetLogLevel(Production::FirebaseLogLevel l) override { level = l; }

    int checks = 0;
    std::function<void(Production::DependencyStatus)> pending;
    std::vector<Logged> events;
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::vector<bool> collection;
    Production::FirebaseLogLevel level = Production::FirebaseLogLevel::Info;
};

class FakeAppEventsSdk final : public Production::IAppEventsSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete) override {
        calls.push_back("init");
        // Set before the callback runs, so the callback already sees the outcome. It is called at
        // once, within Init, and also when initSucceeds is false, so a caller has to ask
        // IsInitialized.
        initialized = initSucceeds;
        if (onInitComplete) onInitComplete();
    }
    void ActivateApp() override { calls.push_back("activate"); }
    // The sum appears only when a value was given, even if it is zero: ParamsValue with 3.0 and a
    // = -7 gives "event ParamsValue sum=3.000000" followed by the JSON, and no parameters give {}.
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override {
        std::string line = "event " + name;
        if (valueToSum) line += " sum=" + std::to_string(*valueToSum);
        line += " " + ToJson(parameters).dump();
        calls.push_back(line);
    }
    void SetAdvertiserIdCollectionEnabled(bool enabled) override {
        calls.push_back("advertiserId " + std::to_string(enabled));
    }

    bool initialized = false;
    bool initSucceeds = true;
    std::vector<std::string> calls;
};

}  // namespace Vantora::Qarvel::test
