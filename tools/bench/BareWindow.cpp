// bare-window: the least that any game costs on this machine, in the plainest OpenGL ES and with none of the engine.
// It says when its first frame is shown. With --layers it goes on to time four blended full-screen pictures.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kLayers = 4;
constexpr int kTimedFrames = 300;

// The quad's corners run from -1 to 1 and textures are read from 0 to 1, hence the halving and
// shift: -1 becomes 0, 0 becomes 0.5 and 1 stays 1.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
varying vec2 place;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    place = position * 0.5 + 0.5;
})";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 place;
void main() { gl_FragColor = texture2D(picture, place); })";

// Leaves the program, the corners and the blending set in the current context. drawLayers sets
// none of these itself, so this must run before it.
void useShaders() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A binding takes effect only when the program is linked, so it comes first; the corners below
    // are then fed to index 0.
    glBindAttribLocation(program, 0, "position");
    glLinkProgram(program);
    glUseProgram(program);

    // Static because OpenGL keeps the pointer, not a copy, and reads the corners at each draw,
    // long after this function has returned.
    static constexpr GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    // Colours count as already multiplied by their alpha. With every byte at 128, about 0.5,
    // layers over black give roughly 0.5, 0.75, 0.88 and 0.94.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GLuint greyTexture(int width, int height) {
    const std::vector<GLubyte> pixels(static_cast<size_t>(width) * height * 4, 128);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter wants mipmaps, which are never made here; without this line the texture
    // would be incomplete and sample as black. The clamping is needed too, as 768 is no power of
    // two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

void drawLayers(const std::vector<GLuint>& textures) {
    glClear(GL_COLOR_BUFFER_BIT);
    for (const GLuint texture : textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

double medianMillisecondsOfLayers() {
    using Clock = std::chrono::steady_clock;
    std::vector<GLuint> textures(kLayers);
    for (GLuint& texture : textures) texture = greyTexture(kWidth, kHeight);
    std::vector<double> times(kTimedFrames);
    for (double& time : times) {
        const Clock::time_point start = Clock::now();
        drawLayers(textures);
        // Waits until the drawing is done; otherwise the clock would mostly time the queueing of
        // commands. No swap is timed, so the display's refresh doesn't count.
        glFinish();
        time = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    std::ranges::sort(times);
    // With 300 times this is index 150, the upper of the two middle ones, so a few slow frames
    // hardly move it.
    return times[times.size() / 2];
}

}  // namespace

int main(int count, char** words) {
    SDL_Init(SDL_INIT_VIDEO);
    // The attributes shape the window and context made afterwards, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    useShaders();
    drawLayers({greyTexture(1, 1)});
    SDL_GL_SwapWindow(window);
    glFinish();
    // Measurements.cpp waits for these very words to stop its stopwatch, so the text must match
    // there. It follows glFinish, so the drawing is done by then.
    std::fputs("first frame\n", stderr);

    if (count > 1 && words[1] == std::string_view("--layers")) {
        std::fprintf(stderr, "layers %f\n", medianMillisecondsOfLayers());
    }
    // Keeps the process alive after its first frame, so that its memory can still be read; it ends
    // on a quit event or when waiting fails.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
    return 0;
}
