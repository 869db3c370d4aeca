/*
 * Records a link that arrives at run time, then passes it to subscribers.
 */
#include "engine/platform/DeepLink.h"

namespace engine {

void DeepLink::Activate(std::string url) {
    _absoluteURL = url;
    Activated.Raise(std::move(url));
}

}  // namespace engine
