#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/image/Bitmap.h"
#include "engine/Engine.h"
#include "platform/Window.h"

/// An engine with a windowless screen to draw on.
class DrawingTest : public testing::Test {
protected:
    Window window{{.size = {1280, 720}, .windowless = true}};
    Engine engine;
};

/// Writes `<name>.png` into the folder that VELMORA_PICTURES names, for a person to look at. Does nothing when that
/// variable is not set.
void KeepPicture(const Bitmap& picture, std::string_view name);

/// The mean of the three channels, from 0 to 1.
float Brightness(Pixel pixel);
