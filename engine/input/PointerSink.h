#pragma once

// Where every touch also goes: the user-interface toolkit's pointer dispatch implements this, so touch
// input reaches buttons, toggles and scroll views without either side knowing the other's insides. The
// pointer id is the finger's index.

#include "engine/input/Finger.h"

namespace input {

class PointerSink {
public:
    virtual ~PointerSink() = default;
    virtual void PointerDown(int pointerId, ScreenPoint position) = 0;
    virtual void PointerMove(int pointerId, ScreenPoint position) = 0;
    virtual void PointerUp(int pointerId, ScreenPoint position) = 0;
};

} // namespace input
