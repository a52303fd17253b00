#ifdef SEE_THROUGH
flat in float opacity;

// A see-through thing blocks the sun at only a share of the texels, spread evenly; the filtered lookup then
// blends them into a lighter shadow, so that a faded ride leaves a faded shadow.
const float kOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0,
                                   13.0, 5.0);

void main() {
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    if (opacity * 16.0 <= kOrder[cell.y * 4 + cell.x]) discard;
}
#else
// A solid thing only writes depth, and spares every texel of the map the pattern above.
void main() {}
#endif
