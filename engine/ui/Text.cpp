/*
 * Guards the font size: a value below 1 is logged and the previous size stays in effect.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

void Text::SetFontSize(int size) {
    if (size < 1) {
        log::Error("text '{}': font size {} is below 1; kept {}", gameObject().Name(), size, _fontSize);
        return;
    }
    _fontSize = size;
}

}  // namespace engine
