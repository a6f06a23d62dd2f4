#pragma once
// The customer-service plug-in: opens the service screen (recorded).
namespace native {

class ServicePlugin {
public:
    void start();
    int startCount() const { return starts_; }

private:
    int starts_ = 0;
};

}  // namespace native
