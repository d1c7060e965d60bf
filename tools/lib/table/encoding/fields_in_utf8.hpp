// A record's fields in UTF-8, for a small table read whole (a variant file,
// a lines file): converted from CP932 field by field, or passed through.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/table/encoding/converter.hpp"
#include "lib/table/encoding/encoding.hpp"

namespace kestrova::encoding {

class FieldsInUtf8 {
public:
    explicit FieldsInUtf8(Encoding from) {
        if (from == Encoding::Cp932) toUtf8_ = std::make_unique<Converter>(Encoding::Cp932, Encoding::Utf8);
    }

    // The fields in UTF-8, valid until the next call; false when one does
    // not convert.
    bool read(std::span<const std::string_view> fields) {
        fields_.assign(fields.begin(), fields.end());
        if (!toUtf8_) return true;
        converted_.assign(fields_.size(), {});
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (toUtf8_->convert(fields_[i], converted_[i])) return false;
            fields_[i] = converted_[i];
        }
        return true;
    }
    std::span<const std::string_view> fields() const noexcept { return fields_; }

private:
    std::unique_ptr<Converter> toUtf8_;
    std::vector<std::string_view> fields_;
    std::vector<std::string> converted_;
};

}  // namespace kestrova::encoding
