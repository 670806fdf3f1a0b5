uniform float _hl_value;  // light added, from 0 to 1

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    return vec4(min(color.rgb + _hl_value * color.a, color.a), color.a);
}
