#include "calculators/account_info.h"

namespace calvora {

std::string CutToWidth(const std::string& text, std::size_t width) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A UTF-8 character starts at every byte that is not a continuation byte.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (characters == width)
                return text.substr(0, i);
            ++characters;
        }
    }
    return text;
}

TAccountInfo TAccountInfo::Trimmed() const {
    TAccountInfo cut;
    cut.Id = CutToWidth(Id, IdWidth);
    cut.FirstName = CutToWidth(FirstName, NameWidth);
    cut.Initial = CutToWidth(Initial, InitialWidth);
    cut.LastName = CutToWidth(LastName, NameWidth);
    cut.Business = CutToWidth(Business, LineWidth);
    cut.Address1 = CutToWidth(Address1, LineWidth);
    cut.Address2 = CutToWidth(Address2, LineWidth);
    cut.City = CutToWidth(City, LineWidth);
    cut.Zip = CutToWidth(Zip, ZipWidth);
    cut.Country = CutToWidth(Country, LineWidth);
    cut.Phone1 = CutToWidth(Phone1, PhoneWidth);
    cut.Phone2 = CutToWidth(Phone2, PhoneWidth);
    cut.Extension = CutToWidth(Extension, ExtensionWidth);
    cut.State = CutToWidth(State, StateWidth);
    return cut;
}

} // namespace calvora
