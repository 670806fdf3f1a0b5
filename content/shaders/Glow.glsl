uniform float _Highlight;  // 1 for the picture as drawn, up to about 1.26 at its brightest

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    float light = max(_Highlight - 1.0, 0.0);
    // Brighter, and a cold light that rises in the stone.
    vec3 lit = color.rgb * (1.0 + 2.0 * light) + light * vec3(0.55, 0.35, 0.7) * color.a;
    return vec4(min(lit, color.a), color.a);
}
