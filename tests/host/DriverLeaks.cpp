#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. It holds a few blocks in its own globals, which the leak checker takes
/// for lost once the driver has been unloaded with the window.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
