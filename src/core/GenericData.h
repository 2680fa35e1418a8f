#pragma once
// The data behind an option card in the hand; the hand asks it whether the card can still be played.
namespace Internal::Core {

class GenericData {
public:
    virtual ~GenericData() = default;
    virtual bool CanAct() const { return true; }
};

}  // namespace Internal::Core
