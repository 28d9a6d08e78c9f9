// What 报价清单 shows of how the list is priced: the selected row's unit in its choice and in the
// price's caption, and the list's tax (how its prices stand to tax, the rate, and the amounts
// without tax, of tax and with tax).
#pragma once

#include "form_interface.h"
#include "quote/quote_list.h"

#include <array>
#include <string>
#include <string_view>

namespace steel {

class QuoteBook;

// The unit choice's items, in the order of quote::kPriceUnits: 元/吨, 元/支, 元/米.
const std::array<std::string, quote::kPriceUnits.size()>& unitItems();
// The tax choice's items, in the order of quote::TaxBasis: 不计税, 单价含税, 单价不含税.
inline constexpr std::array<std::string_view, 3> kTaxBasisItems = {"不计税", "单价含税",
                                                                   "单价不含税"};
quote::TaxBasis taxBasisOfItem(int item); // None for an item that is none of them

// The price's caption for a row in that unit: "单价(元/吨):".
std::string priceCaption(quote::PriceUnit unit);

// The unit of the row (-1: none selected, which shows no unit and the caption per tonne).
void showRowUnit(FormInterface& form, const QuoteBook& book, int selectedRow);

// The tax choice and the three amounts (empty while tax is not used).
void showTax(FormInterface& form, const QuoteBook& book);

// The rate in its box ("13", "6.5"), unless the user is typing there.
void showTaxRate(FormInterface& form, const QuoteBook& book);

// The units of the list's rows in their order of first use, joined by "、": what 统一单价
// priced them per ("元/吨", "元/吨、元/米").
std::string unitsOfRows(const quote::QuoteList& list);

} // namespace steel
