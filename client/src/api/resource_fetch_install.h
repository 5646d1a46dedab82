#pragma once

// Fills the helpers' resource fetch (helper/resource_fetch.h) with the game
// library's resource calls, made through the calling thread's facade.
void installResourceFetch();
