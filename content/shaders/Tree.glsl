// A tree's picture in the light of its hour: four blends laid over it one after the other, each by its opacity.
uniform vec4 _multiplyColor;
uniform float _multiplyOpacity;
uniform vec4 _overlayColor;
uniform float _overlayOpacity;
uniform vec4 _screenColor;
uniform float _screenOpacity;
uniform vec4 _overwriteColor;
uniform float _overwriteOpacity;

vec3 Overlay(vec3 base, vec3 blend) {
    vec3 dark = 2.0 * base * blend;
    vec3 light = 1.0 - 2.0 * (1.0 - base) * (1.0 - blend);
    return mix(dark, light, step(0.5, base));
}

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    if (color.a <= 0.0) {
        return color;
    }
    vec3 base = color.rgb / color.a;
    base = mix(base, base * _multiplyColor.rgb, _multiplyOpacity);
    base = mix(base, Overlay(base, _overlayColor.rgb), _overlayOpacity);
    base = mix(base, 1.0 - (1.0 - base) * (1.0 - _screenColor.rgb), _screenOpacity);
    base = mix(base, _overwriteColor.rgb, _overwriteOpacity);
    return vec4(base * color.a, color.a);
}
