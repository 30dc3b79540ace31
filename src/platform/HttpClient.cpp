/*
 * Runs HTTP requests on one background thread with libcurl's multi interface and completes their
 * tasks on the main thread. Send files the answer under the transfer's address and hands the
 * transfer to the pump, which drives it to its end and posts it back to Deliver. The map of
 * waiting answers has no lock, so Send and AbandonAll belong on the main thread. Only the list of
 * arrivals is shared between threads.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

#include "core/ParseNumber.h"
#include "core/Unicode.h"

namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 5;
constexpr int IdleWaitMs = 1000;

// Tells failures to reach or keep a connection from the rest, such as an answer that grew too
// long.
bool IsConnectivity(CURLcode code) {
    constexpr std::array Codes{CURLE_COULDNT_RESOLVE_PROXY,
                               CURLE_COULDNT_RESOLVE_HOST,
                               CURLE_COULDNT_CONNECT,
                               CURLE_OPERATION_TIMEDOUT,
                               CURLE_PARTIAL_FILE,
                               CURLE_GOT_NOTHING,
                               CURLE_SEND_ERROR,
                               CURLE_RECV_ERROR,
                               CURLE_SEND_FAIL_REWIND,
                               CURLE_SSL_CONNECT_ERROR,
                               CURLE_PEER_FAILED_VERIFICATION,
                               CURLE_SSL_CACERT_BADFILE};
    return std::ranges::find(Codes, code) != Codes.end();
}

}  // namespace

/// One request and its answer. It belongs to the pump's thread from its start to its end.
class HttpClient::Transfer {
public:
    explicit Transfer(HttpRequest given) : request(std::move(given)) {
        SetTarget();
        SetContent();
        // Without this, libcurl may use signals for its timeouts, which does not suit a program
        // with several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
        // The handle keeps this address, so a transfer must stay where it was made; it is held by
        // shared_ptr throughout.
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    }

    ~Transfer() {
        // The handle goes first, since it refers to the header list.
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    // Moves the response out, so it can be called once, after the transfer has ended.
    HttpResponse TakeAnswer() {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        curl_header* retry = nullptr;
        if (curl_easy_header(handle, "Retry-After", 0, CURLH_HEADER, -1, &retry) == CURLHE_OK) {
            // "Retry-After: 120" gives 120 seconds. Other text is tried as a date, and if that
            // fails too, both fields stay unset.
            response.retryAfterSeconds = ParseNumber<uint32_t>(retry->value);
            const time_t date = response.retryAfterSeconds ? -1 : curl_getdate(retry->value, nullptr);
            if (date >= 0) response.retryAtUnixSeconds = date;
        }
        return std::move(response);
    }

    CURL* const handle = curl_easy_init();
    CURLcode result = CURLE_OK;

private:
    void SetTarget() {
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        // A custom method would be repeated on the redirected request, so for anything but GET the
        // redirect itself is the answer.
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, request.method == "GET" ? 1L : 0L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
        // An empty proxy also overrides one named in the environment, which could not reach this
        // machine's loopback address.
        if (request.url.starts_with("https://127.0.0.1:")) curl_easy_setopt(handle, CURLOPT_PROXY, "");
        // This replaces the system's bundle, but not its folder of the same certificates.
        if (!request.certificateFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, request.certificateFile.c_str());
        // The library keeps its own copy of the text.
        if (!request.sourceAddress.empty())
            curl_easy_setopt(handle, CURLOPT_INTERFACE, ("host!" + request.sourceAddress).c_str());
    }

    void SetContent() {
        if (request.method != "GET") {
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            // The library does not copy the body, so it must live in the request member. An empty
            // text still makes this a request with a body of length zero.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.json ? request.json->c_str() : "");
            // A header name with nothing after the colon removes the library's own header: here
            // the form content type, and below the Expect that can delay a large body.
            request.headers.push_back(request.json ? "Content-Type: application/json; charset=utf-8" : "Content-Type:");
            request.headers.push_back("Expect:");
        }
        for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    }

    static size_t OnBody(char* data, size_t, size_t size, Transfer* self) {
        // Returning less than was offered makes libcurl end the transfer with a write error. An
        // answer of exactly the maximum size still passes.
        if (self->response.body.size() + size > self->request.maxAnswerBytes) return 0;
        self->response.body.append(data, size);
        return size;
    }

    static size_t OnHeader(char* data, size_t, size_t size, Transfer* self) {
        const std::string_view line(data, size);
        if (!line.starts_with("HTTP/")) return size;
        // "HTTP/1.1 404 Not Found" yields "Not Found"; a status line without a reason yields an
        // empty text. After redirects the last status line counts.
        const size_t afterStatus = line.find(' ', line.find(' ') + 1);
        self->response.reason = afterStatus == line.npos ? "" : Unicode::Trim(line.substr(afterStatus));
        return size;
    }

    HttpRequest request;
    HttpResponse response;
    curl_slist* headers = nullptr;
};

/// The thread that moves all transfers.
class HttpClient::Pump {
public:
    explicit Pump(HttpClient& client) : client(client) {}

    ~Pump() {
        thread.request_stop();
        // Wakes the poll, which could otherwise hold up the join for as long as IdleWaitMs.
        curl_multi_wakeup(multi);
        thread.join();
        // Once the thread has ended, the handles may be touched here. They leave the multi handle
        // and are freed before it is.
        for (const auto& [handle, transfer] : running) curl_multi_remove_handle(multi, handle);
        running.clear();
        curl_multi_cleanup(multi);
    }

    void Add(std::shared_ptr<Transfer> transfer) {
        const std::lock_guard lock(mutex);
        arrivals.push_back(std::move(transfer));
        curl_multi_wakeup(multi);
    }

private:
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            StartArrivals();
            int count = 0;
            curl_multi_perform(multi, &count);
            // The message does not outlive the removal of its handle, so Finish receives the two
            // values rather than the pointer.
            while (const CURLMsg* done = curl_multi_info_read(multi, &count))
                Finish(done->easy_handle, done->data.result);
            // A wakeup sent before this call still makes it return at once, so a request added
            // since StartArrivals does not wait.
            curl_multi_poll(multi, nullptr, 0, IdleWaitMs, nullptr);
        }
    }

    void StartArrivals() {
        const std::lock_guard lock(mutex);
        for (const auto& transfer : std::exchange(arrivals, {})) {
            running[transfer->handle] = transfer;
            curl_multi_add_handle(multi, transfer->handle);
        }
    }

    void Finish(CURL* handle, CURLcode result) {
        curl_multi_remove_handle(multi, handle);
        // The map's reference moves into the posted call, which keeps the transfer alive until
        // Deliver is done.
        auto transfer = std::move(running.extract(handle).mapped());
        transfer->result = result;
        MainThread::Post([owner = &client, alive = alive, transfer = std::move(transfer)] {
            // The client may be gone by the time this runs, so the token is checked before the
            // pointer is used.
            if (*alive) owner->Deliver(*transfer);
        });
    }

    HttpClient& client;
    const Lifetime::Token alive = client.LifetimeToken();
    CURLM* const multi = curl_multi_init();
    std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> arrivals;
    std::map<CURL*, std::shared_ptr<Transfer>> running;
    // Declared last, so that the thread starts when all the members it uses exist.
    std::jthread thread{[this](std::stop_token stop) { Run(stop); }};
};

HttpClient::HttpClient() {
    // A local static is initialised once, by the first client and so before any pump runs.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    if (!pump) pump = std::make_unique<Pump>(*this);
    const auto transfer = std::make_shared<Transfer>(std::move(request));
    const CompletionSource<HttpResponse> answer(Continuations::AtOnce);
    // The answer is filed before the pump can see the transfer, so a result cannot arrive without
    // its entry.
    waiting.emplace(transfer.get(), answer);
    pump->Add(transfer);
    return answer.GetTask();
}

void HttpClient::AbandonAll() {
    // The transfers themselves run on, and Deliver drops their results for want of an entry.
    std::exchange(waiting, {});
}

void HttpClient::Deliver(Transfer& finished) {
    // The entry leaves the map before its answer completes, so code that resumes at once may use
    // the client again.
    const auto answer = waiting.extract(&finished);
    if (!answer) return;
    // An HTTP error such as 404 is a result too; only a failed transfer becomes an exception.
    if (finished.result == CURLE_OK) {
        answer.mapped().TrySetResult(finished.TakeAnswer());
    } else {
        const HttpFailure failure(curl_easy_strerror(finished.result), IsConnectivity(finished.result));
        answer.mapped().TrySetException(std::make_exception_ptr(failure));
    }
}
