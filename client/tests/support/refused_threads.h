#pragma once

#include "helper/worker_threads.h"

// While it lives, the system refuses to start any new worker thread (each
// asks for a stack size too small to exist), as it does when a process has
// run out of threads or memory.
class RefusedThreads {
 public:
  RefusedThreads() { WorkerThreads::setStackSizeForTesting(1); }
  ~RefusedThreads() { WorkerThreads::setStackSizeForTesting(0); }
  RefusedThreads(const RefusedThreads&) = delete;
  RefusedThreads& operator=(const RefusedThreads&) = delete;
};
