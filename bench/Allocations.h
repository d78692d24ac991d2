#pragma once

/// How often this thread has called `operator new`. The GL driver, which is C, is not counted.
long CountAllocations();
