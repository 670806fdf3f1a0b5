uniform float _OutlineThinkness;  // screen pixels, drawn inside the sprite's edge
uniform vec4 _OutlineColor;
uniform float _OutlineEnabled;  // 1 draws the outline

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    // Neighbours at the outline's distance, in eight directions: any that is clear, or outside the sprite, makes an edge.
    vec2 reach = fwidth(uv) * _OutlineThinkness;
    vec2 spriteReach = fwidth(spriteUv) * _OutlineThinkness;
    float edge = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 0.7853982;
        vec2 direction = vec2(cos(angle), sin(angle));
        vec2 place = spriteUv + direction * spriteReach;
        float inside = step(0.0, place.x) * step(place.x, 1.0) * step(0.0, place.y) * step(place.y, 1.0);
        edge = max(edge, 1.0 - texture(picture, uv + direction * reach).a * inside);
    }
    float ring = edge * _OutlineEnabled;
    return mix(color, vec4(_OutlineColor.rgb, 1.0) * color.a, ring);
}
