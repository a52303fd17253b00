layout(location = 0) in vec3 position;
layout(location = 3) in mat4 transform;
layout(location = 7) in vec4 tint;

uniform mat4 viewProjection;

#ifdef SEE_THROUGH
flat out float opacity;
#endif

void main() {
#ifdef SEE_THROUGH
    opacity = tint.a;
#endif
    gl_Position = viewProjection * (transform * vec4(position, 1.0));
}
