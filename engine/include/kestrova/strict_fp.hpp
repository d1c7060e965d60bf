// Stops the build of a file that computes with the engine under other
// floating-point rules than the engine's own: the index must not depend on
// a packager's optimisation flags. The rules come with Kestrova::engine.
#pragma once

#if !defined(KESTROVA_STRICT_FP)
#error "This target lacks the engine's floating-point options (-ffp-contract=off): link Kestrova::engine."
#endif

#if defined(__FAST_MATH__)
#error "Built with -ffast-math, which changes the index: the engine's -fno-fast-math must come after it."
#endif

#if (defined(__i386__) || defined(_M_IX86)) && !defined(__SSE2_MATH__)
#error "Built for x87 arithmetic, whose excess precision changes the index: use -msse2 -mfpmath=sse."
#endif
