// Placeholder entry point until the app runner lands.
int main() { return 0; }
