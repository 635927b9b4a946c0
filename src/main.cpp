// The program entry: prepares the shared state, then runs the screens (they come later; until then the
// program ends after its start-up).
#include "state/startup.h"

int main() {
    InitializeAtStartUp();
    return 0;
}
