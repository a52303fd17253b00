uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;  // 0 draws without shadows.

flat in vec4 lit;
flat in vec3 shaded;
in vec3 shadowPoint;
out vec4 pixel;

void main() {
    vec3 spread = vec3(0.6, 0.35, 0.0) * shadowTexel;
    float sunlight = 0.5 * (textureLod(shadowMap, shadowPoint + spread, 0.0) +
                            textureLod(shadowMap, shadowPoint - spread, 0.0));
    bool offTheMap = shadowTexel == 0.0 || any(greaterThan(abs(shadowPoint.xy - 0.5), vec2(0.5)));
    pixel = vec4(mix(shaded, lit.rgb, offTheMap ? 1.0 : sunlight) * lit.a, lit.a);
}
