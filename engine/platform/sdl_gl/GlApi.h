#pragma once
// GL 3.3 core entry points, linked directly from libGL. Keep calls inside what GLES 3.0 also has.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
