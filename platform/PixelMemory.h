#pragma once
// Backing a large new picture's memory in one step.
//
// Fresh memory is mapped in lazily: the first write to each 4 KB page traps
// into the system, which then finds and clears a page. For the window's
// first frame, which writes several large pictures (the decoded background,
// the background's draw cache, the board picture), those traps are a large
// part of the start-up time, the more so on a virtual machine where each
// costs several microseconds. Asking for the whole range at once does the
// same work in one call. Where the system has no such request it does
// nothing, and the pages come in on first write as before.

#include <QImage>

// Backs the pixels of a freshly made picture that is about to be written in
// full. Small pictures are left alone: their pages are few.
void BackPixelMemory(QImage &image);
