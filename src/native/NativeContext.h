#pragma once
// Owner of the native core: creates every native object in a fixed order,
// sets the globals, and tears them down again (reset), so each test and each
// app run starts from a fresh core. Only one context lives at a time.
//
// Order: control, configuration (loaded), app delegate, analytics, object
// manager, script manager, user record, plaza session, plaza controller,
// room controller, session manager, runtime, plug-in agent, local world.
#include <cstdint>
#include <memory>

namespace native {

class NativeContext {
public:
    struct Options {
        std::uint64_t seed = 1;
        bool loadConfig = true;  // read the packaged native configuration
        bool loadWorld = true;   // read res/world/ into the local world
    };

    NativeContext();
    explicit NativeContext(const Options& options);
    ~NativeContext();
    NativeContext(const NativeContext&) = delete;
    NativeContext& operator=(const NativeContext&) = delete;

    static bool isActive();

private:
    struct Objects;
    std::unique_ptr<Objects> objects_;
};

}  // namespace native
