uniform float _hl_value;  // light added, from 0 to 1

// The sprite's size and corner as shares of the frame that the gleam crosses.
uniform vec4 _Tiling;
uniform vec4 _Offset;

uniform float _Opacity;
uniform float _Rotation;  // degrees
uniform vec4 _Gradient_tiling;
uniform vec4 _Gradien_offset;

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    vec2 place = spriteUv * _Tiling.xy + _Offset.xy - 0.5;
    float across = dot(place, vec2(-sin(radians(_Rotation)), cos(radians(_Rotation))));
    float gleam = 1.0 - smoothstep(0.0, 2.0, abs(across * _Gradient_tiling.y - _Gradien_offset.y));
    float light = _hl_value + gleam * _Opacity;
    // A little of it is sunshine that keeps the outlines dark; all of it is white.
    vec3 lit = color.rgb * (1.0 + light) + light * (light + vec3(0.25, 0.2, 0.0)) * color.a;
    return vec4(min(lit, color.a), color.a);
}
