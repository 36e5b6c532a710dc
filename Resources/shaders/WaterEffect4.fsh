// Ripples: two copies of the map drift across each other and bend the picture.
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform sampler2D u_normalMap;
uniform float u_clock;

void main()
{
    vec2 first = texture2D(u_normalMap, v_texCoord + vec2(u_clock * 0.05, 0.0)).rg;
    vec2 second = texture2D(u_normalMap, v_texCoord.yx * 1.5 - vec2(0.0, u_clock * 0.07)).rg;
    gl_FragColor = texture2D(u_texture, v_texCoord + (first + second - 1.0) * 0.04) * v_color;
}
