// Heap allocations made by the whole bench process so far (counted by the replacement operator new).
#pragma once

long long heapAllocations();
