#pragma once
// The OpenGL 3.3 core entry points, taken straight from the system's GL library (which exports
// them on Linux), so the window needs no loader of its own.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
