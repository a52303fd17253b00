flat in vec4 lit;
out vec4 pixel;

#ifdef OUT_OF_SUN
// A face that is turned away from the sun, or glows, looks the same in shadow as out of it.
void main() { pixel = vec4(lit.rgb * lit.a, lit.a); }
#else
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;

flat in vec3 shaded;
in vec3 shadowPoint;

float sunAt(vec2 texels) { return textureLod(shadowMap, shadowPoint + vec3(texels * shadowTexel, 0.0), 0.0); }

void main() {
    float sunlight = 0.25 * (sunAt(vec2(1.1, 0.4)) + sunAt(vec2(-0.4, 1.1)) + sunAt(vec2(-1.1, -0.4)) +
                             sunAt(vec2(0.4, -1.1)));
    // Shadows thin out toward the edge of the map, so that where they end is not seen.
    vec2 fromMiddle = abs(shadowPoint.xy - 0.5);
    sunlight = max(sunlight, clamp((max(fromMiddle.x, fromMiddle.y) - 0.47) / 0.03, 0.0, 1.0));
    pixel = vec4(mix(shaded, lit.rgb, sunlight) * lit.a, lit.a);
}
#endif
