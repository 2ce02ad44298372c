// Round trips of the data exchange service's Request from a second process
// over the session bus, and the service's memory over 10,000 requests in a
// row. Run it on a session bus, e.g. dbus-run-session -- hourbook_bench_exchange.
// The benchmark starts this same program with --serve as the service.

#include "app/DataExchangeService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace hb {
namespace {

// When argv[1] equals this, main runs the process as the service instead of the benchmarks.
constexpr char kServeFlag[] = "--serve";
// The service registers under this topic and every Request names it, so the two always match.
constexpr char kTopic[] = "/home/user/Hours.tim";
// The program's own path from argv[0], set in main before any benchmark runs, so ServiceProcess
// can start a copy of itself.
std::string g_self;

// The service process has no window, so its messages are printed to stderr and each is answered
// OK.
class StderrSink : public MessageSink {
public:
    MessageAnswer ShowMessage(const Message& message) override
    {
        std::cerr << message.caption << ": " << message.text << "\n";
        return MessageAnswer::Ok;
    }
};

// The service process: 200 projects of 100 sessions each; says "ready" once
// it is on the bus and serves until it is terminated.
int Serve(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    CDatabase database("Bench");
    for (int p = 0; p < 200; ++p) {
        database.m_projects.push_back(std::make_unique<CProject>("Project " + std::to_string(p)));
        for (int s = 0; s < 100; ++s) {
            auto session = std::make_unique<CSession>();
            // Sessions start two hours apart and last one hour; for example, s = 1 gives in
            // 1'600'007'200 and out 1'600'010'800.
            session->m_timeIn = Timestamp(1'600'000'000 + s * 7200);
            session->m_timeOut = session->m_timeIn + 3600;
            database.m_projects.back()->AddSessionAtFront(std::move(session));
        }
    }
    database.SelectProject("Project 0");
    DataExchangeService service(kTopic, [&database] { return &database; });
    StderrSink sink;
    // A failed start has already printed its reason through the sink; the parent then never sees
    // "ready".
    if (!service.Start(sink))
        return 1;
    // std::endl flushes, so the parent's waitForReadyRead sees the line at once.
    std::cout << "ready" << std::endl;
    return QCoreApplication::exec();
}

// Resident memory of a process in kB, from /proc.
long ResidentKb(qint64 pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    // -1 when the file cannot be read or has no VmRSS line, for example once the process has
    // ended.
    return -1;
}

// Runs this program as the service for one benchmark; on destruction it terminates the process and
// waits up to 10 s for it to end.
class ServiceProcess {
public:
    ServiceProcess()
    {
        // Only standard output is read back; the child's stderr, where StderrSink writes, goes
        // straight to this process's stderr.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QString::fromStdString(g_self), {kServeFlag});
        // Ready only if output arrives within 10 s and its first line starts with "ready"; a
        // crashed or silent child leaves m_ready false.
        m_ready = m_process.waitForReadyRead(10'000) && m_process.readLine().startsWith("ready");
    }
    ~ServiceProcess()
    {
        m_process.terminate();
        m_process.waitForFinished(10'000);
    }
    bool Ready() const { return m_ready; }
    qint64 Pid() const { return m_process.processId(); }

private:
    QProcess m_process;
    bool m_ready = false;
};

// The arguments are the topic, the project name and the text format, in that order; each benchmark
// builds its calls once and reuses them.
QDBusMessage RequestCall(const char* project)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kExchangeBusName, kExchangeObjectPath, kExchangeInterface,
                                                      QStringLiteral("Request"));
    call << QString(kTopic) << QString(project) << QString(kExchangeTextFormat);
    return call;
}

bool Ask(QDBusConnection& bus, const QDBusMessage& call)
{
    // Any reply that is not a normal return, such as an error, counts as refused.
    return bus.call(call).type() == QDBusMessage::ReplyMessage;
}

void BM_RequestRoundTrip(benchmark::State& state)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    ServiceProcess service;
    if (!bus.isConnected() || !service.Ready()) {
        state.SkipWithError("no session bus or no service");
        return;
    }
    const QDBusMessage call = RequestCall("Project 199"); // the last project: the longest search
    // Every round trip's time is kept so that the median and 99th percentile can be taken after
    // the loop.
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!Ask(bus, call)) {
            state.SkipWithError("request refused");
            return;
        }
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        micros.push_back(took.count());
    }
    std::sort(micros.begin(), micros.end());
    // With 5000 iterations this is micros[2500], and the line below takes micros[4950].
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
BENCHMARK(BM_RequestRoundTrip)->Iterations(5000)->Unit(benchmark::kMicrosecond);

void BM_TenThousandRequestsMemory(benchmark::State& state)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    ServiceProcess service;
    if (!bus.isConnected() || !service.Ready()) {
        state.SkipWithError("no session bus or no service");
        return;
    }
    const QDBusMessage answered = RequestCall("Project 7");
    // No project has this name, so half of the calls take the refusal path.
    const QDBusMessage refused = RequestCall("Nobody");
    for (int i = 0; i < 1000; ++i) // settle the allocators first
        bus.call(i % 2 ? answered : refused);
    // Read after the warm-up, so the allocators' first growth is not counted.
    const long before = ResidentKb(service.Pid());
    for (auto _ : state) {
        // Even i sends the refused call and odd i the answered one, 5000 of each; the replies are
        // not checked.
        for (int i = 0; i < 10'000; ++i)
            bus.call(i % 2 ? answered : refused);
    }
    const long after = ResidentKb(service.Pid());
    state.counters["rss_before_kb"] = static_cast<double>(before);
    state.counters["rss_after_kb"] = static_cast<double>(after);
    state.counters["rss_growth_kb"] = static_cast<double>(after - before);
}
// One iteration only: RSS is read once before and once after the 10,000 calls.
BENCHMARK(BM_TenThousandRequestsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hb

int main(int argc, char** argv)
{
    // A child started with the serve flag becomes the service and never reaches the benchmark
    // code.
    if (argc > 1 && std::strcmp(argv[1], hb::kServeFlag) == 0)
        return hb::Serve(argc, argv);
    // Set before the benchmarks run, since each ServiceProcess starts this path.
    hb::g_self = argv[0];
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
