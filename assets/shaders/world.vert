layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;  // Alpha is how much it glows.
layout(location = 3) in mat4 transform;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 flash;

uniform mat4 viewProjection;
uniform mat4 sunViewProjection;
uniform vec3 towardSun;
uniform vec3 sun;
uniform vec3 ambientBelow;
uniform vec3 ambientAbove;

// A face is flat, so it has just two colours, and each pixel only chooses between them.
flat out vec4 lit;
#ifndef OUT_OF_SUN
flat out vec3 shaded;
out vec3 shadowPoint;
#endif

const float kSunInShade = 0.16;  // Keeps shadows warm instead of grey.

vec3 shade(vec3 surface, vec3 light, float glow) {
    return surface * mix(pow(light, vec3(1.0 / 2.2)), vec3(1.0), glow);
}

void main() {
    vec4 world = transform * vec4(position, 1.0);
    mat3 axes = mat3(transform);
    vec3 facing = normalize(mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1])) * normal);
    vec3 surface = mix(color.rgb * tint.rgb, flash.rgb, flash.a);
    float glow = max(color.a, flash.a);
    vec3 ambient = mix(ambientBelow, ambientAbove, facing.y * 0.5 + 0.5);
    vec3 direct = sun * max(dot(facing, towardSun), 0.0);

    lit = vec4(shade(surface, ambient + direct, glow), tint.a);
#ifndef OUT_OF_SUN
    shaded = shade(surface, ambient + direct * kSunInShade, glow);
    // Looking the shadow up a little off the surface keeps a face from shading itself.
    shadowPoint = (sunViewProjection * (world + vec4(facing * 0.06, 0.0))).xyz * 0.5 + 0.5;
#endif
    gl_Position = viewProjection * world;
}
