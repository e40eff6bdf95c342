/*
 * Counts HTTP requests and cloud function calls, times them, and writes the totals as Prometheus
 * text. Both observers add to maps under one mutex, creating a series when its label is first
 * seen, and the member Render walks those maps under the same lock, so its text shows a single
 * moment. Their histogram buckets are stored already cumulative and are printed as they stand. The
 * static Render reads only its argument, takes no lock, and has to add the writer's buckets up
 * itself.
 */
#include "server/http/Metrics.h"

#include <sstream>

namespace server {

namespace {

// Label values are our own route patterns and function names; quotes and backslashes escaped anyway.
std::string Label(const std::string& value) {
    std::string out;
    for (char c : value) {
        // The backslash goes out first and the character itself follows at the end of the loop, so
        // a"b becomes a\"b.
        if (c == '"' || c == '\\')
            out += '\\';
        // A raw line break would end the sample line inside its label, so a backslash and an n are
        // written and the break itself is skipped.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace

void Metrics::Histogram::Observe(double seconds) {
    // Every bucket whose bound is at or above the time goes up, not just the nearest: 0.003 raises
    // the nine from 0.005 to 2.5. A time above 2.5 raises none and shows only in count, which
    // Render prints as +Inf.
    for (std::size_t i = 0; i < BUCKETS.size(); ++i) {
        if (seconds <= BUCKETS[i])
            ++buckets[i];
    }
    ++count;
    sum += seconds;
}

void Metrics::ObserveRequest(const std::string& route, int status, double seconds) {
    std::lock_guard lock(mutex);
    ++requests[{route, status}];
    requestLatency[route].Observe(seconds);
}

void Metrics::ObserveFunction(const std::string& function, const std::string& outcome, double seconds) {
    std::lock_guard lock(mutex);
    ++calls[{function, outcome}];
    functionLatency[function].Observe(seconds);
}

std::string Metrics::Render() const {
    std::lock_guard lock(mutex);
    std::ostringstream out;
    auto histogram = [&](const char* name, const char* label,
                         const std::map<std::string, Histogram>& series) {
        // Only the TYPE line is written here; the caller writes the HELP line of the same name
        // just before the call.
        out << "# TYPE " << name << " histogram\n";
        for (const auto& [key, h] : series) {
            for (std::size_t i = 0; i < BUCKETS.size(); ++i) {
                out << name << "_bucket{" << label << "=\"" << Label(key) << "\",le=\"" << BUCKETS[i]
                    << "\"} " << h.buckets[i] << "\n";
            }
            out << name << "_bucket{" << label << "=\"" << Label(key) << "\",le=\"+Inf\"} " << h.count
                << "\n";
            out << name << "_sum{" << label << "=\"" << Label(key) << "\"} " << h.sum << "\n";
            out << name << "_count{" << label << "=\"" << Label(key) << "\"} " << h.count << "\n";
        }
    };

    out << "# HELP halvane_http_requests_total HTTP requests by route and status.\n"
        << "# TYPE halvane_http_requests_total counter\n";
    for (const auto& [key, count] : requests) {
        out << "halvane_http_requests_total{route=\"" << Label(key.first) << "\",status=\"" << key.second
            << "\"} " << count << "\n";
    }
    out << "# HELP halvane_http_errors_total HTTP requests answered with a status of 400 or more.\n"
        << "# TYPE halvane_http_errors_total counter\n";
    // Errors have no counter of their own but are summed from requests over the statuses: two 404s
    // and one 500 on a route give 3. A route without errors gets no line.
    std::map<std::string, std::uint64_t> errors;
    for (const auto& [key, count] : requests) {
        if (key.second >= 400)
            errors[key.first] += count;
    }
    for (const auto& [route, count] : errors) {
        out << "halvane_http_errors_total{route=\"" << Label(route) << "\"} " << count << "\n";
    }
    out << "# HELP halvane_http_request_duration_seconds Time to answer, by route.\n";
    histogram("halvane_http_request_duration_seconds", "route", requestLatency);

    out << "# HELP halvane_function_calls_total Cloud function calls by function and outcome.\n"
        << "# TYPE halvane_function_calls_total counter\n";
    for (const auto& [key, count] : calls) {
        out << "halvane_function_calls_total{function=\"" << Label(key.first) << "\",outcome=\""
            << Label(key.second) << "\"} " << count << "\n";
    }
    out << "# HELP halvane_function_duration_seconds Time inside the function's transaction, by function.\n";
    histogram("halvane_function_duration_seconds", "function", functionLatency);
    return out.str();
}

std::string Metrics::Render(const WriterStatistics& writer) {
    std::ostringstream out;
    out << "# HELP halvane_sqlite_commits_total Batches SQLite's writer committed, each with one sync.\n"
        << "# TYPE halvane_sqlite_commits_total counter\n"
        << "halvane_sqlite_commits_total " << writer.commits << "\n"
        << "# HELP halvane_sqlite_committed_writes_total Writes those batches kept; over commits, the batch size.\n"
        << "# TYPE halvane_sqlite_committed_writes_total counter\n"
        << "halvane_sqlite_committed_writes_total " << writer.writes << "\n"
        << "# HELP halvane_sqlite_commit_duration_seconds Time of each batch's COMMIT, its sync included.\n"
        << "# TYPE halvane_sqlite_commit_duration_seconds histogram\n";
    std::uint64_t cumulative = 0;
    for (std::size_t i = 0; i < WriterStatistics::COMMIT_BUCKETS.size(); ++i) {
        // The writer counts a commit in one bucket at most, while le means "at or below", so 3, 2,
        // 1 must go out as 3, 5, 6.
        cumulative += writer.commitBuckets[i];
        out << "halvane_sqlite_commit_duration_seconds_bucket{le=\"" << WriterStatistics::COMMIT_BUCKETS[i]
            << "\"} " << cumulative << "\n";
    }
    // The total is taken from commits because a commit slower than the last bound is in no bucket
    // and so missing from the running sum.
    out << "halvane_sqlite_commit_duration_seconds_bucket{le=\"+Inf\"} " << writer.commits << "\n"
        << "halvane_sqlite_commit_duration_seconds_sum " << writer.commitSeconds << "\n"
        << "halvane_sqlite_commit_duration_seconds_count " << writer.commits << "\n";
    return out.str();
}

} // namespace server
