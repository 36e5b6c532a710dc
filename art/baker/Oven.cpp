/*
 * Gives each output a digest and its final bytes. DigestOf describes the content as text, with one
 * Describe for each kind, and hashes that with the file extension. Make renders drawings and
 * synthesises sounds through the cache under that digest, and produces the other kinds directly.
 * Illustrations inside drawings have their own digests and are shared between threads through
 * m_mapAddresses.
 */
#include "baker/Oven.h"

#include "baker/RendererStamp.h"
#include "kit/Digest.h"
#include "kit/SvgNode.h"
#include "render/Image.h"
#include "render/Synthesiser.h"

#include <glib.h>
#include <tinyxml.h>
#include <zlib.h>

namespace art {
namespace {

void ThrowIfAny(const std::string& failure)
{
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
}

// The stamp is part of the text, so changing it makes all drawings stale, as kSoundStamp does for
// sounds.
std::string Describe(const Drawing& drawing)
{
    ThrowIfAny(drawing.Node().failure);
    return kPictureStamp + drawing.Node().digest;
}

// Must name everything that shapes the sound: a field left out could change without the cache
// noticing. The marks ";" and "," tell voices from notes.
std::string Describe(const Sound& sound)
{
    ThrowIfAny(sound.failure);
    std::string text = fmt::format("{} {} {}", kSoundStamp, sound.level, sound.loopLength);
    for (const Voice& voice : sound.voices) {
        text += fmt::format(";{} {} {} {} {} {} {}", static_cast<int>(voice.wave), voice.start, voice.length,
                            voice.fromHertz, voice.toHertz, voice.attack, voice.gain);
    }
    for (const Note& note : sound.notes) {
        text += fmt::format(",{} {} {} {} {}", static_cast<int>(note.instrument), note.start, note.length, note.key,
                            note.gain);
    }
    return text;
}

std::string Describe(const Bytes& bytes)
{
    return bytes.content;
}

// Uses size and modification time in place of the content, so a large file need not be read to see
// that it is current. Touching the file makes it stale, and a missing one throws here.
std::string Describe(const CopiedFile& file)
{
    return fmt::format("{} {} {}", file.source, fs::file_size(file.source),
                       fs::last_write_time(file.source).time_since_epoch().count());
}

std::string Describe(const Configuration& configuration)
{
    // The prefix gives packed text another digest than the same text as plain Bytes.
    return "packed " + configuration.text;
}

/// The text's length in four bytes, lowest first, then the text as a zlib stream.
std::string Pack(const std::string& xml)
{
    // Parsed just to reject broken or empty XML; the text itself is what gets compressed,
    // unchanged.
    TiXmlDocument document;
    document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error() || document.RootElement() == nullptr) {
        throw std::runtime_error(
            fmt::format("malformed XML at line {}: {}", document.ErrorRow(), document.ErrorDesc()));
    }
    constexpr std::size_t kLengthBytes = 4;
    // compress takes the room available in size and leaves the length used there, to which packed
    // is cut at the end.
    uLongf size = compressBound(xml.size());
    std::string packed(kLengthBytes + size, '\0');
    for (std::size_t i = 0; i < kLengthBytes; ++i) {
        // A length of 300 is 0x12c and becomes the bytes 2c 01 00 00.
        packed[i] = static_cast<char>(xml.size() >> (8 * i) & 0xff);
    }
    if (compress(reinterpret_cast<Bytef*>(packed.data() + kLengthBytes), &size,
                 reinterpret_cast<const Bytef*>(xml.data()), xml.size()) != Z_OK) {
        throw std::runtime_error("cannot compress");
    }
    packed.resize(kLengthBytes + size);
    return packed;
}

std::string DataAddress(const std::string& png)
{
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return std::string("data:image/png;base64,") + text.get();
}

} // namespace

std::string Oven::DigestOf(const Output& output)
{
    // The extension counts because Make picks JPEG or PNG by it. The rest of the path does not, so
    // equal content under two names shares one cache entry.
    return Digest(fs::path(output.path).extension().string() +
                  std::visit([](const auto& content) { return Describe(content); }, output.content));
}

std::string Oven::Make(const Output& output)
{
    if (const auto* drawing = std::get_if<Drawing>(&output.content)) {
        return m_cache.Get(DigestOf(output),
                           [&] { return Render(*drawing, output.path.ends_with(".jpg") ? "jpeg" : "png"); });
    }
    if (const auto* sound = std::get_if<Sound>(&output.content)) {
        return m_cache.Get(DigestOf(output), [sound] { return EncodeMp3(Synthesise(*sound)); });
    }
    if (const auto* configuration = std::get_if<Configuration>(&output.content)) {
        return Pack(configuration->text);
    }
    if (const auto* file = std::get_if<CopiedFile>(&output.content)) {
        return ReadFile(file->source);
    }
    return std::get<Bytes>(output.content).content;
}

std::string Oven::Render(const Drawing& drawing, const std::string& format)
{
    const std::string document =
        SvgDocument(drawing, [this](const std::string& name, int pixels) { return IllustrationAddress(name, pixels); });
    return Encode(RenderSvg(document, PixelWidth(drawing), PixelHeight(drawing)), format);
}

// An illustration is dozens of filters, each as dear as its canvas is large. So it is rendered once, alone, and
// pictures embed the result.
std::string Oven::IllustrationAddress(const std::string& name, int pixels)
{
    const std::string digest = Digest(fmt::format("{} {} {}", kPictureStamp, name, pixels));
    // Captures copies, because the task lives on in the map and another thread's call may be the
    // one to run it.
    const auto render = [this, digest, name, pixels] {
        return DataAddress(m_cache.Get(digest, [&] { return m_illustrations.RenderPng(name, pixels); }));
    };
    std::unique_lock lock(m_mutex);
    // The deferred task does not run here. If the digest is already known, try_emplace keeps the
    // first future and the new task is dropped without running.
    const std::shared_future<std::string> address =
        m_mapAddresses.try_emplace(digest, std::async(std::launch::deferred, render)).first->second;
    // Unlocked before get(), so that different illustrations can render at the same time. The
    // first thread to call get() renders, and others asking for the same digest wait for it; a
    // failure is thrown to each of them.
    lock.unlock();
    return address.get();
}

} // namespace art
