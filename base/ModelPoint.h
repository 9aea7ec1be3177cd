#pragma once

// A point of the town model: map pixels, x to the right, y downwards. Whole
// numbers are pixel corners, so the centre of pixel (i, j) is (i + 0.5, j + 0.5).
struct ModelPoint {
    int x = 0;
    int y = 0;
};
