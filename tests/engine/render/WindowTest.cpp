/*
 * Grows a windowless screen while a small target is bound: the context must stay the same, the
 * screen must read at its new width, and the target must keep its own.
 */
#include "engine/render/gl/RenderTarget.h"
#include "support/DrawingTest.h"

namespace {

TEST(Window, AWindowlessScreenGrowsAndKeepsItsContext) {
    Window window({.size = {64, 32}, .windowless = true});
    RenderTarget target({8, 8});
    target.Bind();
    const uint32_t context = Window::ContextId();

    window.Resize({200, 100});

    EXPECT_EQ(Window::ContextId(), context);
    EXPECT_EQ(RenderTarget::ReadScreen().Width(), 200);
    EXPECT_EQ(target.Read().Width(), 8);
}

}  // namespace
