uniform mediump sampler2DArray sprites;
uniform mediump sampler2D font;

in vec2 at;
flat in vec3 sizeAndKind;  // Kind: 0 rounded, 1 sprite, 2 glyph.
flat in vec4 color;        // Premultiplied, as is everything below.
flat in vec4 outlineColor;
flat in vec4 shape;   // Radius, outline, fill (0 none, 1 across, 2 up, 3 round), fill amount.
flat in vec4 source;  // Rounded: a hole's centre and half size in pixels. Sprite: its layer. Glyph: its corners.
flat in vec4 clip;
out vec4 pixel;

float roundedDistance(vec2 point, vec2 halfSize, float radius) {
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

vec4 rounded(vec2 step) {
    vec2 size = sizeAndKind.xy;
    float unitsPerPixel = dot(step, size) * 0.5;
    float inside = -roundedDistance((at - 0.5) * size, size * 0.5, shape.x) / unitsPerPixel;
    float body = shape.y > 0.0 ? clamp(inside - shape.y / unitsPerPixel + 0.5, 0.0, 1.0) : 1.0;
    vec4 result = mix(outlineColor, color, body) * (shape.x > 0.0 ? clamp(inside + 0.25, 0.0, 1.0) : 1.0);
#if defined(HOLE) || defined(ANY)
#ifdef ANY
    if (source.z > 0.0)
#endif
        // With a hole, the fill amount's place holds the width of its soft edge.
        result *= smoothstep(0.0, shape.w, roundedDistance(gl_FragCoord.xy - source.xy, source.zw, shape.w));
#endif
    return result;
}

vec4 glyph(vec2 step) {
    float field = textureLod(font, mix(source.xy, source.zw, at), 0.0).r;
    float fieldPerPixel = dot(step, source.zw - source.xy) * 0.5 * FIELD_PER_UV;
    return color * clamp((field - 0.5 + shape.y) / fieldPerPixel + 0.5, 0.0, 1.0);
}

float filled(vec2 step) {
    if (shape.z < 1.5) return clamp((shape.w - at.x) / step.x + 0.5, 0.0, 1.0);
    if (shape.z < 2.5) return clamp((shape.w - at.y) / step.y + 0.5, 0.0, 1.0);
    float turn = atan(0.5 - at.x, 0.5 - at.y) / 6.2831853 + 0.5;
    return clamp((shape.w - turn) * 6.2831853 * length(at - 0.5) / step.x + 0.5, 0.0, 1.0);
}

// A program is built for each kind of quad, with or without a fill and a hole, so that a pixel works out
// only what its quad needs: the software renderer would otherwise run every branch for every pixel. Small
// quads of every kind share the one program that tells them apart as it goes, so that they take few calls.
void main() {
    vec2 step = vec2(length(vec2(dFdx(at.x), dFdy(at.x))), length(vec2(dFdx(at.y), dFdy(at.y))));
#if defined(ANY)
    if (sizeAndKind.z < 0.5) {
        pixel = rounded(step);
    } else if (sizeAndKind.z < 1.5) {
        float level = log2(min(step.x, step.y) * SPRITE_SIZE) - 0.4;
        pixel = color * textureLod(sprites, vec3(at, source.x), level);
    } else {
        pixel = glyph(step);
    }
    if (shape.z > 0.5) pixel *= filled(step);
#elif defined(PLAIN)
    pixel = color;  // A rectangle without corners or an outline: what rounded() comes to.
#elif defined(ROUNDED)
    pixel = rounded(step);
#elif defined(SPRITE)
    float level = log2(min(step.x, step.y) * SPRITE_SIZE) - 0.4;
    pixel = color * textureLod(sprites, vec3(at, source.x), level);
#else
    pixel = glyph(step);
#endif
#ifdef FILLED
    pixel *= filled(step);
#endif
    if (any(lessThan(gl_FragCoord.xy, clip.xy)) || any(greaterThan(gl_FragCoord.xy, clip.zw))) pixel = vec4(0.0);
}
