// Links the core and every model library and nothing else: a model object that calls
// into a window's source, the window toolkit or a Qt module beyond Qt Core leaves a
// symbol this link cannot find. The program is never run.
int main() { return 0; }
