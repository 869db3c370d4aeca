#pragma once
// One attribution event: its token, an optional revenue with its currency, callback and partner
// parameters (flat key, value, key, value ... lists, made on first use), and optional transaction
// and callback ids. The services build events from a token and callback parameters.

#include <optional>
#include <string>
#include <vector>

namespace Vantora::Qarvel {

class AppTrackingEvent {
public:
    explicit AppTrackingEvent(std::string eventToken) : eventToken(std::move(eventToken)) {}

    void setRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
    void addCallbackParameter(std::string key, std::string value) { Append(callbackList, key, value); }
    void addPartnerParameter(std::string key, std::string value) { Append(partnerList, key, value); }
    void setTransactionId(std::string id) { transactionId = std::move(id); }
    void setCallbackId(std::string id) { callbackId = std::move(id); }

    const std::string& EventToken() const { return eventToken; }
    const std::string& Currency() const { return currency; }
    const std::string& TransactionId() const { return transactionId; }
    const std::optional<double>& Revenue() const { return revenue; }
    const std::optional<std::vector<std::string>>& PartnerList() const { return partnerList; }
    const std::optional<std::vector<std::string>>& CallbackList() const { return callbackList; }
    const std::string& CallbackId() const { return callbackId; }

    // Direct access for code that assembles lists itself (the lists are expected in pairs).
    std::optional<std::vector<std::string>> partnerList;
    std::optional<std::vector<std::string>> callbackList;

private:
    static void Append(std::optional<std::vector<std::string>>& list, std::string& key, std::string& value) {
        if (!list) list.emplace();
        list->push_back(std::move(key));
        list->push_back(std::move(value));
    }

    std::string currency;
    std::string eventToken;
    std::string callbackId;
    std::string transactionId;
    std::optional<double> revenue;
};

}  // namespace Vantora::Qarvel
