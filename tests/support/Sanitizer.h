#pragma once

// ZELVO_TEST_ASAN is defined in the address-sanitizer build, where memory is allocated, kept and
// counted by the sanitizer's own allocator.
#if defined(__SANITIZE_ADDRESS__)
#define ZELVO_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELVO_TEST_ASAN 1
#endif
#endif
