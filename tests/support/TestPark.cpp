#include "engine/scene/App.h"
