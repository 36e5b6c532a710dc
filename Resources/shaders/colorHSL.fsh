// Shifts the hue by u_dH degrees, and the saturation and the lightness by u_dS and u_dL, from -100 to 100.
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_dH;
uniform float u_dS;
uniform float u_dL;

// A turn about the grey diagonal of the colour cube.
vec3 TurnHue(vec3 color, float angle)
{
    const vec3 grey = vec3(0.57735);
    vec3 along = grey * dot(grey, color);
    return along + (color - along) * cos(angle) + cross(grey, color) * sin(angle);
}

void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 color = TurnHue(texel.rgb / max(texel.a, 0.001), radians(u_dH));
    float lightness = (max(color.r, max(color.g, color.b)) + min(color.r, min(color.g, color.b))) / 2.0;
    color = clamp(mix(vec3(lightness), color, 1.0 + u_dS / 100.0), 0.0, 1.0);
    color = mix(color, vec3(step(0.0, u_dL)), abs(u_dL) / 100.0);
    gl_FragColor = vec4(color, 1.0) * texel.a * v_color;
}
