#include "rate/rate_run.hpp"

#include <algorithm>
#include <system_error>

#include "rate/diagnostics.hpp"
#include "rate/exit_status.hpp"
#include "rate/file_source.hpp"
#include "rate/refusal.hpp"

namespace kestrova::rate {
namespace {

std::string at(std::string_view label, std::size_t line) {
    return std::string(label) + ":" + std::to_string(line);
}

std::string malformedMessage(const csv::Record& r) {
    return "malformed record: " + std::string(csv::malformationText(*r.malformation));
}

std::string problemMessage(const HeaderProblem& p) {
    const ColumnName& n = nameOf(p.column);
    const std::string names = std::string(n.english) + "\" (\"" + std::string(n.caption) + "\")";
    if (p.kind == HeaderProblem::Kind::Missing) return "header lacks the column \"" + names;
    return "header has the column \"" + names + " more than once";
}

}  // namespace

void RateRun::rateInput(const std::string& path) {
    const std::string label = path == "-" ? "standard input" : path;
    try {
        FileSource source(path);
        csv::Reader reader(source);
        rateRecords(reader, label);
    } catch (const OutputError&) {
        throw;
    } catch (const std::system_error& e) {
        // Opening or reading failed; what was read before the fault stays written.
        report(label, e.code().message());
        inputError_ = true;
    }
}

void RateRun::rateRecords(csv::Reader& reader, std::string_view label) {
    csv::Record record;
    if (!reader.next(record)) return;  // empty input: no header, nothing to rate
    if (!acceptHeader(record, label)) {
        dataError_ = true;
        return;
    }
    while (reader.next(record)) rateRecord(record, label);
}

void RateRun::rateRecord(const csv::Record& record, std::string_view label) {
    if (record.malformation) {
        report(at(label, record.faultLine), malformedMessage(record));
        dataError_ = true;
        out_.writeRecord(record, {}, kMalformedRecord);
        return;
    }
    const Rating rating = rater_->rate(record.fields);
    out_.writeRecord(record, rating.index, rating.refusal);
}

// The first usable header is written once; every later input must repeat it
// field for field, or it is skipped whole.
bool RateRun::acceptHeader(const csv::Record& header, std::string_view label) {
    if (header.malformation) {
        report(at(label, header.faultLine), malformedMessage(header) + " in the header; input skipped");
        return false;
    }
    if (!rater_) return adoptFirstHeader(header, label);
    if (!std::equal(header.fields.begin(), header.fields.end(), header_.begin(), header_.end())) {
        report(at(label, header.line), "header differs from that of the first input; input skipped");
        return false;
    }
    return true;
}

bool RateRun::adoptFirstHeader(const csv::Record& header, std::string_view label) {
    const HeaderCheck check = locateColumns(header.fields);
    for (const HeaderProblem& p : check.problems) report(at(label, header.line), problemMessage(p));
    if (!check.problems.empty()) return false;
    header_.assign(header.fields.begin(), header.fields.end());
    rater_.emplace(check.positions, header_.size());
    out_.writeRecord(header, "index", "refusal");
    return true;
}

int RateRun::exitStatus() const noexcept {
    if (inputError_) return kExitNoInput;
    if (dataError_) return kExitDataError;
    return kExitOk;
}

}  // namespace kestrova::rate
