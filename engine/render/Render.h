#pragma once
// The render module in one include: the model of what is drawn, which the game sets and tests
// read, and which a backend draws (the null backend here; the window's OpenGL one elsewhere).
//
// Conventions:
// - World space: left-handed, y up, x right, z forward (engine/math). A camera looks along its
//   +z; its view matrix flips z into OpenGL's right-handed view space (see Camera.h).
// - Triangles are clockwise seen from their front face; Cross(b - a, c - a) is the front normal.
//   They stay clockwise in window coordinates (the view flip changes z only), so the OpenGL
//   backend culls with glFrontFace(GL_CW).
// - Screen coordinates: pixels, origin bottom-left. Texture texel (0, 0) and uv (0, 0) are the
//   bottom-left corner too.
// - Assets (Mesh, Material, Texture2D, RenderTexture) are shared through std::shared_ptr and
//   versioned for upload; components (Camera, Light, MeshFilter, MeshRenderer,
//   SkinnedMeshRenderer) live on game objects. Scene-wide state (RenderSettings,
//   QualitySettings, Screen) is per world and reset with it.

#include "engine/render/Camera.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureFactory.h"
