// The tests name the headless library from the namespaces of their own support, as they did
// before the library had namespaces of its own.
#pragma once

namespace game::headless {}
namespace profile::headless {}

namespace game::testing {
using namespace game::headless;
} // namespace game::testing

namespace profile::testing {
using namespace profile::headless;
} // namespace profile::testing
