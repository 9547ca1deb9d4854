// The steps of a file writer that tests can make fail. Product code never
// sets the hook; each guarded call then costs one load and one branch.
#pragma once

namespace velmor {

enum class FileStep { kWrite, kSync, kRename, kClose };

// Returns the errno the step fails with, or 0 to let it run.
using FileFaultHook = int (*)(FileStep step);

// For tests only: every writer built on common/atomic_file.h asks the hook
// before each write, fsync (of the file and of its folder), rename and close.
void SetFileFaultHook(FileFaultHook hook);

// The errno an installed hook asks for at `step`, else 0.
int InjectedFileFault(FileStep step);

}  // namespace velmor
