uniform float _Flow1;  // how far the water has come in, from 0 (a dry bed) to 1

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    float flow = clamp(_Flow1, 0.0, 1.0);
    // The first water runs in pale and foaming, and settles to the river's own colour.
    vec3 foam = mix(color.rgb, vec3(color.a), 0.5 * (1.0 - flow));
    return vec4(foam, color.a) * flow;
}
