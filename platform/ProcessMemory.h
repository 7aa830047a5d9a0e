#pragma once
// How the process's memory comes in: large pictures backed in one step, and
// one heap shared by all threads.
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

// Lets every thread of the process allocate from one heap. The program's
// helper threads are short-lived (decoding the pictures at start, shrinking
// the background, reading the font list), and a heap of their own would keep
// their freed working memory mapped for the rest of the run; from the one
// heap it is used again. Call it first thing, before any thread starts.
void ShareOneHeapBetweenThreads();
