#include "calculators/buf_account_info.h"

#include "finance/translation.h"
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

// The borrower's fields and their keys in the section "Account".
struct TAccountKey {
    const TTextKey* Key;
    std::string TAccountInfo::*Member;
};

constexpr TAccountKey kAccountKeys[] = {
    {&appkeys::AccountFirstName, &TAccountInfo::FirstName},
    {&appkeys::AccountInitial, &TAccountInfo::Initial},
    {&appkeys::AccountLastName, &TAccountInfo::LastName},
    {&appkeys::AccountBusiness, &TAccountInfo::Business},
    {&appkeys::AccountAddress1, &TAccountInfo::Address1},
    {&appkeys::AccountAddress2, &TAccountInfo::Address2},
    {&appkeys::AccountCity, &TAccountInfo::City},
    {&appkeys::AccountZip, &TAccountInfo::Zip},
    {&appkeys::AccountCountry, &TAccountInfo::Country},
    {&appkeys::AccountPhone1, &TAccountInfo::Phone1},
    {&appkeys::AccountPhone2, &TAccountInfo::Phone2},
    {&appkeys::AccountExtn, &TAccountInfo::Extension},
    {&appkeys::AccountState, &TAccountInfo::State},
};

} // namespace

void TAcntInfoTransferRec::Init() {
    *this = {};
    // Shown through TranslateText("AccountInfo", caption).
    Captions = {
        CV_TR_NOOP("AccountInfo", "&First Name:"), CV_TR_NOOP("AccountInfo", "&Business:"),
        CV_TR_NOOP("AccountInfo", "&Address1:"),   CV_TR_NOOP("AccountInfo", "A&ddress2:"),
        CV_TR_NOOP("AccountInfo", "Ci&ty:"),       CV_TR_NOOP("AccountInfo", "P&hone 1:"),
        CV_TR_NOOP("AccountInfo", "&State:"),      CV_TR_NOOP("AccountInfo", "&Zip:"),
        CV_TR_NOOP("AccountInfo", "&Country"),     CV_TR_NOOP("AccountInfo", "&MI"),
        CV_TR_NOOP("AccountInfo", "&Last Name:"),  CV_TR_NOOP("AccountInfo", "E&xt:"),
        CV_TR_NOOP("AccountInfo", "Ph&one 2:"),
    };
}

TAcntInfoTransferRec TAcntInfoTransferRec::Trimmed() const {
    TAcntInfoTransferRec cut;
    for (std::size_t i = 0; i < Captions.size(); ++i)
        cut.Captions[i] = CutToWidth(Captions[i], CaptionWidth);
    cut.Values = Values.Trimmed();
    cut.Values.Extension = CutToWidth(Values.Extension, ExtensionWidth);
    return cut;
}

TbufAccountInfo::TbufAccountInfo(TAppInfoXML& settings, TAccountInfo& account)
    : m_settings(&settings)
    , m_account(&account) {
    m_transfer.Init();
    TAcntInfoTransferRec values = m_transfer;
    values.Values = account;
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
    TAccountInfo entered = m_transfer.Values;
    entered.Id = m_account->Id;
    *m_account = entered.Trimmed();
    m_save = true;
}

std::string TbufAccountInfo::Close() {
    if (!m_save)
        return {};
    m_save = false;
    const TAccountInfo account = m_account->Trimmed();
    std::vector<TKeyValue> values;
    for (const TAccountKey& item : kAccountKeys)
        values.push_back({item.Key, account.*item.Member});
    return WriteKeys(*m_settings, std::move(values));
}

void LoadSharedAccount(const TAppInfoFields& fields, TAccountInfo& account) {
    TAccountInfo loaded;
    loaded.Id = account.Id;
    for (const TAccountKey& item : kAccountKeys)
        loaded.*item.Member = fields.*item.Key->Field;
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
