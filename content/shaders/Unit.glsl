uniform sampler2D RenTexture2D;  // what the unit's camera films
uniform vec4 RenTexture2DArea;   // where the film lies in that picture, which it may share with others
uniform float filmed;            // 1 once a camera films the unit; until then its own picture shows
uniform vec2 texel;              // the outline's width, as a share of the film
uniform float _hl_value;         // light added while the pointer is over it, from 0 to 1

// A point of the film, kept inside it as its edge would keep it.
vec2 InFilm(vec2 at) {
    vec2 inset = 0.5 / vec2(textureSize(RenTexture2D, 0));
    vec2 within = RenTexture2DArea.xy + clamp(at, 0.0, 1.0) * RenTexture2DArea.zw;
    return clamp(within, RenTexture2DArea.xy + inset, RenTexture2DArea.xy + RenTexture2DArea.zw - inset);
}

// The film's opacity about a step away, at most. Four diagonal taps do: the filter spreads each over the pixels beside
// it, and a software device pays for every tap at every pixel.
float Around(vec2 at) {
    const float d = 0.85;  // of a step, along each axis
    float a = max(texture(RenTexture2D, InFilm(at + texel * vec2(d, d))).a,
                  texture(RenTexture2D, InFilm(at + texel * vec2(-d, d))).a);
    a = max(a, texture(RenTexture2D, InFilm(at + texel * vec2(-d, -d))).a);
    return max(a, texture(RenTexture2D, InFilm(at + texel * vec2(d, -d))).a);
}

// As the highlight of the drawings does it.
vec4 Lit(vec4 color) {
    vec3 lit = color.rgb * (1.0 + _hl_value) + _hl_value * (_hl_value + vec3(0.25, 0.2, 0.0)) * color.a;
    return vec4(min(lit, color.a), color.a);
}

vec4 Shade() {
    if (filmed < 0.5) {
        return Lit(texture(picture, uv) * tint);
    }
    vec4 film = texture(RenTexture2D, InFilm(spriteUv));
    // Lit models look glossy beside the drawings: gather their shades into a few flat bands.
    vec3 colour = film.a > 0.0 ? film.rgb / film.a : vec3(0.0);
    float light = max(max(colour.r, colour.g), colour.b);
    float banded = (floor(light * 4.0 + 0.5) / 4.0 + light) * 0.5;
    colour *= light > 0.0 ? banded / light : 0.0;
    // The brown outline of every drawing, where the model ends.
    float edge = clamp(Around(spriteUv) - film.a, 0.0, 1.0);
    vec4 outline = vec4(0.29, 0.157, 0.07, 1.0) * edge;
    return Lit((vec4(colour * film.a, film.a) + outline * (1.0 - film.a)) * tint);
}
