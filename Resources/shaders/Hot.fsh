// Rising hot air: the map's red and green push each pixel aside, most near the ground.
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform sampler2D u_normalMap;
uniform float u_clock;

void main()
{
    vec2 push = texture2D(u_normalMap, v_texCoord * vec2(1.0, 2.0) + vec2(0.0, u_clock * 0.4)).rg - 0.5;
    gl_FragColor = texture2D(u_texture, v_texCoord + push * 0.08 * v_texCoord.y) * v_color;
}
