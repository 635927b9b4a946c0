// An order of the player runs inside one of these. When an error leaves the outermost order half-way
// (the platform reports it and the game goes on), the battle is put back into a state that takes
// orders again: no computer phase running, order mode, no unit waiting to fire, no group half-moved.
#pragma once

namespace rules {

class OrderScope {
  public:
    OrderScope();
    ~OrderScope();
    OrderScope(const OrderScope&) = delete;
    OrderScope& operator=(const OrderScope&) = delete;

  private:
    bool outermost_;
    int uncaught_;
};

// What OrderScope does after an error; public for the screens' own guards.
void RecoverFromBrokenOrder();

}  // namespace rules
