#include "update/operations/expiration.h"

namespace zar::update {

Status NewExpiration::take(Date expdt) {
  const std::vector<std::string>& typed = command_.qualifiers()["EXPDT"].values;
  const bool has_date = !typed.empty();
  if (has_date && command_.days()) return command_.report(ZAR_UPD_EXPDT_AND_DAYS);
  if (!has_date && !command_.days()) return command_.report(ZAR_UPD_EXPDT_OR_DAYS_MISSING);
  // Blanks read as no date at all, which would end the retention that is to be prolonged.
  if (has_date && is_blank(typed.front())) return command_.report(ZAR_UPD_EXPDT_NO_VALUE, {""});
  given_ = expdt;
  return ZAR_SUCCESS;
}

Status NewExpiration::compute(Date start, Date& expdt) const {
  const bool extending = from_ == From::kExpiration;
  const std::optional<int16_t> days = command_.days();
  if (days && !is_valid_date(start)) {
    return command_.report(extending ? ZAR_UPD_EXTEND_WITHOUT_DATE : ZAR_UPD_RETAIN_WITHOUT_DATE);
  }
  const std::optional<Date> date = days ? add_days(start, *days) : given_;
  if (!date) {
    return command_.report(extending ? ZAR_UPD_EXTEND_OUT_OF_RANGE : ZAR_UPD_RETAIN_OUT_OF_RANGE,
                           {*days});
  }
  expdt = *date;
  return ZAR_SUCCESS;
}

}  // namespace zar::update
