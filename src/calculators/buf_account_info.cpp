#include "calculators/buf_account_info.h"

#include "persistence/app_info_xml.h"

#include <utility>
#include <vector>

namespace calvora {

namespace {

using TTextKey = TAppInfoKey<std::string>;

struct TKeyValue {
    const TTextKey* Key;
    std::string Value;
};

// The store saves its file only on a non-empty write; the flush saves keys
// that were only emptied.
std::string WriteKeys(TAppInfoXML& settings, std::vector<TKeyValue> values) {
    for (const TKeyValue& item : values)
        settings.Set(*item.Key, item.Value);
    settings.Flush();
    return settings.SaveProblem();
}

} // namespace

void TAcntInfoTransferRec::Init() {
    *this = {};
    Captions = {"&First Name:", "&Business:", "&Address1:", "A&ddress2:", "Ci&ty:",
                "P&hone 1:",    "&State:",    "&Zip:",      "&Country",   "&MI",
                "&Last Name:",  "E&xt:",      "Ph&one 2:"};
}

TAcntInfoTransferRec TAcntInfoTransferRec::Trimmed() const {
    TAcntInfoTransferRec cut;
    for (std::size_t i = 0; i < Captions.size(); ++i)
        cut.Captions[i] = CutToWidth(Captions[i], CaptionWidth);
    cut.FirstName = CutToWidth(FirstName, TAccountInfo::NameWidth);
    cut.Initial = CutToWidth(Initial, TAccountInfo::InitialWidth);
    cut.LastName = CutToWidth(LastName, TAccountInfo::NameWidth);
    cut.Business = CutToWidth(Business, TAccountInfo::LineWidth);
    cut.Address1 = CutToWidth(Address1, TAccountInfo::LineWidth);
    cut.Address2 = CutToWidth(Address2, TAccountInfo::LineWidth);
    cut.City = CutToWidth(City, TAccountInfo::LineWidth);
    cut.Zip = CutToWidth(Zip, TAccountInfo::ZipWidth);
    cut.Country = CutToWidth(Country, TAccountInfo::LineWidth);
    cut.Phone1 = CutToWidth(Phone1, TAccountInfo::PhoneWidth);
    cut.Phone2 = CutToWidth(Phone2, TAccountInfo::PhoneWidth);
    cut.Extension = CutToWidth(Extension, ExtensionWidth);
    cut.State = CutToWidth(State, TAccountInfo::StateWidth);
    return cut;
}

TbufAccountInfo::TbufAccountInfo(TAppInfoXML& settings, TAccountInfo& account)
    : m_settings(&settings)
    , m_account(&account) {
    m_transfer.Init();
    TAcntInfoTransferRec values = m_transfer;
    values.FirstName = account.FirstName;
    values.Initial = account.Initial;
    values.LastName = account.LastName;
    values.Business = account.Business;
    values.Address1 = account.Address1;
    values.Address2 = account.Address2;
    values.City = account.City;
    values.Zip = account.Zip;
    values.Country = account.Country;
    values.Phone1 = account.Phone1;
    values.Phone2 = account.Phone2;
    values.Extension = account.Extension;
    values.State = account.State;
    SetTransfer(values);
}

TbufAccountInfo::~TbufAccountInfo() {
    // A failed save stays visible through the settings' SaveProblem and on stderr.
    Close();
}

void TbufAccountInfo::SetTransfer(const TAcntInfoTransferRec& record) {
    m_transfer = record.Trimmed();
}

void TbufAccountInfo::GetTransfer(TAcntInfoTransferRec& record) const {
    record = m_transfer.Trimmed();
}

void TbufAccountInfo::Confirm() {
    TAccountInfo& account = *m_account;
    account.FirstName = m_transfer.FirstName;
    account.Initial = m_transfer.Initial;
    account.LastName = m_transfer.LastName;
    account.Business = m_transfer.Business;
    account.Address1 = m_transfer.Address1;
    account.Address2 = m_transfer.Address2;
    account.City = m_transfer.City;
    account.Zip = m_transfer.Zip;
    account.Country = m_transfer.Country;
    account.Phone1 = m_transfer.Phone1;
    account.Phone2 = m_transfer.Phone2;
    account.Extension = m_transfer.Extension;
    account.State = m_transfer.State;
    account = account.Trimmed();
    m_save = true;
}

std::string TbufAccountInfo::Close() {
    if (!m_save)
        return {};
    m_save = false;
    const TAccountInfo account = m_account->Trimmed();
    return WriteKeys(*m_settings, {
                                      {&appkeys::AccountFirstName, account.FirstName},
                                      {&appkeys::AccountInitial, account.Initial},
                                      {&appkeys::AccountLastName, account.LastName},
                                      {&appkeys::AccountBusiness, account.Business},
                                      {&appkeys::AccountAddress1, account.Address1},
                                      {&appkeys::AccountAddress2, account.Address2},
                                      {&appkeys::AccountCity, account.City},
                                      {&appkeys::AccountZip, account.Zip},
                                      {&appkeys::AccountCountry, account.Country},
                                      {&appkeys::AccountPhone1, account.Phone1},
                                      {&appkeys::AccountPhone2, account.Phone2},
                                      {&appkeys::AccountExtn, account.Extension},
                                      {&appkeys::AccountState, account.State},
                                  });
}

void LoadSharedAccount(const TAppInfoFields& fields, TAccountInfo& account) {
    TAccountInfo loaded;
    loaded.Id = account.Id;
    loaded.FirstName = fields.AccountFirstName;
    loaded.Initial = fields.AccountInitial;
    loaded.LastName = fields.AccountLastName;
    loaded.Business = fields.AccountBusiness;
    loaded.Address1 = fields.AccountAddress1;
    loaded.Address2 = fields.AccountAddress2;
    loaded.City = fields.AccountCity;
    loaded.Zip = fields.AccountZip;
    loaded.Country = fields.AccountCountry;
    loaded.Phone1 = fields.AccountPhone1;
    loaded.Phone2 = fields.AccountPhone2;
    loaded.Extension = fields.AccountExtn;
    loaded.State = fields.AccountState;
    account = loaded.Trimmed();
}

std::string SaveLoanDetails(TAppInfoXML& settings, const TLoanRec& loan) {
    const TLoanRec cut = loan.Trimmed();
    return WriteKeys(settings, {
                                   {&appkeys::LoanCollateral, cut.Collateral},
                                   {&appkeys::LoanBlockNo, cut.BlockNo},
                                   {&appkeys::LoanLotNo, cut.LotNo},
                                   {&appkeys::LoanPropertyAddress, cut.PropertyAddress},
                                   {&appkeys::LoanCity, cut.City},
                                   {&appkeys::LoanState, cut.State},
                                   {&appkeys::LoanZIP, cut.Zip},
                                   {&appkeys::LoanCountry, cut.Country},
                                   {&appkeys::LoanOtherCollateral, cut.OtherCollateral},
                               });
}

} // namespace calvora
