// A session manager reduced to one log-out: it accepts one client, asks it
// to save for a shutdown, and prints every message that comes back, one a
// line, so that a test can see the client answered (or did not).
//
//   e2e_session_manager --interact none|any [--timeout SECONDS]
//
// First line on standard output: SESSION_MANAGER=<address>, for the client.
// The test drives it with SIGUSR1: the first asks the registered client to
// save (the test sends it once the client's window is up), the second, after
// the client's SaveYourselfDone, tells it to end, as a log-out does. With
// "any" a request to interact is granted at once. It ends when the client
// goes, on SIGTERM or at the time-out. Exit status 0 when SaveYourselfDone
// came, 1 when it did not.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

struct State
{
    int interactStyle = SmInteractStyleNone;
    SmsConn client = nullptr;
    IceConn connection = nullptr;
    bool registered = false;
    bool saveAsked = false;
    bool saveDone = false;
    bool closed = false;
    bool lost = false;
};

State state;

void say(const char* format, ...) __attribute__((format(printf, 1, 2)));

void say(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::putchar('\n');
    std::fflush(stdout);
}

const char* yesNo(Bool b)
{
    return b ? "yes" : "no";
}

Status registerClient(SmsConn conn, SmPointer, char* previousId)
{
    char* id = SmsGenerateClientID(conn);
    // Without a network address the library makes no id; any unique one
    // will do for one client.
    std::string fallback = "1test-" + std::to_string(getpid());
    SmsRegisterClientReply(conn, id ? id : fallback.data());
    say("registered%s%s", previousId ? " previous-id=" : "", previousId ? previousId : "");
    std::free(id);
    std::free(previousId);
    state.registered = true;
    return 1;
}

void interactRequest(SmsConn conn, SmPointer, int dialogType)
{
    say("interact-request %s", dialogType == SmDialogError ? "error" : "normal");
    if (state.interactStyle == SmInteractStyleNone) {
        say("interact-refused (the save allowed none)");
        return;
    }
    SmsInteract(conn);
    say("interact-granted");
}

void interactDone(SmsConn, SmPointer, Bool cancelShutdown)
{
    say("interact-done cancel-shutdown=%s", yesNo(cancelShutdown));
}

void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool)
{
    say("save-yourself-request (ignored)");
}

void saveYourselfPhase2Request(SmsConn conn, SmPointer)
{
    say("save-yourself-phase2-request");
    SmsSaveYourselfPhase2(conn);
}

void saveYourselfDone(SmsConn, SmPointer, Bool success)
{
    say("save-yourself-done success=%s", yesNo(success));
    state.saveDone = true;
}

void closeConnection(SmsConn conn, SmPointer, int count, char** reasons)
{
    say("connection-closed");
    for (int i = 0; i < count; ++i)
        say("  reason: %s", reasons[i]);
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    state.client = nullptr;
    state.connection = nullptr;
    state.closed = true;
}

void setProperties(SmsConn, SmPointer, int count, SmProp** props)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(props[i]);
    std::free(props);
}

void deleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn conn, SmPointer)
{
    SmsReturnProperties(conn, 0, nullptr);
}

Status newClient(SmsConn conn, SmPointer, unsigned long* mask, SmsCallbacks* cb, char**)
{
    if (state.client) // one client only: the program under test
        return 0;
    state.client = conn;
    std::memset(cb, 0, sizeof *cb);
    cb->register_client.callback = registerClient;
    cb->interact_request.callback = interactRequest;
    cb->interact_done.callback = interactDone;
    cb->save_yourself_request.callback = saveYourselfRequest;
    cb->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    cb->save_yourself_done.callback = saveYourselfDone;
    cb->close_connection.callback = closeConnection;
    cb->set_properties.callback = setProperties;
    cb->delete_properties.callback = deleteProperties;
    cb->get_properties.callback = getProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    return 1;
}

// Only clients on this machine's local socket: the library also listens on
// TCP, which nothing here needs.
Bool localOnly(char* hostName)
{
    return hostName && std::strncmp(hostName, "local/", 6) == 0;
}

// The library's default handler ends the process; a client that dies must
// instead be reported.
void connectionLost(IceConn)
{
    state.lost = true;
}

void iceError(IceConn, Bool, int, unsigned long, int errorClass, int severity, IcePointer)
{
    say("ice-error class=%d severity=%d", errorClass, severity);
}

void smsError(SmsConn, Bool, int minor, unsigned long, int errorClass, int severity, SmPointer)
{
    say("sm-error minor=%d class=%d severity=%d", minor, errorClass, severity);
}

double monotonic()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

int usage()
{
    std::fprintf(stderr, "usage: e2e_session_manager --interact none|any [--timeout SECONDS]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    double limit = 30;
    bool styleGiven = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--interact" && (value == "none" || value == "any")) {
            state.interactStyle = value == "any" ? SmInteractStyleAny : SmInteractStyleNone;
            styleGiven = true;
        } else if (option == "--timeout") {
            limit = std::atof(value.c_str());
        } else {
            return usage();
        }
    }
    if (!styleGiven || argc % 2 == 0)
        return usage();

    IceSetIOErrorHandler(connectionLost);
    IceSetErrorHandler(iceError);
    SmsSetErrorHandler(smsError);

    char error[256] = "";
    if (!SmsInitialize("Polyhora tests", "1", newClient, nullptr, localOnly, sizeof error, error)) {
        std::fprintf(stderr, "e2e_session_manager: %s\n", error);
        return 2;
    }
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "e2e_session_manager: %s\n", error);
        return 2;
    }
    std::vector<IceListenObj> local;
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(listeners[i], localOnly);
        char* address = IceGetListenConnectionString(listeners[i]);
        if (address && std::strncmp(address, "local/", 6) == 0)
            local.push_back(listeners[i]);
        std::free(address);
    }
    if (local.empty()) {
        std::fprintf(stderr, "e2e_session_manager: no local socket to listen on\n");
        return 2;
    }
    char* address = IceComposeNetworkIdList(int(local.size()), local.data());
    say("SESSION_MANAGER=%s", address);
    std::free(address);

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGUSR1);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    const int signalFd = signalfd(-1, &signals, SFD_CLOEXEC);
    int asked = 0; // SIGUSR1s so far: the save, then the end
    bool dieSent = false;

    const double end = monotonic() + limit;
    bool timedOut = false;
    while (!state.closed && !state.lost) {
        if (asked >= 1 && state.registered && !state.saveAsked && state.client) {
            SmsSaveYourself(state.client, SmSaveGlobal, True, state.interactStyle, False);
            state.saveAsked = true;
            say("save-yourself-sent global shutdown interact=%s",
                state.interactStyle == SmInteractStyleAny ? "any" : "none");
        }
        if (asked >= 2 && state.saveDone && !dieSent && state.client) {
            SmsDie(state.client);
            dieSent = true;
            say("die-sent");
        }
        std::vector<pollfd> fds;
        fds.push_back({signalFd, POLLIN, 0});
        if (state.connection)
            fds.push_back({IceConnectionNumber(state.connection), POLLIN, 0});
        else
            for (IceListenObj l : local)
                fds.push_back({IceGetListenConnectionNumber(l), POLLIN, 0});
        const double left = end - monotonic();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        if (poll(fds.data(), fds.size(), int(left * 1000) + 1) < 0)
            continue;
        if (fds[0].revents & POLLIN) {
            signalfd_siginfo info{};
            if (read(signalFd, &info, sizeof info) == sizeof info) {
                if (info.ssi_signo == SIGUSR1)
                    ++asked;
                else
                    break;
            }
        }
        for (size_t i = 1; i < fds.size(); ++i) {
            if (!fds[i].revents)
                continue;
            if (state.connection) {
                if (IceProcessMessages(state.connection, nullptr, nullptr) ==
                    IceProcessMessagesIOError)
                    state.lost = true;
                continue;
            }
            IceAcceptStatus accepted;
            IceConn ice = IceAcceptConnection(local[i - 1], &accepted);
            if (!ice || accepted != IceAcceptSuccess)
                continue;
            // The connection is set up over a few messages before the
            // client may speak the session protocol.
            IceConnectStatus status;
            while ((status = IceConnectionStatus(ice)) == IceConnectPending && monotonic() < end) {
                if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError)
                    break;
            }
            if (status == IceConnectAccepted) {
                state.connection = ice;
                say("client-connected");
            } else {
                IceCloseConnection(ice);
            }
        }
    }
    if (state.lost)
        say("connection-lost");
    if (timedOut)
        say("timed-out");
    if (!state.saveDone)
        say("no-save-yourself-done");
    IceFreeListenObjs(count, listeners);
    return state.saveDone ? 0 : 1;
}
