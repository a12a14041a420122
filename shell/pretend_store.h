#pragma once

#include <optional>
#include <string>

namespace vh::shell {

/// Stands in for the publisher's store. No money moves: it asks how the purchase shall end, and
/// writes each payment into a ledger, which the local server reads as it would hear from a store.
class PretendStore {
public:
    enum class Outcome {
        Pay,
        PayLate,  ///< The game hears of the payment some seconds before the server does.
        Fail,
        Cancel,
    };

    explicit PretendStore(const std::string& writableDirectory);

    /// From now on purchases end like this, without the question.
    void setOutcome(Outcome outcome) { outcome_ = outcome; }
    void purchase(const std::string& product, const std::string& order);
    /// For the store of a game that plays without a server: it hears of the payment at once, and
    /// no ledger is kept.
    void purchaseOffline(int product);

private:
    bool record(const std::string& order, int delaySeconds) const;

    std::string ledgerPath_;
    std::optional<Outcome> outcome_;
};

}  // namespace vh::shell
