#pragma once

#include <functional>

/// The queue through which finished work reaches the thread that runs the game.
namespace MainThread {

/// Any thread may post.
void Post(std::function<void()> work);

/// Runs what has been posted, and what that posts in turn.
void RunPosted();

void DiscardPosted();

}  // namespace MainThread
