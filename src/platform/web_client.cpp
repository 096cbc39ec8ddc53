/*
 * Touches no network and keeps no state: get ignores its address and makes a new transfer that is
 * finished from birth, so a caller's wait ends at its first check.
 */
#include "platform/web_client.h"

namespace platform {

namespace {

class FailedTransfer final : public WebTransfer {
public:
    bool isFinished() const override { return true; }
    std::optional<WebAnswer> answer() const override { return std::nullopt; }
    void abort() override {}
};

class OfflineClient final : public WebClient {
public:
    std::unique_ptr<WebTransfer> get(const QUrl &) override { return std::make_unique<FailedTransfer>(); }
};

} // namespace

std::unique_ptr<WebClient> offlineClient()
{
    return std::make_unique<OfflineClient>();
}

} // namespace platform
