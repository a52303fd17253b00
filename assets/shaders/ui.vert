layout(location = 0) in vec4 originAndKind;
layout(location = 1) in vec4 rightAndWidth;
layout(location = 2) in vec4 upAndHeight;
layout(location = 3) in vec4 quadColor;
layout(location = 4) in vec4 quadOutlineColor;
layout(location = 5) in vec4 quadShape;
layout(location = 6) in vec4 quadSource;
layout(location = 7) in vec4 quadClip;

uniform mat4 viewProjection;

out vec2 at;  // 0..1 across the quad.
flat out vec3 sizeAndKind;
flat out vec4 color;
flat out vec4 outlineColor;
flat out vec4 shape;
flat out vec4 source;
flat out vec4 clip;

void main() {
    at = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    sizeAndKind = vec3(rightAndWidth.w, upAndHeight.w, originAndKind.w);
    color = vec4(quadColor.rgb * quadColor.a, quadColor.a);
    outlineColor = vec4(quadOutlineColor.rgb * quadOutlineColor.a, quadOutlineColor.a);
    shape = quadShape;
    source = quadSource;
    clip = quadClip;
    vec3 corner = originAndKind.xyz + rightAndWidth.xyz * at.x + upAndHeight.xyz * at.y;
    gl_Position = viewProjection * vec4(corner, 1.0);
}
