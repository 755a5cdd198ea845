#pragma once

// Each makes sure that the host knows our test functions, with one work step each, and leaves alone what it finds.
// Each is one transaction. A failure rolls it back and ends there: the next start of the host tries again.
namespace F6500 {

void RegisterMeasuringFunctions();
void RegisterVisualTest();

}  // namespace F6500
