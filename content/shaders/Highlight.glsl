uniform float _hl_value;  // light added, from 0 to 1

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    float light = _hl_value;
    // A little of it is sunshine that keeps the outlines dark; all of it is white.
    vec3 lit = color.rgb * (1.0 + light) + light * (light + vec3(0.25, 0.2, 0.0)) * color.a;
    return vec4(min(lit, color.a), color.a);
}
