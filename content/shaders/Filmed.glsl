uniform sampler2D RenTexture2D;  // a camera's texture, shown in place of the sprite
uniform vec4 RenTexture2DArea;   // where that texture lies in the picture, which it may share with others

vec4 Shade() {
    return texture(RenTexture2D, RenTexture2DArea.xy + spriteUv * RenTexture2DArea.zw) * tint;
}
