uniform sampler2D RenTexture2D;  // a camera's texture, shown in place of the sprite

vec4 Shade() {
    return texture(RenTexture2D, spriteUv) * tint;
}
