#include "platform/web_client.h"

#include <QtGlobal>

#include <dlfcn.h>

#include <string>
#include <thread>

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

// Loads the module in the background and hands every transfer to the client it makes.
// The module stays loaded for the rest of the run: nothing of Qt's network stack is unloaded.
class ModuleClient final : public WebClient {
public:
    explicit ModuleClient(const QString &modulePath) : path_(modulePath.toLocal8Bit().toStdString())
    {
        loader_ = std::thread([this] {
            handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle_)
                failure_ = dlerror();
        });
    }
    ~ModuleClient() override
    {
        client_.reset();
        if (loader_.joinable())
            loader_.join();
    }

    std::unique_ptr<WebTransfer> get(const QUrl &url) override
    {
        if (loader_.joinable()) {
            loader_.join();
            client_.reset(makeClient());
            if (!client_)
                qWarning("The web client cannot be loaded, so the update server is not asked: %s", failure_.c_str());
        }
        if (!client_)
            return std::make_unique<FailedTransfer>();
        return client_->get(url);
    }

private:
    // The module's client, or null with the reason in failure_.
    WebClient *makeClient()
    {
        if (!handle_)
            return nullptr;
        const auto factory = reinterpret_cast<WebClientFactory>(dlsym(handle_, WebClientFactoryName));
        if (!factory) {
            failure_ = path_ + ": no function " + WebClientFactoryName;
            return nullptr;
        }
        WebClient *client = factory();
        if (!client)
            failure_ = path_ + ": the module made no client";
        return client;
    }

    std::string path_;
    void *handle_ = nullptr;
    std::string failure_;   // written by the loading thread before it ends
    std::thread loader_;
    std::unique_ptr<WebClient> client_;
};

} // namespace

std::unique_ptr<WebClient> offlineClient()
{
    return std::make_unique<OfflineClient>();
}

std::unique_ptr<WebClient> networkClient(const QString &modulePath)
{
    return std::make_unique<ModuleClient>(modulePath);
}

} // namespace platform
