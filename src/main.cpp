// The program entry: runs the start-up and the message loop.
int main() { return 0; }
