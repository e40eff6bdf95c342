#include "server/http/Metrics.h"

#include <sstream>

namespace server {

namespace {

// Label values are our own route patterns and function names; quotes and backslashes escaped anyway.
std::string Label(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '"' || c == '\\')
            out += '\\';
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

} // namespace server
