// Times a full read and a full write against the emulated radio: paced at 9600 baud, against the
// time the bytes need on the wire; unpaced, the program's own time.
#include "link/link_transfer.h"
#include "support/radio_emulator.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// wireBytes counts both directions, the bytes the radio received and those it sent.
struct Result
{
    bool ok;
    double seconds;
    size_t wireBytes;
};

// Every call starts its own emulator. The radio memory is filled with a*13, so its bytes vary with
// the address, and the image is prefilled with 0x5A, so a read must replace it.
Result transfer(bool read, bool paced, int turnaroundUs)
{
    RadioEmulator::Options options;
    options.paced = paced;
    options.turnaroundUs = turnaroundUs;
    RadioEmulator radio(options);
    ImageBytes memory;
    for (size_t a = 0; a < memory.size(); ++a)
        memory[a] = uint8_t(a * 13);
    radio.setMemory(memory);
    if (!radio.start())
        return {false, 0, 0};
    ImageBytes image;
    image.fill(0x5A);
    LinkJob job;
    job.m_bRead = read ? 1 : 0;
    job.portName = radio.portPath();
    job.image = &image;
    const auto start = std::chrono::steady_clock::now();
    const int result = LinkThreadProc(job);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Waiting until the radio is quiet first means its late bytes are included in the counts.
    radio.waitQuiet();
    return {result == 1, seconds, radio.received().size() + radio.sent().size()};
}

} // namespace

int main(int argc, char **argv)
{
    int turnaroundUs = 0;
    bool pacedRuns = true;
    for (int i = 1; i < argc; ++i) {
        // A flag missing its value, or any unknown argument, prints the usage and exits with 2.
        if (!std::strcmp(argv[i], "--turnaround-us") && i + 1 < argc)
            turnaroundUs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--unpaced-only"))
            pacedRuns = false;
        else {
            std::fprintf(stderr, "usage: link-benchmark [--turnaround-us N] [--unpaced-only]\n");
            return 2;
        }
    }
    std::printf("radio turn-around: %d us\n", turnaroundUs);
    bool ok = true;
    // Reads first, then writes, each paced, unless --unpaced-only is given, and then unpaced.
    for (const bool read : {true, false}) {
        const char *what = read ? "read " : "write";
        if (pacedRuns) {
            const Result r = transfer(read, true, turnaroundUs);
            // At 8N1 each byte takes 10 bits, so 960 bytes at 9600 baud need 1 s. A ratio near 1
            // means the transfer adds little beyond wire time.
            const double wire = double(r.wireBytes) * 10.0 / 9600.0;
            std::printf("paced   %s: %s %8.3f s, %zu bytes on the wire = %7.3f s, ratio %.4f\n", what,
                        r.ok ? "ok  " : "FAIL", r.seconds, r.wireBytes, wire, wire > 0 ? r.seconds / wire : 0.0);
            ok = ok && r.ok;
        }
        const Result u = transfer(read, false, turnaroundUs);
        std::printf("unpaced %s: %s %8.3f s\n", what, u.ok ? "ok  " : "FAIL", u.seconds);
        ok = ok && u.ok;
    }
    // Exits with 1 if any transfer failed.
    return ok ? 0 : 1;
}
